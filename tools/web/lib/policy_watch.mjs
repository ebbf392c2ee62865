// The page's own record of what its Content-Security-Policy refused, for
// the checks that hold every page to its policy in every engine. A site
// served with `watchPolicy` (site_server.mjs) gets, right after each page's
// policy and before anything else of the page loads, one same-origin script
// of the server's own that listens for `securitypolicyviolation` from the
// start of the page; the checks read the record afterwards. (A listener
// given by the driver would do in Chromium and Firefox, but WebKitWebDriver
// takes no script to run before the page's: the same record in every engine
// is this one.) The page's policy governs that script like its own: it is a
// file of the page's origin.
//   served page: <meta http-equiv="Content-Security-Policy" ...><script src="/.policy-watch.js"></script>
//   await policyViolations(page) -> [] or [{ directive: 'script-src-elem', blocked: 'inline', source: '...:12' }]
export const WATCH_PATH = '/.policy-watch.js';

export const WATCH_SCRIPT = `(() => {
  const seen = [];
  Object.defineProperty(window, 'opticalPolicyViolations', { value: seen });
  document.addEventListener('securitypolicyviolation', (event) => {
    seen.push({ directive: event.effectiveDirective || event.violatedDirective,
                blocked: event.blockedURI || '',
                source: (event.sourceFile || '') + ':' + (event.lineNumber || 0),
                sample: event.sample || '' });
  }, true);
})();
`;

const POLICY_META = /<meta http-equiv="Content-Security-Policy"[^>]*>/i;

// The page with the watching script after its policy (after <head> when it
// declares none, so that a page without its policy is still watched).
export function withWatch(html) {
  const tag = `<script src="${WATCH_PATH}"></script>`;
  if (POLICY_META.test(html)) return html.replace(POLICY_META, (meta) => meta + tag);
  return html.replace(/<head>/i, (head) => head + tag);
}

// What the page's policy refused since it loaded; null when the page has
// no record (it was not served with watchPolicy).
export function policyViolations(page) {
  return page.evaluate(() => (window.opticalPolicyViolations ? [...window.opticalPolicyViolations] : null));
}

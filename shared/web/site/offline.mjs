// Registers the service worker (sw.js) that keeps the site for use without
// a network. Where there is none to register (a page opened as a file, an
// old browser), the site works online as before.
export function registerServiceWorker() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.info('no offline copy:', error.message);
  });
}

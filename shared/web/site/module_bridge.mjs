// The calculators' WebAssembly module as the page uses it: loads the one
// module every page shares, hands it the page object its imports call
// (src/page_imports.js), and wraps its exports (src/calculator_exports.cpp).
// The loader is imported here rather than with the page's scripts, so that
// a loader that does not arrive rejects like a module that does not.
//   const calculator = await loadCalculator(page);
//   calculator.start('Vandrel', '/Vandrel.html') -> true
//   calculator.click('Button1')
//   calculator.acceptsPaste('1.5') -> true
//   no optical_calculators.mjs or .wasm on the host -> rejects

// The UTF-16 units of a paste the module takes at a time.
const PASTE_PART = 65536;

export async function loadCalculator(page) {
  const { default: createCalculatorModule } = await import('./optical_calculators.mjs');
  const module = await createCalculatorModule({ page });
  const call = (name, returns, types, args) => module.ccall(name, returns, types, args);
  let buffer = 0;  // the paste's parts, PASTE_PART units (acceptsPaste)
  return {
    start: (program, pagePath) =>
      call('optical_start', 'number', ['string', 'string'], [program, pagePath]) === 1,
    click: (button) => call('optical_click', null, ['string'], [button]),
    memoChanged: (memo) => call('optical_memo_changed', null, ['string'], [memo]),
    // current: the focused control's name, '' when none has the focus.
    key: (focused, key, modifiers) =>
      call('optical_key', 'number', ['string', 'string', 'number'], [focused, key, modifiers]) === 1,
    // Whether text may be pasted; false when the box that refuses it is up.
    // The module decides on the text as it is (UTF-16 units, which its rule
    // counts), copied into its memory a buffer at a time, so that a paste of
    // megabytes takes no more of that memory than a short one.
    acceptsPaste: (text) => {
      buffer ||= module._malloc(2 * PASTE_PART);
      if (!buffer) return false;  // a module without 128 KiB to spare takes no paste
      for (let start = 0; start < text.length; start += PASTE_PART) {
        const count = Math.min(PASTE_PART, text.length - start);
        // the view is taken after each call: a growing memory replaces it
        const units = new Uint16Array(module.HEAPU16.buffer, buffer, count);
        for (let i = 0; i < count; ++i) units[i] = text.charCodeAt(start + i);
        module._optical_paste_part(buffer, count);
      }
      return module._optical_accepts_paste() === 1;
    },
    settingsChanged: () => call('optical_settings_changed', null, [], []),
    title: () => call('optical_title', 'string', [], []),
    decimalSeparator: () =>
      String.fromCodePoint(call('optical_decimal_separator', 'number', [], []) >>> 0),
    // The window's outer rectangle kept within the work area (the viewport):
    // onScreen({left, top, width, height}, area) -> {left, top, width, height}.
    onScreen: (outer, area) => {
      const [left, top, width, height] = JSON.parse(call('optical_on_screen', 'string',
        Array(8).fill('number'),
        [outer.left, outer.top, outer.width, outer.height, area.left, area.top, area.width, area.height]));
      return { left, top, width, height };
    },
    // The width a text is set to, as a fraction of its designed width, where
    // it needs `needed` pixels and has `available`: fittedWidth(125, 100) -> 0.8.
    fittedWidth: (needed, available) =>
      call('optical_fitted_width', 'number', ['number', 'number'], [needed, available]),
    // [[name, hex of the double's bits], ...] in declaration order.
    fields: () => JSON.parse(call('optical_fields', 'string', [], [])),
  };
}

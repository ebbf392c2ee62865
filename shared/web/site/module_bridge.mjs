// The calculators' WebAssembly module as the page uses it: loads the one
// module every page shares, hands it the page object its imports call
// (src/page_imports.js), and wraps its exports (src/calculator_exports.cpp).
// The loader is imported here rather than with the page's scripts, so that
// a loader that does not arrive rejects like a module that does not.
//   const calculator = await loadCalculator(page);
//   calculator.start('Vandrel', '/Vandrel.html') -> true
//   calculator.click('Button1')
//   no optical_calculators.mjs or .wasm on the host -> rejects
export async function loadCalculator(page) {
  const { default: createCalculatorModule } = await import('./optical_calculators.mjs');
  const module = await createCalculatorModule({ page });
  const call = (name, returns, types, args) => module.ccall(name, returns, types, args);
  return {
    start: (program, pagePath) =>
      call('optical_start', 'number', ['string', 'string'], [program, pagePath]) === 1,
    click: (button) => call('optical_click', null, ['string'], [button]),
    memoChanged: (memo) => call('optical_memo_changed', null, ['string'], [memo]),
    // current: the focused control's name, '' when none has the focus.
    key: (focused, key, modifiers) =>
      call('optical_key', 'number', ['string', 'string', 'number'], [focused, key, modifiers]) === 1,
    // A paste whose longest line has that many UTF-16 units may come in;
    // false when the box that refuses it is up.
    acceptsPaste: (longest) => call('optical_accepts_paste', 'number', ['number'], [longest]) === 1,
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

// A calculator page: draws the window of the program its body names
// (data-program) from the description exported at build time, starts the
// calculator in the shared WebAssembly module and wires the controls to it.
// The window takes no input (inert) until it has started, and none after a
// failed start, which the page reports in #start-failure instead.
// When the window has started, documentElement.dataset.ready is "true", and
// window.optical offers what a test (or a curious user) may read:
//   optical.fields()           -> [["nd", "3ff8427d40b1a5a3"], ...]
//   optical.title()            -> "Vandrel" (from the page's file name)
//   optical.decimalSeparator() -> "."
import { AS_DESIGNED, arrangeWindow, buildWindow } from './window_dom.mjs';
import { makeFailureBox } from './failure_box.mjs';
import { handleWindowKeys } from './page_keys.mjs';
import { guardPastes } from './paste_guard.mjs';
import { loadCalculator } from './module_bridge.mjs';
import { registerServiceWorker } from './offline.mjs';

// The decimal separator of the browser's language, as a code point.
//   "de-DE" -> 44 (",")   "ja-JP" -> 46 (".")
function browserDecimalSeparator() {
  try {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value.codePointAt(0) : 46;
  } catch {
    return 46;
  }
}

// What the module's imports call (src/page_imports.js).
function makePage(controls, box) {
  const control = (name) => controls.get(name) ?? null;
  return {
    readText: (name) => control(name)?.value ?? null,
    showText(name, text) {
      const element = control(name);
      if (!element || element.value === text) return;
      element.value = text;
      // a memo's caret at its start, as in the desktop controls
      if (element.dataset.kind === 'memo') element.setSelectionRange(0, 0);
    },
    appendText(name, text) {
      const element = control(name);
      if (!element) return;
      const end = element.textLength;
      element.setRangeText(text, end, end, 'preserve');
    },
    focus(name, selectAll) {
      const element = control(name);
      if (!element) return;
      box.focusAfter(() => {
        element.focus();
        if (selectAll) element.select();
      });
    },
    messageBox: (text, caption) => box.open(text, caption),
    decimalSeparator: browserDecimalSeparator,
  };
}

// The page's path as the program-file-name rule reads it; a path that is
// not valid percent-encoding stays as the browser gives it.
function pagePath() {
  try {
    return decodeURIComponent(location.pathname);
  } catch {
    return location.pathname;
  }
}

function showStartFailure(message) {
  document.getElementById('window').inert = true;
  document.getElementById('start-failure').hidden = false;
  console.error(message);
}

async function start() {
  const program = document.body.dataset.program;
  const response = await fetch(`${program}.form.json`);
  if (!response.ok) throw new Error(`${program}.form.json: ${response.status}`);
  const description = await response.json();
  const controls = buildWindow(description);
  // The column already while the module loads, where the screen is narrow.
  arrangeWindow(description, controls, AS_DESIGNED);
  const box = makeFailureBox();
  const calculator = await loadCalculator(makePage(controls, box));

  for (const [name, element] of controls) {
    if (element.dataset.kind === 'button') {
      element.addEventListener('click', () => calculator.click(name));
    } else if (element.dataset.kind === 'memo') {
      element.addEventListener('input', () => calculator.memoChanged(name));
    }
  }
  handleWindowKeys(calculator, controls, box);
  guardPastes(controls, calculator);
  window.addEventListener('languagechange', () => calculator.settingsChanged());
  window.optical = {
    fields: () => calculator.fields(),
    title: () => calculator.title(),
    decimalSeparator: () => calculator.decimalSeparator(),
  };

  await document.fonts.ready;
  const arrange = () => arrangeWindow(description, controls, calculator);
  arrange();
  window.addEventListener('resize', arrange);
  document.getElementById('window').inert = false;
  if (!calculator.start(program, pagePath())) throw new Error(`the module has no program ${program}`);
  document.documentElement.dataset.ready = 'true';
}

start().catch((error) => showStartFailure(error));
registerServiceWorker();

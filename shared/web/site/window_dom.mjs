// Draws a calculator's window from its description (<Program>.form.json,
// exported from the C++ description at build time): the frame at its
// designed outer rectangle with its caption bar, and every control at its
// designed place in the client area. CSS pixels are 1/96 inch, so the
// designed pixels map one to one. Where the viewport is narrower than the
// window (a phone), the same controls stand in one column instead, in the
// description's compact order, each field under its label (body.compact).
//   buildWindow(description) -> Map { "Edit1" => <input id="Edit1" data-kind="edit">, ... }
//   arrangeWindow(description, controls, rules) places the frame in the
//   viewport: the designed rectangle kept within it (app/on_screen.h), or
//   the column.
const ELEMENTS = {
  label: () => document.createElement('div'),
  edit: () => Object.assign(document.createElement('input'), { type: 'text' }),
  memo: () => document.createElement('textarea'),
  button: () => Object.assign(document.createElement('button'), { type: 'button' }),
  richedit: () => document.createElement('div'),
};

// The designed rectangle as custom properties, which the window's CSS uses
// and the column's ignores.
function placeAt(element, rect) {
  for (const side of ['left', 'top', 'width', 'height']) {
    element.style.setProperty(`--${side}`, `${rect[side]}px`);
  }
}

// What a screen reader announces: the description's accessible name and
// description (a button or label without one is announced by its text).
function describe(element, control) {
  if (control.accessible_name) element.setAttribute('aria-label', control.accessible_name);
  const text = control.accessible_description;
  if (!text) return;
  element.setAttribute('aria-description', text);
  const note = Object.assign(document.createElement('span'), {
    id: `${control.name}-description`,
    textContent: text,
  });
  document.getElementById('descriptions').append(note);
  element.setAttribute('aria-describedby', note.id);
}

function makeControl(control) {
  const element = ELEMENTS[control.kind]();
  element.id = control.name;
  element.dataset.kind = control.kind;
  element.style.setProperty('--font', `${control.font_px}px`);
  placeAt(element, control.rect);
  switch (control.kind) {
    case 'label': {
      // The caption in a span of its own, so that a caption wider than the
      // designed width can be narrowed without changing the label's box.
      const caption = document.createElement('span');
      caption.textContent = control.text;
      element.append(caption);
      break;
    }
    case 'edit':
    case 'memo':
      if (control.kind === 'edit') element.defaultValue = control.text;
      element.value = control.text;
      // a memo's caret at its start, as in the desktop controls
      if (control.kind === 'memo') element.setSelectionRange(0, 0);
      element.spellcheck = false;
      element.autocomplete = 'off';
      // an on-screen keyboard with every character a number takes: digits,
      // sign, separator and exponent (a numeric one lacks some of them)
      element.setAttribute('autocapitalize', 'off');
      element.setAttribute('autocorrect', 'off');
      break;
    case 'button':
      element.textContent = control.text;
      break;
    case 'richedit':
      // A fixed note: not focusable, selectable or editable.
      element.textContent = control.text;
      break;
  }
  // Shown disabled as the description decides (a note always is); a div
  // has no disabled state of its own.
  if (!control.enabled && control.kind !== 'label') {
    if (control.kind === 'richedit') element.setAttribute('aria-disabled', 'true');
    else element.disabled = true;
  }
  element.tabIndex = control.focusable ? 0 : -1;
  return element;
}

// A caption that the face standing in for the designed one sets wider than
// the designed width is narrowed to fit, as far as the module's rule
// allows (fittedWidth, module_bridge.mjs); its height stays as designed.
export function fitCaptions(controls, fittedWidth) {
  for (const element of controls.values()) {
    if (element.dataset.kind !== 'label') continue;
    const caption = element.firstElementChild;
    caption.style.transform = '';
    const fitted = fittedWidth(caption.getBoundingClientRect().width, element.clientWidth);
    if (fitted < 1) caption.style.transform = `scaleX(${fitted})`;
  }
}

// A field whose initial text the face standing in for the designed one sets
// wider than the field has its characters set closer, just enough to show
// the whole text as far as the module's rule allows; a field with room to
// spare is left as it is.
const measure = document.createElement('canvas').getContext('2d');
export function fitFieldTexts(controls, fittedWidth) {
  for (const element of controls.values()) {
    if (element.dataset.kind !== 'edit') continue;
    element.style.letterSpacing = '';
    const style = getComputedStyle(element);
    measure.font = `${style.fontSize} ${style.fontFamily}`;
    const text = element.defaultValue;
    const needed = measure.measureText(text).width;
    const room = element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 1;
    const closer = needed - needed * fittedWidth(needed, room);
    if (closer > 0 && text.length > 0) {
      element.style.letterSpacing = `${-Math.ceil((closer / text.length) * 100) / 100}px`;
    }
  }
}

// Places the frame for the viewport as it is now: the window kept within the
// viewport where the viewport is as wide as the window, the column where it
// is narrower. rules.onScreen and rules.fittedWidth are the module's
// (module_bridge.mjs), or AS_DESIGNED while it loads.
// Scroll bars that take room (Firefox's classic ones) are kept out of the
// measure: a window beyond the viewport brings page scroll bars, which
// would leave it that much less room than there is once they have gone
// (Ostrine in an 800x600 viewport at [147, 0, 641, 588], not [159, 0, 641,
// 600]); so the window is put out of the way (its corner, no size) first.
// The column is left standing where it stays (its scroll position kept);
// only where the viewport, its scroll bar included, is as wide as the
// window is the column taken away to measure without its scroll bar.
export function arrangeWindow(description, controls, rules) {
  const frame = document.getElementById('window');
  const viewport = document.documentElement;
  const column = document.body.classList;
  if (column.contains('compact') && window.innerWidth >= description.outer.width) column.remove('compact');
  if (!column.contains('compact')) placeAt(frame, { left: 0, top: 0, width: 0, height: 0 });
  const compact = viewport.clientWidth < description.outer.width;
  column.toggle('compact', compact);
  if (!compact) {
    const area = { left: 0, top: 0, width: viewport.clientWidth, height: viewport.clientHeight };
    placeAt(frame, rules.onScreen(description.outer, area));
  }
  fitCaptions(controls, rules.fittedWidth);
  fitFieldTexts(controls, rules.fittedWidth);
}

// The rules before the module has loaded: the window at its designed
// place, every text at its designed width.
export const AS_DESIGNED = { onScreen: (outer) => outer, fittedWidth: () => 1 };

// Builds the window into #window and #client; returns the controls by name.
export function buildWindow(description) {
  const frame = document.getElementById('window');
  placeAt(frame, description.outer);
  frame.style.fontSize = `${description.font_px}px`;
  // The tab's label is the window's title bar, as on the desktop: the
  // form's caption (the application title, app::PageTitle in the module,
  // captions the boxes). Until the form is here it is the program's name,
  // which the page's template writes.
  document.getElementById('caption').textContent = description.caption;
  document.title = description.caption;

  const client = document.getElementById('client');
  const controls = new Map();
  // The focusable controls first, by tab order, so that the document order
  // is the tab order too; then the others in declaration order.
  const order = description.tab_order;
  const sorted = [...description.controls].sort((a, b) => {
    const ia = order.indexOf(a.name), ib = order.indexOf(b.name);
    return (ia < 0 ? order.length : ia) - (ib < 0 ? order.length : ib);
  });
  for (const control of sorted) {
    const element = makeControl(control);
    client.append(element);
    describe(element, control);
    controls.set(control.name, element);
  }
  // The column's order: each row's label, then its control.
  let place = 0;
  for (const [label, control] of description.compact) {
    if (label) controls.get(label).style.setProperty('--order', String(place++));
    controls.get(control).style.setProperty('--order', String(place++));
  }
  return controls;
}

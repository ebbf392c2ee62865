// A person's steps on one calculator page (a page of engines.mjs, in any
// engine), with real input (mouse clicks at an element's centre, key
// presses, typing), and what the page then shows,
// read from the DOM as the page contract lays it out (ids = control names,
// data-kind, #window/#client, dialog#box, window.optical).
//   await set(page, 'Edit1', 'edit', '2')   -> null (no box) or the box it brought up
//   await click(page, 'Button1')            -> {caption:'Vandrel', text:'...', icon:'stop', buttons:['OK']}
//   await key(page, 'Shift+Tab')            -> null
//   await clickAt(page, '#box-text')        (a click alone, the box left as it is)
//   await read(page) -> {caption, rect:[l,t,w,h], controls:[{name, kind, rect, font_px, enabled,
//                        text}], focus, selection, fields:[[name, hex]]}
// Texts of memos and the rich-text note come back with CR LF line breaks, as
// the forms hold them. A box is read, then dismissed with a click on its OK
// button; a box that does not close then is an error.

// Lets the page finish what the input started: a frame and a task.
async function settle(page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
}

async function centreOf(page, selector) {
  const box = await page.rect(selector);
  if (!box) throw new Error(`${selector} is not shown`);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// A mouse click at the centre of the element the selector finds.
export async function clickAt(page, selector) {
  const { x, y } = await centreOf(page, selector);
  await page.click(x, y);
}

// The box, if one is open: read, then closed with its OK button.
async function takeBox(page) {
  await settle(page);
  const box = await page.evaluate(() => {
    const dialog = document.getElementById('box');
    if (!dialog || !dialog.open) return null;
    return {
      caption: document.getElementById('box-caption')?.textContent ?? '',
      text: document.getElementById('box-text')?.textContent ?? '',
      icon: document.getElementById('box-icon')?.dataset.icon || 'none',
      buttons: [...dialog.querySelectorAll('button')].map((b) => b.textContent.trim()),
    };
  });
  if (box === null) return null;
  await clickAt(page, '#box-ok');
  await settle(page);
  if (await page.evaluate(() => document.getElementById('box').open)) {
    throw new Error('the box stayed open after a click on its OK button');
  }
  return box;
}

function byId(name) {
  return `[id="${name.replace(/["\\]/g, '\\$&')}"]`;
}

// Focus by a click, select all, type. Line breaks go in as text: in a memo
// a line feed each (Enter in a memo is one), in an edit as inserted text,
// which a one-line field drops (Enter there would press the default button).
export async function set(page, control, kind, text) {
  await clickAt(page, byId(control));
  await page.press('ControlOrMeta+A');
  if (text === '') {
    await page.press('Delete');
  } else if (kind === 'memo') {
    await page.type(text.replace(/\r\n?/g, '\n'));
  } else {
    for (const part of text.split(/(\r\n|\r|\n)/)) {
      if (part === '') continue;
      if (/^[\r\n]/.test(part)) await page.insertText(part);
      else await page.type(part);
    }
  }
  return takeBox(page);
}

export async function click(page, control) {
  await clickAt(page, byId(control));
  return takeBox(page);
}

// The drivers' key names ("Enter", "Tab", "Shift+Tab", "Escape", checked
// by the native driver) are the keyboard's own names here.
export async function key(page, name) {
  await page.press(name);
  return takeBox(page);
}

export async function read(page) {
  return page.evaluate(() => {
    const crlf = (s) => s.replace(/\r?\n/g, '\r\n');
    const rectOf = (r, origin) => [Math.round(r.left - origin.left), Math.round(r.top - origin.top),
                                   Math.round(r.width), Math.round(r.height)];
    const client = document.getElementById('client').getBoundingClientRect();
    const frame = document.getElementById('window').getBoundingClientRect();
    const textOf = (el, kind) => {
      if (kind === 'edit') return el.value;
      if (kind === 'memo') return crlf(el.value);
      if (kind === 'richedit') return crlf(el.innerText);
      return el.textContent;
    };
    const controls = [...document.querySelectorAll('#client [data-kind]')].map((el) => ({
      name: el.id,
      kind: el.dataset.kind,
      rect: rectOf(el.getBoundingClientRect(), client),
      font_px: Math.round(parseFloat(getComputedStyle(el).fontSize)),
      // a div (the note) is disabled by its attribute or by aria-disabled
      enabled: !el.disabled && !el.hasAttribute('disabled') && el.getAttribute('aria-disabled') !== 'true',
      text: textOf(el, el.dataset.kind),
    }));
    const active = document.activeElement;
    const focused = active && active !== document.body && active.closest('#client') && active.dataset.kind
      ? active : null;
    let selection = '';
    if (focused && (focused.dataset.kind === 'edit' || focused.dataset.kind === 'memo')) {
      selection = focused.value.slice(focused.selectionStart, focused.selectionEnd);
      if (focused.dataset.kind === 'memo') selection = crlf(selection);
    }
    return {
      caption: document.title,
      rect: rectOf(frame, { left: -window.scrollX, top: -window.scrollY }),
      controls,
      focus: focused ? focused.id : '',
      selection,
      fields: window.optical.fields(),
    };
  });
}

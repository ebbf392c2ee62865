// The window's own keys, before the controls see them: Tab and Shift+Tab
// move through the tab order (the module decides, cycling, and selects an
// edit field's text), Enter in an edit field and Escape do nothing, Enter in
// a memo makes a line break and Enter on a focused button clicks it (the
// button's own behaviour). A press on a part of the window that takes no
// focus (a label, the note, the client area) or on the page around the
// window leaves the focus where it is.
//   Tab on Button1 (Vandrel) -> Edit1 focused with its text selected
//   Edit2 focused, a press on Label1 or beside the window -> Edit2 focused
export function handleWindowKeys(calculator, controls, box) {
  const focusedName = () => {
    const active = document.activeElement;
    return active && controls.get(active.id) === active ? active.id : '';
  };
  document.addEventListener('keydown', (event) => {
    if (box.isOpen() || event.isComposing) return;
    const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
    if (event.key === 'Tab' && plain) {
      event.preventDefault();
      calculator.tab(focusedName(), !event.shiftKey);
    } else if (event.key === 'Escape') {
      event.preventDefault();
    } else if (event.key === 'Enter' && event.target.dataset?.kind === 'edit') {
      event.preventDefault();
    }
  }, true);

  // The page around the window counts as the window's surroundings on a
  // desktop: a press there does not take the focus from the window either.
  document.addEventListener('mousedown', (event) => {
    const around = event.target === document.body || event.target === document.documentElement;
    if (!around && !event.target.closest('#window')) return;
    const kind = event.target.closest('[data-kind]')?.dataset.kind;
    if (kind !== 'edit' && kind !== 'memo' && kind !== 'button') event.preventDefault();
  });
}

// The window's own keys, before the controls see them: a plain Tab,
// Shift+Tab, Enter and Escape go to the module, which does what the window's
// key rule says (moves the focus through the tab order, clicks the focused
// button, or nothing) and tells whether the key was the window's; the
// browser then does nothing more with it. Any other key, and Enter in a
// memo (its line break), is the control's own. A press on a part of the
// window that takes no focus (a label, the note, the client area) or on the
// page around the window leaves the focus where it is.
//   Tab on Button1 (Vandrel) -> Edit1 focused with its text selected
//   Edit2 focused, a press on Label1 or beside the window -> Edit2 focused
export function handleWindowKeys(calculator, controls, box) {
  const focusedName = () => {
    const active = document.activeElement;
    return active && controls.get(active.id) === active ? active.id : '';
  };
  document.addEventListener('keydown', (event) => {
    if (box.isOpen() || event.isComposing) return;
    // which keys are the window's is the module's rule (app::WindowKeyOf)
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) |
      (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
    if (calculator.key(focusedName(), event.key, modifiers)) event.preventDefault();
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

// What a paste or a drop may bring into an edit or memo, as in the desktop
// programs:
// - nothing to paste changes nothing (a browser would delete the selection
//   for a paste of no text);
//   Edit1 "1.51633" all selected, empty clipboard, Ctrl+V -> still "1.51633"
// - a text with a line longer than the calculator takes is refused with its
//   box, and the control keeps its text (the module decides: its
//   acceptsPaste, given the text, applies the desktop programs' rule).
//   clipboard of 40,000 "1" -> the box, Edit1 still "1.51633"

export function guardPastes(controls, calculator) {
  for (const element of controls.values()) {
    const kind = element.dataset.kind;
    if (kind !== 'edit' && kind !== 'memo') continue;
    element.addEventListener('paste', (event) => {
      const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
      if (text === '' || !calculator.acceptsPaste(text)) event.preventDefault();
    });
    element.addEventListener('drop', (event) => {
      const text = event.dataTransfer ? event.dataTransfer.getData('text/plain') : '';
      if (text !== '' && !calculator.acceptsPaste(text)) event.preventDefault();
    });
  }
}

// Pasting with nothing to paste changes nothing, as in the desktop's edit
// controls: a browser would delete the selection for a paste of no text.
//   Edit1 "1.51633" all selected, empty clipboard, Ctrl+V -> still "1.51633"
export function guardEmptyPastes(controls) {
  for (const element of controls.values()) {
    const kind = element.dataset.kind;
    if (kind !== 'edit' && kind !== 'memo') continue;
    element.addEventListener('paste', (event) => {
      const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
      if (text === '') event.preventDefault();
    });
  }
}

// The failure box: dialog#box, opened modal, with the stop icon, the report
// text, the application title as its caption and one OK button, which has
// the focus while the box shows: a press anywhere else (the box's caption or
// text, the page behind it) leaves it there, so that Enter still closes the
// box, as after a double click on a button whose first click raised it.
// Enter on OK or Escape closes it. A browser
// cannot wait for it: open() returns at once, and the focus the window gives
// meanwhile is kept and given when the box closes.
//   box.open('0 による浮動小数点数除算.', 'Vandrel'); box.isOpen() -> true
//   a click on the box's text, then Enter                    -> box closed
//   box.focusAfter(() => button.focus())  -> runs when the box closes
export function makeFailureBox() {
  const dialog = document.getElementById('box');
  const ok = document.getElementById('box-ok');
  let pendingFocus = null;

  ok.addEventListener('click', () => dialog.close());
  dialog.addEventListener('keydown', (event) => {
    // Tab stays on the one button.
    if (event.key === 'Tab') event.preventDefault();
  });
  // A press on the page behind the box reaches the dialog (its backdrop).
  dialog.addEventListener('mousedown', (event) => {
    if (!ok.contains(event.target)) event.preventDefault();
  });
  dialog.addEventListener('close', () => {
    const give = pendingFocus;
    pendingFocus = null;
    if (give) give();
  });

  return {
    isOpen: () => dialog.open,
    open(text, caption) {
      if (dialog.open) dialog.close();
      document.getElementById('box-caption').textContent = caption;
      document.getElementById('box-text').textContent = text;
      dialog.showModal();
      ok.focus();
    },
    // Gives the focus now, or when the box closes if it shows.
    focusAfter(give) {
      if (dialog.open) pendingFocus = give;
      else give();
    },
  };
}

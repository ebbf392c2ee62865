// What the page does for the C++ side: the functions the page's script
// supplies to the WebAssembly module (src/page_imports.js). Every text is
// UTF-8 and NUL-terminated; a memo's text is its display text, LF between
// lines. None of them throws into C++: the script catches its own failures.
#pragma once

extern "C" {

// The text the user sees in an edit field or memo, in memory from malloc()
// that the caller frees; NULL when the page has no such control.
//   "Edit1" with "1.51633" typed -> "1.51633"
char* optical_page_read_text(const char* control);

// Shows text as the whole text of the control; nothing happens when the
// control shows exactly that already (caret, selection and view stay).
void optical_page_show_text(const char* control, const char* text);

// Adds text at the end of what the memo shows.
void optical_page_append_text(const char* memo, const char* text);

// Gives the control the focus, with its whole text selected when
// select_all is not 0. While the failure box shows, the focus is given when
// it closes.
void optical_page_focus(const char* control, int select_all);

// Opens the failure box (stop icon, text, one OK button, caption) and
// returns at once; the page takes no input until the user closes it.
void optical_page_message_box(const char* text, const char* caption);

// The decimal separator of the browser's language, as a code point.
//   "de-DE" -> U','    "en-US" -> U'.'
unsigned optical_page_decimal_separator(void);

}  // extern "C"

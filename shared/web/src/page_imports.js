// The page's side of web/page_imports.h, linked into the module with
// --js-library. Each import hands over to the page object given to the
// module as Module.page (site/module_bridge.mjs) and never throws into the
// WebAssembly code: a failure of the page is logged and the import returns
// what "nothing there" would.
//   optical_page_read_text("Edit1") -> malloc'd "1.51633"
mergeInto(LibraryManager.library, {
  optical_page_read_text__deps: ['malloc'],
  optical_page_read_text: function (control) {
    try {
      const text = Module['page'].readText(UTF8ToString(control));
      if (text === null) return 0;
      const size = lengthBytesUTF8(text) + 1;
      const copy = _malloc(size);
      if (copy) stringToUTF8(text, copy, size);
      return copy;
    } catch (e) {
      console.error(e);
      return 0;
    }
  },
  optical_page_show_text: function (control, text) {
    try {
      Module['page'].showText(UTF8ToString(control), UTF8ToString(text));
    } catch (e) {
      console.error(e);
    }
  },
  optical_page_append_text: function (memo, text) {
    try {
      Module['page'].appendText(UTF8ToString(memo), UTF8ToString(text));
    } catch (e) {
      console.error(e);
    }
  },
  optical_page_focus: function (control, selectAll) {
    try {
      Module['page'].focus(UTF8ToString(control), selectAll !== 0);
    } catch (e) {
      console.error(e);
    }
  },
  optical_page_message_box: function (text, caption) {
    try {
      Module['page'].messageBox(UTF8ToString(text), UTF8ToString(caption));
    } catch (e) {
      console.error(e);
    }
  },
  optical_page_decimal_separator: function () {
    try {
      return Module['page'].decimalSeparator();
    } catch (e) {
      console.error(e);
      return 46;  // "."
    }
  },
});

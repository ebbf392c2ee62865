// The exports of the calculators' WebAssembly module: one page runs one
// calculator of the module's program list. The page builds its controls from
// the program's description, then calls optical_start; afterwards it tells
// of clicks, the window's keys, the user's memo edits and changes of the browser's
// language. No exception leaves an export: the click session's guard
// reports the failures of a click, and each export has a last guard of its
// own that reports through the application object.
//   optical_start("Vandrel", "/site/Vandrel.html") -> 1, focus on Edit1
//   optical_click("Button1") with Edit2 "0"        -> box "0 による浮動小数点数除算."
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/application_title.h"
#include "app/long_text.h"
#include "app/on_screen.h"
#include "app/text_fit.h"
#include "app/window_keys.h"
#include "app/startup.h"
#include "app/window_session.h"
#include "numeric/bit_patterns.h"
#include "form/program_list.h"
#include "numeric/decimal.h"
#include "web/json_text.h"
#include "web/page_imports.h"
#include "web/web_application.h"
#include "web/web_view.h"

namespace optics::web {
namespace {

char32_t BrowserDecimalSeparator() {
  return static_cast<char32_t>(optical_page_decimal_separator());
}

// The page's one calculator, made in the order a desktop program starts.
struct Calculator {
  Calculator(const form::ProgramEntry& program, const std::string& page_path)
      : startup(BrowserDecimalSeparator), app(app::PageTitle(page_path, program.name)),
        form(program.make()), session(*form, view, app) {
    startup.AfterToolkit();
  }

  app::Startup startup;
  Application app;
  std::unique_ptr<form::FormModel> form;
  WebView view;
  app::WindowSession session;
};

std::unique_ptr<Calculator> g_calculator;
app::LineMeter g_paste;  // the paste handed over so far (optical_paste_part)
std::string g_answer;  // the text an export returns, valid until the next call

// Runs step with the last guard of every export.
template <class Step>
void Guarded(Step step) {
  try {
    step();
  } catch (...) {
    app::Application::ReportEscaped(g_calculator ? &g_calculator->app : nullptr, std::current_exception());
  }
}

const char* Answer(std::string text) {
  g_answer = std::move(text);
  return g_answer.c_str();
}

}  // namespace
}  // namespace optics::web

using optics::web::g_calculator;
using optics::web::Guarded;

extern "C" {

// Starts the calculator named program on the page at page_path (its
// location's path, decoded). Returns 1, or 0 when the module has no such
// program or the start failed.
int optical_start(const char* program, const char* page_path) {
  try {
    const auto* entry = optics::form::FindProgram(program);
    if (entry == nullptr) return 0;
    g_calculator = std::make_unique<optics::web::Calculator>(*entry, page_path);
    g_calculator->session.Start();
    return 1;
  } catch (...) {
    g_calculator.reset();
    return 0;
  }
}

// A click on a button by any means.
void optical_click(const char* button) {
  Guarded([&] {
    if (g_calculator) g_calculator->session.Click(button);
  });
}

// The user changed a memo's text.
void optical_memo_changed(const char* memo) {
  Guarded([&] {
    if (g_calculator) g_calculator->session.MemoChanged(memo);
  });
}

// A key pressed (a keydown's key, "Tab", "Enter", "Escape" or any other,
// with the modifiers held: 1 Shift, 2 Ctrl, 4 Alt, 8 Meta) with the focus on
// focused ("" when no control has it): 1 when it is a window key
// (app::WindowKeyOf) and the window handled it (the page then prevents the
// browser's own handling), 0 when the key is the control's own.
//   Vandrel: ("Button1", "Tab", 0) -> 1, Edit1 focused, its text selected
//            ("Button1", "Tab", 2) -> 0 (Ctrl+Tab)
//            ("Memo1", "Enter", 0) -> 0 (the memo's line break)
int optical_key(const char* focused, const char* key, int modifiers) {
  int handled = 0;
  Guarded([&] {
    using optics::app::PressedKey;
    const std::string_view name(key);
    optics::app::KeyPress press{name == "Tab"      ? PressedKey::Tab
                                : name == "Enter"  ? PressedKey::Enter
                                : name == "Escape" ? PressedKey::Escape
                                                   : PressedKey::Other};
    press.shift = (modifiers & 1) != 0;
    press.ctrl = (modifiers & 2) != 0;
    press.alt = (modifiers & 4) != 0;
    press.meta = (modifiers & 8) != 0;
    const auto window_key = optics::app::WindowKeyOf(press);
    if (g_calculator && window_key) handled = g_calculator->session.PressKey(focused, *window_key) ? 1 : 0;
  });
  return handled;
}

// A paste or drop into an edit or memo is handed over as the page's string
// is, in UTF-16 units, in parts of any length (the page copies a long text a
// buffer at a time): each optical_paste_part adds count units at units, and
// optical_accepts_paste then decides on the whole and starts afresh: 1 when
// it may come in, 0 when the box that refuses it is up (the page then
// prevents it). The rule is app::Application::AcceptsPaste's.
//   part(u"1.5")                       accepts -> 1
//   part(20,000 x u"1"), part(20,000 x u"1")   accepts -> 0, the box "… 40000 文字の行 …"
void optical_paste_part(const char16_t* units, int count) {
  if (units != nullptr && count > 0) {
    optics::web::g_paste.Add(std::u16string_view(units, static_cast<std::size_t>(count)));
  }
}

int optical_accepts_paste(void) {
  const std::size_t longest = optics::web::g_paste.Longest();
  optics::web::g_paste = {};
  int accepted = 1;
  Guarded([&] {
    if (g_calculator) accepted = g_calculator->app.AcceptsPasteOfLongestLine(longest) ? 1 : 0;
  });
  return accepted;
}

// The browser's language changed: the separator is read again.
void optical_settings_changed(void) {
  Guarded([&] {
    if (g_calculator) g_calculator->startup.SettingsChanged();
  });
}

// The application title ("" before the start).
const char* optical_title(void) {
  std::string title;
  Guarded([&] {
    if (g_calculator) title = g_calculator->app.Title();
  });
  return optics::web::Answer(std::move(title));
}

// The current decimal separator as a code point.
unsigned optical_decimal_separator(void) { return static_cast<unsigned>(optics::DecimalSeparator()); }

// Where the window stands in the page's viewport (app/on_screen.h), as JSON:
// the designed outer rectangle kept within the work area.
//   (325, 128, 499, 531, 0, 0, 800, 600) -> "[301,69,499,531]"
const char* optical_on_screen(int left, int top, int width, int height, int area_left, int area_top,
                              int area_width, int area_height) {
  const optics::form::Rect r =
      optics::app::OnScreen({left, top, width, height}, {area_left, area_top, area_width, area_height});
  return optics::web::Answer("[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                             std::to_string(r.width) + "," + std::to_string(r.height) + "]");
}

// The width a text is set to, as a fraction of its designed width, where it
// needs needed pixels and its control has available (app/text_fit.h).
//   (125, 100) -> 0.8     (80, 100) -> 1     (300, 100) -> 0.5
double optical_fitted_width(double needed, double available) {
  return optics::app::FittedWidth(needed, available);
}

// Every double field of the form's binding in declaration order, as JSON:
//   [["nd","3ff8427d40b1a5a3"],["nC","..."],...]
const char* optical_fields(void) {
  std::string json = "[";
  Guarded([&] {
    if (!g_calculator) return;
    for (const auto& [name, value] : g_calculator->session.Binding().fields) {
      if (json.size() > 1) json += ',';
      json += "[" + optics::web::JsonString(name) + "," + optics::web::JsonString(optics::DoubleHex(value->value())) + "]";
    }
  });
  return optics::web::Answer(json + "]");
}

}  // extern "C"

// What the web site takes from the C++ side at build time, on stdout,
// so that a window is described once, in C++ (the icon's files come from
// icon_export, shared/icon):
//   site_export form PROGRAM: the program's window, for the page that draws
//     it. Control texts are display texts (LF between a memo's lines);
//     "tab_order" lists the controls that take the focus, in order, and
//     "focusable" tells each control's part in it; "compact" is the
//     one-column arrangement for narrow screens (app/compact_layout.h), a
//     [label, control] pair a row ("" for no label).
//   site_export faces: the stylesheet faces.css, which every page links
//     before its own: the custom property --japanese, the calculators' faces
//     (app/calculator_font.h) as a font-family value, which the pages' styles
//     name wherever they set text. The index page loads no form, so the
//     faces come as a stylesheet of their own rather than in a form, and the
//     text is set in them before any script runs.
// Exits 2 for anything else.
//   site_export form Vandrel ->
//     {"program":"Vandrel","caption":"Vandrel","outer":{"left":325,...},
//      "font_px":12,"tab_order":["Edit1","Edit2","Memo1","Button1"],
//      "controls":[{"name":"Edit1","kind":"edit","rect":{...},"font_px":20,
//                   "text":"1.51633","enabled":true,"focusable":true,
//                   "accessible_name":"nd =","accessible_description":"d線屈折率"},...]}
//   site_export faces ->
//     @charset "UTF-8";
//     :root {
//       --japanese: "ＭＳ Ｐゴシック", "MS PGothic", ..., "YuGothic", sans-serif;
//     }
#include <cstdio>
#include <string>

#include "app/calculator_font.h"
#include "app/compact_layout.h"
#include "app/focus_rules.h"
#include "driver/window_driver.h"
#include "form/program_list.h"
#include "json_lines/json_lines.h"
#include "memo/memo_text.h"

namespace {

using optics::form::ControlDescription;
using optics::json_lines::Json;

Json RectJson(const optics::form::Rect& r) {
  return {{"left", r.left}, {"top", r.top}, {"width", r.width}, {"height", r.height}};
}

Json ControlJson(const ControlDescription& c, int window_font_px) {
  return {
      {"name", c.name},
      {"kind", optics::driver::KindName(c.kind)},
      {"rect", RectJson(c.rect)},
      {"font_px", c.font_px != 0 ? c.font_px : window_font_px},
      {"text", optics::MemoText::DisplayTextOf(optics::form::InitialText(c))},
      {"enabled", optics::app::ShownEnabled(c)},
      {"focusable", optics::app::TakesFocus(c)},
      {"accessible_name", c.accessible_name},
      {"accessible_description", c.accessible_description},
  };
}

Json FormJson(const optics::form::ProgramEntry& program) {
  const auto form = program.make();
  const optics::form::FormDescription& d = form->Description();
  Json controls = Json::array();
  for (const ControlDescription& c : d.controls) controls.push_back(ControlJson(c, d.font_px));
  Json compact = Json::array();
  for (const optics::app::CompactItem& item : optics::app::CompactLayout(d)) {
    compact.push_back({item.label, item.control});
  }
  return {
      {"program", std::string(program.name)},
      {"caption", d.caption},
      {"outer", RectJson(d.outer)},
      {"font_px", d.font_px},
      {"tab_order", optics::app::TabOrder(d)},
      {"controls", std::move(controls)},
      {"compact", std::move(compact)},
  };
}

// The faces as a CSS font-family value, each name quoted (none holds a
// quote or a backslash), the generic family last.
std::string FacesCss() {
  std::string family;
  for (const std::string_view face : optics::app::kCalculatorFaces) {
    family += '"';
    family += face;
    family += "\", ";
  }
  // @charset first: a host that names no charset for CSS must not read the
  // Japanese names as Latin-1.
  return "@charset \"UTF-8\";\n"
         "/* The calculators' faces (written by site_export from app/calculator_font.h). */\n"
         ":root {\n  --japanese: " + family + "sans-serif;\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc >= 2 ? argv[1] : "";
  if (what == "faces" && argc == 2) {
    std::fputs(FacesCss().c_str(), stdout);
    return 0;
  }
  const auto* program = what == "form" && argc == 3 ? optics::form::FindProgram(argv[2]) : nullptr;
  if (program == nullptr) {
    std::fprintf(stderr, "usage: site_export form PROGRAM | site_export faces\n");
    return 2;
  }
  std::printf("%s\n", FormJson(*program).dump().c_str());
  return 0;
}

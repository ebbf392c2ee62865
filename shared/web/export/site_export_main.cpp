// What the web site takes from the C++ side at build time, as JSON on stdout,
// so that a window and the icon are described once, in C++:
//   site_export form PROGRAM: the program's window, for the page that draws
//     it. Control texts are display texts (LF between a memo's lines);
//     "tab_order" lists the controls that take the focus, in order, and
//     "focusable" tells each control's part in it; "compact" is the
//     one-column arrangement for narrow screens (app/compact_layout.h), a
//     [label, control] pair a row ("" for no label).
//   site_export icon: the icon picture, {"palette":["#000000",...],
//     "pixels":[[8,8,...],...]} (rows from the top, colour indices).
// Exits 2 for anything else.
//   site_export form Vandrel ->
//     {"program":"Vandrel","caption":"Vandrel","outer":{"left":325,...},
//      "font_px":12,"tab_order":["Edit1","Edit2","Memo1","Button1"],
//      "controls":[{"name":"Edit1","kind":"edit","rect":{...},"font_px":20,
//                   "text":"1.51633","enabled":true,"focusable":true,
//                   "accessible_name":"nd =","accessible_description":"d線屈折率"},...]}
#include <cstdio>
#include <string>
#include <vector>

#include "app/compact_layout.h"
#include "app/focus_rules.h"
#include "driver/window_driver.h"
#include "form/program_list.h"
#include "form/window_icon.h"
#include "memo/memo_text.h"

namespace {

using optics::form::ControlDescription;

// A JSON string: quotes, backslashes and control characters escaped, UTF-8
// as it stands.  "a\"b\n" -> "\"a\\\"b\\n\""
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Field(const char* name, const std::string& json) { return Quoted(name) + ":" + json; }

std::string Object(const std::vector<std::string>& fields) {
  std::string out = "{";
  for (const std::string& f : fields) out += (out.size() > 1 ? "," : "") + f;
  return out + "}";
}

std::string Array(const std::vector<std::string>& items, const char* separator = ",") {
  std::string out = "[";
  for (const std::string& item : items) out += (out.size() > 1 ? separator : "") + item;
  return out + "]";
}

std::string RectJson(const optics::form::Rect& r) {
  return Object({Field("left", std::to_string(r.left)), Field("top", std::to_string(r.top)),
                 Field("width", std::to_string(r.width)), Field("height", std::to_string(r.height))});
}

std::string ControlJson(const ControlDescription& c, int window_font_px) {
  return Object({
      Field("name", Quoted(c.name)),
      Field("kind", Quoted(optics::driver::KindName(c.kind))),
      Field("rect", RectJson(c.rect)),
      Field("font_px", std::to_string(c.font_px != 0 ? c.font_px : window_font_px)),
      Field("text", Quoted(optics::MemoText::DisplayTextOf(optics::form::InitialText(c)))),
      Field("enabled", c.enabled ? "true" : "false"),
      Field("focusable", optics::app::TakesFocus(c) ? "true" : "false"),
      Field("accessible_name", Quoted(c.accessible_name)),
      Field("accessible_description", Quoted(c.accessible_description)),
  });
}

std::string FormJson(const optics::form::ProgramEntry& program) {
  const auto form = program.make();
  const optics::form::FormDescription& d = form->Description();
  std::vector<std::string> order, controls;
  for (const std::string& name : optics::app::TabOrder(d)) order.push_back(Quoted(name));
  for (const ControlDescription& c : d.controls) controls.push_back(ControlJson(c, d.font_px));
  std::vector<std::string> compact;
  for (const optics::app::CompactItem& item : optics::app::CompactLayout(d)) {
    compact.push_back(Array({Quoted(item.label), Quoted(item.control)}));
  }
  return Object({
      Field("program", Quoted(program.name)),
      Field("caption", Quoted(d.caption)),
      Field("outer", RectJson(d.outer)),
      Field("font_px", std::to_string(d.font_px)),
      Field("tab_order", Array(order)),
      Field("controls", Array(controls, ",\n ")),
      Field("compact", Array(compact)),
  });
}

std::string IconJson() {
  const optics::form::IconPicture picture = optics::form::CalculatorIconPicture();
  std::vector<std::string> palette, rows;
  for (const std::uint32_t rgb : picture.palette) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06x", static_cast<unsigned>(rgb));
    palette.push_back(Quoted(colour));
  }
  for (const auto& row : picture.pixels) {
    std::vector<std::string> pixels;
    for (const unsigned char c : row) pixels.push_back(std::to_string(c));
    rows.push_back(Array(pixels));
  }
  return Object({Field("palette", Array(palette)), Field("pixels", Array(rows, ",\n "))});
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc >= 2 ? argv[1] : "";
  if (what == "icon" && argc == 2) {
    std::printf("%s\n", IconJson().c_str());
    return 0;
  }
  const auto* program = what == "form" && argc == 3 ? optics::form::FindProgram(argv[2]) : nullptr;
  if (program == nullptr) {
    std::fprintf(stderr, "usage: site_export form PROGRAM | site_export icon\n");
    return 2;
  }
  std::printf("%s\n", FormJson(*program).c_str());
  return 0;
}

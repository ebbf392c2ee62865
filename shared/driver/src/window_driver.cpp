/*
 * Helpers that the front ends' window drivers share. They name control kinds, snapshot the texts
 * of edits and memos along with the bound field values, check the target of a step and the name of
 * a key, and build a DriverFactory from a program lookup and a driver maker. LayoutOf joins what
 * the form description fixes (name, kind, tab order) with what the window reports through a
 * callback (rect, font, enabled, text).
 */
#include "driver/window_driver.h"

#include <optional>
#include <stdexcept>

namespace optics::driver {

const char* KindName(form::ControlKind kind) {
  switch (kind) {
    case form::ControlKind::Label: return "label";
    case form::ControlKind::Edit: return "edit";
    case form::ControlKind::Memo: return "memo";
    case form::ControlKind::Button: return "button";
    case form::ControlKind::RichEdit: return "richedit";
  }
  // Reached only for a value outside the listed enumerators, which then gets an empty name.
  return "";
}

StateSnapshot ControlsAndFields(const form::FormDescription& d, const form::FormBinding& b,
                                const std::function<std::string(const std::string&)>& text_of) {
  StateSnapshot s;
  for (const form::ControlDescription& c : d.controls) {
    // Only edits and memos enter `controls`, in description order. Labels, buttons and rich edits
    // have no text in a state.
    if (c.kind == form::ControlKind::Edit || c.kind == form::ControlKind::Memo) {
      s.controls.emplace_back(c.name, text_of(c.name));
    }
  }
  // Fields keep the binding's order; the tests compare them index by index.
  for (const auto& [name, field] : b.fields) s.fields.emplace_back(name, field->value());
  return s;
}

const form::ControlDescription& StepTarget(const form::FormDescription& d, const std::string& control,
                                           StepKind step) {
  const form::ControlDescription* c = d.Find(control);
  // A set may target only an edit or a memo, and a click may also target a button. Any kind other
  // than Set gets the message that lists buttons.
  const bool reached = c != nullptr && (c->kind == form::ControlKind::Edit ||
                                        c->kind == form::ControlKind::Memo ||
                                        (step == StepKind::Click && c->kind == form::ControlKind::Button));
  if (!reached) {
    throw std::invalid_argument("'" + control + "' is no " +
                                (step == StepKind::Set ? "edit field or memo" : "button, edit field or memo") +
                                " of this window");
  }
  return *c;
}

std::string UnknownKeyMessage(const std::string& key) {
  return "unknown key '" + key + "' (there are Enter, Tab, Shift+Tab and Escape)";
}

app::WindowKey ParseKey(const std::string& key) {
  const std::optional<app::WindowKey> parsed = app::KeyNamed(key);
  if (!parsed) throw std::invalid_argument(UnknownKeyMessage(key));
  return *parsed;
}

DriverFactory FactoryOver(ProgramFinder find_program, DriverMaker make) {
  // `find_program` is copied and `make` is moved into the closure. An unknown name returns nullptr
  // without calling `make`.
  return [find_program, make = std::move(make)](const std::string& name,
                                                const Screen& screen) -> std::unique_ptr<WindowDriver> {
    const form::ProgramEntry* program = find_program(name);
    if (program == nullptr) return nullptr;
    return make(*program, screen);
  };
}

std::vector<ControlSnapshot> LayoutOf(const form::FormDescription& d,
                                      const std::function<ShownControl(const form::ControlDescription&)>& shown) {
  std::vector<ControlSnapshot> out;
  for (const form::ControlDescription& c : d.controls) {
    ShownControl read = shown(c);
    // The tab order comes from the description; the rect, font size, enabled flag and text come
    // from the window's `shown` callback.
    out.push_back({c.name, KindName(c.kind), read.rect, read.font_px, c.tab_order, read.enabled,
                   std::move(read.text)});
  }
  return out;
}

}  // namespace optics::driver

#include "driver/window_driver.h"

namespace optics::driver {

const char* KindName(form::ControlKind kind) {
  switch (kind) {
    case form::ControlKind::Label: return "label";
    case form::ControlKind::Edit: return "edit";
    case form::ControlKind::Memo: return "memo";
    case form::ControlKind::Button: return "button";
    case form::ControlKind::RichEdit: return "richedit";
  }
  return "";
}

std::string UnknownKeyMessage(const std::string& key) {
  return "unknown key '" + key + "' (there are Enter, Tab, Shift+Tab and Escape)";
}

}  // namespace optics::driver

// Which controls take the focus, in which order, and when an edit field
// selects its text: the keyboard rules the three windows share.
//   Vandrel: TabOrder -> {"Edit1", "Edit2", "Memo1", "Button1"}
//            (its disabled formula note has a tab order but takes no focus)
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/window_view.h"
#include "form/form_description.h"

namespace optics::app {

// Edit fields, memos and buttons that are enabled and have a tab order take
// the focus; labels and the rich-text note never do.
bool TakesFocus(const form::ControlDescription& c);

// A control is shown enabled as its description says, except the rich-text
// note, which is always shown disabled: it can be neither focused nor edited.
//   (Edit, enabled) -> true   (RichEdit, enabled) -> false   (Button, disabled) -> false
bool ShownEnabled(const form::ControlDescription& c);

// The controls that take the focus, by tab order; Tab moves forward through
// them and Shift+Tab back, both cycling.
std::vector<std::string> TabOrder(const form::FormDescription& d);

// The control focused at start: the first of the tab order, if any.
std::optional<std::string> FirstFocus(const form::FormDescription& d);

// The control that Tab (forward) or Shift+Tab (back) moves to from current;
// from a control outside the cycle, the first (or last) one.
//   Vandrel: Next("Button1", forward) -> "Edit1"   Next("Edit1", back) -> "Button1"
std::optional<std::string> NextInTabOrder(const form::FormDescription& d, const std::string& current,
                                          bool forward);

// An edit field that receives the focus from the keyboard or at start has
// its whole text selected; a click only places the caret.
//   (Edit, Keyboard) -> true    (Edit, Mouse) -> false    (Memo, Keyboard) -> false
bool SelectsAllOnFocus(form::ControlKind kind, FocusCause cause);

}  // namespace optics::app

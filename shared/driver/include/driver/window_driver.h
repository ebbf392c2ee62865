// Plays what a person does on a calculator window and reads back what the
// person would see: the layout, the texts of edits and memos, the fields,
// the focus and any failure box. One interface for every front end (the Qt
// widgets, the Win32 controls, the web page): the window tests, the behaviour
// suite and calc-drive's scenario player (scenario.h) speak only to it.
//
// Each step works on the real controls with the toolkit's own input (a
// mouse click, a key press), and returns when the window has handled it.
// A failure box that a step brings up is read (BoxSnapshot) and dismissed
// with its OK button; State().box holds it until the next step.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/window_keys.h"
#include "form/form_binding.h"
#include "form/form_description.h"

namespace optics::driver {

struct BoxSnapshot {
  std::string caption;
  std::string text;
  std::string icon;  // "stop", "warning", "information", "question" or "none"
  std::vector<std::string> buttons;
};

struct StateSnapshot {
  std::vector<std::pair<std::string, std::string>> controls;  // edits and memos (CR LF)
  std::vector<std::pair<std::string, double>> fields;          // in declaration order
  std::optional<BoxSnapshot> box;                              // brought up by the last step
  std::string focus;                                           // "" when nothing has focus
  std::string selection;  // the selected text of the focused edit or memo
};

struct ControlSnapshot {
  std::string name;
  std::string kind;  // "label", "edit", "memo", "button", "richedit"
  form::Rect rect;   // in client-area pixels, as the control stands
  int font_px = 0;
  std::optional<int> tab;
  bool enabled = true;
  std::string text;
};

class WindowDriver {
 public:
  virtual ~WindowDriver() = default;

  // Each step throws std::invalid_argument for a control that does not exist
  // or does not take that step.
  //   Set: focus the edit or memo, select all and type text in its place.
  //   Click: a mouse click on a button, or into an edit or memo (which only
  //          places the caret there).
  //   Key: "Enter", "Tab", "Shift+Tab" or "Escape" to the focused control.
  virtual void Set(const std::string& control, const std::string& text) = 0;
  virtual void Click(const std::string& control) = 0;
  virtual void Key(const std::string& key) = 0;

  virtual std::string Caption() const = 0;
  virtual form::Rect WindowRect() const = 0;  // outer rectangle on the screen
  virtual std::vector<ControlSnapshot> Layout() const = 0;
  virtual StateSnapshot State() const = 0;
};

// The screen a window is shown on: its size, its work area (the screen less
// its panels and task bars; a page's viewport) and its resolution, all in
// the screen's device pixels. The default is the screen the windows were
// designed for: 1280 x 1024 at 96 pixels per inch. A driver answers every
// rectangle in the device pixels of its screen.
struct Screen {
  int width = 1280, height = 1024;
  std::optional<form::Rect> work_area;  // the whole screen when not given
  int ppi = 96;

  form::Rect WorkArea() const { return work_area ? *work_area : form::Rect{0, 0, width, height}; }
  friend bool operator==(const Screen&, const Screen&) = default;
};

// Creates the window of the named program fresh, in its start state, shown
// at its designed place on the screen, with the program's name as
// application title; or nullptr when there is no program of that name.
// Throws std::invalid_argument for a screen the front end cannot show.
using DriverFactory =
    std::function<std::unique_ptr<WindowDriver>(const std::string& program, const Screen& screen)>;

// A factory over a program list: the program of that name (find_program),
// or nullptr when there is none, and otherwise the driver make builds for it.
//   FactoryOver(form::FindProgram, make)("Vandrel", {}) -> make(Vandrel's entry, {})
//   FactoryOver(form::FindProgram, make)("Nope", {})    -> nullptr, make not called
using ProgramFinder = const form::ProgramEntry* (*)(std::string_view);
using DriverMaker =
    std::function<std::unique_ptr<WindowDriver>(const form::ProgramEntry& program, const Screen& screen)>;
DriverFactory FactoryOver(ProgramFinder find_program, DriverMaker make);

// What a front end reads of one control as it stands: its rectangle and
// font height in the screen's device pixels, whether it is shown enabled,
// and its text as ControlSnapshot holds it.
struct ShownControl {
  form::Rect rect;
  int font_px = 0;
  bool enabled = true;
  std::string text;
};

// The layout of every control of d, in d's order: its name, kind and tab
// order from d, the rest as shown reads it.
std::vector<ControlSnapshot> LayoutOf(const form::FormDescription& d,
                                      const std::function<ShownControl(const form::ControlDescription&)>& shown);

// A state's texts and fields: every edit and memo of the description, in
// its order, with the text text_of reads for it, and every field of the
// binding with its value. A front end's driver adds the box, the focus and
// the selection.
StateSnapshot ControlsAndFields(const form::FormDescription& d, const form::FormBinding& b,
                                const std::function<std::string(const std::string&)>& text_of);

// The names of the control kinds in snapshots.
//   ControlKind::Edit -> "edit"   ControlKind::RichEdit -> "richedit"
const char* KindName(form::ControlKind kind);

// The message of the std::invalid_argument a step throws for a key it does
// not know.
std::string UnknownKeyMessage(const std::string& key);

// The window key a Key step names, or std::invalid_argument with
// UnknownKeyMessage.
//   "Shift+Tab" -> ShiftTab    "Space" -> invalid_argument
app::WindowKey ParseKey(const std::string& key);

// The control of d that a step may reach: an edit field or memo for Set,
// also a button for Click; otherwise std::invalid_argument, as every step
// throws it.
//   Vandrel, (Set, "Button1") -> "'Button1' is no edit field or memo of this window"
//   Vandrel, (Click, "Nope")  -> "'Nope' is no button, edit field or memo of this window"
enum class StepKind { Set, Click };
const form::ControlDescription& StepTarget(const form::FormDescription& d, const std::string& control,
                                           StepKind step);

}  // namespace optics::driver

/*
 * Drives a real Win32 calculator window as a test driver would drive any front end: each step
 * clears the last box, activates the window, acts on the real controls by posted or sent messages,
 * then pumps the thread's queue until those messages are handled. A message box raised during a
 * step is read by the application's observer and closed at once, and State reports it with the
 * controls, fields, focus and selection. Layout maps the real controls back into the form's
 * coordinates.
 */
#include "win32_driver/win32_window_driver.h"

#include <stdexcept>

#include "win32/run_program.h"
#include "win32/wide_text.h"

namespace optics::win32 {
namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  // Class names longer than 63 characters are cut; the box's "Button" and "Static" fit.
  GetClassNameW(window, name, 64);
  return name;
}

std::string IconName(HICON icon) {
  if (icon == nullptr) return "none";
  const struct {
    LPCWSTR id;
    const char* name;
  } icons[] = {{IDI_HAND, "stop"}, {IDI_EXCLAMATION, "warning"}, {IDI_ASTERISK, "information"},
               {IDI_QUESTION, "question"}};
  for (const auto& known : icons) {
    // Matches by handle: the box's icon counts as one of these only when it is the same shared
    // system icon LoadIconW returns.
    if (LoadIconW(nullptr, known.id) == icon) return known.name;
  }
  return "other";
}

BOOL CALLBACK CollectChild(HWND child, LPARAM into) {
  reinterpret_cast<std::vector<HWND>*>(into)->push_back(child);
  return TRUE;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

LPARAM KeyData(unsigned virtual_key, bool release) {
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC));
  // Repeat count 1 in bits 0-15, the scan code from bit 16; a release also sets bits 30 and 31
  // (previously down, now going up).
  return 1 | (scan << 16) | (release ? (LPARAM{3} << 30) : 0);
}

}  // namespace

// The box may be read as it becomes active, before it is visible: its
// controls count by their own WS_VISIBLE style. The text is the static that
// is no icon (its id is 0xFFFF on Windows, another under Wine).
driver::BoxSnapshot ReadMessageBox(HWND box) {
  driver::BoxSnapshot snap;
  snap.caption = Utf8(TextOf(box));
  snap.icon = "none";
  for (HWND child : Children(box)) {
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    // Hidden children are skipped, so only what the box would show is reported.
    if ((style & WS_VISIBLE) == 0) continue;
    const std::wstring kind = ClassOf(child);
    if (_wcsicmp(kind.c_str(), L"Button") == 0) {
      std::wstring caption = TextOf(child);
      // Drops the mnemonic markers, so "&OK" is reported as "OK".
      std::erase(caption, L'&');
      snap.buttons.push_back(Utf8(caption));
    } else if (_wcsicmp(kind.c_str(), L"Static") == 0) {
      if ((style & SS_TYPEMASK) == SS_ICON) {
        snap.icon = IconName(reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)));
      } else if (snap.text.empty()) {
        snap.text = Utf8(TextOf(child));
      }
    }
  }
  return snap;
}

Win32WindowDriver::Win32WindowDriver(Application& app, const app::Startup& startup,
                                     const form::ProgramEntry& program, const driver::Screen& screen)
    : app_(app), form_(program.make()) {
  app_.SetTitle(program.name);
  // The box is recorded, then IDOK is posted to it, so its modal loop ends and the step that
  // raised it can return.
  app_.SetMessageBoxObserver([this](HWND box) {
    box_ = ReadMessageBox(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  // false: closing this window does not end a message loop.
  window_ = std::make_unique<CalculatorWindow>(*form_, app_, startup, false,
                                               ScreenChoice{screen.WorkArea(), screen.ppi});
  window_->Show(SW_SHOWNORMAL);
  PumpUntilQuiet();
}

Win32WindowDriver::~Win32WindowDriver() {
  // The observer captures this, so it is removed before the driver goes.
  app_.SetMessageBoxObserver({});
  window_.reset();
  // Messages left by the destruction are dispatched plainly, window_ being null now.
  Pump();
}

void Win32WindowDriver::Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // While the window exists every message goes through the window's own dispatch, as in the
    // program's loop.
    if (window_ != nullptr) {
      DispatchToWindow(*window_, message);
    } else {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

// Under Wine a window manager places the new window, and its answer arrives
// a moment after ShowWindow: the window was seen at (-4,-23), where its
// client area would be at the screen's corner, for a few milliseconds before
// it moved to its place, when other windows kept the manager busy. The
// window is read once its messages have stopped coming for a while (on
// Windows, where nothing moves it, this costs the quiet time alone).
void Win32WindowDriver::PumpUntilQuiet() {
  // Returns after 50 ms without input or 2 s after the start, whichever comes first: messages
  // arriving every 10 ms keep it pumping until the 2 s are up.
  constexpr DWORD kQuietMs = 50, kMostMs = 2000;
  const ULONGLONG start = GetTickCount64();
  Pump();
  while (GetTickCount64() - start < kMostMs &&
         MsgWaitForMultipleObjects(0, nullptr, FALSE, kQuietMs, QS_ALLINPUT) != WAIT_TIMEOUT) {
    Pump();
  }
}

void Win32WindowDriver::BeginStep() {
  // Cleared so that State reports only a box raised by this step.
  box_.reset();
  // Activated so that focus changes and keys reach this window rather than another.
  if (GetActiveWindow() != window_->Handle()) SetActiveWindow(window_->Handle());
  Pump();
}

void Win32WindowDriver::Set(const std::string& control, const std::string& text) {
  BeginStep();
  driver::StepTarget(window_->Description(), control, driver::StepKind::Set);
  const HWND target = window_->Control(control);
  SetFocus(target);
  // Selecting all first makes the replacement the whole text, delivered as an edit the control
  // reports like typing.
  SendMessageW(target, EM_SETSEL, 0, -1);
  SendMessageW(target, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(text).c_str()));
  Pump();
}

void Win32WindowDriver::Click(const std::string& control) {
  BeginStep();
  driver::StepTarget(window_->Description(), control, driver::StepKind::Click);
  const HWND target = window_->Control(control);
  // A point inside the control, in its client coordinates; the messages are posted, not sent, so
  // they reach the control through the queue as real input would, and Pump delivers them.
  const LPARAM at = MAKELPARAM(5, 5);
  PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(target, WM_LBUTTONUP, 0, at);
  Pump();
}

void Win32WindowDriver::PressKey(unsigned virtual_key, bool shift) {
  HWND target = GetFocus();
  // With nothing focused the key goes to the window itself.
  if (target == nullptr) target = window_->Handle();
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE shift_before = keys[VK_SHIFT];
  // The thread's key state is set so that code reading Shift while the key is handled sees it; the
  // earlier state is restored only after Pump has handled the posted messages.
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(keys);
  PostMessageW(target, WM_KEYDOWN, virtual_key, KeyData(virtual_key, false));
  PostMessageW(target, WM_KEYUP, virtual_key, KeyData(virtual_key, true));
  Pump();
  GetKeyboardState(keys);
  keys[VK_SHIFT] = shift_before;
  SetKeyboardState(keys);
}

void Win32WindowDriver::Key(const std::string& key) {
  BeginStep();
  const app::WindowKey parsed = driver::ParseKey(key);
  switch (parsed) {
    case app::WindowKey::Enter: PressKey(VK_RETURN, false); break;
    case app::WindowKey::Tab: PressKey(VK_TAB, false); break;
    case app::WindowKey::ShiftTab: PressKey(VK_TAB, true); break;
    case app::WindowKey::Escape: PressKey(VK_ESCAPE, false); break;
  }
}

std::string Win32WindowDriver::Caption() const { return Utf8(TextOf(window_->Handle())); }

form::Rect Win32WindowDriver::WindowRect() const {
  RECT r{};
  GetWindowRect(window_->Handle(), &r);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::vector<driver::ControlSnapshot> Win32WindowDriver::Layout() const {
  const HWND window = window_->Handle();
  // Scroll positions are added back so that rects stay in the form's unscrolled coordinates: a
  // control at client top 20 with the vertical bar at 30 reports top 50.
  const int scroll_x = GetScrollPos(window, SB_HORZ), scroll_y = GetScrollPos(window, SB_VERT);
  return driver::LayoutOf(window_->Description(), [&](const form::ControlDescription& c) {
    const HWND control = window_->Control(c.name);
    RECT r{};
    GetWindowRect(control, &r);
    // Converts the screen rect's two corners into the window's client coordinates.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return driver::ShownControl{{r.left + scroll_x, r.top + scroll_y, r.right - r.left, r.bottom - r.top},
                                window_->FontHeight(c.name), IsWindowEnabled(control) != FALSE,
                                window_->ControlText(c.name)};
  });
}

driver::StateSnapshot Win32WindowDriver::State() const {
  driver::StateSnapshot s = driver::ControlsAndFields(
      window_->Description(), window_->Binding(),
      [this](const std::string& name) { return window_->ControlText(name); });
  s.box = box_;
  const HWND focus = GetFocus();
  s.focus = window_->NameOf(focus);
  const form::ControlDescription* c = window_->Description().Find(s.focus);
  if (c != nullptr && (c->kind == form::ControlKind::Edit || c->kind == form::ControlKind::Memo)) {
    DWORD start = 0, end = 0;
    // The positions count UTF-16 units, so the selection is cut from the wide text before
    // conversion; an empty or out-of-range selection leaves it unset.
    SendMessageW(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring text = TextOf(focus);
    if (start < end && end <= text.size()) s.selection = Utf8(text.substr(start, end - start));
  }
  return s;
}

driver::DriverFactory Win32DriverFactory(Application& app, const app::Startup& startup,
                                         const form::ProgramEntry* (*find_program)(std::string_view)) {
  // app and startup are captured by reference and must outlive the factory and every driver it
  // makes.
  return driver::FactoryOver(find_program,
                             [&app, &startup](const form::ProgramEntry& program, const driver::Screen& screen) {
                               return std::make_unique<Win32WindowDriver>(app, startup, program, screen);
                             });
}

}  // namespace optics::win32

#include "win32/calculator_window.h"

#include <cwchar>
#include <optional>

#include "app/focus_rules.h"
#include "app/display_scale.h"
#include "app/on_screen.h"
#include "app/scaling.h"
#include "app/window_frame.h"
#include "win32/fonts.h"
#include "win32/paste_guard.h"
#include "win32/wide_text.h"
#include "win32/window_classes.h"
#include "win32/window_keys.h"

namespace optics::win32 {
namespace {

constexpr int kFirstId = 100;
constexpr UINT kDpiChanged = 0x02E0;  // WM_DPICHANGED, Windows 8.1 and later

std::string WindowText(HWND control) { return Utf8(TextOf(control)); }

// A rich-text box ends its paragraphs with a lone CR; the form's texts use CR LF.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) out += '\n';
  }
  return out;
}

}  // namespace

CalculatorWindow::CalculatorWindow(form::FormModel& model, Application& app,
                                   const app::Startup& startup, bool quit_on_close,
                                   const ScreenChoice& screen)
    : app_(app), startup_(startup), session_(model, *this, app), quit_on_close_(quit_on_close),
      screen_(screen) {
  RegisterWindowClass(WindowProc);
  const form::FormDescription& d = Description();
  // The monitor of the designed rectangle as the system scales it: the
  // system's lookup from its middle (the monitor that holds it, or the
  // nearest) is app::ScreenOf's rule.
  const app::ScreenPoint middle = app::MiddleOf(app::OuterAtScale(d.outer, PixelsPerInch(nullptr)));
  const MonitorScreen monitor = MonitorAt({middle.x, middle.y});
  ppi_ = screen_.ppi.value_or(monitor.ppi);
  const form::Rect placed = PlacedOuter(screen_.work_area.value_or(monitor.work_area));
  window_ = CreateWindowExW(0, kWindowClass, Wide(d.caption).c_str(),
                            WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN, placed.left,
                            placed.top, placed.width, placed.height, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  Build();
  // A window that the system made on a monitor of another resolution than
  // the one it was placed for is laid out and placed again for its own.
  if (!screen_.ppi && PixelsPerInch(window_) != ppi_) {
    ppi_ = PixelsPerInch(window_);
    const form::Rect again = PlacedOuter(screen_.work_area.value_or(MonitorOf(window_).work_area));
    SetWindowPos(window_, nullptr, again.left, again.top, again.width, again.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
  }
}

form::Rect CalculatorWindow::PlacedOuter(const form::Rect& work_area) const {
  return app::OnScreen(app::OuterAtScale(Description().outer, ppi_), work_area);
}

CalculatorWindow::~CalculatorWindow() {
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  for (HFONT font : fonts_) DeleteObject(font);
}

void CalculatorWindow::Build() {
  const form::FormDescription& d = Description();
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  for (std::size_t i = 0; i < d.controls.size(); ++i) {
    const form::ControlDescription& c = d.controls[i];
    const ControlClass kind = ClassOf(c.kind);
    DWORD style = WS_CHILD | WS_VISIBLE | kind.style;
    if (!app::ShownEnabled(c)) style |= WS_DISABLED;
    const std::wstring text = Wide(form::InitialText(c));
    const int id = kFirstId + static_cast<int>(i);
    const HWND control = CreateWindowExW(kind.ex_style, kind.name, text.c_str(), style, c.rect.left,
                                         c.rect.top, c.rect.width, c.rect.height, window_,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (c.kind == form::ControlKind::Edit || c.kind == form::ControlKind::Memo) {
      SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // no limit of the program's own
      GuardPastes(control, app_);
    }
    if (c.kind == form::ControlKind::RichEdit) SetWindowTextW(control, text.c_str());
    controls_[c.name] = control;
    names_by_id_.push_back(c.name);
  }
  LayOut();
}

// The window's scaling rule sees the designed resolution, with the text "0"
// measured in the designed window font; the display's scale then grows the
// whole window, places, sizes and fonts together (app/display_scale.h).
void CalculatorWindow::LayOut() {
  const form::FormDescription& designed = Description();
  const HFONT designed_font = CreateCalculatorFont(designed.font_px);
  const int zero_height = ZeroHeight(designed_font);
  DeleteObject(designed_font);
  const form::FormDescription laid =
      app::AtScale(app::Scaled(designed, app::kDesignedPixelsPerInch, zero_height), ppi_);

  std::vector<HFONT> old_fonts = std::move(fonts_);
  fonts_.clear();
  const HFONT window_font = CreateCalculatorFont(laid.font_px);
  fonts_.push_back(window_font);
  scroll_x_ = scroll_y_ = 0;
  for (const form::ControlDescription& c : laid.controls) {
    const HWND control = Control(c.name);
    HFONT font = window_font;
    font_heights_[c.name] = c.font_px != 0 ? c.font_px : laid.font_px;
    if (c.font_px != 0) {
      font = CreateCalculatorFont(c.font_px);
      fonts_.push_back(font);
    }
    if (c.kind == form::ControlKind::Label) font = Narrowed(font, c, c.rect.width);
    SetWindowPos(control, nullptr, c.rect.left, c.rect.top, c.rect.width, c.rect.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // A field shows its whole initial text, in the room its text rectangle
    // leaves once the field has its font.
    if (c.kind == form::ControlKind::Edit) {
      RECT text_rect{};
      SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text_rect));
      const HFONT narrow = Narrowed(font, c, text_rect.right - text_rect.left);
      if (narrow != font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(narrow), TRUE);
    }
  }
  extent_ = app::ControlsExtent(laid);
  for (const HFONT font : old_fonts) DeleteObject(font);
  UpdateScrollBars();
  InvalidateRect(window_, nullptr, TRUE);
}

// A label's caption or a field's initial text that the face standing in
// for the designed one sets wider than room: font with its glyphs narrowed
// (kept with the window's fonts), else font itself.
HFONT CalculatorWindow::Narrowed(HFONT font, const form::ControlDescription& c, int room) {
  const HFONT narrow = CreateNarrowedFont(font, Wide(form::InitialText(c)), room);
  if (narrow == nullptr) return font;
  fonts_.push_back(narrow);
  return narrow;
}

void CalculatorWindow::Show(int show_command) {
  ShowWindow(window_, show_command);
  UpdateWindow(window_);
  SetForegroundWindow(window_);
  session_.Start();
}

HWND CalculatorWindow::Control(const std::string& name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

int CalculatorWindow::FontHeight(const std::string& name) const {
  const auto it = font_heights_.find(name);
  return it == font_heights_.end() ? 0 : it->second;
}

std::string CalculatorWindow::NameOf(HWND control) const {
  if (control == nullptr || GetParent(control) != window_) return {};
  const int index = GetDlgCtrlID(control) - kFirstId;
  if (index < 0 || index >= static_cast<int>(names_by_id_.size())) return {};
  return names_by_id_[static_cast<std::size_t>(index)];
}

std::string CalculatorWindow::ControlText(const std::string& name) const {
  const form::ControlDescription* c = Description().Find(name);
  if (c == nullptr) return {};
  return session_.ControlText(name, [&] {
    const std::string shown = WindowText(Control(name));
    return c->kind == form::ControlKind::RichEdit ? WithCrLf(shown) : shown;
  });
}

bool CalculatorWindow::TranslateKey(const MSG& msg) {
  if (window_ == nullptr || (msg.hwnd != window_ && GetParent(msg.hwnd) != window_)) return false;
  const std::optional<app::WindowKey> key = WindowKeyOf(msg);
  return key && session_.PressKey(NameOf(GetFocus()), *key);
}

std::string CalculatorWindow::ReadEditText(const std::string& edit) const { return WindowText(Control(edit)); }

std::string CalculatorWindow::ReadMemoText(const std::string& memo) const { return WindowText(Control(memo)); }

void CalculatorWindow::ShowEditText(const std::string& edit, const std::string& text) {
  if (ReadEditText(edit) != text) SetWindowTextW(Control(edit), Wide(text).c_str());
}

void CalculatorWindow::ShowMemoText(const std::string& memo, const std::string& text) {
  if (ReadMemoText(memo) != text) SetWindowTextW(Control(memo), Wide(text).c_str());
}

// The appended lines go in at the end, without a step for the user's undo;
// the user's selection stays where it was.
void CalculatorWindow::AppendMemoText(const std::string& memo, const std::string& appended) {
  const HWND control = Control(memo);
  DWORD start = 0, end = 0;
  SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const LRESULT length = GetWindowTextLengthW(control);
  SendMessageW(control, EM_SETSEL, static_cast<WPARAM>(length), length);
  SendMessageW(control, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Wide(appended).c_str()));
  SendMessageW(control, EM_SETSEL, start, static_cast<LPARAM>(end));
}

void CalculatorWindow::Focus(const std::string& control, app::FocusCause, bool select_all) {
  const HWND target = Control(control);
  if (target == nullptr) return;
  SetFocus(target);
  if (select_all) SendMessageW(target, EM_SETSEL, 0, -1);
}

LRESULT CALLBACK CalculatorWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<CalculatorWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  if (self->window_ == nullptr) self->window_ = window;
  // No exception crosses the message loop: whatever escapes a handler is
  // reported like a failed click.
  try {
    return self->Handle(message, wparam, lparam);
  } catch (...) {
    app::Application::ReportEscaped(&self->app_, std::current_exception());
    return 0;
  }
}

LRESULT CalculatorWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND window = window_;
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
      return 0;
    case WM_SIZE:
      // A minimized window is the program's taskbar button, labelled with
      // the application title; restored, it shows its caption again.
      if ((wparam == SIZE_MINIMIZED) != minimized_) {
        minimized_ = wparam == SIZE_MINIMIZED;
        SetWindowTextW(window, Wide(minimized_ ? app_.Title() : Description().caption).c_str());
      }
      if (!minimized_) UpdateScrollBars();
      return 0;
    // The control that had the focus when the window was left has it again
    // when the window is activated again.
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && GetParent(focus) == window) last_focus_ = focus;
      } else if (last_focus_ != nullptr && IsWindow(last_focus_) && HIWORD(wparam) == 0) {
        SetFocus(last_focus_);
        return 0;
      }
      break;
    case WM_SETFOCUS:
      if (last_focus_ != nullptr && IsWindow(last_focus_)) {
        SetFocus(last_focus_);
        return 0;
      }
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wparam));
      return 0;
    // Dragged to a monitor of another resolution: the system's suggested
    // rectangle, and the whole window laid out again at the new scale.
    case kDpiChanged: {
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      ppi_ = HIWORD(wparam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      LayOut();
      return 0;
    }
    case WM_SETTINGCHANGE:
      if (lparam != 0 && std::wcscmp(reinterpret_cast<const wchar_t*>(lparam), L"intl") == 0) {
        startup_.SettingsChanged();
      }
      break;
    case WM_DESTROY:
      if (quit_on_close_) PostQuitMessage(0);
      break;
    case WM_NCDESTROY:
      window_ = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void CalculatorWindow::OnCommand(WORD id, WORD code, HWND control) {
  const std::string name = NameOf(control);
  const form::ControlDescription* c = Description().Find(name);
  if (c == nullptr || id < kFirstId) return;
  if (c->kind == form::ControlKind::Button) {
    switch (code) {
      case BN_CLICKED: session_.Click(name); break;
      // A focused button is drawn as the default button.
      case BN_SETFOCUS: SendMessageW(control, BM_SETSTYLE, BS_DEFPUSHBUTTON | BS_NOTIFY, TRUE); break;
      case BN_KILLFOCUS: SendMessageW(control, BM_SETSTYLE, BS_PUSHBUTTON | BS_NOTIFY, TRUE); break;
      default: break;
    }
  } else if (c->kind == form::ControlKind::Memo && code == EN_CHANGE) {
    session_.MemoChanged(name);
  }
}

}  // namespace optics::win32

// What the Win32 controls of the windows add to the behaviour every front end
// shares (shared/driver/tests): the focused button drawn as the default, a
// line break in a memo, the scroll bars, no length limit, the window that
// Escape does not close, the title on the minimized window, and the separator read again when Windows announces
// a change of the user's settings.
#include <windows.h>

#include <cstdio>

#include <gtest/gtest.h>

#include "form/program_list.h"
#include "numeric/decimal.h"
#include "win32/application.h"
#include "win32/wide_text.h"
#include "win32_driver/win32_window_driver.h"
#include "win32_test_support.h"

namespace optics::win32 {
namespace {

class Win32Window : public ::testing::Test {
 protected:
  explicit Win32Window(const char* program = "Vandrel")
      : driver_(*Application::Instance(), testing::Steps(), *form::FindProgram(program)) {}

  HWND Control(const char* name) { return driver_.Window().Control(name); }
  std::string Text(const std::string& control) {
    for (const auto& [name, text] : driver_.State().controls) {
      if (name == control) return text;
    }
    ADD_FAILURE() << "no edit or memo " << control;
    return {};
  }
  void Settle() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  Win32WindowDriver driver_;
};

TEST_F(Win32Window, AFocusedButtonIsDrawnAsTheDefaultButton) {
  const auto is_default = [&] {
    return (GetWindowLongPtrW(Control("Button1"), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON;
  };
  EXPECT_FALSE(is_default());
  while (driver_.State().focus != "Button1") driver_.Key("Tab");
  EXPECT_TRUE(is_default());
  driver_.Key("Tab");
  EXPECT_FALSE(is_default());
}

TEST_F(Win32Window, EnterInAMemoInsertsALineBreakAndEscapeKeepsTheWindow) {
  driver_.Set("Memo1", "ab");
  driver_.Key("Enter");
  EXPECT_EQ(Text("Memo1"), "ab\r\n");
  driver_.Key("Escape");
  EXPECT_TRUE(IsWindowVisible(driver_.Window().Handle()));
  EXPECT_EQ(driver_.State().focus, "Memo1");
}

TEST_F(Win32Window, EditFieldsAndMemosHaveNoLengthLimitOfTheirOwn) {
  for (const char* name : {"Edit1", "Edit2", "Memo1"}) {
    EXPECT_GE(SendMessageW(Control(name), EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE) << name;
  }
}

TEST_F(Win32Window, ScrollBarsAppearWhenTheClientIsSmallerThanTheControls) {
  const HWND window = driver_.Window().Handle();
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  EXPECT_FALSE(GetWindowLongPtrW(window, GWL_STYLE) & WS_VSCROLL) << "no scroll bar at the designed size";
  SetWindowPos(window, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  Settle();
  EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & WS_VSCROLL);
  EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & WS_HSCROLL);
  RECT before{}, after{};
  GetWindowRect(Control("Edit1"), &before);
  SendMessageW(window, WM_VSCROLL, SB_LINEDOWN, 0);
  GetWindowRect(Control("Edit1"), &after);
  EXPECT_EQ(before.top - after.top, 8) << "an arrow step";
  RECT client{};
  GetClientRect(window, &client);
  SendMessageW(window, WM_VSCROLL, SB_PAGEDOWN, 0);
  GetWindowRect(Control("Edit1"), &before);
  EXPECT_EQ(after.top - before.top, client.bottom * 9 / 10) << "a page";
  ASSERT_TRUE(GetScrollInfo(window, SB_VERT, &info));
  EXPECT_EQ(info.nPos, 8 + client.bottom * 9 / 10);
  EXPECT_EQ(driver_.Layout()[0].rect, (form::Rect{80, 60, 125, 28})) << "controls keep place and size";
}

// Ostrine's Edit5 holds "1.620041", which a stand-in face may set wider than
// its field: every field shows its whole initial text, in every program.
// The widths measured are printed.
TEST(Win32Fields, ShowTheirWholeInitialText) {
  for (const form::ProgramEntry& program : form::Programs()) {
    Win32WindowDriver driver(*Application::Instance(), testing::Steps(), program);
    for (const form::ControlDescription& c : driver.Window().Description().controls) {
      if (c.kind != form::ControlKind::Edit) continue;
      const HWND edit = driver.Window().Control(c.name);
      RECT room{};
      SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
      const std::wstring text = Wide(form::InitialText(c));
      const HDC dc = GetDC(edit);
      const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
      SIZE size{};
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
      SelectObject(dc, old);
      ReleaseDC(edit, dc);
      std::printf("%s %s \"%s\": %ld px in %ld px\n", std::string(program.name).c_str(), c.name.c_str(),
                  form::InitialText(c).c_str(), size.cx, room.right - room.left);
      EXPECT_LE(size.cx, room.right - room.left) << program.name << " " << c.name << " would be cut";
    }
  }
}

TEST_F(Win32Window, MinimizedItIsLabelledWithTheApplicationTitle) {
  // Renamed to vandrel.old.exe, the program's title is "vandrel".
  Application& app = *Application::Instance();
  const std::string title = app.Title();
  app.SetTitle("vandrel");
  const HWND window = driver_.Window().Handle();
  const auto text = [&] {
    wchar_t buffer[64] = {};
    GetWindowTextW(window, buffer, 64);
    return std::wstring(buffer);
  };
  // Under Wine the window manager confirms a state change a moment later,
  // and a late confirmation of the minimize can minimize the window again:
  // the state is asked for until it holds.
  const auto reach = [&](bool minimized) {
    for (int i = 0; i < 40; ++i) {
      if ((IsIconic(window) != 0) != minimized) ShowWindow(window, minimized ? SW_MINIMIZE : SW_RESTORE);
      Settle();
      Sleep(50);
      Settle();
      if ((IsIconic(window) != 0) == minimized) return true;
    }
    return false;
  };
  ASSERT_TRUE(reach(true));
  EXPECT_EQ(text(), L"vandrel");
  ASSERT_TRUE(reach(false));
  EXPECT_EQ(text(), L"Vandrel");
  app.SetTitle(title);
}

TEST_F(Win32Window, ReadsTheUsersSeparatorAgainWhenWindowsAnnouncesAChange) {
  const HWND window = driver_.Window().Handle();
  const char32_t users = DecimalSeparator();
  SetDecimalSeparator(U'#');
  SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"));
  EXPECT_EQ(DecimalSeparator(), U'#') << "only a change of the international settings counts";
  SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  EXPECT_EQ(DecimalSeparator(), users);
}

}  // namespace
}  // namespace optics::win32

// What the Qt widgets of Vandrel's window add to the behaviour every front end
// shares (shared/driver/tests): fitting captions, what a screen reader hears,
// the legible note, the taskbar title, the scroll bars, the locale change.
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "gui_test_support.h"
#include "vandrel_form.h"

namespace optics::vandrel {
namespace {

// The program entry from which the WindowTest fixture builds the window under test, so every test
// below starts on a fresh Vandrel window.
const form::ProgramEntry kVandrel{"Vandrel", MakeVandrelForm};
class VandrelWindow : public testing::WindowTest {
 protected:
  VandrelWindow() : WindowTest(kVandrel) {}
};

TEST_F(VandrelWindow, CaptionsAndInitialTextsFitTheirControls) {
  ExpectTextsFit(VandrelForm().Description());
}

TEST_F(VandrelWindow, ScreenReadersHearEachControlByWhatItHolds) {
  ExpectEveryFocusableControlNamedApart(VandrelForm().Description());
  EXPECT_EQ(Accessible("Edit1", QAccessible::Name), "nd =");
  EXPECT_EQ(Accessible("Edit1", QAccessible::Description), "d線屈折率");
  EXPECT_EQ(Accessible("Edit2", QAccessible::Name), "Vd =");
  EXPECT_EQ(Accessible("Memo1", QAccessible::Name), "計算結果");
  EXPECT_EQ(Accessible("Button1", QAccessible::Name), "屈折率を計算");
  EXPECT_EQ(Accessible("RichEdit1", QAccessible::Name), "計算式");
  // Accessible names may be longer than the drawn text, but the sixth entry of the layout must
  // still show its own short caption.
  EXPECT_EQ(driver_.Layout()[5].text, "計算") << "the caption on screen stays";
}

// The note is drawn in the window's text colour on its disabled background,
// on the palette and in the pixels the window really paints.
TEST_F(VandrelWindow, TheFormulaNoteStaysDisabledYetReadsAtTextContrast) {
  // qobject_cast gives null when the control is not a QTextEdit; the ASSERT stops the test before
  // that null is used.
  auto* note = qobject_cast<QTextEdit*>(driver_.Window().Control("RichEdit1"));
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->isEnabled());
  EXPECT_EQ(note->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(note->isReadOnly());
  // The palette and the grab come from the viewport, the widget that actually paints the note's
  // text and background.
  QWidget* view = note->viewport();
  const QPalette& p = view->palette();
  const QColor text = p.color(QPalette::Disabled, QPalette::Text);
  const QColor back = p.color(QPalette::Disabled, view->backgroundRole());
  // The disabled text colour must equal the active one, so disabling the note does not grey out
  // its text.
  EXPECT_EQ(text, p.color(QPalette::Active, QPalette::Text));
  EXPECT_GE(testing::ContrastRatio(text, back), 4.5)
      << text.name().toStdString() << " on " << back.name().toStdString();

  const QImage shot = view->grab().toImage();
  // Starting from the background, the loop keeps the pixel with the lowest lightness; if no glyph
  // is drawn darker, darkest stays the background and the contrast check below gets a ratio of 1.
  QColor darkest = back;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      if (c.lightnessF() < darkest.lightnessF()) darkest = c;
    }
  }
  // The pixel two in from the bottom-right corner is taken as empty background and must match the
  // palette's disabled background, which ties the palette check to the painted pixels.
  EXPECT_EQ(shot.pixelColor(shot.width() - 2, shot.height() - 2), back) << "the background";
  EXPECT_GE(testing::ContrastRatio(darkest, back), 4.5)
      << "darkest glyph pixel " << darkest.name().toStdString();
}

TEST_F(VandrelWindow, TheTaskbarShowsTheApplicationTitle) {
  EXPECT_EQ(driver_.Window().windowIconText().toStdString(), "Vandrel");
  EXPECT_EQ(driver_.Window().windowTitle().toStdString(), "Vandrel");
}

TEST_F(VandrelWindow, ScrollBarsAppearWhenTheClientIsSmallerThanTheControls) {
  auto* scroll = driver_.Window().findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  // 300 by 200 is smaller than the area the controls need; processEvents lets the resize and the
  // scroll area's relayout happen before the checks.
  driver_.Window().resize(300, 200);
  QCoreApplication::processEvents();
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
  EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
  // One step scrolls 8 pixels and one page scrolls nine tenths of the viewport, so a 180-pixel
  // viewport gives a page step of 162.
  EXPECT_EQ(scroll->verticalScrollBar()->singleStep(), 8);
  EXPECT_EQ(scroll->verticalScrollBar()->pageStep(),
            scroll->viewport()->height() * 9 / 10);
  const auto layout = driver_.Layout();
  // After the shrink, the first control keeps its designed place and size; the window scrolls
  // rather than moving or squeezing controls.
  EXPECT_EQ(layout[0].rect, (form::Rect{80, 60, 125, 28})) << "controls keep their place and size";
}

TEST_F(VandrelWindow, ReadsTheSeparatorOfTheUsersLocaleOnAChange) {
  // The current LC_ALL is kept so that it can be restored at the end and later tests see the
  // original locale.
  const QByteArray saved = qgetenv("LC_ALL");
  qputenv("LC_ALL", "de_DE.UTF-8");
  // Sending LocaleChange to the application makes the window read the locale again, here German
  // with a comma as the separator.
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  driver_.Set("Edit1", "1,51633");
  driver_.Set("Edit2", "64,15");
  driver_.Click("Button1");
  // With the comma separator, both comma inputs are accepted, and each result is written with a
  // comma and ends in CRLF.
  EXPECT_EQ(Text("Memo1"),
            "nC = 1,51385015094625\r\nnF = 1,52189894284025\r\nng = 1,52617319431426\r\n");
  qputenv("LC_ALL", saved);
  // The same event is sent after the variable is restored; the comma texts still in the fields
  // must now fail, and the driver's state records a box.
  QCoreApplication::sendEvent(qApp, &change);
  driver_.Click("Button1");
  EXPECT_TRUE(driver_.State().box.has_value()) << "'1,51633' is no number with '.' again";
}

}  // namespace
}  // namespace optics::vandrel

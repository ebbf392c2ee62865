// The one-column arrangement for narrow screens: reading order by rows,
// each field with the label that captions it, headings on their own.
#include <gtest/gtest.h>

#include "app/compact_layout.h"

namespace optics::app {
namespace {

using form::ControlKind;

form::ControlDescription Control(const char* name, ControlKind kind, form::Rect rect) {
  return {name, kind, rect, 0, {}, {name}};
}

std::vector<CompactItem> Of(std::vector<form::ControlDescription> controls) {
  return CompactLayout({.caption = "Test", .outer = {0, 0, 600, 600}, .font_px = 12,
                        .controls = std::move(controls)});
}

TEST(CompactLayout, PairsALabelWithTheFieldBesideItOrJustBelowIt) {
  EXPECT_EQ(Of({Control("Beside", ControlKind::Label, {24, 60, 49, 27}),
                Control("Edit1", ControlKind::Edit, {80, 60, 125, 28}),
                Control("Above", ControlKind::Label, {300, 40, 78, 13}),
                Control("Edit2", ControlKind::Edit, {300, 56, 121, 23})}),
            (std::vector<CompactItem>{{"Beside", "Edit1"}, {"Above", "Edit2"}}));
}

// Ostrine's glass headings stand just above its first field, whose own
// label beside it is nearer: the heading keeps a row of its own.
TEST(CompactLayout, AHeadingNearerToNoFieldThanItsCaptionStaysARowOfItsOwn) {
  EXPECT_EQ(Of({Control("nC", ControlKind::Label, {38, 48, 40, 24}),
                Control("Glass", ControlKind::Label, {18, 8, 86, 27}),
                Control("Edit1", ControlKind::Edit, {84, 44, 109, 32}),
                Control("Far", ControlKind::Label, {30, 200, 300, 15})}),
            (std::vector<CompactItem>{{"", "Glass"}, {"nC", "Edit1"}, {"", "Far"}}));
}

// Fields a few pixels apart read as one row, from the left; a button beside
// a tall note joins the note's row; the result below comes after both.
TEST(CompactLayout, ReadsRowsFromTheTopAndEachRowFromTheLeft) {
  EXPECT_EQ(Of({Control("Result", ControlKind::Memo, {56, 308, 383, 145}),
                Control("Right", ControlKind::Edit, {432, 140, 109, 32}),
                Control("nF", ControlKind::Label, {390, 146, 37, 24}),
                Control("Middle", ControlKind::Edit, {256, 142, 111, 32}),
                Control("nd", ControlKind::Label, {214, 146, 36, 24}),
                Control("Left", ControlKind::Edit, {84, 140, 107, 32}),
                Control("nC", ControlKind::Label, {42, 142, 40, 24}),
                Control("Button", ControlKind::Button, {338, 232, 103, 43}),
                Control("Note", ControlKind::RichEdit, {58, 190, 265, 100})}),
            (std::vector<CompactItem>{{"nC", "Left"}, {"nd", "Middle"}, {"nF", "Right"},
                                      {"", "Note"}, {"", "Button"}, {"", "Result"}}));
}

// Controls set apart by more space than stands between a field and its
// neighbours are groups of their own, read one after the other: a group
// beside a taller one follows it; a group below both comes last. Within a
// group, rows from the top; the first column's rows do not take in the
// second's beside them.
TEST(CompactLayout, KeepsEachGroupTheWindowSetsApartTogether) {
  EXPECT_EQ(Of({Control("A1", ControlKind::Edit, {32, 24, 121, 23}),
                Control("B1", ControlKind::Edit, {408, 32, 121, 23}),
                Control("A2", ControlKind::Edit, {32, 80, 121, 23}),
                Control("B2", ControlKind::Edit, {408, 112, 121, 23}),
                Control("A3", ControlKind::Edit, {32, 136, 121, 23}),
                Control("Below", ControlKind::Memo, {32, 300, 500, 100})}),
            (std::vector<CompactItem>{{"", "A1"}, {"", "A2"}, {"", "A3"}, {"", "B1"}, {"", "B2"}, {"", "Below"}}));
}

TEST(CompactLayout, ANoteIsNoFieldForALabel) {
  EXPECT_EQ(Of({Control("Label", ControlKind::Label, {20, 20, 60, 13}),
                Control("Note", ControlKind::RichEdit, {20, 36, 200, 100})}),
            (std::vector<CompactItem>{{"", "Label"}, {"", "Note"}}));
}

}  // namespace
}  // namespace optics::app

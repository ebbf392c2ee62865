// A window arranged as one column, for a screen narrower than the window
// (a phone): the same controls in reading order, each field with its label,
// so that a person reads every label, field and result and reaches every
// button without scrolling sideways. Only the arrangement changes: the
// texts, the keys and the tab order stay those of the window.
//
// The groups the window sets apart by space stay together, as a person
// copies them: controls less than 48 pixels apart across and down (about
// four lines of the window's text) belong to one group, and so does a chain
// of them. Groups follow each other in reading order by their bounding
// rectangles: by their tops, and groups beside a taller one (that start
// above its bottom) after it from the left. Within a group, reading order
// follows the designed layout: rows from the top, each row from the left.
// Controls belong to one row where the middle of the next lies within the
// first's height, so that fields set a few pixels apart still read as one
// row. A label belongs to the field it captions: the
// nearest edit field, memo or button to its right on the same line, else
// the nearest just below it; a label that captions none (a heading, an
// instruction) is a row of its own in reading order.
//   Vandrel -> [Label3] [Label1 Edit1] [Label2 Edit2] [RichEdit1] [Button1] [Memo1]
//   Ostrine -> [Label4] [Label1 Edit1] [Label2 Edit2] [Label3 Edit3] [Label5] [Label6 Edit4] ...
//   Corvale -> the mirror layout, its buttons and results ([Label1 Edit1] ...
//              [Button2] [Memo2]), then the paraxial values to its right
//              ([Label8 Edit9] ... [Label12 Edit13]), then the notes [Memo3]
#pragma once

#include <string>
#include <vector>

#include "form/form_description.h"

namespace optics::app {

struct CompactItem {
  std::string label;    // "" where the control has none
  std::string control;  // a label of its own where it captions nothing
  friend bool operator==(const CompactItem&, const CompactItem&) = default;
};

std::vector<CompactItem> CompactLayout(const form::FormDescription& d);

}  // namespace optics::app

// The one-column arrangement of each program's window: the groups its
// window sets apart stay together, each in reading order.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/compact_layout.h"
#include "form/program_list.h"

namespace optics::app {
namespace {

struct ProgramRow {
  const char* program;
  // each item as "Label:Control", or "Control" where it has no label
  std::vector<std::string> column;
};

void PrintTo(const ProgramRow& row, std::ostream* os) { *os << row.program; }

class ProgramColumn : public testing::TestWithParam<ProgramRow> {};

TEST_P(ProgramColumn, KeepsTheWindowsGroupsTogether) {
  const form::ProgramEntry* entry = form::FindProgram(GetParam().program);
  ASSERT_NE(entry, nullptr);
  const std::unique_ptr<form::FormModel> model = entry->make();
  std::vector<std::string> column;
  for (const CompactItem& item : CompactLayout(model->Description())) {
    column.push_back(item.label.empty() ? item.control : item.label + ":" + item.control);
  }
  EXPECT_EQ(column, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramColumn,
    testing::Values(
        // one group: the note and the button beside it, then the result
        ProgramRow{"Vandrel", {"Label3", "Label1:Edit1", "Label2:Edit2", "RichEdit1", "Button1", "Memo1"}},
        // one group: glass 1's heading and fields, glass 2's, the button, the result
        ProgramRow{"Ostrine",
                   {"Label4", "Label1:Edit1", "Label2:Edit2", "Label3:Edit3", "Label5", "Label6:Edit4",
                    "Label7:Edit5", "Label8:Edit6", "Button1", "Memo1"}},
        // the mirror layout with its buttons and results (a button beside
        // the top of its result comes first), then the paraxial values,
        // which the window sets apart to its right, then the notes
        ProgramRow{"Corvale",
                   {"Label1:Edit1", "Label2:Edit2", "Label3:Edit3", "Label4:Edit4", "Label5:Edit5", "Button1",
                    "Memo1", "Label6:Edit7", "Label7:Edit8", "Button2", "Memo2", "Label8:Edit9",
                    "Label9:Edit10", "Label10:Edit11", "Label11:Edit12", "Label12:Edit13", "Memo3"}}),
    [](const testing::TestParamInfo<ProgramRow>& row) { return std::string(row.param.program); });

}  // namespace
}  // namespace optics::app

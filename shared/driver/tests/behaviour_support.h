// What the tests of the behaviour suite share: the front end's window maker,
// the program list, and reading a state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/window_driver.h"
#include "form/form_binding.h"

namespace optics::driver::behaviour {

// A fresh window of the program on the front end under test, on the screen
// the windows were designed for unless another is given.
std::unique_ptr<WindowDriver> OpenWindow(const std::string& program, const Screen& screen = {});

// The names of the programs of the list, in its order.
std::vector<std::string> ProgramNames();

// The program's form description, from a form made without any window.
const form::FormDescription& DescriptionOf(const std::string& program);

// The text of an edit or memo in a state ("" and a failure when absent).
std::string TextIn(const StateSnapshot& s, const std::string& control);

// Names a row of a TEST_P table by its `name` member.
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace optics::driver::behaviour

// The programs by name (form/program_list.h), against programs.txt and the
// programs' own forms.
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "form/program_list.h"

namespace optics::form {
namespace {

// The names of programs.txt, the first word of each line that starts with a
// letter.
std::vector<std::string> NamesInTheListFile() {
  std::ifstream file(OPTICAL_PROGRAM_LIST_FILE);
  std::vector<std::string> names;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || !std::isalpha(static_cast<unsigned char>(line[0]))) continue;
    std::istringstream(line) >> line;
    names.push_back(line);
  }
  return names;
}

TEST(ProgramList, HoldsEveryProgramOfTheListFileInItsOrder) {
  std::vector<std::string> names;
  for (const ProgramEntry& p : Programs()) names.emplace_back(p.name);
  const std::vector<std::string> listed = NamesInTheListFile();
  ASSERT_FALSE(listed.empty()) << OPTICAL_PROGRAM_LIST_FILE;
  EXPECT_EQ(names, listed);
}

// The window is found by its caption and the desktop ids are made from it, so
// each factory must make the form of the program it is listed under.
TEST(ProgramList, EachFactoryMakesTheFormCaptionedWithItsName) {
  for (const ProgramEntry& p : Programs()) {
    const auto form = p.make();
    ASSERT_NE(form, nullptr) << p.name;
    EXPECT_EQ(form->Description().caption, p.name);
    EXPECT_EQ(FindProgram(p.name), &p);
  }
}

TEST(ProgramList, FindsOnlyTheExactName) {
  const std::string first = Programs().front().name;
  std::string lower = first;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& name : {std::string(), lower, first + " ", first.substr(1),
                                  first.substr(0, first.size() - 1)}) {
    EXPECT_EQ(FindProgram(name), nullptr) << '"' << name << '"';
  }
}

}  // namespace
}  // namespace optics::form

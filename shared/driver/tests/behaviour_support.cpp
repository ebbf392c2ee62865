/*
 * Keeps a single process-wide window factory, set once by UseFrontEnd and read by every
 * OpenWindow. It also caches one window-less form for each program name, so repeated DescriptionOf
 * calls return the same description.
 */
#include "behaviour_support.h"

#include <map>

#include "form/program_list.h"
#include "window_behaviour.h"

namespace optics::driver::behaviour {
namespace {
DriverFactory& Factory() {
  // A function-local static is empty until UseFrontEnd runs. OpenWindow checks for that and throws
  // logic_error.
  static DriverFactory factory;
  return factory;
}
}  // namespace

void UseFrontEnd(DriverFactory make_window) { Factory() = std::move(make_window); }

std::unique_ptr<WindowDriver> OpenWindow(const std::string& program, const Screen& screen) {
  if (!Factory()) throw std::logic_error("no front end: call UseFrontEnd before the tests");
  std::unique_ptr<WindowDriver> window = Factory()(program, screen);
  if (window == nullptr) throw std::invalid_argument("the front end has no program " + program);
  return window;
}

std::vector<std::string> ProgramNames() {
  std::vector<std::string> names;
  for (const form::ProgramEntry& p : form::Programs()) names.emplace_back(p.name);
  return names;
}

const form::FormDescription& DescriptionOf(const std::string& program) {
  // The cache keeps each form alive so the returned reference stays valid. operator[] inserts a
  // null entry first, so an unknown name leaves that entry null and throws on every call.
  static std::map<std::string, std::unique_ptr<form::FormModel>> forms;
  auto& form = forms[program];
  if (form == nullptr) {
    const form::ProgramEntry* entry = form::FindProgram(program);
    if (entry == nullptr) throw std::invalid_argument("no program " + program);
    form = entry->make();
  }
  return form->Description();
}

std::string TextIn(const StateSnapshot& s, const std::string& control) {
  for (const auto& [name, text] : s.controls) {
    if (name == control) return text;
  }
  // ADD_FAILURE records a non-fatal failure, so the test goes on with the empty text.
  ADD_FAILURE() << "no edit or memo " << control;
  return {};
}

}  // namespace optics::driver::behaviour

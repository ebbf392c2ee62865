/*
 * Drives one browser page through a PageProcess that several drivers may share. The constructor
 * opens the page and keeps its number, every step and read names that page, and the destructor
 * closes it. Set, Click and Key check their target or key locally first, then go through Step,
 * which keeps the failure box the answer reports so that State can return it. Reads turn the
 * page's CSS rectangles and font sizes into device pixels by the screen's ppi, and check the
 * page's controls and fields against the form's own description and binding.
 */
#include "web_driver/web_window_driver.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "app/display_scale.h"
#include "numeric/bit_patterns.h"

namespace optics::web {
namespace {

using json_lines::Json;

// The four integers of the JSON array are taken in form::Rect's member order; at() throws when the
// array is shorter than four.
form::Rect RectOf(const Json& r) {
  return {r.at(0).get<int>(), r.at(1).get<int>(), r.at(2).get<int>(), r.at(3).get<int>()};
}

// A null "box" means the step brought up no box; otherwise caption, text, icon and buttons must
// all be present, or at() throws.
std::optional<driver::BoxSnapshot> BoxOf(const Json& answer) {
  const Json& box = answer.at("box");
  if (box.is_null()) return std::nullopt;
  return driver::BoxSnapshot{box.at("caption").get<std::string>(), box.at("text").get<std::string>(),
                             box.at("icon").get<std::string>(),
                             box.at("buttons").get<std::vector<std::string>>()};
}

// Finds the control by a linear search; an absent control throws with its name, so Layout and
// State fail by naming it.
const Json& ControlIn(const Json& read, const std::string& name) {
  for (const Json& c : read.at("controls")) {
    if (c.at("name") == name) return c;
  }
  throw std::runtime_error("the page shows no control " + name);
}

}  // namespace

// Turns the empty optional from DoubleFromHex into an exception; for example "3ff8", too short,
// throws.
double DoubleFromHexOrThrow(const std::string& hex) {
  const std::optional<double> value = optics::DoubleFromHex(hex);
  if (!value) throw std::runtime_error("'" + hex + "' is no 16 hex digits of a double");
  return *value;
}

// The form model built here is what later steps are checked against and what Layout and State
// compare the page with.
WebWindowDriver::WebWindowDriver(std::shared_ptr<PageProcess> pages, const form::ProgramEntry& program,
                                 const driver::Screen& screen)
    : pages_(std::move(pages)), form_(program.make()), screen_(screen) {
  const form::Rect area = screen.WorkArea();
  if (area.left != 0 || area.top != 0) {
    throw std::invalid_argument("a page's work area is its viewport, which starts at the page's corner");
  }
  Json request = {{"op", "open"}, {"program", std::string(program.name)}};
  // Only a screen other than the default sends a viewport and a scale: the work area is converted
  // from device to CSS pixels by ppi, and the scale is ppi / 96, so 144 ppi gives 1.5.
  if (screen != driver::Screen{}) {
    request["viewport"] = {{"width", app::FromDevice(area.width, screen.ppi)},
                           {"height", app::FromDevice(area.height, screen.ppi)}};
    request["scale"] = screen.ppi / 96.0;
  }
  page_ = pages_->Ask(request).at("page").get<long long>();
}

// A destructor must not throw, so a failed close, from a process that is already gone, is
// swallowed.
WebWindowDriver::~WebWindowDriver() {
  try {
    pages_->Ask({{"op", "close"}, {"page", page_}});
  } catch (const std::exception&) {
    // the process has gone, and the page with it
  }
}

// The old box is cleared before asking, so a step that throws leaves no stale box from the step
// before it.
void WebWindowDriver::Step(Json request) {
  box_.reset();
  request["page"] = page_;
  box_ = BoxOf(pages_->Ask(request));
}

// The control's kind, taken from the form's description, goes with the request so the page can set
// the text the right way.
void WebWindowDriver::Set(const std::string& control, const std::string& text) {
  const form::ControlDescription& c =
      driver::StepTarget(form_->Description(), control, driver::StepKind::Set);
  Step({{"op", "set"}, {"control", control}, {"kind", driver::KindName(c.kind)}, {"text", text}});
}

void WebWindowDriver::Click(const std::string& control) {
  // The returned description is not needed here; the call is made only for its check before
  // anything is sent.
  driver::StepTarget(form_->Description(), control, driver::StepKind::Click);
  Step({{"op", "click"}, {"control", control}});
}

// The page driver presses a key by the same name.
void WebWindowDriver::Key(const std::string& key) {
  // The key is parsed only to check its name; the page driver receives the name as given.
  driver::ParseKey(key);
  Step({{"op", "key"}, {"key", key}});
}

// Every accessor asks the page afresh; nothing read is cached between calls.
Json WebWindowDriver::Read() const { return pages_->Ask({{"op", "read"}, {"page", page_}}); }

std::string WebWindowDriver::Caption() const { return Read().at("caption").get<std::string>(); }

// CSS pixels in the screen's device pixels, as the designed rectangles scale
// (app/display_scale.h): the window by place and size, a control by its
// edges.
form::Rect WebWindowDriver::WindowRect() const { return app::OuterAtScale(RectOf(Read().at("rect")), screen_.ppi); }

// For each control in the description, the page's control of that name must show the same kind;
// its rectangle and font size are turned into device pixels, and its enabled state and text are
// passed on as shown.
std::vector<driver::ControlSnapshot> WebWindowDriver::Layout() const {
  const Json read = Read();
  return driver::LayoutOf(form_->Description(), [&](const form::ControlDescription& c) {
    const Json& shown = ControlIn(read, c.name);
    if (shown.at("kind") != driver::KindName(c.kind)) {
      throw std::runtime_error("the page shows " + c.name + " as a " + shown.at("kind").get<std::string>());
    }
    return driver::ShownControl{app::ControlAtScale(RectOf(shown.at("rect")), screen_.ppi),
                                app::ToDevice(shown.at("font_px").get<int>(), screen_.ppi),
                                shown.at("enabled").get<bool>(), shown.at("text").get<std::string>()};
  });
}

// The texts as the page shows them; the fields' names and order from the
// form's own binding, which the page's must match, their values from the
// page.
driver::StateSnapshot WebWindowDriver::State() const {
  // The page's fields must match the binding in count and then in name, pair by pair, before each
  // value is read from its hex bits; the box comes from the last step, not from this read.
  const Json read = Read();
  driver::StateSnapshot s = driver::ControlsAndFields(
      form_->Description(), form_->Bind(),
      [&read](const std::string& name) { return ControlIn(read, name).at("text").get<std::string>(); });
  const Json& shown = read.at("fields");
  if (shown.size() != s.fields.size()) {
    throw std::runtime_error("the page shows " + std::to_string(shown.size()) + " fields, the form has " +
                             std::to_string(s.fields.size()));
  }
  for (std::size_t i = 0; i < s.fields.size(); ++i) {
    const std::string name = shown.at(i).at(0).get<std::string>();
    if (name != s.fields[i].first) {
      throw std::runtime_error("the page shows the field " + name + " where the form has " + s.fields[i].first);
    }
    s.fields[i].second = DoubleFromHexOrThrow(shown.at(i).at(1).get<std::string>());
  }
  s.box = box_;
  s.focus = read.at("focus").get<std::string>();
  s.selection = read.at("selection").get<std::string>();
  return s;
}

driver::DriverFactory WebDriverFactory(const PageProcessOptions& options,
                                       const form::ProgramEntry* (*find_program)(std::string_view)) {
  // The pointer to a pointer lets every copy of the lambda share one process that starts with the
  // first window; an unknown program therefore starts nothing.
  auto pages = std::make_shared<std::shared_ptr<PageProcess>>();  // started with the first window
  return driver::FactoryOver(find_program, [options, pages](const form::ProgramEntry& program,
                                                            const driver::Screen& screen) {
    if (*pages == nullptr) *pages = std::make_shared<PageProcess>(options);
    return std::make_unique<WebWindowDriver>(*pages, program, screen);
  });
}

}  // namespace optics::web

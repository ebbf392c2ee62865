/*
 * Reads scenario requests as JSON, one per line. For each, it opens a window through a
 * DriverFactory and replays its set, click and key steps. The answer holds the window's caption
 * and rectangle, its layout keyed by control name, and one state before the steps plus one after
 * each step. ServeScenarios writes one answer line for each request line. PlayScenario turns every
 * exception into an {"error": ...} object, so a bad request still gets an answer and the loop goes
 * on. The checking helpers throw std::invalid_argument with a message that names the member at
 * fault.
 */
#include "driver/scenario.h"

#include <istream>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "numeric/bit_patterns.h"

namespace optics::driver {
namespace {

using json_lines::Json;

Json RectValue(const form::Rect& r) { return Json::array({r.left, r.top, r.width, r.height}); }

Json StateValue(const StateSnapshot& s) {
  Json controls = Json::object();
  for (const auto& [name, text] : s.controls) controls[name] = text;
  Json fields = Json::object();
  // Field values go through DoubleHex rather than being stored as JSON numbers.
  for (const auto& [name, value] : s.fields) fields[name] = DoubleHex(value);
  Json box;
  // Without a box, "box" stays a default-constructed Json and has none of the four members.
  if (s.box) {
    box["caption"] = s.box->caption;
    box["text"] = s.box->text;
    box["icon"] = s.box->icon;
    box["buttons"] = s.box->buttons;
  }
  Json state;
  state["controls"] = std::move(controls);
  state["fields"] = std::move(fields);
  state["box"] = std::move(box);
  // An empty focus name is written as the default Json, not as an empty string.
  state["focus"] = s.focus.empty() ? Json() : Json(s.focus);
  return state;
}

// Throws when the member is missing or is not a string. The returned reference points into
// `object` and is valid only while that object lives.
const std::string& StringMember(const Json& object, const char* key) {
  const auto v = object.find(key);
  if (v == object.end() || !v->is_string()) {
    throw std::invalid_argument(std::string("\"") + key + "\" must be a string");
  }
  return v->get_ref<const std::string&>();
}

// The members are tested in the order set, click, key, so a step holding both "set" and "click" is
// played as a set. A set also needs a string "text". Other members are ignored.
void PlayStep(WindowDriver& driver, const Json& step) {
  if (!step.is_object()) throw std::invalid_argument("a step must be an object");
  if (step.contains("set")) {
    driver.Set(StringMember(step, "set"), StringMember(step, "text"));
  } else if (step.contains("click")) {
    driver.Click(StringMember(step, "click"));
  } else if (step.contains("key")) {
    driver.Key(StringMember(step, "key"));
  } else {
    throw std::invalid_argument("a step is {\"set\":...,\"text\":...}, {\"click\":...} or {\"key\":...}");
  }
}

// An integer member of at least `least` and at most `most`.
int IntegerIn(const Json& value, const char* what, int least, int most) {
  const auto i = json_lines::IntegerIn(value, least, most);
  // An empty result from json_lines::IntegerIn, for a non-integer or out-of-range value, becomes
  // an error that names the member and the range.
  if (!i) {
    throw std::invalid_argument(std::string("\"") + what + "\" must be an integer from " +
                                std::to_string(least) + " to " + std::to_string(most));
  }
  return *i;
}

// [w, h] or [left, top, w, h]: integers, sizes at least 1.
std::vector<int> Numbers(const Json& value, const char* what, std::size_t count) {
  if (!value.is_array() || value.size() != count) {
    throw std::invalid_argument(std::string("\"") + what + "\" must be an array of " +
                                std::to_string(count) + " integers");
  }
  std::vector<int> out;
  for (std::size_t i = 0; i < count; ++i) {
    // The last two entries are sizes. For count 4, entries 2 and 3 must be at least 1, while
    // entries 0 and 1 may go down to -100000. For count 2, both entries are sizes.
    const bool size = i + 2 >= count;
    out.push_back(IntegerIn(value[i], what, size ? 1 : -100000, 100000));
  }
  return out;
}

// {"size":[w,h],"work_area":[left,top,w,h],"ppi":n}, each member optional.
Screen ScreenOf(const Json& request) {
  // Starts from the default Screen, and each member that is present replaces only its own part. A
  // missing "screen" returns the default unchanged.
  Screen screen;
  const auto given = request.find("screen");
  if (given == request.end()) return screen;
  if (!given->is_object()) throw std::invalid_argument("\"screen\" must be an object");
  if (const auto size = given->find("size"); size != given->end()) {
    const std::vector<int> v = Numbers(*size, "size", 2);
    screen.width = v[0];
    screen.height = v[1];
  }
  if (const auto area = given->find("work_area"); area != given->end()) {
    const std::vector<int> v = Numbers(*area, "work_area", 4);
    screen.work_area = form::Rect{v[0], v[1], v[2], v[3]};
  }
  if (const auto ppi = given->find("ppi"); ppi != given->end()) screen.ppi = IntegerIn(*ppi, "ppi", 48, 480);
  return screen;
}

Json Error(const std::string& message) {
  Json v;
  v["error"] = message;
  return v;
}

}  // namespace

// Every failure, from a malformed request to a step the driver rejects, returns only {"error":
// message}. The states gathered so far are dropped.
Json PlayScenario(const DriverFactory& make_window, const Json& request) {
  try {
    if (!request.is_object()) throw std::invalid_argument("a scenario must be a JSON object");
    const std::string& name = StringMember(request, "program");
    const auto steps = request.find("steps");
    // The window is made before "steps" is checked. A non-array "steps" therefore still opens a
    // window, and that window is discarded when the check below throws.
    const std::unique_ptr<WindowDriver> made = make_window(name, ScreenOf(request));
    // The factory signals an unknown program name by returning nullptr.
    if (made == nullptr) throw std::invalid_argument("unknown program '" + name + "'");
    if (steps != request.end() && !steps->is_array()) throw std::invalid_argument("\"steps\" must be an array");

    WindowDriver& driver = *made;
    Json window;
    window["caption"] = driver.Caption();
    window["rect"] = RectValue(driver.WindowRect());
    Json layout = Json::object();
    for (const ControlSnapshot& c : driver.Layout()) {
      Json control;
      control["kind"] = c.kind;
      control["rect"] = RectValue(c.rect);
      control["font_px"] = c.font_px;
      control["tab"] = c.tab ? Json(*c.tab) : Json();
      control["enabled"] = c.enabled;
      control["text"] = c.text;
      // Keyed by control name, so with a repeated name the later control replaces the earlier one.
      layout[c.name] = std::move(control);
    }
    // The first state is taken before any step, so `states` has one more entry than there are
    // steps. For example, two steps give three states.
    Json states = Json::array({StateValue(driver.State())});
    if (steps != request.end()) {
      for (const Json& step : *steps) {
        PlayStep(driver, step);
        states.push_back(StateValue(driver.State()));
      }
    }
    Json answer;
    answer["window"] = std::move(window);
    answer["layout"] = std::move(layout);
    answer["states"] = std::move(states);
    return answer;
  } catch (const std::exception& e) {
    return Error(e.what());
  }
}

void ServeScenarios(std::istream& in, std::ostream& out, const DriverFactory& make_window) {
  std::string line;
  while (std::getline(in, line)) {
    // Drops a trailing carriage return so that CRLF input parses like LF input.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Json answer;
    try {
      // PlayScenario catches its own errors, so this catch sees failures from ReadJsonLine parsing
      // the line. Those are prefixed with "bad request: ".
      answer = PlayScenario(make_window, json_lines::ReadJsonLine(line));
    } catch (const std::exception& e) {
      answer["error"] = std::string("bad request: ") + e.what();
    }
    // Flushing after every answer lets a peer that waits on a pipe read each answer before it
    // sends the next request.
    out << json_lines::WriteJsonLine(answer) << '\n' << std::flush;
  }
}

}  // namespace optics::driver

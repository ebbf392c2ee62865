// One scenario line of calc-drive: parsed from JSON, played on a fresh
// window through the driver interface, answered as JSON. The same player
// serves every front end, so the protocol does not depend on the toolkit.
#pragma once

#include <iosfwd>
#include <string>

#include "json_lines/json_lines.h"
#include "driver/window_driver.h"

namespace optics::driver {

// Plays the request
//   {"program":"Vandrel","steps":[{"set":"Edit1","text":"2"},{"click":"Button1"},
//                                  {"key":"Enter"|"Tab"|"Shift+Tab"|"Escape"}]}
// with an optional "screen":{"size":[1366,768],"work_area":[0,0,1366,738],
// "ppi":144} (driver::Screen, in the screen's device pixels; by default
// 1280 x 1024 at 96 per inch), and answers
// {"window":{...},"layout":{...},"states":[S0, S1, ...]}, where S0
// is the start state and Si the state after step i; or {"error":"..."} for a
// request that is not valid (unknown program, control or key, wrong member
// types: 144.0 is no integer). Fields are hex bit patterns of the doubles;
// the selection is no part of the answer.
// make_window creates the window of a program. Never throws.
json_lines::Json PlayScenario(const DriverFactory& make_window, const json_lines::Json& request);

// calc-drive's loop: reads one scenario per line from in (LF or CR LF),
// writes one answer line each to out, in order, flushing each. A line that
// ReadJsonLine refuses (no JSON, or a member name given twice in one object)
// answers {"error":"bad request: <reason> at byte N"}.
void ServeScenarios(std::istream& in, std::ostream& out, const DriverFactory& make_window);

}  // namespace optics::driver

// The page side of the browser driver as a child process: Node.js running
// tools/web/page_driver.mjs, which serves the site and drives the pages in
// the browser OPTICAL_BROWSER names (Chromium by default, Firefox or WebKit;
// the child inherits our environment). One request, one answer, each a JSON
// line over its stdin and stdout (process/child_process.h); its stderr is
// ours.
//   PageProcess p(PageProcessOptions::FromEnvironment());
//   p.Ask({{"op","open"},{"program","Vandrel"}}) -> {"page":1}
//   p.Ask({{"op","read"},{"page",9}})            -> throws std::runtime_error("page driver: no page 9")
// The process ends when the object goes (its stdin closes; it closes the
// browser and exits).
#pragma once

#include <string>

#include "json_lines/json_lines.h"
#include "process/child_process.h"

namespace optics::web {

struct PageProcessOptions {
  std::string node;    // the Node.js program
  std::string script;  // page_driver.mjs
  std::string site;    // the site's folder (build/web)

  // OPTICAL_NODE, OPTICAL_WEB_SITE from the environment where set, else
  // "node", this source tree's tools/web/page_driver.mjs and build/web.
  static PageProcessOptions FromEnvironment();
};

class PageProcess {
 public:
  // Starts the process; throws std::runtime_error when it cannot
  // ("page driver: cannot start node: No such file or directory").
  explicit PageProcess(const PageProcessOptions& options);
  PageProcess(const PageProcess&) = delete;
  PageProcess& operator=(const PageProcess&) = delete;

  // Sends one request and returns its answer. An answer {"error":...}, or a
  // process that has ended, throws std::runtime_error.
  json_lines::Json Ask(const json_lines::Json& request);

 private:
  process::ChildProcess child_;
};

}  // namespace optics::web

// The window driver on the browser front end: reads one JSON scenario per
// line on stdin and answers one JSON line each (driver/scenario.h), playing
// each on a fresh page of the site (OPTICAL_WEB_SITE, else build/web) in
// the browser OPTICAL_BROWSER names (Chromium by default, Firefox or WebKit),
// one browser for the whole run.
#include <iostream>

#include "driver/scenario.h"
#include "form/program_list.h"
#include "web_driver/web_window_driver.h"

int main() {
  optics::driver::ServeScenarios(
      std::cin, std::cout,
      optics::web::WebDriverFactory(optics::web::PageProcessOptions::FromEnvironment(),
                                    optics::form::FindProgram));
  return 0;
}

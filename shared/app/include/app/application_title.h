// The application title: the caption of every failure report and the label
// of the taskbar button (on the web, the caption of the page's box; the
// page's own title, its tab's label, is the window's caption as the window's
// title bar shows it).
#pragma once

#include <string>
#include <string_view>

namespace optics::app {

// The application title from the running program's file path: the name
// without its directory ('/' separates directories), cut before its first
// ".", every character after the first in lower case (ASCII, Latin-1 and
// full-width Latin letters); the first character keeps its case.
//   "/usr/bin/Ostrine" -> "Ostrine"     "OSTRINE.EXE" -> "Ostrine"
//   "ostrine.old.exe" -> "ostrine"
std::string ApplicationTitle(std::string_view program_path);

// The application title of a web page that runs the program named program:
// ApplicationTitle of the page's path (its location's path, decoded), as a
// program file's name gives it on the desktop; a path that names no file (a
// page reached by its folder alone) gives the program's name.
//   ("/site/Vandrel.html", "Vandrel") -> "Vandrel"
//   ("/site/OSTRINE.HTML", "Ostrine") -> "Ostrine"
//   ("/site/", "Corvale") -> "Corvale"
std::string PageTitle(std::string_view page_path, std::string_view program);

}  // namespace optics::app

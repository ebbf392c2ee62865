// The start of every calculator process, whatever toolkit shows its window:
//   1. before anything of the toolkit exists, the arithmetic environment is
//      established and the decimal separator is read from the user's
//      settings (BeforeToolkit);
//   2. the toolkit starts; its start-up may touch the floating-point unit,
//      so the environment is established again (AfterToolkit);
//   3. the application title comes from the program file's name;
//   4. whenever the front end announces a change of the user's settings, the
//      separator is read again (SettingsChanged).
// The front end supplies the reader of the separator: the locale on Linux,
// the user's locale item on Windows, the browser's language on the web.
//   a German locale -> DecimalSeparator() == U','
#pragma once

#include <string>
#include <string_view>

namespace optics::app {

using SeparatorReader = char32_t (*)();

class Startup {
 public:
  // Step 1.
  explicit Startup(SeparatorReader read_separator);

  // Step 2.
  void AfterToolkit() const;

  // Step 4.
  void SettingsChanged() const;

  // Step 3: given when not empty (a tool or test names itself), otherwise
  // ApplicationTitle of the program file.
  //   ("/usr/bin/Ostrine", "") -> "Ostrine"    (anything, "calc-drive") -> "calc-drive"
  static std::string Title(std::string_view program_path, std::string given);

 private:
  SeparatorReader read_separator_;
};

}  // namespace optics::app

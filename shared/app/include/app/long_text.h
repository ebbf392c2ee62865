// Texts too long for a screen: what a failure box shows of a very long
// report, and the pastes the edits and memos refuse because no front end's
// controls lay out such a line while the user waits. Both meet a person who
// pastes the wrong clipboard (a whole document, a log) into a field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace optics::app {

// The most characters (code points) a failure box shows. A report is kept
// whole up to this length, so every report of a text a person types shows
// exactly; a longer one can hold no more than a screenful anyway.
inline constexpr std::size_t kBoxTextLimit = 2000;

// The text a box shows for report: report itself when it has at most
// kBoxTextLimit characters; else its first and its last kBoxTextLimit / 2 - 1
// characters around " … ", so that the box keeps the start of the quoted
// text and the sentence that follows it. UTF-8 in and out, never cut inside
// a character.
//   "'1.5x' は浮動小数点数ではありません." -> the same
//   "'" + 10,000,000 x "1" + "' は浮動小数点数ではありません."
//     -> "'" + 998 x "1" + " … " + 982 x "1" + "' は浮動小数点数ではありません."
std::string BoxText(std::string_view report);

// The longest line a paste may bring into an edit or memo, in UTF-16 units.
// The system's edit controls under Wine take time that grows with the
// square of a line's length or faster (a memo line of 10,000 characters:
// half a minute), Qt's memo lays out a long line in time that grows faster
// than its length, and a browser lays out a long field again whenever the
// page changes (10 MB in a field: 20 s from the paste to the box). 4,096
// characters keep every front end within a second or two, and no number or
// note a person types comes near (measured figures in docs/performance.md).
inline constexpr std::size_t kLongestPastedLine = 4096;

// The length of text's longest line in UTF-16 units; CR, LF and CR LF end
// a line.
//   u"1.5" -> 3     u"12\r\n345\n6" -> 3     u"" -> 0
std::size_t LongestLine(std::u16string_view text);

// LongestLine of a text met in parts, one after the other, for a front end
// that hands a long paste over in pieces (the web page copies its string
// into the module a buffer at a time): after Add of every part, Longest is
// LongestLine of the parts joined, wherever they were cut (a line, or a
// CR LF, may run across a cut).
//   Add(u"12\r"), Add(u"\n34"), Add(u"5\n6") -> Longest() == 3
class LineMeter {
 public:
  void Add(std::u16string_view part);
  std::size_t Longest() const { return longest_; }

 private:
  std::size_t longest_ = 0;
  std::size_t line_ = 0;  // the units of the line still open at the end
};

// The message of the box that refuses a paste whose longest line has
// longest units; the control keeps its text.
//   40000 -> "貼り付けようとしたテキストには 40000 文字の行があります。"
//            "1 行 4096 文字までのテキストを貼り付けてください。"
std::string PasteRefusedMessage(std::size_t longest);

}  // namespace optics::app

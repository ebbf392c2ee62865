#include "app/long_text.h"

#include <algorithm>

#include "numeric/utf8.h"

namespace optics::app {
namespace {

// The byte offset count characters after offset (utf8::Next's steps: a
// byte that starts no character is one), or text.size() before that.
std::size_t Skip(std::string_view text, std::size_t offset, std::size_t count) {
  char32_t c = 0;
  for (; count > 0 && offset < text.size(); --count) utf8::Next(text, offset, c);
  return offset;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) offset = Skip(text, offset, 1);
  return count;
}

}  // namespace

std::string BoxText(std::string_view report) {
  const std::size_t count = CharacterCount(report);
  if (count <= kBoxTextLimit) return std::string(report);
  constexpr std::string_view kGap = " \u2026 ";
  constexpr std::size_t kKept = kBoxTextLimit / 2 - 1;  // each side; the gap is 3 characters
  std::string shown(report.substr(0, Skip(report, 0, kKept)));
  shown += kGap;
  shown += report.substr(Skip(report, 0, count - kKept));
  return shown;
}

void LineMeter::Add(std::u16string_view part) {
  for (const char16_t c : part) {
    if (c == u'\r' || c == u'\n') {
      line_ = 0;
    } else {
      longest_ = std::max(longest_, ++line_);
    }
  }
}

std::size_t LongestLine(std::u16string_view text) {
  LineMeter meter;
  meter.Add(text);
  return meter.Longest();
}

std::string PasteRefusedMessage(std::size_t longest) {
  return "貼り付けようとしたテキストには " + std::to_string(longest) + " 文字の行があります。1 行 " +
         std::to_string(kLongestPastedLine) + " 文字までのテキストを貼り付けてください。";
}

}  // namespace optics::app

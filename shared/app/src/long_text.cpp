#include "app/long_text.h"

#include <algorithm>

namespace optics::app {
namespace {

bool Continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The byte offset where the character numbered count (from 0) starts, or
// text.size() when text has no more characters.
std::size_t OffsetOfCharacter(std::string_view text, std::size_t count) {
  std::size_t offset = 0;
  for (; offset < text.size(); ++offset) {
    if (Continues(static_cast<unsigned char>(text[offset]))) continue;
    if (count-- == 0) return offset;
  }
  return offset;
}

std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return !Continues(static_cast<unsigned char>(c));
  }));
}

}  // namespace

std::string BoxText(std::string_view report) {
  const std::size_t count = CharacterCount(report);
  if (count <= kBoxTextLimit) return std::string(report);
  constexpr std::string_view kGap = " \u2026 ";
  constexpr std::size_t kKept = kBoxTextLimit / 2 - 1;  // each side; the gap is 3 characters
  std::string shown(report.substr(0, OffsetOfCharacter(report, kKept)));
  shown += kGap;
  shown += report.substr(OffsetOfCharacter(report, count - kKept));
  return shown;
}

std::size_t LongestLine(std::u16string_view text) {
  std::size_t longest = 0;
  std::size_t line = 0;
  for (const char16_t c : text) {
    if (c == u'\r' || c == u'\n') {
      line = 0;
    } else {
      longest = std::max(longest, ++line);
    }
  }
  return longest;
}

std::string PasteRefusedMessage(std::size_t longest) {
  return "貼り付けようとしたテキストには " + std::to_string(longest) + " 文字の行があります。1 行 " +
         std::to_string(kLongestPastedLine) + " 文字までのテキストを貼り付けてください。";
}

}  // namespace optics::app

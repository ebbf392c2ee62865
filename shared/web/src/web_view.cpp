/*
 * Carries the session's reads, writes and focus requests to the page's imports; memo texts are
 * converted between the form's text and the page's display text (LF between lines) on every
 * crossing, while edit texts pass unchanged.
 */
#include "web/web_view.h"

#include <cstdlib>
#include <memory>

#include "memo/memo_text.h"
#include "web/page_imports.h"

namespace optics::web {
namespace {

// The unique_ptr frees the page's malloc'd string even if the copy throws; a NULL answer, for a
// control the page lacks, reads as "".
std::string ReadText(const std::string& control) {
  const std::unique_ptr<char, decltype(&std::free)> text(optical_page_read_text(control.c_str()),
                                                          &std::free);
  return text ? std::string(text.get()) : std::string();
}

}  // namespace

std::string WebView::ReadEditText(const std::string& edit) const { return ReadText(edit); }

std::string WebView::ReadMemoText(const std::string& memo) const {
  return MemoText::FromDisplayText(ReadText(memo));
}

void WebView::ShowEditText(const std::string& edit, const std::string& text) {
  optical_page_show_text(edit.c_str(), text.c_str());
}

void WebView::ShowMemoText(const std::string& memo, const std::string& text) {
  optical_page_show_text(memo.c_str(), MemoText::DisplayTextOf(text).c_str());
}

void WebView::AppendMemoText(const std::string& memo, const std::string& appended) {
  optical_page_append_text(memo.c_str(), MemoText::DisplayTextOf(appended).c_str());
}

// The cause is dropped: the page only learns whether to select the whole text.
void WebView::Focus(const std::string& control, app::FocusCause, bool select_all) {
  optical_page_focus(control.c_str(), select_all ? 1 : 0);
}

}  // namespace optics::web

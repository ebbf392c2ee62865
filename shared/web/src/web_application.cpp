/*
 * Passes the failure text and caption straight to the page's dialog import.
 */
#include "web/web_application.h"

#include "web/page_imports.h"

namespace optics::web {

void Application::MessageBox(const std::string& text, const std::string& caption) {
  optical_page_message_box(text.c_str(), caption.c_str());
}

}  // namespace optics::web

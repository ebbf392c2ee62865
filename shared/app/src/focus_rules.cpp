/*
 * Decides which controls take the focus and in what order. TabOrder keeps enabled edit fields,
 * memos and buttons that have a tab order, sorted by it. FirstFocus and NextInTabOrder walk that
 * list, cycling, and each call rebuilds it from the description.
 */
#include "app/focus_rules.h"

#include <algorithm>

namespace optics::app {

bool TakesFocus(const form::ControlDescription& c) {
  const bool kind = c.kind == form::ControlKind::Edit || c.kind == form::ControlKind::Memo ||
                    c.kind == form::ControlKind::Button;
  return kind && c.enabled && c.tab_order.has_value();
}

bool ShownEnabled(const form::ControlDescription& c) {
  // A rich edit never shows as enabled, whatever its flag.
  return c.enabled && c.kind != form::ControlKind::RichEdit;
}

std::vector<std::string> TabOrder(const form::FormDescription& d) {
  std::vector<const form::ControlDescription*> order;
  for (const form::ControlDescription& c : d.controls) {
    if (TakesFocus(c)) order.push_back(&c);
  }
  // Stable, so controls with equal tab orders keep the description's order.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto* a, const auto* b) { return *a->tab_order < *b->tab_order; });
  std::vector<std::string> names;
  for (const form::ControlDescription* c : order) names.push_back(c->name);
  return names;
}

std::optional<std::string> FirstFocus(const form::FormDescription& d) {
  const std::vector<std::string> order = TabOrder(d);
  if (order.empty()) return std::nullopt;
  return order.front();
}

std::optional<std::string> NextInTabOrder(const form::FormDescription& d,
                                          const std::string& current, bool forward) {
  const std::vector<std::string> order = TabOrder(d);
  if (order.empty()) return std::nullopt;
  const auto at = std::find(order.begin(), order.end(), current);
  // A control outside the order, or "", starts from the first going forward or the last going
  // back.
  if (at == order.end()) return forward ? order.front() : order.back();
  const std::size_t i = static_cast<std::size_t>(at - order.begin());
  const std::size_t n = order.size();
  // n is added before subtracting so that the unsigned index cannot wrap: with 3 controls, i = 0
  // going back gives (0 + 3 - 1) % 3 = 2.
  return order[forward ? (i + 1) % n : (i + n - 1) % n];
}

bool SelectsAllOnFocus(form::ControlKind kind, FocusCause cause) {
  // Only edit fields, and only when reached by keyboard or at start; by mouse or program their
  // caret and selection stay.
  return kind == form::ControlKind::Edit && (cause == FocusCause::Keyboard || cause == FocusCause::Start);
}

}  // namespace optics::app

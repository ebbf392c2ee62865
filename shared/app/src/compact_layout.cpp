#include "app/compact_layout.h"

#include <algorithm>
#include <limits>
#include <map>

namespace optics::app {
namespace {

using form::ControlDescription;
using form::ControlKind;

int Right(const form::Rect& r) { return r.left + r.width; }
int Bottom(const form::Rect& r) { return r.top + r.height; }
int MiddleY(const form::Rect& r) { return r.top + r.height / 2; }

bool Overlap(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

// How far the field lies from the label as a caption beside or above it;
// max() where it is no caption of it.
constexpr int kBeside = 16, kAbove = 12, kSlack = 4;
int CaptionDistance(const form::Rect& label, const form::Rect& field) {
  if (Overlap(label.top, Bottom(label), field.top, Bottom(field)) && field.left + kSlack >= Right(label) &&
      field.left - Right(label) <= kBeside) {
    return field.left - Right(label);
  }
  if (Overlap(label.left, Right(label), field.left, Right(field)) && field.top + kSlack >= Bottom(label) &&
      field.top - Bottom(label) <= kAbove) {
    return kBeside + field.top - Bottom(label);  // beside comes first
  }
  return std::numeric_limits<int>::max();
}

}  // namespace

std::vector<CompactItem> CompactLayout(const form::FormDescription& d) {
  // Each label to its nearest field; a field takes one label, the nearest.
  std::map<std::string, std::string> label_of;  // field -> label
  std::map<std::string, int> best;              // field -> its label's distance
  for (const ControlDescription& label : d.controls) {
    if (label.kind != ControlKind::Label) continue;
    const ControlDescription* nearest = nullptr;
    int distance = std::numeric_limits<int>::max();
    for (const ControlDescription& field : d.controls) {
      if (field.kind == ControlKind::Label || field.kind == ControlKind::RichEdit) continue;
      const int to = CaptionDistance(label.rect, field.rect);
      if (to < distance) distance = to, nearest = &field;
    }
    if (nearest == nullptr) continue;
    const auto taken = best.find(nearest->name);
    if (taken == best.end() || distance < taken->second) {
      label_of[nearest->name] = label.name;
      best[nearest->name] = distance;
    }
  }
  std::map<std::string, bool> captions;
  for (const auto& [field, label] : label_of) captions[label] = true;

  // The rows: every control that is no caption, in reading order.
  std::vector<const ControlDescription*> items;
  for (const ControlDescription& c : d.controls) {
    if (!captions.count(c.name)) items.push_back(&c);
  }
  std::stable_sort(items.begin(), items.end(), [](const auto* a, const auto* b) {
    return MiddleY(a->rect) < MiddleY(b->rect);
  });
  std::vector<CompactItem> out;
  for (std::size_t start = 0; start < items.size();) {
    const form::Rect& first = items[start]->rect;
    std::size_t end = start + 1;
    while (end < items.size() && MiddleY(items[end]->rect) < Bottom(first)) ++end;
    std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                     items.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const auto* a, const auto* b) { return a->rect.left < b->rect.left; });
    for (std::size_t i = start; i < end; ++i) {
      const auto label = label_of.find(items[i]->name);
      out.push_back({label == label_of.end() ? std::string() : label->second, items[i]->name});
    }
    start = end;
  }
  return out;
}

}  // namespace optics::app

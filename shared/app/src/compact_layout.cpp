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

// Controls nearer than this, across and down, belong to one group: about
// four lines of the window's text. Corvale's paraxial values stand 31 and 41
// pixels apart and are one group; its mirror layout 111 pixels to their
// left, and its notes 53 pixels right of its buttons, are others.
constexpr int kGroupGap = 48;

int Gap(int a0, int a1, int b0, int b1) { return std::max({0, b0 - a1, a0 - b1}); }

bool Near(const form::Rect& a, const form::Rect& b) {
  return Gap(a.left, Right(a), b.left, Right(b)) < kGroupGap && Gap(a.top, Bottom(a), b.top, Bottom(b)) < kGroupGap;
}

// The groups: controls joined by a chain of near ones. Returns each
// control's group number, by its index in the description.
std::vector<std::size_t> GroupOf(const std::vector<ControlDescription>& controls) {
  std::vector<std::size_t> group(controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) group[i] = i;
  const auto root = [&group](std::size_t i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (Near(controls[i].rect, controls[j].rect)) group[root(j)] = root(i);
    }
  }
  for (std::size_t i = 0; i < controls.size(); ++i) group[i] = root(i);
  return group;
}

// Rows from the top, each row from the left: a row is what starts (by
// `start`) above the end of its first one; sorts items in place.
template <typename Item, typename Start, typename Rect>
void ReadingOrder(std::vector<Item>& items, Start start, Rect rect) {
  std::stable_sort(items.begin(), items.end(),
                   [&](const Item& a, const Item& b) { return start(rect(a)) < start(rect(b)); });
  for (std::size_t first = 0; first < items.size();) {
    std::size_t end = first + 1;
    while (end < items.size() && start(rect(items[end])) < Bottom(rect(items[first]))) ++end;
    std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(first), items.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](const Item& a, const Item& b) { return rect(a).left < rect(b).left; });
    first = end;
  }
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

  // The groups, each as its bounding rectangle, in reading order by their
  // tops (a group beside a taller one follows it, from the left); within
  // each, every control that is no caption in reading order by its middle.
  const std::vector<std::size_t> group_of = GroupOf(d.controls);
  struct Group {
    form::Rect bounds;
    std::vector<const ControlDescription*> items;
  };
  std::map<std::size_t, Group> by_root;
  for (std::size_t i = 0; i < d.controls.size(); ++i) {
    const form::Rect& r = d.controls[i].rect;
    auto [it, added] = by_root.try_emplace(group_of[i], Group{r, {}});
    form::Rect& b = it->second.bounds;
    if (!added) {
      const int right = std::max(Right(b), Right(r)), bottom = std::max(Bottom(b), Bottom(r));
      b.left = std::min(b.left, r.left), b.top = std::min(b.top, r.top);
      b.width = right - b.left, b.height = bottom - b.top;
    }
    if (!captions.count(d.controls[i].name)) it->second.items.push_back(&d.controls[i]);
  }
  std::vector<Group> groups;
  for (auto& [root, group] : by_root) groups.push_back(std::move(group));
  ReadingOrder(groups, [](const form::Rect& r) { return r.top; }, [](const Group& g) -> const form::Rect& { return g.bounds; });

  std::vector<CompactItem> out;
  for (Group& group : groups) {
    ReadingOrder(group.items, MiddleY, [](const ControlDescription* c) -> const form::Rect& { return c->rect; });
    for (const ControlDescription* c : group.items) {
      const auto label = label_of.find(c->name);
      out.push_back({label == label_of.end() ? std::string() : label->second, c->name});
    }
  }
  return out;
}

}  // namespace optics::app

/*
 * Answers what can be seen and touched at this moment by walking the widgets of UiSystem.
 * VisibleTexts reads the labels during the walk, while LiveControls and UncoveredPoint first copy
 * the nodes into a Snapshot, because they must compare each widget with those visited after it. A
 * node's index stands for its drawing order there: a higher one lies on top. IsCoveredByUi needs
 * no copy and asks UiSystem directly.
 */
#include "platform/ui/inspect.h"

#include "platform/device/screen.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world_canvas.h"

namespace platform {
namespace {

// Compared with alphas that are already multiplied together, so fading by several steps counts as
// a whole.
constexpr float kFaintest = 0.05f;

Rect OnScreen(const WidgetNode& node) {
  return node.VisibleRect().Intersection({{}, Service<Screen>().Size()});
}

bool IsVisible(const WidgetNode& node) { return node.alpha >= kFaintest && !OnScreen(node).IsEmpty(); }

// The widgets of this moment, for asking many questions of them.
class Snapshot {
 public:
  Snapshot() {
    Service<UiSystem>().VisitAll(Squash::kIgnore, [this](const WidgetNode& node) {
      // Taken before the push, so the size is the index that this node is about to get.
      if (StopsPointer(node)) stoppers_.push_back(nodes_.size());
      nodes_.push_back(node);
    });
  }

  const std::vector<WidgetNode>& Nodes() const { return nodes_; }

  // Tries the middle first, then points further out.
  std::optional<Vec2> UncoveredPoint(size_t index) const {
    // At most 25 points are tried, the middle row first from its centre outwards. An empty result
    // means that none of them was open.
    constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    if (!IsVisible(nodes_[index])) return std::nullopt;
    const Rect rect = OnScreen(nodes_[index]);
    for (const float y : kShares) {
      for (const float x : kShares) {
        const Vec2 point = glm::mix(rect.min, rect.max, Vec2(x, y));
        if (nodes_[index].Contains(point) && !IsCovered(index, point)) return point;
      }
    }
    return std::nullopt;
  }

  bool IsWhole(size_t index) const {
    constexpr float kTouching = 1;  // Pixels of overlap that neighbours may share.
    // Not cut to the screen as OnScreen would do, since a part beyond the edge is just what the
    // next test looks for.
    const Rect rect = nodes_[index].VisibleRect();
    const Rect screen{{}, Service<Screen>().Size()};
    if (glm::any(glm::lessThan(rect.min, screen.min - kTouching)) ||
        glm::any(glm::greaterThan(rect.max, screen.max + kTouching)))
      return false;
    const Object& target = nodes_[index].widget->object();
    for (size_t other = index + 1; other < nodes_.size(); ++other) {
      const WidgetNode& cover = nodes_[other];
      // What lies within the target is part of it and cannot hide it.
      if (cover.widget->object().IsWithin(target) || !Paints(cover) || !IsVisible(cover)) continue;
      const Vec2 shared = OnScreen(cover).Intersection(rect).Size();
      // Both directions must overlap by more than a pixel: a shared edge 1 pixel wide and 200 high
      // still leaves the target whole.
      if (shared.x > kTouching && shared.y > kTouching) return false;
    }
    return true;
  }

 private:
  static bool Paints(const WidgetNode& node) {
    // The mark also holds for widgets below the marked object, so a whole pointing hand can be
    // made of several.
    if (node.widget->object().GetInParents<DrawnOverControls>()) return false;
    return std::ranges::any_of(node.widget->object().All<Graphic>(), [&](const Graphic* graphic) {
      return graphic->IsEnabled() && graphic->color.a * node.alpha >= kFaintest;
    });
  }

  // Only touches matter here, so it looks at widgets that stop the pointer, painted or not;
  // IsWhole asks about paint instead.
  bool IsCovered(size_t index, Vec2 point) const {
    const Object& target = nodes_[index].widget->object();
    return std::ranges::any_of(stoppers_, [&](size_t other) {
      if (other <= index || !nodes_[other].Contains(point)) return false;
      // A control's own parts pass a touch up to it, but a control within it keeps the touch.
      const Object& cover = nodes_[other].widget->object();
      // A widget outside the target covers it. One inside does so only if the target is a Control
      // and the inner widget has listeners: a bare icon on a button does not cover the button, and
      // a button on a plain panel does not cover the panel.
      return !cover.IsWithin(target) || (target.Get<Control>() && !ListenersOf(cover).empty());
    });
  }

  std::vector<WidgetNode> nodes_;
  std::vector<size_t> stoppers_;
};

void CollectTexts(const WidgetNode& node, std::vector<std::string>& texts) {
  for (const Label* label : node.widget->object().All<Label>()) {
    // A label at 0.2 in a widget at 0.2 comes to 0.04 and is left out.
    if (!label->IsEnabled() || label->color.a * node.alpha < kFaintest) continue;
    if (std::string text = label->Text(); !text.empty()) texts.push_back(std::move(text));
  }
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  Service<UiSystem>().VisitAll(Squash::kIgnore, [&](const WidgetNode& node) {
    if (IsVisible(node)) CollectTexts(node, texts);
  });
  for (WorldCanvas* canvas : FindAll<WorldCanvas>()) {
    // World canvases are judged as a whole by their own test; the screen test for single nodes is
    // not applied to them.
    if (!canvas->IsVisible()) continue;
    VisitWidgets(WidgetOf(*canvas), Squash::kIgnore,
                 [&](const WidgetNode& node) { CollectTexts(node, texts); });
  }
  return texts;
}

std::vector<LiveControl> LiveControls() {
  const Snapshot snapshot;
  std::vector<LiveControl> controls;
  for (size_t i = 0; i < snapshot.Nodes().size(); ++i) {
    const Object& object = snapshot.Nodes()[i].widget->object();
    const Control* control = object.Get<Control>();
    // IsUsable does not look at a Group's `blocks_pointer`, so `takes_pointer` has to be asked as
    // well.
    if (!control || !control->IsUsable() || !snapshot.Nodes()[i].takes_pointer) continue;
    // A control with a covered corner is still listed if some point is open, but with `whole`
    // false.
    if (const std::optional<Vec2> point = snapshot.UncoveredPoint(i))
      controls.push_back({object.Name(), *point, OnScreen(snapshot.Nodes()[i]), snapshot.IsWhole(i)});
  }
  return controls;
}

std::optional<Vec2> UncoveredPoint(std::string_view name) {
  const Snapshot snapshot;
  // A control of that name comes before a mere label or picture of the same name, and upper before lower.
  for (const bool wants_control : {true, false}) {
    // Counts down from the topmost node. The decrement sits in the condition because an unsigned
    // index cannot go below zero.
    for (size_t i = snapshot.Nodes().size(); i-- > 0;) {
      const WidgetNode& node = snapshot.Nodes()[i];
      const Object& object = node.widget->object();
      if (object.Name() != name || (object.Get<Control>() != nullptr) != wants_control) continue;
      if (wants_control && !node.takes_pointer) continue;
      // If this one is covered, the search goes on to the next widget of the same name.
      if (const std::optional<Vec2> point = snapshot.UncoveredPoint(i)) return point;
    }
  }
  return std::nullopt;
}

bool IsCoveredByUi(Vec2 point) { return Service<UiSystem>().WidgetAt(point) != nullptr; }

}  // namespace platform

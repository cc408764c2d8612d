/*
 * Walks the widgets of all canvases in one order, both to paint them and to find the one under a
 * point. Later widgets cover earlier ones, so Paint draws them as they come, while WidgetAt keeps
 * the last match. Painting starts from the callback that the constructor gives the renderer.
 */
#include "platform/ui/ui_system.h"

#include "platform/device/screen.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/paint/painter.h"

namespace platform {
namespace {

class ScreenSurface : public PaintSurface {
 public:
  explicit ScreenSurface(DrawList& list) : list_(list) {}

  void AddFan(const TextureRef& texture, std::span<const Vertex> fan) override {
    vertices_.clear();
    indices_.clear();
    for (const Vertex& vertex : fan) vertices_.push_back({Vec2(vertex.position), vertex.uv, vertex.color});
    // Four corners become the triangles 0-1-2 and 0-2-3; fewer than three give none.
    for (uint32_t i = 2; i < fan.size(); ++i) indices_.insert(indices_.end(), {0, i - 1, i});
    list_.AddTriangles(texture, vertices_, indices_);
  }

 private:
  DrawList& list_;
  std::vector<DrawList::Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

// Follows a widget's own scale only in doublings, so that a bounce does not repaint its text in each frame.
float DensityOf(const Mat4& matrix, float canvas_scale) {
  // The matrix includes the canvas's scale, so dividing leaves the widget's own. On a canvas
  // scaled by 2, a widget at 1.3 rounds to 1 and keeps density 2, while one at 1.5 rounds to 2 and
  // gets 4. The clamp also keeps zero out of the logarithm.
  const float scale = std::max(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1]))) / canvas_scale;
  return canvas_scale * std::exp2(std::round(std::log2(std::clamp(scale, 0.5f, 8.0f))));
}

std::vector<Canvas*> InDrawingOrder(Roster<Canvas>& canvases) {
  std::vector<Canvas*> sorted;
  canvases.ForEach([&](Canvas& canvas) { sorted.push_back(&canvas); });
  // The id settles ties, so canvases of equal order do not swap places between frames.
  std::ranges::sort(sorted, {},
                    [](const Canvas* canvas) { return std::pair(canvas->order, canvas->object().Id()); });
  return sorted;
}

}  // namespace

UiSystem::UiSystem() {
  Service<Renderer>().SetOverlay([self = Handle<UiSystem>(this)](DrawList& list) {
    if (self) self->Paint(list);
  });
}

void UiSystem::VisitAll(Squash squash, const WidgetVisitor& visit) {
  for (Canvas* canvas : InDrawingOrder(canvases)) VisitWidgets(WidgetOf(*canvas), squash, visit);
}

Widget* UiSystem::WidgetAt(Vec2 point) {
  Widget* topmost = nullptr;
  VisitAll(Squash::kIgnore, [&](const WidgetNode& node) {
    if (node.Contains(point) && StopsPointer(node)) topmost = node.widget;
  });
  return topmost;
}

void UiSystem::Paint(DrawList& list) {
  constexpr float kOverhang = 60;  // Shadows and outlines reach this many units beyond a widget.
  const Rect screen{{}, Service<Screen>().Size()};
  ScreenSurface surface(list);
  for (Canvas* canvas : InDrawingOrder(canvases)) {
    const float scale = canvas->ScaleFactor();
    VisitWidgets(WidgetOf(*canvas), Squash::kApply, [&](const WidgetNode& node) {
      // Widened before the matrix applies, so the overhang scales with the widget.
      const Rect reach = BoundsOf({node.rect.min - kOverhang, node.rect.max + kOverhang}, node.matrix);
      if (node.alpha <= 0 || reach.Intersection(node.clip.value_or(screen)).IsEmpty()) return;
      list.SetClip(node.clip);
      const Painter painter{&surface, node.matrix, DensityOf(node.matrix, scale), node.alpha, node.greyed};
      PaintGraphics(node.widget->object(), painter, node.rect);
    });
  }
  // Otherwise the last widget's clip would stay set on the list.
  list.SetClip(std::nullopt);
}

bool StopsPointer(const WidgetNode& node) {
  // A group that refuses touches overrules both the widget's flag and its listeners.
  if (!node.takes_pointer) return false;
  return node.widget->blocks_pointer || !ListenersOf(node.widget->object()).empty();
}

}  // namespace platform

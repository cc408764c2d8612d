/*
 * Draws a tree of widgets as flat shapes standing in the scene. Submit walks the active widgets
 * and paints each one's graphics through a surface that turns shapes into vertices, indices and
 * items of the draw queue, while WorldBounds measures the tree without painting. The two Add
 * functions make a canvas and, for text, put a Label on the canvas's own object.
 */
#include "platform/ui/world_canvas.h"

#include "platform/device/screen.h"
#include "platform/render/draw_queue.h"
#include "platform/scene/engine.h"
#include "platform/ui/paint/painter.h"
#include "platform/ui/widget_tree.h"

namespace platform {
namespace {

// Makes one item of the queue for each run of shapes that share a texture.
class QueueSurface : public PaintSurface {
 public:
  QueueSurface(DrawQueue& queue, Material material) : queue_(queue), material_(std::move(material)) {}

  void AddFan(const TextureRef& texture, std::span<const Vertex> fan) override {
    if (!has_item_ || texture != material_.texture) {
      material_.texture = texture;
      queue_.Add(material_);
      has_item_ = true;
    }
    // Indices count from the item's first vertex, not the queue's. With 8 vertices already in the
    // item, a fan of four adds (8, 9, 10) and (8, 10, 11). The item must stay the queue's last one
    // while this surface paints.
    DrawQueue::Item& item = queue_.items.back();
    const uint32_t first = item.vertices.count;
    for (const Vertex& vertex : fan) {
      queue_.vertices.push_back(
          {.position = vertex.position, .color = ToPixel(vertex.color), .uv = vertex.uv});
    }
    for (uint32_t i = 2; i < fan.size(); ++i) {
      queue_.indices.insert(queue_.indices.end(), {first, first + i - 1, first + i});
    }
    item.vertices.count += fan.size();
    item.indices.count = queue_.indices.size() - item.indices.first;
  }

 private:
  DrawQueue& queue_;
  Material material_;
  bool has_item_ = false;
};

// Pixels to a widget's unit as the camera sees it, in doublings so that moving does not keep repainting text.
float DensityOf(const Mat4& matrix, const Viewpoint& camera) {
  constexpr float kNearest = 0.1f;
  const float depth = std::max(camera.IsOrthographic() ? 1 : camera.DepthOf(Vec3(matrix[3])), kNearest);
  const float pixels =
      glm::length(Vec3(matrix[1])) * camera.Projection()[1][1] * Service<Screen>().Height() / 2;
  // 90 pixels to a unit become 64, and 100 become 128. The floor of 1e-3 keeps the logarithm
  // finite for a widget scaled to nothing.
  return std::exp2(std::round(std::log2(std::max(std::abs(pixels) / depth, 1e-3f))));
}

Bounds FlatBounds(const Rect& rect, const Mat4& matrix) {
  return Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(matrix);
}

}  // namespace

WorldCanvas::WorldCanvas() {
  material = {.shading = Shading::kUnlit, .blend = Blend::kAlpha, .two_sided = true, .fog = false};
  casts_shadow = receives_shadow = false;
}

Bounds WorldCanvas::WorldBounds() const {
  const Rect rect = WidgetOf(*this).LocalRect();
  const Mat4& matrix = object().WorldMatrix();
  Bounds bounds = FlatBounds(rect, matrix);
  for (const Object* child : object().Children()) {
    const Widget* widget = child->IsActive() ? child->Get<Widget>() : nullptr;
    if (widget) bounds.Include(FlatBounds(widget->RectWithin(rect), matrix * widget->MatrixWithin(rect)));
  }
  // A cube as wide as the box's diagonal holds the box however it is turned about its middle.
  return faces_camera ? Bounds::Around(bounds.Center(), Vec3(glm::length(bounds.Size()))) : bounds;
}

void WorldCanvas::Submit(DrawQueue& queue) const {
  Mat4 turn(1);
  if (faces_camera) {
    // Read from right to left: move the object to the origin, undo its own rotation, take on the
    // camera's, and move back. Applied in front of each node's matrix, it turns the whole tree as
    // one piece.
    const Quat facing = glm::inverse(glm::quat_cast(queue.camera.ViewMatrix()));
    turn = Compose(object().Position(), facing * glm::inverse(object().Rotation())) *
           Compose(-object().Position());
  }
  QueueSurface surface(queue, material);
  VisitWidgets(WidgetOf(*this), Squash::kApply, [&](const WidgetNode& node) {
    if (node.alpha <= 0) return;
    const Mat4 matrix = turn * node.matrix;
    const Painter painter{&surface, matrix, DensityOf(matrix, queue.camera), node.alpha, node.greyed};
    PaintGraphics(node.widget->object(), painter, node.rect);
  });
}

WorldCanvas& AddWorldCanvas(Object& parent, std::string name, Vec2 size) {
  return AddWidget<WorldCanvas>(parent, std::move(name), Place::Sized(size.x, size.y));
}

Label& AddWorldText(Object& parent, std::string name, Wording text, Vec2 size) {
  return AddWorldCanvas(parent, std::move(name), size)
      .object()
      .Add<Label>(std::move(text), size.y / kLineHeight);
}

}  // namespace platform

#pragma once

#include "platform/render/view.h"

namespace platform {

// A flat picture in its object's xy plane: unlit, see-through and two-sided. Its material holds the texture,
// the tint (`color`) and the draw order.
class SpriteView : public View {
 public:
  // With no texture it is a plain rectangle.
  explicit SpriteView(TextureRef texture = nullptr, Vec2 world_size = {});

  Vec2 size;                    // in the object's units; while zero, the texture's size decides
  float pixels_per_unit = 100;  // for that
  Vec2 pivot{0.5f};             // where the object's origin lies: (0, 0) is the bottom left corner
  bool faces_camera = false;    // instead of turning with the object

  Vec2 Size() const;
  Bounds WorldBounds() const override;

 private:
  void Submit(DrawQueue& queue) const override;
};

// The material of flat things: unlit, see-through and two-sided.
Material FlatMaterial(TextureRef texture = nullptr);

// A white disc that fades towards its edge, for glows, puffs and shadows.
TextureRef SoftDot();

}  // namespace platform

/*
 * Draws a textured rectangle placed by its object. Size and pivot give the corners in the object's
 * plane, for both WorldBounds and Submit, so culling and drawing agree. A sprite that faces the
 * camera gets its axes from the queue's camera while drawing, so its bounds must hold for every
 * direction.
 */
#include "platform/render/sprite_view.h"

#include "platform/render/draw_queue.h"
#include "platform/scene/object.h"

namespace platform {

SpriteView::SpriteView(TextureRef texture, Vec2 world_size) : size(world_size) {
  material = FlatMaterial(std::move(texture));
  casts_shadow = false;
}

Vec2 SpriteView::Size() const {
  // A picture of 200 x 50 pixels at 100 per unit gives 2 x 0.5.
  if (size != Vec2()) return size;
  return material.texture ? material.texture->Size() / pixels_per_unit : Vec2(1);
}

Bounds SpriteView::WorldBounds() const {
  const Vec2 low = -pivot * Size(), high = low + Size();
  if (!faces_camera) {
    // A negative size would swap low and high, hence the min and max.
    return Bounds{Vec3(glm::min(low, high), 0), Vec3(glm::max(low, high), 0)}.Transformed(
        object().WorldMatrix());
  }
  // The distance from the pivot to the farthest corner: 5 for a size of 3 x 4, unscaled, with its
  // pivot at (0, 0).
  const float reach = glm::length(glm::max(-low, high) * Vec2(object().WorldScale()));
  return Bounds::Around(object().Position(), Vec3(2 * reach));
}

void SpriteView::Submit(DrawQueue& queue) const {
  Mat4 world = object().WorldMatrix();
  if (faces_camera) {
    const Vec3 scale = object().WorldScale();
    // Only the three axes are replaced: the position in the fourth column stays, and the object's
    // scale is put back by hand.
    world[0] = Vec4(queue.camera.Right() * scale.x, 0);
    world[1] = Vec4(queue.camera.Up() * scale.y, 0);
    world[2] = Vec4(queue.camera.Forward(), 0);
  }
  const auto corner = [&](Vec2 uv) {
    return PackedVertex{.position = Vec3((uv - pivot) * Size(), 0), .normal = -kForward, .uv = uv};
  };
  const PackedVertex corners[] = {corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
  queue.Add(material, nullptr, world);
  queue.AddSheet(corners, 2);
}

Material FlatMaterial(TextureRef texture) {
  return {
      .texture = std::move(texture), .shading = Shading::kUnlit, .blend = Blend::kAlpha, .two_sided = true};
}

TextureRef SoftDot() {
  static constexpr int kSide = 64;
  const auto paint = [] {
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Maps pixels 0 to 63 onto -1 to 1, so the distance is 1 at the middle of each side.
        const float from_middle = glm::length(Vec2(x, y) * (2.0f / (kSide - 1)) - 1.0f);
        image.At(x, y) = ToPixel(kWhite.WithAlpha(SmoothStep(1, 0.35f, from_middle)));
      }
    }
    return image;
  };
  static const TextureRef dot = Texture::Painted(kSide, kSide, paint, {.mipmaps = false});
  return dot;
}

}  // namespace platform

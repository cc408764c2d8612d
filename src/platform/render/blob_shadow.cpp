/*
 * Draws the patch as a small grid of vertices laid on the ground. Submit takes its strength from
 * the object's height above the ground, then turns the grid to the object's heading and sets each
 * vertex at the ground's height there. Bounds and grid share the same ground point and radii, so
 * they move and grow together.
 */
#include "platform/render/blob_shadow.h"

#include "platform/render/draw_queue.h"
#include "platform/render/sprite_view.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

constexpr Color kShade{0, 0.13f, 0.16f, 0.32f};
constexpr int kUnderEverything = -1000;
constexpr int kDrapedCells = 4;
constexpr float kLift = 0.02f;      // off the ground, in radii
constexpr float kSoftEdge = 1.35f;  // the dot is half as dark at about 1 / this of its width

}  // namespace

BlobShadow::BlobShadow(Vec2 across_and_along) : radii(across_and_along) {
  material = FlatMaterial(SoftDot());
  material.color = kShade;
  material.order = kUnderEverything;
  casts_shadow = false;
}

Vec3 BlobShadow::OnGround(Vec3 point) const {
  return {point.x, ground_height ? ground_height(point) : point.y, point.z};
}

Vec2 BlobShadow::WorldRadii() const {
  const Vec3 scale = object().WorldScale();
  return glm::abs(radii * Vec2(scale.x, scale.z)) * kSoftEdge;
}

Bounds BlobShadow::WorldBounds() const {
  // A corner of the sheet lies length(WorldRadii()) from its middle, so twice that spans it at any
  // heading.
  return Bounds::Around(OnGround(object().Position()), Vec3(2 * glm::length(WorldRadii())));
}

void BlobShadow::Submit(DrawQueue& queue) const {
  const Vec3 position = object().Position();
  // Runs from 1 on the ground to 0 at `fade_height`: with 8, an object 2 above the ground gets
  // 0.75.
  const float strength = InverseLerp(fade_height, 0, position.y - OnGround(position).y);
  if (strength <= 0) return;
  const Vec2 reach = WorldRadii();
  const Quat heading = LookRotation(Flat(object().Forward()));
  // Keeps the sheet from flickering against the ground, in proportion to its size.
  const Vec3 lift = kUp * kLift * std::max(reach.x, reach.y);
  const int cells = ground_height ? kDrapedCells : 1;

  std::vector<PackedVertex> sheet;
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const Vec2 uv = Vec2(column, row) / static_cast<float>(cells);
      const Vec2 offset = (uv * 2.0f - 1.0f) * reach;
      sheet.push_back({.position = OnGround(position + heading * Vec3(offset.x, 0, offset.y)) + lift,
                       .color = ToPixel(kWhite.WithAlpha(strength)),
                       .uv = uv});
    }
  }
  queue.Add(material);
  queue.AddSheet(sheet, cells + 1);
}

}  // namespace platform

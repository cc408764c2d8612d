/*
 * Measures how far a point lies from the body's surface, negative inside, and derives normals, ray
 * exits and bone weights from the blobs. The blobs' order carries meaning: a chained blob belongs
 * to the one before it, and a carving one cuts only what came earlier. Distance and WeightsAt walk
 * the list alike, chain by chain, and both fold points on the left onto the right first.
 */
#include "art/creature/body/field.h"

#include <algorithm>

namespace art {
namespace {

constexpr float kFar = 1e6f;
constexpr float kSoleRounding = 0.04f;

Vec3 RightSide(Vec3 point) { return {std::abs(point.x), point.y, point.z}; }

}  // namespace

// Cubic, so that even the curvature is continuous and fillets show no edge in the shading.
float SmoothMin(float a, float b, float width) {
  // With equal inputs the result drops by its most, width / 6: two distances of 0.1 and a width of
  // 0.06 give 0.09. A width of 0 returns here, before the division.
  const float overlap = width - std::abs(a - b);
  if (overlap <= 0) return std::min(a, b);
  return std::min(a, b) - overlap * overlap * overlap / (6 * width * width);
}

Field::Shape::Shape(const Blob& source) : blob(source), shrink(1.0f / source.stretch) {
  const Vec3 span = (blob.b - blob.a) * shrink;
  // A blob whose ends coincide is a plain ball, and the floor keeps the divisions below from
  // failing on it.
  length = std::max(glm::length(span), 1e-5f);
  axis = span / length;
  // This is the sine of the cone's half angle, and the slope is its tangent. The clamp keeps the
  // root real when one end's ball swallows the other.
  const float taper = glm::clamp((blob.radius_b - blob.radius_a) / length, -0.95f, 0.95f);
  slope = taper / std::sqrt(1 - taper * taper);
  // Distances are measured with the stretch undone. Scaling them back by the smallest stretch
  // never overstates the gap to a stretched blob, which Exit needs so as not to leap too far.
  unit = std::min({blob.stretch.x, blob.stretch.y, blob.stretch.z});
}

float Field::Shape::Distance(Vec3 point, float& along) const {
  const Vec3 offset = (point - blob.a) * shrink;
  const float ahead = glm::dot(offset, axis);
  const float aside_squared = std::max(glm::dot(offset, offset) - ahead * ahead, 0.0f);
  // On a cone the nearest ball is not straight across but shifted towards the thicker end: with a
  // slope of 0.5, a point 0.2 from the axis looks 0.1 further along.
  const float nearest = glm::clamp(ahead + slope * std::sqrt(aside_squared), 0.0f, length);
  along = nearest / length;
  const float to_axis = std::sqrt(aside_squared + (ahead - nearest) * (ahead - nearest));
  return (to_axis - glm::mix(blob.radius_a, blob.radius_b, along)) * unit;
}

void Field::Add(const Blob& blob) {
  all_.push_back(static_cast<int>(shapes_.size()));
  shapes_.emplace_back(blob);
}

void Field::ThickenTo(float radius) {
  for (Shape& shape : shapes_) {
    Blob blob = shape.blob;
    // Radii are multiplied by `unit` in the thinnest direction, so a wish for 0.03 with a unit of
    // 0.5 needs 0.06 here. The shape is rebuilt because its slope depends on the radii.
    blob.radius_a = std::max(blob.radius_a, radius / shape.unit);
    blob.radius_b = std::max(blob.radius_b, radius / shape.unit);
    shape = Shape(blob);
  }
}

Field::Subset Field::Near(Vec3 point, float reach) const {
  point = RightSide(point);
  // Moving by `reach` can take the point that much away from the body and that much towards
  // another blob, hence twice the reach.
  const float farthest = std::max(Distance(point), 0.0f) + 2 * reach;
  Subset subset;
  int chain = 0, last_chain = -1;
  for (int index : all_) {
    const Shape& shape = shapes_[index];
    if (!shape.blob.chained) chain = index;
    float along;
    if (shape.Distance(point, along) > farthest + shape.blob.blend * 1.5f) continue;
    // A chain's first blob always comes along, so that the rest is not taken for part of another chain.
    if (chain != index && chain != last_chain) subset.push_back(chain);
    subset.push_back(index);
    last_chain = chain;
  }
  return subset;
}

float Field::Distance(Vec3 point, const Subset& subset) const {
  point = RightSide(point);
  float body = kFar, along;
  for (std::size_t i = 0; i < subset.size();) {
    const Shape& first = shapes_[subset[i]];
    float part = first.Distance(point, along);
    while (++i < subset.size() && shapes_[subset[i]].blob.chained) {
      part = std::min(part, shapes_[subset[i]].Distance(point, along));
    }
    const float blend = first.blob.blend;
    // Carving is a smooth maximum of the body and the negated part: inside the carving blob the
    // negated part is positive, which counts as outside.
    body = first.blob.carves ? -SmoothMin(-body, part, blend) : SmoothMin(body, part, blend);
  }
  // The ground at height 0 cuts the body off in the same way, leaving flat soles with slightly
  // rounded edges.
  return -SmoothMin(-body, point.y, kSoleRounding);
}

Vec3 Field::Normal(Vec3 point, float step, const Subset& subset) const {
  Vec3 slope(0, 1e-9f, 0);
  // Four corners of a tetrahedron give the slope with fewer samples than a pair per axis. They are
  // mirrored on the left, so that both sides get exactly mirrored normals.
  for (Vec3 corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
    const Vec3 mirrored = point.x < 0 ? Vec3(-corner.x, corner.y, corner.z) : corner;
    slope += mirrored * Distance(point + mirrored * step, subset);
  }
  return glm::normalize(slope);
}

Vec3 Field::Exit(Vec3 inside, Vec3 direction) const {
  constexpr int kSteps = 24;
  constexpr float kCloseEnough = 2e-4f;
  for (int step = 0; step < kSteps; ++step) {
    const float distance = Distance(inside);
    if (std::abs(distance) < kCloseEnough) break;
    // `direction` must have unit length. The distance is negative inside, so -0.1 moves the point
    // 0.09 onwards, and an overshoot is walked back.
    inside -= direction * distance * 0.9f;
  }
  return inside;
}

BoneWeights Field::WeightsAt(Vec3 point) const {
  const bool left = point.x < 0;
  point = RightSide(point);
  BoneWeights weights;
  float body = kFar;
  for (std::size_t i = 0; i < shapes_.size();) {
    const Blob* nearest = nullptr;
    float part = kFar, nearest_along = 0;
    do {
      float along;
      const float distance = shapes_[i].Distance(point, along);
      if (distance < part)
        std::tie(part, nearest, nearest_along) = std::tuple(distance, &shapes_[i].blob, along);
    } while (++i < shapes_.size() && shapes_[i].blob.chained);
    // Carving blobs lend no bones; the skin of a hollow keeps those of the body round it.
    if (nearest->carves) continue;
    // The share is one half where the part and the body so far are equally near, and 1 for the
    // first part, as the body then still lies at kFar. Scaling the old weights by the rest keeps
    // the total at 1.
    const float share = Ramp(-nearest->blend, nearest->blend, body - part);
    body = SmoothMin(body, part, nearest->blend);
    if (share <= 0) continue;
    weights.Scale(1 - share);
    weights.Add(left ? nearest->binding_a.Mirrored() : nearest->binding_a, share * (1 - nearest_along));
    weights.Add(left ? nearest->binding_b.Mirrored() : nearest->binding_b, share * nearest_along);
  }
  return weights;
}

std::pair<Vec3, Vec3> Field::Extent() const {
  Vec3 low(kFar), high(-kFar);
  for (const Shape& shape : shapes_) {
    const Blob& blob = shape.blob;
    for (auto [centre, radius] : {std::pair(blob.a, blob.radius_a), std::pair(blob.b, blob.radius_b)}) {
      const Vec3 reach = blob.stretch * radius + blob.blend * 0.5f;
      low = glm::min(low, centre - reach);
      high = glm::max(high, centre + reach);
    }
  }
  // The blobs describe only the right side, so the left bound mirrors the right one.
  low.x = -high.x;
  return {low, high};
}

}  // namespace art

/*
 * Rebuilds the ribbon for the queue's camera at each submission, as a sheet of vertex pairs laid
 * across the path. Submit first drops repeated points and measures the path, then finds the
 * direction to the edge at each point and adds one pair there, or several at a round end.
 */
#include "platform/render/line_view.h"

#include "platform/render/draw_queue.h"
#include "platform/render/sprite_view.h"

namespace platform {
namespace {

constexpr int kEndSteps = 6;
constexpr float kMaxMitre = 2;  // in half widths: a sharper corner is cut short

void AddRung(std::vector<PackedVertex>& sheet, Vec3 middle, Vec3 to_edge, float u) {
  sheet.push_back({.position = middle - to_edge, .uv = {u, 1}});
  sheet.push_back({.position = middle + to_edge, .uv = {u, 0}});
}

}  // namespace

LineView::LineView(float line_width, Color color) : width(line_width) {
  material = FlatMaterial();
  material.color = color;
  casts_shadow = false;
}

Bounds LineView::WorldBounds() const {
  Bounds bounds;
  for (const Vec3& point : points) bounds.Include(Bounds::Around(point, Vec3(std::abs(width) * kMaxMitre)));
  return bounds;
}

void LineView::Submit(DrawQueue& queue) const {
  std::vector<Vec3> path = points;
  // A segment of no length has no direction. Only neighbours are compared, so a path may still
  // come back to an earlier point.
  path.erase(std::unique(path.begin(), path.end(), [](Vec3 a, Vec3 b) { return IsZero(a - b); }), path.end());
  if (path.size() < 2) return;
  const std::size_t last = path.size() - 1;
  float length = 0;
  for (std::size_t i = 0; i < last; ++i) length += glm::distance(path[i], path[i + 1]);

  const Viewpoint& camera = queue.camera;
  const float radius = width / 2;
  std::vector<PackedVertex> sheet;
  float travelled = 0;
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec3 before = Normalized(i > 0 ? path[i] - path[i - 1] : path[1] - path[0]);
    const Vec3 after = i < last ? Normalized(path[i + 1] - path[i]) : before;
    // In perspective the line of sight differs from point to point; an orthographic camera has one
    // for all.
    const Vec3 sight = camera.IsOrthographic() ? camera.Forward() : path[i] - camera.Position();
    const Vec3 side = Normalized(glm::cross(before, sight));
    const Vec3 mitre = Normalized(side + Normalized(glm::cross(after, sight)));
    // Dividing by the cosine keeps the ribbon's width through a bend: a right-angled corner
    // reaches 1 / 0.707 = 1.41 half widths. The lower limit of 0.5 stops sharp corners at 2.
    const Vec3 to_edge = mitre * radius / std::max(glm::dot(mitre, side), 1 / kMaxMitre);
    if (i > 0) travelled += glm::distance(path[i - 1], path[i]);

    // Inner points get the single step 0, at full width. A round start runs from -6 to 0, growing
    // from nothing at half a width behind the point; a round finish mirrors it. At step 3, or 45
    // degrees, the rung is 0.707 of a radius beyond the point and 0.707 as wide.
    const int first_step = round_ends && i == 0 ? -kEndSteps : 0;
    const int last_step = round_ends && i == last ? kEndSteps : 0;
    for (int step = first_step; step <= last_step; ++step) {
      const float angle = kPi / 2 * static_cast<float>(step) / kEndSteps;
      AddRung(sheet, path[i] + before * radius * std::sin(angle), to_edge * std::cos(angle),
              travelled / length);
    }
  }
  queue.Add(material);
  queue.AddSheet(sheet, 2);
}

}  // namespace platform

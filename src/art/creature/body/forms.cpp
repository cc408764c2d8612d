/*
 * Builds tubes, horns, balls and cushions as vertices and triangles appended to a Surface. A horn
 * is worked out as rings and passed to AddTube, and tubes and balls share JoinBands, which closes
 * each row into a loop. A cushion is two open grids instead, one for each side of a sheet. The
 * joining steps work on vertices just added, so nothing may be added in between.
 */
#include "art/creature/body/forms.h"

#include <numbers>

#include "art/creature/palette.h"

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vec3 AnyPerpendicular(Vec3 direction) {
  // The cross product vanishes for parallel vectors, so a direction close to the x axis is crossed
  // with y instead.
  return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
}

// Joins rows of `corners` vertices into closed bands.
void JoinBands(Surface& surface, int rows, int corners) {
  // The rows must be the last vertices on the surface, as the first index is counted back from the
  // end.
  const auto first = static_cast<std::uint32_t>(surface.vertices.size() - rows * corners);
  for (int row = 0; row + 1 < rows; ++row) {
    for (int corner = 0; corner < corners; ++corner) {
      const std::uint32_t a = first + row * corners + corner,
                          b = first + row * corners + (corner + 1) % corners;
      surface.AddTriangle(a, b, a + corners);
      surface.AddTriangle(b, b + corners, a + corners);
    }
  }
}

}  // namespace

// Needs at least two rings, and neighbouring centres must differ, or the directions cannot be
// normalized.
void AddTube(Surface& surface, std::span<const Ring> rings, int corners) {
  const int last = static_cast<int>(rings.size()) - 1;
  Vec3 onward(0), side = AnyPerpendicular(glm::normalize(rings[1].centre - rings[0].centre));
  const auto add_ring = [&](const Ring& ring, float lean) {
    for (int corner = 0; corner < corners; ++corner) {
      const Vec3 outward = glm::angleAxis(2 * kPi * corner / corners, onward) * side;
      // The corner is placed along its leaning normal, not straight outward. At a lean of 90
      // degrees all corners therefore meet one radius beyond the centre, which is how the end is
      // closed.
      const Vec3 normal = outward * std::cos(lean) + onward * std::sin(lean);
      surface.Add({ring.centre + normal * ring.radius, normal, ring.uv, 1, ring.binding});
    }
  };
  float lean = 0;
  for (int i = 0; i <= last; ++i) {
    const Ring &before = rings[std::max(i - 1, 0)], &after = rings[std::min(i + 1, last)];
    onward = glm::normalize(after.centre - before.centre);
    // Carrying the same side vector from ring to ring, less its part along the new direction,
    // keeps the tube from twisting through bends.
    side = glm::normalize(side - onward * glm::dot(side, onward));
    // Normals tip forward where the tube narrows: a loss of 0.1 in radius over a distance of 0.1
    // leans them 45 degrees.
    lean = std::atan2(before.radius - after.radius, glm::distance(before.centre, after.centre));
    add_ring(rings[i], lean);
  }
  const int cap_rings = corners > 8 ? 3 : 1;
  // The cap reuses the last ring's centre and direction and only leans further. From a lean of 0,
  // three cap rings stand at 30, 60 and 90 degrees.
  for (int i = 1; i <= cap_rings; ++i) add_ring(rings[last], glm::mix(lean, kPi / 2, float(i) / cap_rings));
  JoinBands(surface, last + 1 + cap_rings, corners);
}

void AddHorn(Surface& surface, const Horn& horn, Paint paint, const Binding& binding, Tessellation detail) {
  const float length = glm::length(horn.reach);
  const bool stubby = length<horn.radius * 3.5f, curly = glm::length(horn.bend)> length * 0.45f;
  // With kPetDetail's 8 steps, a stubby horn gets 3 and a curly one 16. Rounding up before
  // dividing leaves even kFarDetail one step, and so the two rings that AddTube needs.
  const int steps = stubby ? (detail.steps + 1) / 3 : curly ? detail.steps * 2 : detail.steps;
  std::vector<Ring> rings;
  for (int step = 0; step <= steps; ++step) {
    // The first ring is sunk 0.7 radii behind the base, which lets the tube's open start hide in
    // the skin. `sunk` is a share of the length, so `reach` must not be zero. The bend grows with
    // the square of t, so it is only a quarter done halfway up.
    const float t = float(step) / steps, sunk = step == 0 ? horn.radius * 0.7f / length : 0;
    rings.push_back({horn.base + horn.reach * (t - sunk) + horn.bend * t * t,
                     horn.radius * glm::mix(1 + sunk * 0.4f, horn.tip, std::pow(t, 1.25f)), binding,
                     ChartPoint(paint, t)});
  }
  AddTube(surface, rings, detail.round);
}

void AddBall(Surface& surface, Vec3 centre, const glm::mat3& axes, Paint paint, const Binding& binding,
             Tessellation detail) {
  const int rows = detail.round * 2 / 3 + 1;
  // Stretching tilts a surface's normals differently from its points, hence the inverse transpose.
  // The axes must span a volume for it to exist.
  const glm::mat3 to_normal = glm::transpose(glm::inverse(axes));
  for (int row = 0; row < rows; ++row) {
    const float down = kPi * row / (rows - 1);
    for (int corner = 0; corner < detail.round; ++corner) {
      const float around = 2 * kPi * corner / detail.round;
      const Vec3 unit(std::sin(down) * std::cos(around), std::sin(down) * std::sin(around), std::cos(down));
      surface.Add(
          {centre + axes * unit, glm::normalize(to_normal * unit), ChartPoint(paint, 0.6f), 1, binding});
    }
  }
  JoinBands(surface, rows, detail.round);
}

void AddCushion(Surface& surface, int across, int along,
                const std::function<SheetPoint(float, float)>& sheet) {
  const int columns = across + 1, rows = along + 1;
  std::vector<SheetPoint> points;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column)
      points.push_back(sheet(float(column) / across, float(row) / along));
  }
  // The mean facing of the grid round each point; it holds up where a row shrinks to a point.
  const auto facings = [&](const std::vector<Vec3>& grid) {
    // The tiny upward start gives a point whose cells have no area a direction to normalize.
    std::vector<Vec3> sums(grid.size(), Vec3(0, 1e-12f, 0));
    for (int row = 0; row < along; ++row) {
      for (int at = row * columns; at < row * columns + across; ++at) {
        // The cross product of a cell's diagonals grows with its area, so larger cells count for
        // more in the mean.
        const Vec3 facing = glm::cross(grid[at + columns + 1] - grid[at], grid[at + columns] - grid[at + 1]);
        for (int corner : {0, 1, columns, columns + 1}) sums[at + corner] += facing;
      }
    }
    for (Vec3& sum : sums) sum = glm::normalize(sum);
    return sums;
  };
  std::vector<Vec3> grid;
  for (const SheetPoint& point : points) grid.push_back(point.position);
  // Both sides are pushed off the flat sheet along these facings, so a thickness of 0.02 sets them
  // 0.04 apart, and they meet where it is 0.
  const std::vector<Vec3> flat = facings(grid);
  for (float side : {-1.0f, 1.0f}) {
    for (std::size_t i = 0; i < points.size(); ++i)
      grid[i] = points[i].position + flat[i] * points[i].thickness * side;
    // The bulge changes the slopes, so the normals are taken again from the moved grid.
    const std::vector<Vec3> normals = facings(grid);
    for (std::size_t i = 0; i < points.size(); ++i) {
      surface.Add({grid[i], normals[i] * side, points[i].uv, 1, points[i].binding});
    }
    surface.JoinGrid(rows, columns);
  }
}

}  // namespace art

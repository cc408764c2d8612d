#pragma once

#include <functional>
#include <span>

#include "art/creature/body/surface.h"

namespace art {

// How finely the small forms are made.
struct Tessellation {
  int round;  // corners round a tube
  int steps;  // along it

  bool Fine() const { return round > 8; }
  bool Coarse() const { return round < 5; }
};
constexpr Tessellation kPetDetail{12, 8}, kHerdDetail{6, 3}, kFarDetail{4, 2};

struct Ring {
  Vec3 centre;
  float radius;
  Binding binding;
  Vec2 uv;
};

// A tube through the rings, open at its start and rounded off at its end.
void AddTube(Surface& surface, std::span<const Ring> rings, int corners);

// A cone with a round tip, whose end is bent aside by `bend`. It also reaches a little way behind `base`.
struct Horn {
  Vec3 base;
  Vec3 reach;
  float radius;
  float tip = 0.3f;  // the tip's share of the radius
  Vec3 bend{0};
};
void AddHorn(Surface& surface, const Horn& horn, Paint paint, const Binding& binding, Tessellation detail);

void AddBall(Surface& surface, Vec3 centre, const glm::mat3& axes, Paint paint, const Binding& binding,
             Tessellation detail);

// One point of a cushion: a sheet with two sides that bulge apart.
struct SheetPoint {
  Vec3 position;
  float thickness;  // to either side; 0 along the free edges
  Vec2 uv;
  Binding binding;
};
// `sheet` takes two numbers from 0 to 1.
void AddCushion(Surface& surface, int across, int along,
                const std::function<SheetPoint(float, float)>& sheet);

// A half circle over 0 to 1: 0 at both ends and 1 in the middle.
inline float Dome(float t) { return std::sqrt(std::max(4 * t * (1 - t), 0.0f)); }

}  // namespace art

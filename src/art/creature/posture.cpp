/*
 * Treats a posture as an array of floats, so that adding and scaling cover each control without
 * naming it. A new float control joins in by itself, but Mirrored lists its fields and must be
 * told of one that points sideways.
 */
#include "art/creature/posture.h"

#include <array>
#include <cstring>
#include <utility>

namespace art {
namespace {

// A posture is nothing but floats.
using Controls = std::array<float, sizeof(Posture) / sizeof(float)>;
// Members must all be floats: an int would pass this check and have its bits added as a float.
static_assert(std::is_standard_layout_v<Posture> && alignof(Posture) == alignof(float));

Controls ControlsOf(const Posture& posture) {
  Controls controls;
  std::memcpy(controls.data(), &posture, sizeof(Posture));
  return controls;
}

Posture PostureOf(const Controls& controls) {
  Posture posture;
  std::memcpy(static_cast<void*>(&posture), controls.data(), sizeof(Posture));
  return posture;
}

}  // namespace

Posture operator+(const Posture& a, const Posture& b) {
  auto sum = ControlsOf(a);
  const auto other = ControlsOf(b);
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += other[i];
  return PostureOf(sum);
}

Posture operator*(const Posture& posture, float factor) {
  auto product = ControlsOf(posture);
  for (float& control : product) control *= factor;
  return PostureOf(product);
}

Posture Mirrored(Posture p) {
  std::swap(p.left_arm, p.right_arm);
  std::swap(p.left_foot, p.right_foot);
  std::swap(p.left_paw, p.right_paw);
  // Arm spread is absent because it counts outward on both sides. A left foot at x = -0.2 becomes
  // a right foot at 0.2.
  for (float* sideways : {&p.travel.x, &p.spin, &p.tumble, &p.keel, &p.shift.x, &p.sway, &p.twist, &p.bend,
                          &p.neck_yaw, &p.head_yaw, &p.head_roll, &p.gaze.x, &p.left_foot.offset.x,
                          &p.right_foot.offset.x, &p.left_paw.offset.x, &p.right_paw.offset.x, &p.tail_yaw}) {
    *sideways = -*sideways;
  }
  return p;
}

}  // namespace art

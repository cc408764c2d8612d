/*
 * Builds the eyeballs, and the small forms around the eyes and on the snout, from a finished
 * Anatomy. The eyeballs are made once per side, each round its own joint, while lids, rim, brow
 * and nostril are made for the right side only and handed to AppendPair. Rim, brow and nostril
 * find the skin by asking the anatomy's field, so its blobs must be in place before these
 * functions run.
 */
#include "art/creature/body/eyes.h"

#include "art/creature/palette.h"

namespace art {
namespace {

// The look gives the eye's radius as a share of the skull's, so this brings it into the body's
// units.
float EyeRadius(const Anatomy& anatomy) { return anatomy.look.head.eye_radius * anatomy.head.radius; }

Quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0)); }

// A shell like a slice of orange peel, hinged on the socket's sideways axis, from `edge` to `hidden` degrees.
void AddLid(Surface& surface, const Anatomy& anatomy, Bone bone, float edge, float hidden, float radius,
            Tessellation detail) {
  const Quat socket = Yaw(anatomy.look.head.eye_yaw * kLidYawShare);
  // The result has unit length, since the cosine shrinks the upright part just as the sine grows
  // the sideways one. At 90 degrees sideways all tilts would meet in the hinge, so the columns
  // stop at 88.
  const auto direction = [&](float sideways, float up) {
    const Vec3 upright = Heading(0, up) * std::cos(glm::radians(sideways));
    return socket * (upright + Vec3(std::sin(glm::radians(sideways)), 0, 0));
  };
  const int columns = detail.Fine() ? 21 : 9, rows = detail.Fine() ? 11 : 5;
  const Binding binding = Binding::To(bone);
  std::vector<Ring> lashes;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const float across = float(column) / (columns - 1);
      const Vec3 normal =
          direction(glm::mix(-88.0f, 88.0f, across), glm::mix(edge, hidden, float(row) / (rows - 1)));
      const Vec3 position = anatomy.joints[bone] + normal * radius;
      surface.Add({position, normal, ChartPoint(Paint::kBody), 0.93f, binding});
      // The lash line thins towards both ends: 0.002 of the radius at across = 0, 0.04 from 0.5 to
      // 0.7, and about 0.008 at 1.
      const float boldness = 0.038f * Ramp(0.05f, 0.5f, across) * Ramp(1.1f, 0.7f, across) + 0.002f;
      if (row == 0) lashes.push_back({position, radius * boldness, binding, ChartPoint(Paint::kLine)});
    }
  }
  // JoinGrid is told the grid's size but no starting index, so the lash tube is added only
  // afterwards.
  surface.JoinGrid(rows, columns);
  if (bone == kRightLid) AddTube(surface, lashes, detail.Fine() ? 6 : 3);
}

// A thin rim along the line where skin and eyeball meet, which the mesh alone would leave ragged.
void AddRim(Surface& surface, const Anatomy& anatomy) {
  constexpr int kSteps = 40;
  const float radius = EyeRadius(anatomy);
  const Quat socket = Yaw(anatomy.look.head.eye_yaw) * platform::Euler(-10, 0, 0);
  std::vector<Ring> rings;
  for (int step = 0; step <= kSteps; ++step) {
    const auto point_at = [&](float from_pupil) {
      const Vec3 outward = platform::Euler(0, 0, 360.0f * step / kSteps) * Heading(0, -from_pupil);
      return anatomy.joints[kRightEye] + socket * outward * radius;
    };
    // Bisects between an angle taken to be clear of the skin and one taken to be under it. Ten
    // halvings bring the 100 degrees below 0.1, and the ring sits at `bare`, the open side of the
    // crossing.
    float bare = 10, buried = 110;
    while (buried - bare > 0.1f) {
      const float middle = (bare + buried) / 2;
      (anatomy.field.Distance(point_at(middle)) > 0 ? bare : buried) = middle;
    }
    rings.push_back({point_at(bare), radius * 0.032f, Binding::To(kHead), ChartPoint(Paint::kMarking)});
  }
  AddTube(surface, rings, 6);
}

void AddBrow(Surface& surface, const Anatomy& anatomy, Tessellation detail) {
  const float radius = EyeRadius(anatomy);
  const int steps = detail.Fine() ? 20 : 4;
  std::vector<Ring> rings;
  for (int step = 0; step <= steps; ++step) {
    const float t = float(step) / steps;
    const Vec3 arc(glm::mix(-0.4f, 0.62f, t), 1, glm::mix(-0.07f, 0.2f, t) - 0.07f * Dome(t));
    const Vec3 outward = Yaw(anatomy.look.head.eye_yaw) * glm::normalize(arc);
    // Exit also steps backwards from a point outside the skin, so this start may lie on either
    // side of it.
    const Vec3 centre = anatomy.field.Exit(anatomy.joints[kRightEye] + outward * radius * 1.1f, outward);
    // The skewed argument puts the thickest part near t = 0.43, a little towards the inner end,
    // and the 0.05 keeps the ends from shrinking to nothing.
    rings.push_back({centre + outward * radius * (detail.Fine() ? 0.03f : 0.08f),
                     radius * 0.1f * (0.05f + Dome(t * 1.3f - t * t * 0.3f)), Binding::To(kRightBrow),
                     ChartPoint(Paint::kMarking)});
  }
  const std::size_t first = surface.vertices.size();
  AddTube(surface, rings, detail.Fine() ? 8 : 4);
  // AddTube writes a light of 1, so the brow is darkened afterwards, from its first vertex on.
  for (std::size_t i = first; i < surface.vertices.size(); ++i) surface.vertices[i].light = 0.88f;
}

void AddNostril(Surface& surface, const Anatomy& anatomy, Tessellation detail) {
  const Look::Head& shape = anatomy.look.head;
  const float size = 0.105f * shape.snout_radius * shape.nostrils * shape.radius;
  // A size of 0 would give AddBall axes that it cannot invert.
  if (size <= 0) return;
  const Vec3 at = anatomy.field.Exit(anatomy.joints[kSnout], Heading(22 * shape.snout_width, 30));
  // Sampling the slope over the nostril's own size evens out finer dents in the skin.
  const Vec3 normal = anatomy.field.Normal(at, size);
  const Vec3 sideways = glm::normalize(glm::cross(Vec3(-0.5f, 1, 0), normal));
  const glm::mat3 axes(sideways * size * 0.8f, glm::cross(normal, sideways) * size * 1.15f,
                       normal * size * 0.35f);
  AddBall(surface, at, axes, Paint::kLine, Binding::To(kHead), detail);
}

}  // namespace

Surface Eyeballs(const Anatomy& anatomy, Tessellation detail) {
  const int columns = detail.Fine()     ? 33
                      : detail.Coarse() ? 7
                                        : 13,
            rows = detail.Fine()     ? 15
                   : detail.Coarse() ? 4
                                     : 7;
  constexpr float kSpan = 125;  // degrees from the pupil; the back is never seen
  Surface eyes;
  for (int side : kSides) {
    const Bone bone = OnSide(kLeftEye, side);
    // Eyes on the side of the head turn most of the way forward.
    const Quat gaze = Yaw(side * std::max(anatomy.look.head.eye_yaw - 21, 0.0f) * 1.3f);
    for (int row = 0; row < rows; ++row) {
      const float from_pupil = glm::radians(kSpan) * row / (rows - 1);
      for (int column = 0; column < columns; ++column) {
        const float around = glm::radians(360.0f) * column / (columns - 1);
        const Vec2 outward(std::cos(around), std::sin(around));
        const Vec3 normal = gaze * Vec3(outward * std::sin(from_pupil), std::cos(from_pupil));
        // The picture is projected flat from the front. Past 90 degrees the sine would fall again
        // and repeat the picture on the back, so the angle is held there and the back takes the
        // picture's outermost ring.
        const Vec2 uv = outward * std::sin(std::min(from_pupil, glm::radians(90.0f))) * 0.5f + 0.5f;
        eyes.Add({anatomy.joints[bone] + normal * EyeRadius(anatomy), normal, uv, 1, Binding::To(bone)});
      }
    }
    eyes.JoinGrid(rows, columns);
  }
  return eyes;
}

Surface LidsAndBrows(const Anatomy& anatomy, Tessellation detail) {
  // A coarse grid's flat faces dip inside the sphere: the upper lid's rows are then 130 / 4 = 32.5
  // degrees apart, and cos(16.25) = 0.96 loses 4 percent. The extra 4 percent makes up for that.
  const float radius = EyeRadius(anatomy) * (detail.Fine() ? 1.0f : 1.04f);
  Surface right, both;
  // The upper lid's shell lies outside the lower one's, and both outside the eyeball, so that they
  // can pass without cutting into each other.
  AddLid(right, anatomy, kRightLid, kOpenLid, kOpenLid + 130, radius * 1.035f, detail);
  AddLid(right, anatomy, kRightLowerLid, kOpenLowerLid, kOpenLowerLid - 100, radius * 1.018f, detail);
  if (detail.Fine()) AddRim(right, anatomy);
  AddBrow(right, anatomy, detail);
  AddNostril(right, anatomy, detail);
  both.AppendPair(right);
  return both;
}

}  // namespace art

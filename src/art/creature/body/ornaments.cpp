/*
 * Grows a creature's ornaments, claws and wings on its body. AnchorOf turns an ornament's site and
 * angles into a place, a direction and a bone, and RowOf spreads such anchors evenly along a row.
 * AddLumps puts its shapes into the distance field itself, so it has to run before the skin is
 * meshed and before Ornaments looks for the surface. Ornaments builds the rest as a separate
 * surface, gathering what lies on the middle plane apart from what is made for the right side
 * only, which is appended as a pair at the end.
 */
#include "art/creature/body/ornaments.h"

#include "art/creature/palette.h"

namespace art {
namespace {

using Shape = Ornament::Shape;
using Site = Ornament::Site;

// Where one ornament grows.
struct Anchor {
  Vec3 position;
  Vec3 aim;
  Binding binding;
  float unit;  // of its lengths
  // Set for an anchor off the middle plane, which is built on the right and then doubled.
  bool paired;
};

// `share` is the way along the ornament's row.
Anchor AnchorOf(const Anatomy& anatomy, const Ornament& ornament, float share) {
  const Vec2 at = glm::mix(ornament.at, ornament.to, share);
  // Headings of 0 and 180 degrees lie in the middle plane and give a single ornament; one of 40
  // gives a pair. The other sites and the shift below may still set `paired`.
  Anchor anchor{.aim = Heading(at.x, at.y), .unit = 1, .paired = std::fmod(std::abs(at.x), 180.0f) > 0.5f};
  if (ornament.on == Site::kHead || ornament.on == Site::kSnout) {
    const Vec3 inside = ornament.on == Site::kHead ? anatomy.head.centre : anatomy.joints[kSnout];
    anchor.position = anatomy.field.Exit(inside, anchor.aim);
    const Vec3 local = anatomy.head.ToLocal(anchor.position);
    // On the snout, what grows below the lips has to move with the jaw.
    anchor.binding =
        Binding::To(ornament.on == Site::kSnout && anatomy.head.AboveLips(local) < 0 ? kJaw : kHead);
    anchor.unit = anatomy.head.radius;
  } else if (ornament.on == Site::kBack) {
    const BodyLine::Station station = anatomy.line.At(at.y);
    // Here at.y is the way along the body line and at.x the angle away from the back, in degrees.
    anchor.aim = station.back * std::cos(glm::radians(at.x)) + Vec3(std::sin(glm::radians(at.x)), 0, 0);
    anchor.position = anatomy.field.Exit(station.centre, anchor.aim);
    anchor.binding = anatomy.field.WeightsAt(anchor.position).Strongest();
  } else if (ornament.on == Site::kToe) {
    anchor = {anatomy.joints[kRightFoot] + Vec3(0, -0.03f, anatomy.look.legs.foot * 0.6f), anchor.aim,
              Binding::To(kRightFoot), 1, true};
  } else {
    const Bone bone = ornament.on == Site::kHip        ? kRightHips
                      : ornament.on == Site::kShoulder ? kRightArm0
                                                       : kRightArm1;
    // Takes the joint two places on in Bone as the far end, so this depends on the order of that
    // enum. at.y is the share of the way between them.
    anchor.position = glm::mix(anatomy.joints[bone], anatomy.joints[bone + 2], at.y);
    anchor.binding = Binding::To(bone);
    anchor.paired = true;
  }
  if (ornament.shape == Shape::kTrunk) anchor.binding = Binding::To(kSnout);
  // Replaces only the direction of growth. The position was already found along the angles, so an
  // ornament can lean without moving its root.
  if (ornament.aim != Vec3(0)) anchor.aim = glm::normalize(ornament.aim);
  anchor.position += ornament.shift * anchor.unit;
  anchor.paired |= ornament.shift.x != 0 || ornament.aim.x != 0;
  return anchor;
}

// `count` anchors from `at` to `to`, spaced evenly over the skin, which bunches up inside a bend.
std::vector<Anchor> RowOf(const Anatomy& anatomy, const Ornament& ornament, int count) {
  // A lone ornament stands at `at`, untouched by `ends`, and the division by count - 1 is avoided.
  if (count == 1) return {AnchorOf(anatomy, ornament, 0)};
  constexpr int kSamples = 12;
  std::array<float, kSamples + 1> way{};
  Vec3 last(0);
  // Measures the row as a chain of 12 straight pieces, with way[i] the length up to sample i.
  for (int i = 0; i <= kSamples; ++i) {
    const Vec3 point = AnchorOf(anatomy, ornament, float(i) / kSamples).position;
    if (i > 0) way[i] = way[i - 1] + glm::distance(point, last);
    last = point;
  }
  std::vector<Anchor> row;
  for (int i = 0; i < count; ++i) {
    const float share = float(i) / (count - 1), wanted = way.back() * share;
    const auto after = std::lower_bound(way.begin() + 1, way.end() - 1, wanted) - way.begin();
    // Turns a length back into a share of the row. A length midway between samples 5 and 6 gives
    // after 6, less 0.5, over 12: about 0.458.
    Anchor anchor = AnchorOf(anatomy, ornament,
                             (after - platform::InverseLerp(way[after], way[after - 1], wanted)) / kSamples);
    // `ends` is the scale at both ends of the row, rising to 1 in the middle: with 0.5 an anchor
    // at share 0.25 gets 0.875. AnchorOf has already applied the shift, which is therefore not
    // scaled.
    anchor.unit *= glm::mix(ornament.ends, 1.0f, 4 * share * (1 - share));
    row.push_back(anchor);
  }
  return row;
}

// 1 on each of `count` bulges along 0 to 1, and 0 between them.
float Scallop(float t, int count) { return Dome(glm::fract(t * count)); }

void AddPlate(Surface& surface, const Ornament& plate, const Anchor& anchor, Tessellation detail) {
  const float length = plate.length * anchor.unit, width = plate.width * anchor.unit;
  // The small offset keeps normalize from a zero vector when the plate faces along its own aim.
  const Vec3 sideways = glm::normalize(glm::cross(plate.facing, anchor.aim) + Vec3(1e-4f));
  const float thickness = std::min(width * 0.55f, detail.Fine() ? 0.06f : 0.045f);
  const int along = detail.Fine() ? 10 : detail.Coarse() ? 2 : length > 0.28f ? 7 : width > 0.09f ? 5 : 3;
  AddCushion(surface, detail.Fine() ? 8 : 2, along, [&](float u, float v) {
    // The sine crowds the rows towards the tip and the cosine crowds the columns towards the
    // edges, where the outline curves most.
    const float t = std::sin(v * glm::radians(90.0f)), across = -std::cos(u * glm::radians(180.0f));
    // `round` closes the outline at the tip. With plate.tip 0 the width also tapers from 1.25 to
    // 0.3; with 1 it does not.
    const float round = Dome(0.22f + 0.78f * t),
                outline = round * glm::mix(1.25f - t * 0.95f, 1.0f, plate.tip);
    // The root starts a quarter of the length below the anchor and passes it at t = 0.2, so no gap
    // shows where the skin curves.
    const Vec3 middle = anchor.aim * (t * 1.25f - 0.25f) + plate.curve * t * t;
    return SheetPoint{anchor.position + middle * length + sideways * across * outline * width,
                      thickness * round * Dome((across + 1) / 2), ChartPoint(plate.paint, 0.1f + 0.7f * t),
                      anchor.binding};
  });
}

// A scalloped collar behind the face. `width` is its half width and `tip` the share of a circle it fills.
void AddFrill(Surface& surface, const Ornament& frill, const Anatomy& anatomy, Tessellation detail) {
  const HeadShape& head = anatomy.head;
  const Vec3 up = frill.aim == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(frill.aim);
  const int per_scallop = detail.Fine() ? 8 : detail.Coarse() ? 1 : 3;
  const auto point_at = [&](float u, float out) {
    // A tip of 0.5 runs from -90 to 90 degrees about `up`, a half circle.
    const float around = glm::radians(360 * frill.tip * (u - 0.5f));
    const Vec3 spoke = up * std::cos(around) * frill.length + Vec3(std::sin(around) * frill.width, 0, 0);
    return head.ToBody(frill.shift + spoke * out + frill.curve * out * out);
  };
  AddCushion(surface, frill.count * per_scallop, detail.Fine() ? 8 : detail.steps, [&](float u, float v) {
    const float t = std::sin(v * glm::radians(90.0f)), tuck = glm::mix(0.6f, 1.0f, Ramp(0, 0.45f, Dome(u)));
    // A coarse frill has one column for each scallop, so every sample would fall between bulges,
    // where Scallop is 0. A fixed 0.7 stands in for it.
    const float edge = (0.91f + 0.09f * (detail.Coarse() ? 0.7f : Scallop(u, frill.count))) * tuck;
    return SheetPoint{point_at(u, glm::mix(0.35f, edge, t)),
                      head.radius * 0.11f * Dome(0.5f + t / 2) * Ramp(0, 0.3f, Dome(u)),
                      ChartPoint(frill.paint, t), Binding::To(kHead)};
  });
  // With `ends` above 1 the rim carries a spike on each scallop.
  for (int i = 0; frill.ends > 1 && i < frill.count; ++i) {
    const float u = (i + 0.5f) / frill.count;
    // Leaves out the spikes near the two ends, where the frill tucks in.
    if (Dome(u) < 0.55f) continue;
    // The difference spans 0.1 of the spoke, so times 10 it is one spoke long at the rim. An
    // `ends` of 1.3 gives spikes of up to 0.3 of that.
    const Vec3 base = point_at(u, 0.95f),
               reach = (point_at(u, 1.05f) - base) * 10.0f * (frill.ends - 1) * Dome(u);
    AddHorn(surface, {base, reach, head.radius * 0.11f, 0.5f}, Paint::kHorn, Binding::To(kHead), detail);
  }
}

void AddSail(Surface& surface, const Ornament& sail, const Anatomy& anatomy, Tessellation detail) {
  const int per_scallop = detail.Fine() ? 8 : detail.Coarse() ? 1 : 3;
  const int columns = sail.count * per_scallop;
  // One anchor for each column line, hence columns + 1. The rounding below turns u back into its
  // index.
  const std::vector<Anchor> feet = RowOf(anatomy, sail, columns + 1);
  AddCushion(surface, columns, detail.Fine() ? 8 : detail.steps, [&](float u, float v) {
    const Anchor& foot = feet[std::lround(u * columns)];
    const float t = std::sin(v * glm::radians(90.0f)),
                bulge = detail.Coarse() ? 0.7f : Scallop(u, sail.count);
    const float height = sail.length * foot.unit * Dome(u) * (0.87f + 0.13f * bulge);
    // All columns share the aim of the middle one and lean along the row by -0.375 to 0.375, so
    // the sail fans out evenly even where the back bends.
    const Vec3 aim =
        glm::normalize(feet[columns / 2].aim +
                       glm::normalize(feet.back().position - feet.front().position) * (u - 0.5f) * 0.75f);
    return SheetPoint{foot.position + aim * glm::mix(-0.05f, height, t),
                      sail.width * foot.unit * Dome(0.5f + t / 2) * Dome(u) * (0.6f + 0.4f * bulge),
                      ChartPoint(sail.paint, t), foot.binding};
  });
}

// A wheel of teeth, standing on edge.
void AddWhorl(Surface& surface, const Ornament& whorl, const Anatomy& anatomy, Tessellation detail) {
  const Anchor hub = AnchorOf(anatomy, whorl, 0);
  const float radius = whorl.width * hub.unit;
  // A ball flattened to 0.4 across the body, so the wheel stands in the middle plane. Its teeth
  // turn in the same plane, 30 degrees apart when there are 12.
  const glm::mat3 axes(Vec3(0, radius, 0), Vec3(0, 0, radius), Vec3(radius * 0.4f, 0, 0));
  AddBall(surface, hub.position, axes, whorl.paint, hub.binding, detail.Coarse() ? detail : kPetDetail);
  for (int tooth = 0; tooth < whorl.count; ++tooth) {
    const Vec3 outward = Heading(0, 360.0f * tooth / whorl.count);
    AddHorn(surface,
            {hub.position + outward * radius * 0.95f, outward * whorl.length * hub.unit, radius * 0.26f},
            Paint::kTooth, hub.binding, detail);
  }
}

void AddOne(Surface& surface, const Ornament& ornament, const Anchor& anchor, Tessellation detail) {
  const float length = ornament.length * anchor.unit, width = ornament.width * anchor.unit;
  if (ornament.shape == Shape::kHorn || ornament.shape == Shape::kTrunk) {
    AddHorn(surface, {anchor.position, anchor.aim * length, width, ornament.tip, ornament.curve * length},
            ornament.paint, anchor.binding, detail);
  } else if (ornament.shape == Shape::kPlate) {
    AddPlate(surface, ornament, anchor, detail);
  } else {
    // The second vector is slightly off the z axis, so an ornament aimed straight ahead still gets
    // a side that is not zero.
    const Vec3 side = glm::normalize(glm::cross(anchor.aim, Vec3(0.01f, 0.02f, 1)));
    const glm::mat3 axes(side * width, glm::cross(anchor.aim, side) * width, anchor.aim * length);
    AddBall(surface, anchor.position, axes, ornament.paint, anchor.binding, detail);
  }
}

void AddClaws(Surface& right, const Anatomy& anatomy, Tessellation detail) {
  for (const Anatomy::Digit& digit : anatomy.digits) {
    // A biped's hands get claws only in fine detail.
    if (digit.bone == kRightHand && anatomy.look.stance == Stance::kBiped && !detail.Fine()) continue;
    // Only digits thick enough beside the ankle get nails; thinner ones on the same creature get
    // claws.
    const bool nail =
        anatomy.look.legs.toes == Toes::kNails && digit.radius > anatomy.look.legs.ankle * 0.35f;
    const float length = digit.radius * 0.85f;
    // Set back into the digit, so that the claw's base is hidden.
    const Vec3 base = digit.tip - digit.direction * digit.radius * 0.3f;
    if (nail) {
      AddBall(right, base,
              glm::mat3(Vec3(1.05f, 0, 0) * digit.radius, Vec3(0, 1, 0) * digit.radius,
                        Vec3(0, 0, 0.75f) * digit.radius),
              Paint::kHorn, Binding::To(digit.bone), detail);
    } else {
      AddHorn(right, {base, (digit.direction - Vec3(0, 0.2f, 0)) * length, digit.radius, 0.45f}, Paint::kHorn,
              Binding::To(digit.bone), detail);
    }
  }
}

void AddWing(Surface& right, const Anatomy& anatomy, Tessellation detail) {
  const Look::Arms& arms = anatomy.look.arms;
  const Vec3 shoulder = anatomy.joints[kRightArm0];
  const auto leading_edge = [&](float u) {
    // u runs from the shoulder to the wing tip. The edge first bows forward, about 0.08 of the
    // arm's length at u = 0.5, then sweeps back to -0.16 at the tip.
    return shoulder + Vec3(u, 0, 0.36f * u * u * (1 - u) * 2.2f - 0.16f * u * u * u) * arms.length;
  };
  const auto binding_at = [](float u) {
    const Binding inner = Mix(Binding::To(kRightArm0), Binding::To(kRightArm1), Ramp(0.1f, 0.4f, u));
    return Mix(inner, Binding::To(kRightHand), Ramp(0.35f, 0.65f, u));
  };
  const bool feathered = arms.feathers > 4;
  const int columns = arms.feathers * (detail.Fine() ? 8 : detail.Coarse() ? 1 : feathered ? 3 : 5);
  AddCushion(right, columns, detail.steps, [&](float u, float v) {
    const float bulge = detail.Coarse() ? 0.5f : Scallop(u, arms.feathers);
    // Feathers reach furthest back at the middle of each bulge, while a membrane is drawn in
    // there, so its points lie between the bulges.
    const float depth = feathered ? Dome(0.35f + 0.65f * u) * (0.82f + 0.18f * bulge)
                                  : std::pow(1 - u, 0.55f) * (1 - 0.17f * bulge);
    return SheetPoint{leading_edge(u) + Vec3(feathered ? 0.2f * u : 0, 0, -1) * arms.chord * depth * v,
                      arms.radius * 0.35f * Dome(0.5f + v / 2) * (1 - u),
                      ChartPoint(Paint::kFade, 0.2f + 0.8f * v), binding_at(u)};
  });
  // The arm follows the same edge and the same bindings as the sheet, so it covers the front of
  // the wing and stays on it when the wing moves.
  std::vector<Ring> bone;
  for (int step = 0; step <= detail.steps * 2; ++step) {
    const float u = float(step) / (detail.steps * 2);
    bone.push_back(
        {leading_edge(u), arms.radius * glm::mix(1.0f, 0.28f, u), binding_at(u), ChartPoint(Paint::kBody)});
  }
  AddTube(right, bone, detail.round);
  for (int finger = 0; !detail.Coarse() && finger < arms.fingers; ++finger) {
    // Headings start at -25 degrees and step by 35, so three fingers point to -25, 10 and 45.
    AddHorn(right,
            {leading_edge(0.5f), Heading(finger * 35.0f - 25, 10) * arms.radius * 1.4f, arms.radius * 0.42f,
             0.5f},
            Paint::kHorn, binding_at(0.5f), detail);
  }
}

}  // namespace

void AddLumps(Anatomy& anatomy) {
  for (const Ornament& lump : anatomy.look.ornaments) {
    if (lump.shape != Shape::kLump) continue;
    // The whole row is worked out before its first lump joins the field, so lumps of one row do
    // not push each other outward. `paired` is not needed: MeshField mirrors the right half.
    for (const Anchor& anchor : RowOf(anatomy, lump, lump.count)) {
      const float radius = lump.width * anchor.unit;
      anatomy.field.Add({anchor.position, anchor.position + anchor.aim * lump.length * anchor.unit, radius,
                         radius, anchor.binding, anchor.binding, radius * 0.6f});
    }
  }
}

std::vector<Vec3> TrunkUnderside(const Anatomy& anatomy) {
  std::vector<Vec3> points;
  for (const Ornament& trunk : anatomy.look.ornaments) {
    if (trunk.shape != Shape::kTrunk) continue;
    const Anchor root = AnchorOf(anatomy, trunk, 0);
    for (const float t : {0.5f, 0.75f, 1.0f}) {
      // Scales the aim and the curve by the length as AddOne does, so the points keep to the
      // trunk. The drop is the radius at the tip, used for all three.
      const Vec3 middle = (root.aim * t + trunk.curve * t * t) * trunk.length;
      points.push_back(root.position + (middle - Vec3(0, trunk.width * trunk.tip, 0)) * root.unit);
    }
  }
  return points;
}

Surface Ornaments(const Anatomy& anatomy, Tessellation detail) {
  Surface middle, right;
  for (const Ornament& ornament : anatomy.look.ornaments) {
    if (ornament.shape == Shape::kFrill) {
      AddFrill(middle, ornament, anatomy, detail);
    } else if (ornament.shape == Shape::kSail) {
      AddSail(middle, ornament, anatomy, detail);
    } else if (ornament.shape == Shape::kWhorl) {
      AddWhorl(middle, ornament, anatomy, detail);
    } else if (ornament.shape != Shape::kLump) {
      // `paired` is asked of each anchor, so one row can have both single and doubled ornaments.
      // Lumps are left out because they are already part of the skin.
      for (const Anchor& anchor : RowOf(anatomy, ornament, ornament.count)) {
        AddOne(anchor.paired ? right : middle, ornament, anchor, detail);
      }
    }
  }
  if (!detail.Coarse()) AddClaws(right, anatomy, detail);
  if (anatomy.look.stance == Stance::kFlyer) AddWing(right, anatomy, detail);
  // The claws and the wing are made for the right side only, so they have to be in `right` before
  // this.
  middle.AppendPair(right);
  return middle;
}

}  // namespace art

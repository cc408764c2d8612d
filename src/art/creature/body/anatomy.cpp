/*
 * Works out a creature's shape from its look: where the joints lie, and which blobs, each bound to
 * bones, make up its flesh. A line of stations from nape to tail tip comes first, and the torso,
 * neck and tail are strung along it. The head and limbs are then placed from that line and from
 * joints already set. Some points are found on the surface of the field built so far, so the order
 * of the steps matters. Joints are set for both sides, but the flesh and digits of paired parts
 * are added at positive x alone.
 */
#include "art/creature/body/anatomy.h"

namespace art {
namespace {

using platform::kForward;
using platform::kUp;

// Stations 0, 12, 24 and 36 are the nape, shoulders, hips and tail tip, and a place is the index
// over 12, so it runs from 0 to 3.
constexpr int kStationsPerPart = 12;

Vec3 HipsOf(const Look& look) {
  const float reach = look.torso.length * std::cos(glm::radians(look.torso.pitch));
  const bool level = look.stance == Stance::kQuadruped || look.stance == Stance::kSwimmer;
  // A level body has its middle over the origin: with a reach of 2, the hips are at z = -1 and the
  // chest at 1. In the other stances the hips are only a quarter of the reach behind it.
  return {0, look.torso.height, -reach * (level ? 0.5f : 0.25f)};
}

// Mixing two directions shortens `back`, so At and Beside normalise it afterwards.
BodyLine::Station Mix(const BodyLine::Station& a, const BodyLine::Station& b, float share) {
  return {glm::mix(a.centre, b.centre, share), glm::mix(a.back, b.back, share),
          glm::mix(a.radius, b.radius, share), glm::mix(a.place, b.place, share),
          glm::mix(a.distance, b.distance, share)};
}

Vec3 SkullOf(const Look& look, const BodyLine& line) {
  // The pitch at which the neck's last step ends, so the head carries on the neck's own curve.
  const Vec3 onward = Heading(0, look.neck.pitch + look.neck.curve / 2);
  return line.At(BodyLine::kNape).centre + (onward * 0.5f + Vec3(0, 0.15f, 0.1f)) * look.head.radius;
}

Blob Ball(Vec3 centre, float radius, Bone bone, float blend, Vec3 stretch = Vec3(1)) {
  return {centre, centre, radius, radius, Binding::To(bone), Binding::To(bone), blend, stretch};
}

// For the flesh at a joint, which follows the bones on both sides of it equally.
Binding Between(Bone a, Bone b) { return Mix(Binding::To(a), Binding::To(b), 0.5f); }

}  // namespace

// A unit vector, from degrees: yaw 0 faces positive z, yaw 90 positive x, yaw 180 backwards, and a
// positive pitch tilts it up.
Vec3 Heading(float yaw, float pitch) {
  const float around = glm::radians(yaw), up = glm::radians(pitch);
  return {std::sin(around) * std::cos(up), std::sin(up), std::cos(around) * std::cos(up)};
}

BodyLine::BodyLine(const Look& look) : stations_(3 * kStationsPerPart + 1) {
  constexpr int kChest = kStationsPerPart, kRump = 2 * kStationsPerPart;
  // The torso goes first, because the neck grows on from its chest station and the tail from its
  // hip station.
  for (int step = 0; step <= kStationsPerPart; ++step) {
    const float t = static_cast<float>(step) / kStationsPerPart;
    stations_[kRump - step] = {.centre = HipsOf(look) + Heading(0, look.torso.pitch) * look.torso.length * t,
                               .radius = glm::mix(look.torso.hips, look.torso.chest, t)};
  }
  for (int step = 1; step <= kStationsPerPart; ++step) {
    const float t = static_cast<float>(step) / kStationsPerPart;
    // The curve is spread around the pitch: with a pitch of 60 and a curve of 40, the neck starts
    // near 43 degrees and ends at 80.
    const Vec3 rise = Heading(0, look.neck.pitch + look.neck.curve * (t - 0.5f));
    // The squared share keeps the flare near the shoulders: halfway up, the radius is only a
    // quarter of the way from the neck's to that of the chest.
    stations_[kChest - step] = {
        .centre = stations_[kChest - step + 1].centre + rise * look.neck.length / float{kStationsPerPart},
        .radius = glm::mix(look.neck.radius, look.torso.chest * 0.8f, (1 - t) * (1 - t))};
    // Unlike the neck, the tail starts near its pitch and has the whole curl added by the tip.
    const Vec3 trail = Heading(180, look.tail.pitch + look.tail.curl * t);
    stations_[kRump + step] = {
        .centre = stations_[kRump + step - 1].centre + trail * look.tail.length / float{kStationsPerPart},
        .radius = glm::mix(look.tail.tip, look.tail.radius, std::pow(1 - t, 1.15f))};
  }
  const int last = static_cast<int>(stations_.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    Station& station = stations_[i];
    // Taken across two stations on either side, which softens the kinks where the neck and tail
    // join the torso. The ends use what neighbours they have.
    const Vec3 ahead = stations_[std::max(i - 2, 0)].centre - stations_[std::min(i + 2, last)].centre;
    // A quarter turn of `ahead` within the plane x = 0: a level body has its back upwards, an
    // upright one towards negative z.
    station.back = glm::normalize(Vec3(0, ahead.z, -ahead.y));
    station.place = static_cast<float>(i) / kStationsPerPart;
    if (i > 0)
      station.distance = stations_[i - 1].distance + glm::distance(station.centre, stations_[i - 1].centre);
  }
}

BodyLine::Station BodyLine::At(float place) const {
  const float at = glm::clamp(place, kNape, kTailTip) * kStationsPerPart;
  // The cap keeps a next station to mix with: place 3 gives station 35 with a share of 1. Place
  // 1.62 is 0.44 of the way from station 19 to 20.
  const int before = std::min(static_cast<int>(at), static_cast<int>(stations_.size()) - 2);
  Station station = Mix(stations_[before], stations_[before + 1], at - before);
  station.back = glm::normalize(station.back);
  return station;
}

// Averages the nearest points of all the spans instead of taking the closest one, so the result
// doesn't jump where a point is as near to the neck as to the back. Each span must have a length
// above zero, as its square is a divisor.
BodyLine::Station BodyLine::Beside(Vec3 point) const {
  Station blend;
  float total = 0;
  for (std::size_t i = 0; i + 1 < stations_.size(); ++i) {
    const Station &from = stations_[i], &to = stations_[i + 1];
    const Vec3 span = to.centre - from.centre;
    const float along = glm::clamp(glm::dot(point - from.centre, span) / glm::dot(span, span), 0.0f, 1.0f);
    const Vec3 gap = point - from.centre - span * along;
    // The small term keeps this finite for a point on the line itself.
    const float closeness = 1 / (glm::dot(gap, gap) + 1e-3f);
    // Falls with about the eighth power of the distance, so a span twice as far counts 1/256 as
    // much. The factor of length stops a part with closely packed stations from counting for more.
    const float weight = closeness * closeness * closeness * closeness * (to.distance - from.distance);
    total += weight;
    // A running average: the first span has a share of 1 and replaces the empty station.
    blend = Mix(blend, Mix(from, to, along), weight / total);
  }
  blend.back = glm::normalize(blend.back);
  return blend;
}

// Apart from the centre and radius, the measures are in head radii. The corner reads tip_z and the
// lip reads snout, so those have to be declared earlier. Keeping the corner at least 0.4 behind
// the tip gives AboveLips a divisor that is never near zero.
HeadShape::HeadShape(const Look::Head& look, Quality quality, Vec3 middle)
    : centre(middle),
      radius(look.radius),
      snout(0, -0.36f - look.snout_drop, look.snout_length),
      tip_z(look.snout_length + look.snout_radius),
      // A pet is seen from the front, where a short mouth looks younger.
      corner_z(std::min(quality == Quality::kPet ? 1.02f : 0.8f, tip_z - 0.4f)),
      lip_y(snout.y - look.snout_radius * 0.42f),
      corner_y(-0.37f) {}

// Zero on the line of the mouth and positive above it. `back` is 0 at the snout's tip and 1 at the
// corner. The term in x lifts the line towards the sides, by 0.34 * 0.25 = 0.085 at x = 0.5, which
// makes the smile.
float HeadShape::AboveLips(Vec3 local) const {
  constexpr float kSmile = 0.2f;
  const float back = glm::clamp((tip_z - local.z) / (tip_z - corner_z), 0.0f, 1.25f);
  const float level = glm::mix(lip_y, corner_y - kSmile, back);
  return local.y - level - kSmile * (0.2f * back * back + 1.7f * local.x * local.x);
}

// The line must be built before the head, whose centre is found from it. AddTorso sets the root
// joint that the hips start from, and AddHead supplies the surface on which AddEyeSockets sets the
// eyes.
Anatomy::Anatomy(const Look& record)
    : look(record), line(record), head(record.head, record.quality, SkullOf(record, line)) {
  AddTorso();
  AddChain(BodyLine::kHips, BodyLine::kTailTip, kPelvis, kTail0, kTailBones, kTail5, look.torso.hips * 0.45f);
  AddChain(BodyLine::kShoulders, BodyLine::kNape, kSpine2, kNeck0, kNeckBones, kNeck3,
           look.torso.chest * 0.4f);
  AddHead();
  AddEyeSockets();

  const Vec3 hip = joints[kRoot] + Vec3(look.legs.spread, -look.torso.hips * 0.2f, 0.02f);
  AddLeg(kRightHips, hip, look.legs.thigh, 0.16f);
  if (look.stance == Stance::kBiped) {
    AddArm();
  } else if (look.stance == Stance::kFlyer) {
    PlaceWing();
  } else {
    const Vec3 chest = line.At(BodyLine::kShoulders).centre;
    const Vec3 shoulder = chest + Vec3(look.legs.spread * 0.9f, -look.torso.chest * 0.25f, 0);
    // The negative bend points a front leg's middle joint backwards, where the hind knee points
    // forwards.
    AddLeg(kRightArm0, shoulder, look.legs.thigh * 0.8f, -0.09f);
  }
}

// Takes the left bone but the right side's position, and mirrors that in x.
void Anatomy::PlacePair(Bone left, Vec3 right_position) {
  joints[left] = right_position * Vec3(-1, 1, 1);
  joints[Twin(left)] = right_position;
}

void Anatomy::AddTorso() {
  const Look::Torso& torso = look.torso;
  const Vec3 hips = line.At(BodyLine::kHips).centre, chest = line.At(BodyLine::kShoulders).centre;
  const Vec3 waist = glm::mix(hips, chest, 0.5f), stretch(torso.width, 1, 1);
  joints[kRoot] = joints[kPelvis] = joints[kSpine0] = hips;
  joints[kSpine1] = glm::mix(hips, chest, 0.35f);
  joints[kSpine2] = glm::mix(hips, chest, 0.7f);
  const float middle = (torso.hips + torso.chest) / 2;
  // The two halves share their radius and binding at the waist, so neither shape nor movement has
  // a seam there.
  field.Add(
      {hips, waist, torso.hips, middle, Between(kPelvis, kSpine0), Binding::To(kSpine1), 0.1f, stretch});
  field.Add(
      {waist, chest, middle, torso.chest, Binding::To(kSpine1), Binding::To(kSpine2), 0.1f, stretch, true});

  const BodyLine::Station station = line.At(1.62f);
  joints[kTummy] = station.centre - station.back * torso.belly * 0.16f;
  Blob tummy = Ball(joints[kTummy], torso.belly, kTummy, torso.belly * 0.5f, stretch);
  // Replaces the binding from Ball: the flesh follows the tummy bone by half and the spine by the
  // other half.
  tummy.binding_a = tummy.binding_b = Between(kTummy, kSpine1);
  field.Add(tummy);
}

// Lays `bones` bones and a tube along a stretch of the body line.
void Anatomy::AddChain(float from, float to, Bone before, Bone first, int bones, Bone after, float blend) {
  // The first 12% of the stretch holds no joint of the chain. Four bones would start at 0.12,
  // 0.34, 0.56 and 0.78 of it.
  constexpr float kInsideTorso = 0.12f;
  const auto share_at = [&](float t) { return (t - kInsideTorso) / (1 - kInsideTorso) * bones; };
  for (int i = 0; i < bones; ++i) {
    joints[first + i] = line.At(glm::mix(from, to, glm::mix(kInsideTorso, 1.0f, float(i) / bones))).centre;
  }
  const auto bone_at = [&](int i) { return Binding::To(i < 0 ? before : i < bones ? first + i : after); };
  const auto binding_at = [&](float t) {
    // The half puts a bone's full weight at its middle and an even split at its joints: with four
    // bones, 0.34 gives 0.5, half of bone 0 and half of bone 1. Beyond the chain's ends, `before`
    // and `after` take over.
    const float at = share_at(t) - 0.5f, whole = std::floor(at);
    return Mix(bone_at(static_cast<int>(whole)), bone_at(static_cast<int>(whole) + 1), at - whole);
  };
  const float length = std::abs(line.At(to).distance - line.At(from).distance);
  // A chain that is short for its thickness makes do with two links.
  const int links = length > line.At(from).radius * 1.5f ? kStationsPerPart : 2;
  for (int link = 0; link < links; ++link) {
    // Starts just before the first station past the torso, since the torso's own end has the full
    // radius of the chest or hips. The 0.001 leaves the first of twelve links some length.
    const float t0 = link == 0 ? 1.0f / kStationsPerPart - 1e-3f : float(link) / links;
    const float t1 = float(link + 1) / links;
    const BodyLine::Station a = line.At(glm::mix(from, to, t0)), b = line.At(glm::mix(from, to, t1));
    field.Add(
        {a.centre, b.centre, a.radius, b.radius, binding_at(t0), binding_at(t1), blend, Vec3(1), link > 0});
  }
}

void Anatomy::AddHead() {
  const Look::Head& shape = look.head;
  const float unit = shape.radius;
  const Binding rigid = Binding::To(kHead);
  // Takes positions and radii in head radii and converts both to the body's measure.
  const auto add = [&](Vec3 a, Vec3 b, float radius_a, float radius_b, float blend, Vec3 stretch) {
    field.Add({head.ToBody(a), head.ToBody(b), radius_a * unit, radius_b * unit, rigid, rigid, blend * unit,
               stretch});
  };
  const Vec3 crown(0, 0.06f, 0), cheek(0.5f * shape.width, -0.38f, 0.26f);
  add(crown, crown, 0.95f, 0.95f, 0.35f, {shape.width, 1.02f, 0.98f});
  add(cheek, cheek, shape.cheeks, shape.cheeks, 0.35f, {1, 0.92f, 1});
  const float root_radius = glm::mix(0.46f, shape.snout_radius, 0.35f);
  add({0, -0.38f, 0.35f}, head.snout, root_radius, shape.snout_radius, 0.3f, {shape.snout_width, 1, 1});
  const float chin_radius = shape.snout_radius * 0.58f;
  const Vec3 chin(0, head.lip_y - chin_radius * 0.15f, head.snout.z - shape.snout_radius * 0.05f);
  add({0, -0.54f, 0.3f}, chin, 0.38f, chin_radius, 0.32f, {shape.snout_width * 1.05f, 1, 1});

  // The head turns about the end of the neck, not about the middle of the skull.
  joints[kHead] = line.At(BodyLine::kNape).centre;
  joints[kSnout] = head.ToBody(head.snout);
  joints[kMouth] = head.ToBody({0, head.lip_y, head.tip_z});
  joints[kJaw] = head.ToBody({0, head.corner_y - 0.08f, -0.05f});
  // Needs the head's blobs in the field, so it comes after them.
  PlacePair(kLeftCheek, field.Exit(head.ToBody({0, head.corner_y, head.corner_z}), {1, 0, 0}));
}

void Anatomy::AddEyeSockets() {
  const float radius = look.head.eye_radius * head.radius;
  const Vec3 outward = Heading(look.head.eye_yaw, look.head.eye_pitch);
  // Sinks the eye's centre 0.58 of its radius below the skin, so a little under half of that
  // radius stands out.
  const Vec3 eye = field.Exit(head.centre, outward) - outward * radius * 0.58f;

  for (Bone bone : {kLeftEye, kLeftLid, kLeftLowerLid}) PlacePair(bone, eye);
  // Flesh around the back of the eye. Set back by 0.27 with a radius of 1.07, it reaches about 0.8
  // of the eye's radius forwards and leaves the front bare.
  field.Add(Ball(eye - Heading(look.head.eye_yaw * 0.3f, 0) * radius * 0.27f + kUp * radius * 0.03f,
                 radius * 1.07f, kHead, radius * 0.7f));
  // Looked up with the flesh around the eye in place, but before the dish is carved.
  PlacePair(kLeftBrow, field.Exit(eye, Heading(look.head.eye_yaw * 0.8f, 72)));
  // A shallow dish keeps cheek and snout from burying the eye.
  Blob dish =
      Ball(eye + Heading(look.head.eye_yaw * 0.8f, 3) * radius * 0.45f, radius * 0.8f, kHead, radius * 0.4f);
  dish.carves = true;
  field.Add(dish);
}

// `upper` is the right hip or shoulder; the knee and foot follow it in the list of bones.
void Anatomy::AddLeg(Bone upper, Vec3 top, float thigh, float knee_forward) {
  const Look::Legs& legs = look.legs;
  const Bone lower = upper + 2, foot = upper + 4;
  const Vec3 ankle(top.x * 1.08f, legs.ankle * 1.05f, top.z - legs.foot * 0.15f);
  // With the top at 1, the ankle at 0.2 and a bend of 0.16, the knee lies 0.128 in front of the
  // middle.
  const Vec3 knee = glm::mix(top, ankle, 0.5f) + kForward * knee_forward * (top.y - ankle.y);
  PlacePair(Twin(upper), top);
  PlacePair(Twin(lower), knee);
  PlacePair(Twin(foot), ankle);
  // A swimmer has the joints of its limbs, but no flesh or feet on them.
  if (look.stance == Stance::kSwimmer) return;

  const float knee_radius = glm::mix(legs.ankle, thigh, 0.38f), blend = thigh * 0.4f;
  const Vec3 haunch = glm::mix(top, knee, 0.15f), shin = glm::mix(knee, ankle, 0.5f);
  const float shin_radius = glm::mix(knee_radius, legs.ankle, 0.65f);
  const Binding bent = Between(upper, lower), straight = Binding::To(lower);
  field.Add({haunch, knee, thigh, knee_radius, Binding::To(upper), bent, blend});
  field.Add({knee, shin, knee_radius, shin_radius, bent, straight, blend, Vec3(1), true});
  field.Add({shin, ankle, shin_radius, legs.ankle, straight, Between(lower, foot), blend, Vec3(1), true});
  AddFoot(foot, ankle);
}

void Anatomy::AddFoot(Bone foot, Vec3 ankle) {
  const Look::Legs& legs = look.legs;
  const float size = legs.ankle;
  const Binding rigid = Binding::To(foot);
  const Vec3 heel(ankle.x, size * 0.5f, ankle.z), ball = heel + kForward * legs.foot * 0.55f;
  field.Add({heel, ball, size * 1.0f, size * 0.95f, rigid, rigid, size * 0.85f, {1.05f, 0.85f, 1}});
  // Hooves end here, without toes or digits. Nails are set straight on the foot's surface, while
  // other toes each get a blob with a digit at its end.
  if (legs.toes == Toes::kHooves) return;
  for (float splay : {-1.0f, 0.0f, 1.0f}) {
    if (legs.toes == Toes::kNails) {
      const Vec3 direction = Heading(splay * 40 + 4, 0);
      digits.push_back({field.Exit(ball - kUp * size * 0.12f, direction), direction, size * 0.36f, foot});
      continue;
    }
    // The outer toes point 28 degrees outwards and 16 inwards, as the whole fan is turned out by
    // 6.
    const Vec3 direction = Heading(splay * 22 + 6, 0);
    const float radius = size * 0.52f;
    const Vec3 root(ball.x + splay * size * 0.55f, size * 0.5f, ball.z);
    const Vec3 end = Vec3(root.x, radius * 0.8f, root.z) + direction * (legs.foot * 0.45f + size * 0.35f);
    field.Add({root, end, radius * 1.1f, radius, rigid, rigid, size * 0.2f});
    digits.push_back({end + direction * radius, direction, radius * 0.55f, foot});
  }
}

void Anatomy::AddArm() {
  const Look::Arms& arms = look.arms;
  const BodyLine::Station chest = line.At(1.12f);
  const Vec3 shoulder =
      chest.centre + Vec3(chest.radius * look.torso.width * 0.98f, 0, 0) - chest.back * chest.radius * 0.3f;
  // The upper arm points mostly sideways and the forearm mostly forwards, which leaves the elbow
  // bent at rest.
  const Vec3 elbow = shoulder + Heading(74, -8) * arms.length * 0.52f;
  const Vec3 hand = elbow + Heading(28, 2) * arms.length * 0.48f;
  PlacePair(kLeftArm0, shoulder);
  PlacePair(kLeftArm1, elbow);
  PlacePair(kLeftHand, hand);
  const float radius = arms.radius;
  const Binding bent = Between(kRightArm0, kRightArm1), rigid = Binding::To(kRightHand);
  field.Add({shoulder, elbow, radius * 1.15f, radius, Binding::To(kRightArm0), bent, radius * 0.6f});
  field.Add({elbow, hand, radius, radius * 0.95f, bent, rigid, radius * 0.6f, Vec3(1), true});
  for (int finger = 0; finger < arms.fingers; ++finger) {
    // Runs from -1 to 1 across the fingers: three give -1, 0 and 1, and so yaws of -14, 20 and 54.
    // A single finger gets 0, with the divisor held at 1.
    const float splay = (finger - (arms.fingers - 1) / 2.0f) * 2 / std::max(arms.fingers - 1, 1);
    const Vec3 direction = Heading(20 + splay * (10 + 8 * arms.fingers), -22);
    const Vec3 end = hand + direction * radius * 1.15f;
    field.Add({hand, end, radius * 0.6f, radius * 0.5f, rigid, rigid, radius * 0.25f});
    digits.push_back({end + direction * radius * 0.5f, direction, radius * 0.26f, kRightHand});
  }
}

// Sets joints alone and adds no flesh: the middle joint lies a quarter of the arm's length out,
// the hand half of it.
void Anatomy::PlaceWing() {
  const BodyLine::Station chest = line.At(1.1f);
  const Vec3 shoulder = chest.centre + Vec3(chest.radius * look.torso.width * 0.7f, chest.radius * 0.25f, 0);
  PlacePair(kLeftArm0, shoulder);
  PlacePair(kLeftArm1, shoulder + Vec3(0.25f, 0, 0.03f) * look.arms.length);
  PlacePair(kLeftHand, shoulder + Vec3(0.5f, 0, 0.1f) * look.arms.length);
}

}  // namespace art

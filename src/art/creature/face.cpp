/*
 * Eases a face toward what its owner asks for and adds the clip's expression to it. After each
 * frame PassTime moves the blink, glance, gaze, smile and jaw on, and then WritePose reads the cue
 * bones' positions as plain numbers, adds the eased values and sets the face's bones. WritePose
 * changes none of the timers or eased values, so calling it again does not add up. Bones with an
 * empty handle are skipped.
 */
#include "art/creature/face.h"

#include "art/creature/body/eyes.h"
#include "platform/core.h"

namespace art {
namespace {

using namespace platform;

// Degrees.
constexpr float kWidestJaw = 31;
constexpr float kSleepingLids = -24;  // where the lids meet
constexpr float kLaughingLids = 24;
constexpr float kKindSlant = 7;  // the lids droop a little outward
constexpr Vec2 kFarthestGaze{24, 16};

constexpr float kBlinkSeconds = 0.2f;
constexpr float kQuietVoice = 0.012f, kLoudVoice = 0.25f;

// The share of the remaining way to go in `seconds`, when two thirds take `lag`.
float Approach(float seconds, float lag) { return 1 - std::exp(-seconds / lag); }

}  // namespace

void Face::OnCreate() {
  // Seeding by the object's id gives each creature its own rhythm of blinks.
  random_ = Random(object().Id());
  until_blink_ = random_.Range(1.0f, 4.0f);
}

void Face::OnAfterFrame() {
  PassTime(Time::Delta());
  WritePose();
}

void Face::PassTime(float seconds) {
  blink_age_ += seconds;
  if ((until_blink_ -= seconds) <= 0) {
    if (auto_blink) Blink();
    // Now and then a second blink follows after 0.35 s, by which time the first, 0.2 s long, is
    // over. The timer runs on even with auto_blink off.
    until_blink_ = random_.Chance(0.15f) ? 0.35f : random_.Range(2.0f, 5.0f);
  }
  if ((until_glance_ -= seconds) <= 0) {
    glance_ = random_.Chance(0.5f) ? Vec2(0) : random_.InsideCircle() * Vec2(10, 5);
    until_glance_ = random_.Range(0.7f, 2.5f);
  }
  gaze_ = Lerp(gaze_, GazeWanted(), Approach(seconds, 0.06f));
  smile_ = Lerp(smile_, smile, Approach(seconds, 0.15f));
  // Taking the loudness resets it, so one call of Speak lasts one frame. A loudness of 0.0715 is a
  // quarter of the way from quiet to loud; its root, 0.5, opens the mouth by 0.425.
  const float voice = std::sqrt(InverseLerp(kQuietVoice, kLoudVoice, std::exchange(loudness_, 0.0f)));
  const float wanted = std::max(mouth_open, voice * 0.85f);
  // The jaw opens faster than it shuts: in a sixtieth of a second it goes 43% of the way up, but
  // 26% of the way down.
  jaw_ = Lerp(jaw_, wanted, Approach(seconds, wanted > jaw_ ? 0.03f : 0.055f));
}

Vec2 Face::GazeWanted() const {
  if (!target_ || !bones_[kHead]) return glance_;
  // Dropping x from the left eye's offset measures from the middle of the face, so both eyes get
  // the same angles.
  const Vec3 way = bones_[kHead]->ToLocal(*target_) - rig_.RestOffset(kLeftEye) * Vec3(0, 1, 1);
  return Vec2(Degrees(std::atan2(way.x, way.z)), Degrees(std::atan2(way.y, glm::length(Flat(way))))) +
         glance_ * 0.15f;
}

void Face::WritePose() {
  const auto cue = [&](Bone bone) { return bones_[bone] ? bones_[bone]->LocalPosition() : Vec3(0); };
  const Vec3 mouth = cue(kMouthCue);
  const float open = Clamp01(mouth.x + jaw_), smiling = std::clamp(mouth.y + smile_, -1.0f, 1.0f);
  // A long jaw turns less, for the same gape.
  const float jaw_length = glm::distance(rig_.joints[kJaw], rig_.joints[kMouth]) / rig_.head_radius;
  // Up to a ratio of 1.4 the jaw turns the full 31 degrees; at 2.8 it turns about 22.
  Pose(kJaw, Vec3(0), Euler(open * kWidestJaw * std::min(std::sqrt(1.4f / jaw_length), 1.0f), 0, 0));

  const Vec2 gaze = glm::clamp(gaze_ + Vec2(cue(kGazeCue)), -kFarthestGaze, kFarthestGaze);
  for (int side : kSides) {
    const float lift = smiling * (smiling > 0 ? 0.14f : 0.5f);
    Pose(OnSide(kLeftCheek, side), Vec3(0.05f * side * smiling, lift - 0.12f * open, -0.04f * smiling),
         kNoRotation);
    PoseEye(side, cue(kEyesCue) + Vec3(0, 0, jaw_ * 0.5f), gaze, smiling);
  }
}

// `cue` is how far the eyes are closed, squinting and surprised.
void Face::PoseEye(int side, Vec3 cue, Vec2 gaze, float smiling) {
  Pose(OnSide(kLeftEye, side), Vec3(0), Euler(-gaze.y, gaze.x, 0));

  // The power brings the middle of the blink forward to about 0.08 s, and the factor with its cap
  // holds the eye shut for a moment. Past 0.2 s the age is clamped and the blink adds nothing.
  const float blink =
      std::min(std::sin(kPi * std::pow(Clamp01(blink_age_ / kBlinkSeconds), 0.75f)) * 1.15f, 1.0f);
  const float closed = Clamp01(std::max({cue.x, eyes_closed, blink})), squint = Clamp01(cue.y);
  const float brows = std::clamp(cue.z, -1.0f, 1.0f), cross = std::max(-brows, 0.0f),
              sad = std::max(-smiling, 0.0f);
  const float meeting = Lerp(kSleepingLids, kLaughingLids, SmoothStep(0, 0.6f, squint));
  const float open_lid = kOpenLid + brows * (brows > 0 ? 6 : 26) + std::min(gaze.y, 0.0f) * 0.6f - sad * 10;
  const float upper = Lerp(open_lid, meeting, std::max(closed, squint * squint));
  // The lower lid aims 2 degrees past the upper one, so they overlap when shut. Squaring makes it
  // lag in a blink: at half closed the upper lid has gone half its way, the lower a quarter.
  const float lower =
      Lerp(kOpenLowerLid + 13 * std::max(smiling, 0.0f), meeting + 2, std::max(closed * closed, squint));
  const float brow_slant = (24 * cross - 14 * sad) * side;
  // The slant fades out as the eye shuts, so that both lids meet along a level line.
  const float slant = (brow_slant - kKindSlant * side) * (1 - std::max(closed, squint));
  const Quat socket = Euler(0, rig_.eye_yaw * kLidYawShare * side, 0), out_of_socket = glm::inverse(socket);
  Pose(OnSide(kLeftLid, side), Vec3(0),
       socket * Euler(0, 0, slant) * Euler(kOpenLid - upper, 0, 0) * out_of_socket);
  Pose(OnSide(kLeftLowerLid, side), Vec3(0), socket * Euler(kOpenLowerLid - lower, 0, 0) * out_of_socket);
  Pose(OnSide(kLeftBrow, side), Vec3(0, 0.06f * brows, 0.075f * cross + 0.02f * sad),
       Euler(0, 0, brow_slant * 0.8f));
}

void Face::Pose(Bone bone, Vec3 shift_in_head_radii, Quat rotation) {
  if (!bones_[bone]) return;
  bones_[bone]->SetLocalPose(rig_.RestOffset(bone) + shift_in_head_radii * rig_.head_radius, rotation,
                             Vec3(1));
}

}  // namespace art

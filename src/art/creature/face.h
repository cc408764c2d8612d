#pragma once

#include <optional>

#include "art/creature/rig.h"
#include "platform/math/random.h"
#include "platform/scene/component.h"

namespace art {

// Brings a creature's face to life after each frame's animation. What is set here is added to whatever
// expression the playing clip has.
class Face : public platform::Component {
 public:
  using Bones = std::array<platform::Handle<platform::Object>, kBoneCount>;
  Face(const Rig& rig, const Bones& bones) : rig_(rig), bones_(bones) {}

  bool auto_blink = true;
  float eyes_closed = 0;  // 0 to 1; shows at once
  float smile = 0;        // -1 to 1; eased
  float mouth_open = 0;   // 0 to 1; eased

  // The eyes follow a point of the world, as far as they can turn.
  void LookAt(Vec3 point) { target_ = point; }
  // Back to looking ahead, with small glances.
  void LookAhead() { target_.reset(); }
  void Blink() { blink_age_ = 0; }

  // Moves the mouth to a voice: give it the loudness (root mean square, 0 to 1) each frame. The mouth closes
  // by itself when the calls stop.
  void Speak(float loudness) { loudness_ = loudness; }

  // Shows the present expression without waiting for a frame, for a portrait.
  void WritePose();

  void OnCreate() override;
  void OnAfterFrame() override;

 private:
  void PassTime(float seconds);
  Vec2 GazeWanted() const;
  void PoseEye(int side, Vec3 cue, Vec2 gaze, float smiling);
  void Pose(Bone bone, Vec3 shift_in_head_radii, Quat rotation);

  const Rig& rig_;
  Bones bones_;
  platform::Random random_;  // its own, so that blinking leaves the game's numbers alone
  std::optional<Vec3> target_;
  Vec2 gaze_{0};
  Vec2 glance_{0};
  float until_glance_ = 1;
  float until_blink_ = 0;
  float blink_age_ = 1;
  float loudness_ = 0;
  float jaw_ = 0;
  float smile_ = 0;
};

}  // namespace art

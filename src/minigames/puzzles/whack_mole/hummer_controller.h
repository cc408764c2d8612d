#pragma once

#include "minigames/common/timed_removal.h"
#include "minigames/puzzles/whack_mole/score_manager.h"
#include "platform/audio/clip.h"

namespace minigames::WhackMole {

// Shakes its camera up and down, once round in seven frames.
class CameraController : public platform::Component {
 public:
  void Shake() { Run(Swing()); }

 private:
  void OnStart() override { defaultPos = object().Position(); }
  platform::Routine Swing();

  platform::Vec3 defaultPos;
};

// Removes a hit's effect after a second.
struct ExplosionController : TimedRemoval {
  ExplosionController() : TimedRemoval(1) {}
};

// The hammer, beside a Speaker. It takes the taps in every state of the game.
class HummerController : public platform::Component {
 public:
  static constexpr int kPointsPerHit = 10;

  platform::Template particle;
  platform::Clip hitSE;
  platform::Handle<ScoreManager> scores;
  platform::Handle<CameraController> camera;

  // Once the hammer stands on the hole and the hit is counted.
  platform::Event<> struck;

 private:
  void OnFrame() override;
  platform::Routine Strike(platform::Vec3 mole);
};

}  // namespace minigames::WhackMole

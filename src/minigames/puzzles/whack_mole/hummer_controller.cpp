/*
 * Turns a press into a hit. A ray from the camera through the pointer looks for a mole, and the
 * mole itself decides whether it could be hit; a miss ends there. The blow and the camera's shake
 * are routines that go on over later frames, while score and coin are counted in the frame of the
 * press.
 */
#include "minigames/puzzles/whack_mole/hummer_controller.h"

#include "minigames/puzzles/whack_mole/mole_controller.h"
#include "platform/audio/speaker.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace minigames::WhackMole {

using namespace platform;

Routine CameraController::Swing() {
  constexpr float kReach = 0.4f;
  constexpr int kDegreesPerFrame = 60;
  // The offsets are 0, 0.35, 0.35, 0, -0.35, -0.35 and about 0 again, so the camera ends where it
  // rested.
  for (int angle = 0; angle <= 360; angle += kDegreesPerFrame) {
    object().SetPosition(defaultPos + kReach * std::sin(Radians(angle)) * kUp);
    co_await NextFrame();
  }
}

void HummerController::OnFrame() {
  constexpr float kLongestRay = 100;
  const Input& input = Service<Input>();
  if (!input.PointerPressed()) return;
  const std::optional<Hit> hit = Raycast(Camera::Main()->ScreenRay(input.PointerPosition()), kLongestRay);
  MoleController* mole = hit ? hit->HitObject().Get<MoleController>() : nullptr;
  // Hit() also sends the mole down, so a second press on it scores nothing until it is called up
  // again.
  if (!mole || !mole->Hit()) return;
  Run(Strike(mole->object().Position()));
  scores->score += kPointsPerHit;
  scores->coin.Add(1);
  struck.Raise();
}

Routine HummerController::Strike(Vec3 mole) {
  constexpr float kRestSeconds = 0.1f;
  constexpr int kRetreatFrames = 9;
  object().SetPosition(Flat(mole));
  Instantiate(particle, object().Position());
  camera->Shake();
  object().Get<Speaker>()->PlayOneShot(hitSE);
  co_await Seconds(kRestSeconds);
  for (int frame = 0; frame < kRetreatFrames; ++frame) {
    object().MoveLocally(kForward);
    co_await NextFrame();
  }
}

}  // namespace minigames::WhackMole

/*
 * Turns the stick and a dragging finger into motion of the camera and the body. Steer runs each
 * frame and turns first the body after the camera, then the camera itself; MoveFixedUpdate runs
 * each physics step and pushes the body along its own heading. Both read the stick through one
 * method that gives zero once the creature is dead, which stops turning and driving together.
 */
#include "world/species/stick_driver.h"

#include "platform/ui/pointer.h"
#include "world/player.h"
#include "world/walk_events.h"

namespace world {

using namespace platform;

namespace {

// For each pixel dragged.
constexpr float kDragDegrees = 0.3f;
// A drag of 100 pixels adds 30 to the horizontal axis and -0.2 to the vertical one.
constexpr float kDragRise = -0.002f;
// Times the player's MoveSpeed. Forward there are two paces; backward the push follows the stick.
constexpr float kBackDrive = 0.5f;
constexpr float kWalkDrive = 2;
constexpr float kRunDrive = 4;
constexpr float kRunningTilt = 0.5f;

// While one of these plays, the stick cannot push the body.
constexpr std::string_view kStillStates[] = {"ToSleep2", "ToSleep1", "Sleep", "ToIdle2A",
                                             "EatA",     "EatB",     "EatC"};

}  // namespace

StickDriver::StickDriver(Creature& creature, const Steering& steering)
    : creature_(creature),
      steering_(steering),
      CameraTrans(creature.manager->object()),
      freeLookCam(Find<FreeLookCamera>()) {
  if (!freeLookCam) LogError("{} finds no free-look camera to turn", creature.object().Name());
}

Vec2 StickDriver::Stick() const { return creature_.IsDead ? Vec2() : Service<Input>().Stick(); }

void StickDriver::Steer() {
  if (creature_.IsDead) {
    creature_.body->SetVelocity({});
  } else {
    Service<WalkEvents>().water_in_reach.Raise(creature_.IsOnWater || creature_.IsInWater);
  }
  const Vec2 stick = Stick();
  const bool tilted = stick != Vec2();
  if (tilted) TurnAfterCamera();

  const Vec2 dragged = drag_.Follow(Service<Input>().Touches(), IsPointerOverUi);
  if (!freeLookCam) return;
  freeLookCam->horizontal += tilted ? stick.x * steering_.stick_turn : dragged.x * kDragDegrees;
  freeLookCam->vertical += dragged.y * kDragRise;
}

void StickDriver::TurnAfterCamera() {
  if (!CameraTrans) return;
  Vec3 angles = ToEuler(creature_.object().Rotation());
  // The share of the gap closed grows with the frame time: a yaw_rate of 10 over 0.02 seconds
  // closes a fifth of it.
  angles.y = LerpAngle(angles.y, ToEuler(CameraTrans->Rotation()).y, steering_.yaw_rate * Time::Delta());
  creature_.object().SetRotation(Euler(angles));
}

void StickDriver::MoveFixedUpdate() {
  Body& body = *creature_.body;
  const float y = Stick().y;
  const bool still = std::ranges::any_of(kStillStates, [&](auto state) { return creature_.InState(state); });
  // Sideways motion stops at once, but the vertical speed is kept so that falling goes on.
  if (still || y == 0 || !Player::Instance) return body.SetVelocity(kUp * body.Velocity().y);

  const Vec3 forward = creature_.object().Forward();
  // A y of -0.6 gives -0.3, 0.4 gives 2, and 0.5 already gives 4.
  const float drive = y < 0 ? y * kBackDrive : y < kRunningTilt ? kWalkDrive : kRunDrive;
  body.AddForce((steering_.level_drive ? Flat(forward) : forward) * drive * Player::Instance->MoveSpeed);
}

}  // namespace world

/*
 * Builds the chain of a flying creature from the traits in which the members differ. Flyer joins
 * the rows for falling, walking, taking off, flying and resting, and their order decides which
 * acts while one state blends into another. Fly and Hover run in each step in which their row
 * holds: they set the roll and pitch that the bends read, and push the body. The rows keep copies
 * of the traits, since they outlive the reference.
 */
#include "world/species/chains/rows.h"
#include "world/species/species.h"

namespace world::chains {
namespace {

using namespace platform;

constexpr float kSteepestClimb = -0.75f;  // of "Pitch"
constexpr float kLeapLift = 50;
// The sink is divided by the speed, and would hurl a slow flyer down without this floor.
constexpr float kLeastSinkSpeed = 1;

void Fly(Species& s, const FlyerTraits& traits) {
  const float wish = s.anm->GetFloat(param::kPitch);
  s.roll = traits.bank * s.spineX;
  // At a wish of -1 it eases toward a climb of 67.5 degrees and not 90, while a dive may reach 90.
  // Only this angle is limited; the forces below take the whole wish.
  s.pitch = Lerp(s.pitch, 90 * std::clamp(wish, kSteepestClimb, 1.0f), s.ang_t);
  s.AddForce(s.RootRotation() * kForward * (traits.thrust + std::abs(traits.climb_thrust * wish)));
  s.AddForce(kUp * traits.flight_lift * -wish);
  const float speed = glm::length(s.body->Velocity());
  // With a sink of 64, a speed of 8 gives a push of 8 down, and one of 0.2 gives 64 rather than
  // 320. At rest there is none.
  if (speed > 0) s.AddForce(kUp * -traits.sink / std::max(speed, kLeastSinkSpeed));
}

// Along the body's axes.
Vec3 HoverPush(int move, const FlyerTraits& traits) {
  switch (move) {
    case gait::kWalk:
    case gait::kRun:
    case gait::kJump:
      return kForward * traits.hover_forward;
    case gait::kBack:
      return kForward * -traits.hover_aside;
    case gait::kRight:
      return kRight * traits.hover_aside;
    case gait::kLeft:
      return kRight * -traits.hover_aside;
    default:
      return {};
  }
}

void Hover(Species& s, const FlyerTraits& traits) {
  // Fly may have left it banked and pitched, so hovering eases it back to level.
  s.roll = Lerp(s.roll, 0, s.ang_t);
  s.pitch = Lerp(s.pitch, 0, s.ang_t);
  s.AddForce(kUp * traits.hover_lift * -s.anm->GetFloat(param::kPitch));
  s.AddForce(s.object().Rotation() * HoverPush(s.Gait(), traits));
}

auto Lift(float force) {
  return [force](Species& s) { s.AddForce(kUp * force); };
}

Row StoppedOrFalling(const FlyerTraits& traits) {
  Row crashed = Row(In("Die2")).Set(kReset).If(Row(Alive()).Play("Die", {0}));
  if (traits.stops_dead) crashed.Do([](Species& s) { s.body->SetVelocity({}); });
  // An action runs in every step in which its row holds, so Before keeps the cry to the start of
  // the fall.
  const Row falling =
      Row(In("Fall"))
          .Set(kLevitation | kReset)
          .Do([](Species& s) {
            if (s.IsInWater) s.anm->SetBool(param::kOnGround, true);
          })
          .If(Row(Before(0.1f)).Do([cry = traits.fall_cry](Species& s) { s.Play(kVoiceSource, cry); }));
  // For IdleA the row does nothing, but by holding it keeps the rows after it from pushing as soon
  // as the blend to IdleA begins.
  return Row(InOrNext("IdleA") | In("Die1 Die2 Fall"))
      .Cases({Row(In("Die1")).Set(kReset).If(Row(Alive()).Play("Growl", {1}).Play("Die", {11})), crashed,
              falling});
}

Row Flapping(When when) {
  return Row(std::move(when)).Set(kLevitation).Turn().Play("Step", {5, 6}).Play("Sniff", {7, 8});
}

Chain InTheAir(const FlyerTraits& traits) {
  return {
      Row(InOrNext("Flight FlightGrowl Glide GlideGrowl"))
          .Set(kLevitation)
          .Turn()
          .Do([traits](Species& s) { Fly(s, traits); })
          .Cases({Sounds("Flight", "Sniff", {5, 6}),
                  Sounds("FlightGrowl", "Atk", {traits.flight_growl_frame}).Play("Sniff", {5}),
                  Sounds("GlideGrowl", "Growl", {2})}),
      Row(In("Statio StatioGrowl IdleD FlyAtk"))
          .Set(kLevitation)
          .Turn()
          .Do([traits](Species& s) { Hover(s, traits); })
          .Cases({Sounds("StatioGrowl", "Atk", {traits.clatters ? 3 : 2}),
                  Sounds("IdleD", "Atk", {2}).Play("Step", {10}),
                  Sounds("FlyAtk", "Atk", {3})
                      .Play("Bite", {8})
                      .Set(kAttack)
                      .If(Row(Grounded()).Do(Lift(kLeapLift))),
                  Sounds("Statio", "Sniff", {5, 6})}),
      Sounds("Landing", "Step", {2, 3}).Set(kLevitation),
  };
}

}  // namespace

Chain Flyer(const FlyerTraits& traits) {
  const Forces& forces = traits.ground;
  // The run is scaled by the playback speed and the lift is not.
  const auto leave_ground = [run = traits.takeoff_run](Species& s) {
    s.AddForce(s.object().Forward() * run * s.anm->speed + kUp * kLeapLift);
  };
  Row chatter = Sounds("IdleB", "Atk", {2});
  if (traits.clatters) chatter.Play("Bite", {5, 8, 10});
  Chain leaving = {
      Sounds("Takeoff", "Sniff", {7, 8}).Set(kLevitation).If(Row(After(0.5f)).Do(Lift(traits.takeoff_lift))),
      Flapping(InOrNext("RunToFlight")).Do(leave_ground),
  };
  // With `runs_on_touchdown` the flight row goes on acting through the blend, until the Run row
  // takes FlightToRun as the current state. Without it this row takes over when the blend begins,
  // as it comes before InTheAir.
  if (!traits.runs_on_touchdown) leaving.push_back(Flapping(InOrNext("FlightToRun")).Forward(forces.run));

  return Joined({
      {
          StoppedOrFalling(traits),
          Row(InOrNext("Walk")).Turn().Forward(forces.walk).Play("Step", {5, 12}),
          Flapping(InOrNext("Run") | In(traits.runs_on_touchdown ? "FlightToRun" : "")).Forward(forces.run),
          Row(InOrNext("Walk-")).Turn().Forward(-forces.back).Play("Step", {5, 12}),
      },
      Strafing(InOrNext("Strafe+"), InOrNext("Strafe-"), forces.strafe, {5, 12}),
      leaving,
      InTheAir(traits),
      {
          chatter,
          Row(In("IdleC ToSleep")).Set(kAtRest),
          Sounds("EatA", "Food", {1}).Set(kAtRest),
          Sounds("EatB", traits.clatters ? "Step" : "Bite", {0}).Set(kAtRest),
          Row(In("EatC")).Set(kReset),
          Sounds("Sleep", "Repose", {1}).Set(kAtRest),
          Sounds("Die-", "Atk", {2}).Set(kConstrained | kRises),
      },
  });
}

}  // namespace world::chains

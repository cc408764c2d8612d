// Which pet performs what, and the sequences that stage it.
#include "scenes/outdoor/pet/repertoire.h"

#include "art/sound/sounds.h"
#include "companion/pet/sequences/camera_sequences.h"
#include "companion/pet/sequences/entry_sequences.h"
#include "companion/pet/sequences/moving_sequences.h"
#include "companion/pet/sequences/prop_sequences.h"
#include "scenes/outdoor/pet/shows/shows.h"
#include "scenes/outdoor/stage.h"

namespace scenes::outdoor {
namespace {

using namespace companion;
using namespace platform;
using Type = PlayerAniController::PlayerType;

// Adds the sequences of one big action, and gives its performance.
using Staging = Performance (*)(Production&, int code);

// Both bubble stagings lift the pet by this height, BubbleAdrift by way of a child of the stage
// and BubbleLift by way of a world position.
constexpr float kBubbleHeight = 0.6f;

Object& BedsideView() { return NewViewpoint({-0.7f, 1.6f, 5.4f}, {0.1f, 0.95f, 0}); }

void ShakeAtRoar(Production& p, int code) {
  auto& shake = p.Add<MoveCameraShake>(code);
  shake.CameraSet = p.camera_rig;
  // Starts one ShakeInterval ahead of the roar. The interval is read from the sequence itself, so
  // a change to its default moves the start along with it.
  shake.DelayTime = show::kRoarTime - shake.ShakeInterval;
  shake.radio = 0.45f;
}

Performance Ball(Production& p, int code) {
  Performance ball = show::Ball(p.actor);
  auto& sequence = p.AddWithProps<MoveItems2>(code, ball);
  GiveLines(sequence, ball);
  sequence.IsCameraMove = true;
  sequence.IsHideAfterMove = false;
  sequence.Movetarget = NewViewpoint({0, 1.8f, 7.1f}, {0, 1.2f, 0});
  sequence.DelayTime = 0.8f;
  sequence.DelayBackTime = 7.7f;
  return ball;
}

Performance Butterfly(Production& p, int code) {
  Performance butterfly = show::Butterfly();
  auto& sequence = p.AddWithProps<MoveItemsTween>(code, butterfly);
  GiveLines(sequence, butterfly);
  const Waypoints path = InWorld(show::ButterflyPath());
  // The first waypoint is where the butterfly starts, and only the rest goes into PathSet. The
  // path must not be empty, because front() and begin() + 1 would then be undefined.
  sequence.ChildItem->SetPosition(path.front());
  sequence.PathSet.assign(path.begin() + 1, path.end());
  sequence.DelayTweenTime = show::kButterflyTakesOff;
  sequence.DurationTime = show::kButterflyFlight;
  sequence.IsHideAfterEnd = true;
  return butterfly;
}

// Three sequences answer the same code: one for the props, one for the shake, and the camera
// flight, which also carries the lines.
Performance RoarCloseUp(Production& p, int code) {
  Performance roar = show::Roar(p.actor);
  p.AddWithProps<MoveItems>(code, roar);
  ShakeAtRoar(p, code);
  auto& flight = p.Add<MoveItemMengTwo>(code);
  GiveLines(flight, roar);
  flight.MoveTarget = NewViewpoint({0, 1.3f, 5.3f}, {0, 1.02f, 0});
  flight.DelayMoveCamera = 3.3f;
  flight.BackDelayTime = 6.3f;
  flight.BackCameraTime = 0.5f;
  return roar;
}

Performance RoarPushIn(Production& p, int code) {
  Performance roar = show::Roar(p.actor);
  p.AddWithProps<MoveItemsTree>(code, roar);
  ShakeAtRoar(p, code);
  return roar;
}

Performance Sneeze(Production& p, int code) {
  Performance sneeze = show::Sneeze();
  auto& topple = p.Add<MoveItemSmiTwo>(code);
  topple.MoveTarget = NewViewpoint({0, 0, 5.6f}, {});
  // Derived from the length of the show, so a longer sneeze stretches the move with it.
  topple.MoveTime = sneeze.seconds - 0.3f;
  return sneeze;
}

Performance Egg(Production& p, int code) {
  Performance egg = show::Egg(p.actor);
  auto& hatch = p.Add<MoveitemWooFive>(code);
  // The first prop is switched off here and handed over as HideApple, to appear at kHatchTime, the
  // moment at which the egg in the show vanishes. GiveProps must return at least one prop, since
  // front() is called unchecked.
  hatch.HideApple = p.GiveProps(hatch, egg).front()->SetActive(false);
  hatch.ShowAppleTime = show::kHatchTime;
  GiveLines(hatch, egg);
  auto& flight = p.Add<MoveItemsThree>(code);
  flight.render = flight.EyeSet = p.life;
  return egg;
}

Performance Dance(Production& p, int code) {
  Performance dance = show::Dance(p.actor);
  GiveLines(p.AddWithProps<MoveItemSoundsItem>(code, dance), dance);
  return dance;
}

Performance DanceOnCamera(Production& p, int code) {
  Performance dance = show::Dance(p.actor);
  auto& flight = p.AddWithProps<MoveItemWooThree>(code, dance);
  GiveLines(flight, dance);
  flight.MoveTarget = NewViewpoint({-1.3f, 1.6f, 6.7f}, {0, 1.1f, 0});
  flight.MoveCameraTime = 3;
  flight.BackDelayTime = 11.8f;
  return dance;
}

Performance BubbleAdrift(Production& p, int code) {
  Performance bubble = show::Bubble();
  auto& ride = p.AddWithProps<MovePlayer>(code, bubble);
  GiveLines(ride, bubble);
  ride.PlayerParent = p.home;
  ride.Movetarget = p.stage.AddChild("Aloft").SetLocalPosition({0, kBubbleHeight, -0.6f});
  ride.DelayTime = 0.3f;
  ride.MoveCameraTime = 2;
  // With the subtraction the two delays add up to kBubbleDescent, so the way back stays in step
  // with the show even if DelayTime changes.
  ride.DelayBackTime = show::kBubbleDescent - ride.DelayTime;
  return bubble;
}

// Only as big action 3.
Performance BubbleLift(Production& p, int code) {
  Performance bubble = show::Bubble();
  GiveLines(p.AddWithProps<MoveItemSoundsItem>(code, bubble), bubble);
  auto& lift = p.Add<MoveItemPte>(code);
  lift.PlayerTrans = p.home;
  // The position and the time both belong to the third slot, index 2 counting from zero, which
  // ties this staging to third place in a repertoire.
  lift.ActionPos_3 = InWorld(kUp * kBubbleHeight);
  lift.ActionTime[2] = show::kBubbleDescent;
  return bubble;
}

Performance ApplesAside(Production& p, int code) {
  Performance apples = show::Apples(p.actor, 0.85f);
  GiveLines(p.AddWithProps<MoveItemsAppleTree>(code, apples), apples);
  return apples;
}

Performance ApplesRipening(Production& p, int code) {
  // With no step aside the pet hops on the spot and the tree stands at x = 0.6. ApplesAside, with
  // 0.85, moves the tree to 1.45.
  Performance apples = show::Apples(p.actor, 0);
  auto& tree = p.Add<MoveItemArchThree>(code);
  tree.Apples = p.GiveProps(tree, apples);
  for (Object* apple : tree.Apples) {
    apple->SetActive(false);
    // The size is read before the push, so the apples appear one after another: 0.5, 0.68, 0.86
    // seconds and so on. This also keeps one time for each apple, in the same order.
    tree.ShowAppleTimes.push_back(0.5f + 0.18f * tree.ShowAppleTimes.size());
  }
  GiveLines(tree, apples);
  return apples;
}

Performance Nap(Production& p, int code) {
  Performance nap = show::Nap(p.actor);
  p.AddWithProps<MoveItems>(code, nap);
  p.Add<MoveItemsSpi>(code).TargetPoint = BedsideView();
  return nap;
}

Performance NapOnCamera(Production& p, int code) {
  Performance nap = show::Nap(p.actor);
  auto& flight = p.AddWithProps<MoveItemArchOne>(code, nap);
  GiveLines(flight, nap);
  flight.MoveTarget = BedsideView();
  // This and BackDelayTime add up to 8.5 s, which is when the nap's script wakes the pet.
  flight.MoveCameraTime = 4;
  flight.BackDelayTime = 4.5f;
  flight.BackCameraTime = 1.7f;
  return nap;
}

Performance NapWithLullaby(Production& p, int code) {
  // Builds on the plain nap and its sequences, then adds the sounds: the nap's own opening sound
  // first, and the lullaby twice after it.
  Performance nap = Nap(p, code);
  p.Add<MoveItemsSounds>(code).Clips = {art::Sound(nap.opening.sound), art::Sound("lullaby"),
                                        art::Sound("lullaby")};
  return nap;
}

// In the order of the buttons.
std::array<Staging, kBigActionCount> RepertoireOf(Type type) {
  // The place in a row is the action's number less one. A type without a case of its own gets the
  // default row.
  switch (type) {
    case Type::Spinosaurus:
      return {Butterfly, RoarPushIn, BubbleAdrift, ApplesRipening, NapOnCamera};
    case Type::Triceratops:
      return {Ball, Egg, DanceOnCamera, ApplesRipening, Nap};
    case Type::Diplodocus:
      return {Butterfly, Egg, BubbleLift, ApplesAside, NapWithLullaby};
    case Type::Brannic:
      return {Ball, Sneeze, Dance, ApplesAside, Nap};
    default:
      return {Ball, RoarCloseUp, Dance, ApplesAside, NapWithLullaby};
  }
}

// These set the camera off the moment they hear their code. They must hear it last, or the sequence that they
// interrupt would reset the camera and so cancel their flight; for the same reason a pet has at most one.
bool FliesAtOnce(Staging staging) {
  // Stagings are told apart by function address, so a new one whose camera leaves at once has to
  // be added to this list as well.
  return staging == RoarCloseUp || staging == Sneeze || staging == DanceOnCamera || staging == NapOnCamera;
}

// Some sequences leave the camera where it is when they are interrupted, and some start without resetting it.
void ResetCameraBetweenActions(PlayerAniController& pet, Object& camera) {
  // The pose is copied now, while the camera is still at rest, and each later reset returns to it.
  // Only the camera's local pose is restored; the shakes are given the rig above it.
  pet.MoveComplete.Subscribe(camera,
                             [&camera, position = camera.LocalPosition(), rotation = camera.LocalRotation(),
                              last = kEntryCode](PlayerAniController&, int code) mutable {
                               // The code is remembered even when the handler returns early.
                               // Action 2 twice running does not reset the camera, but 2, a touch
                               // and 2 again does, because the touch has become the last code.
                               if (std::exchange(last, code) == code || IsTouchCode(code)) return;
                               // Running tweens go first, or they would pull the camera off the
                               // restored pose.
                               KillTweens(camera);
                               camera.SetLocalPosition(position).SetLocalRotation(rotation);
                             });
}

void AddEntry(Production& p) {
  Performance run = EntryRun(p.actor, Ease::kLinear);
  // The entry's sound takes the last place in TouchActions, which must therefore not be empty.
  p.pet.TouchActions.back() = art::Sound(run.opening.sound);
  auto& walk = p.Add<MoveItemsPrologue>(kPrologueCode);
  GiveLines(walk, run);
  walk.IsTweenMove = true;
  walk.StartPos = p.stage.AddChild("EntryStart").SetLocalPosition(kEntryStart);
  walk.PathSet = InWorld(EntryPath());
  walk.DurationTime = kEntrySeconds;
  auto& tremor = p.Add<MoveItemsCamera>(kPrologueCode);
  tremor.CameraSet = p.camera_rig;
  tremor.radio = 0.1f;
  // The run is moved from here, so its sound and lines have to be taken before this line.
  p.AddState("Enter", std::move(run)).Tag("EnterGame");
  p.graph.From("Enter").To("Greet").On("ExitPrologue");
}

}  // namespace

// The order matters: the entry comes first because its state must open the graph, and the camera
// reset is subscribed before the actions so that it does not undo a flight that has just begun.
void AddRepertoire(Production& production) {
  AddEntry(production);
  ResetCameraBetweenActions(production.pet, *production.camera_rig.Child("Camera"));
  const auto repertoire = RepertoireOf(production.pet.CurrentPlayerType);
  // Two rounds over the same numbers, with the stagings that fly at once in the second. For a
  // Triceratops the order is 1, 2, 4, 5 and then 3; the numbers themselves stay as the buttons
  // have them.
  for (const bool last : {false, true}) {
    for (int number = 1; number <= kBigActionCount; ++number) {
      const Staging stage = repertoire[number - 1];
      if (FliesAtOnce(stage) == last) production.AddAction(number, stage(production, number));
    }
  }
  // Links each action to the four others, so that a new choice can cut in on a running one. No
  // action leads to itself, and each also gets its way back to idle.
  for (int from = 1; from <= kBigActionCount; ++from) {
    for (int to = 1; to <= kBigActionCount; ++to) {
      if (to != from)
        production.graph.From(ActionState(from)).To(ActionState(to)).When(Equals("ActionType", to));
    }
    production.EndInIdle(ActionState(from));
  }
}

}  // namespace scenes::outdoor

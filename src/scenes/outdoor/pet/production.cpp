/*
 * Turns performances into what a pet's big actions run on: timed props, action states, sounds,
 * icons and routes in world space. Props are built under `home` and handed to a sequence switched
 * off, while states go into the production's one graph. A performance is moved into its state
 * last, so its sound, icon, props and lines have to be taken from it before that.
 */
#include "scenes/outdoor/pet/production.h"

#include "art/sound/sounds.h"
#include "platform/animation/path.h"
#include "scenes/outdoor/pet/bursts.h"
#include "scenes/outdoor/pet/gestures.h"
#include "scenes/outdoor/pet/prop_show.h"
#include "scenes/outdoor/stage.h"

namespace scenes::outdoor {

using namespace platform;
using companion::ActionSequence;

std::vector<Handle<Object>> Production::GiveProps(ActionSequence& sequence, const Performance& performance) {
  // A sequence that outlived its performance would ignore the next press of the button.
  constexpr float kHeadStart = 0.15f;
  // For a performance of 3 s the sequence ends at 2.85 s.
  sequence.MoveTime = performance.seconds - kHeadStart;
  PropShow props(home, performance.seconds);
  if (performance.props) performance.props(props);
  // Finish moves the clip out of `props`, so the parts have to be in it by now.
  sequence.ChildAni = props.Finish();
  sequence.ChildItem = props.Root().SetActive(false);
  return props.extras;
}

void Production::AddAction(int number, Performance performance) {
  // Actions count from 1 and slots from 0: action 3 fills slot 2.
  pet.BigActions[number - 1] = art::Sound(performance.opening.sound);
  icons[number - 1] = performance.icon;
  AddState(ActionState(number), std::move(performance)).Tag("BigAction");
}

// Without a blend: during one the pet would still count as performing, and send no trigger for a new request.
void Production::EndInIdle(const std::string& state) { graph.From(state).To("Idle").AtEnd().Blend(0); }

void GiveLines(ActionSequence& sequence, Performance& performance) {
  // The exchange empties the performance's lines, so its state no longer carries them and a second
  // call adds nothing.
  for (const Line& line : std::exchange(performance.lines, {})) {
    sequence.Clips.push_back(art::Sound(line.sound));
    sequence.ClipTime.push_back(line.time);
  }
}

std::string ActionState(int number) { return "action" + std::to_string(number); }

companion::Waypoints InWorld(std::vector<Vec3> on_stage) {
  for (Vec3& point : on_stage) point = InWorld(point);
  return on_stage;
}

float LengthOf(Vec3 start, std::vector<Vec3> path) {
  constexpr int kSteps = 40;
  path.insert(path.begin(), start);
  const Path curve(path, 8);
  float length = 0;
  // Forty chords cut the bends a little, so the sum falls slightly short of a curved path's true
  // length.
  for (int i = 0; i < kSteps; ++i)
    length += glm::distance(curve.At(float(i) / kSteps), curve.At(float(i + 1) / kSteps));
  return length;
}

std::vector<Vec3> EntryPath() {
  return {{-0.2f, 0, -6.4f}, {0.7f, 0, -4}, {0.1f, 0, -1.8f}, {0, 0, -0.7f}, {0, 0, 0}};
}

Performance EntryRun(const Actor& actor, Ease ease) {
  const art::Script run = actor.Running(LengthOf(kEntryStart, EntryPath()), kEntrySeconds, ease);
  Performance entry{.seconds = kEntrySeconds + 0.5f,
                    .script = [run](float t) { return run(t) + kJoy * 0.7f; },
                    .travels = true,
                    .opening = {0, "start"},
                    .lines = {{1.1f, "whee"}}};
  // Dust at 0.2, 0.5, 0.8 s and so on, ending about 0.3 s before the arrival.
  for (float step = 0.2f; step < kEntrySeconds - 0.3f; step += 0.3f) {
    entry.cues.push_back({step, "Medstep", burst::Dust(), Spot::kGround, 0.35f});
  }
  return entry;
}

}  // namespace scenes::outdoor

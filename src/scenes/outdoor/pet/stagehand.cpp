/*
 * Bakes performances into the clips of animator states and sets off their sounds and effects at
 * the right moments. AddState files each cue in cues_ under a generated event name and puts an
 * event of that name in the clip. When the animator reports the event, the subscription from
 * OnCreate looks the cue up and passes it to SetOff. The object needs its Animator before OnCreate
 * runs.
 */
#include "scenes/outdoor/pet/stagehand.h"

#include "art/sound/sounds.h"
#include "platform/animation/animator.h"
#include "scenes/outdoor/stage.h"

namespace scenes::outdoor {

using namespace platform;

namespace {

// Leaves room for the voice, and for several cues at once.
constexpr float kCueVolume = 0.75f;

AnimationRef Bake(const Actor& actor, art::Act act, const Performance& performance) {
  const AnimationRef clip = art::ScriptedClip(actor.GetLook(), std::move(act), performance.seconds,
                                              actor.Fitted(performance.script, performance.travels));
  if (performance.root_travel.Empty()) return clip;
  std::vector<Vec3> travel;
  const int steps = RoundToInt(performance.seconds * kFramesPerSecond);
  // Both ends are sampled, so there is one more sample than steps. The figure is drawn at the
  // actor's scale, so at scale 2 a travel of 3 is stored as 1.5.
  for (int step = 0; step <= steps; ++step) {
    travel.push_back(performance.root_travel.At(performance.seconds * step / steps) / actor.Scale());
  }
  AnimationClip carried = *clip;
  carried.root_travel = Track<Vec3>::Baked(std::move(travel), performance.seconds);
  return Share(std::move(carried));
}

}  // namespace

StateGraph::Node& Stagehand::AddState(StateGraph& graph, const std::string& name, Performance performance) {
  art::Act act{.name = name, .loops = performance.loops};
  for (const Line& line : performance.lines) performance.cues.push_back({line.time, line.sound});
  // The cues move to cues_, and the exchange leaves the list empty for the copy that the lambda
  // below keeps.
  for (Cue& cue : std::exchange(performance.cues, {})) {
    // The number counts on across states, so names stay unique: after a state with three cues, the
    // next begins at "Cue3".
    act.events.push_back({cue.time, "Cue" + std::to_string(cues_.size())});
    cues_[act.events.back().name] = std::move(cue);
  }
  if (performance.asleep) {
    act.events.push_back({performance.asleep->first, "EnterSleep"});
    act.events.push_back({performance.asleep->second, "ExitSleep"});
  }
  return graph.State(name, [actor = actor_, act, performance] { return Bake(actor, act, performance); });
}

void Stagehand::OnCreate() {
  speaker_ = object().AddChild("Cues").Add<Speaker>();
  speaker_->volume = kCueVolume;
  object().Get<Animator>()->event_passed.Subscribe(*this, [this](std::string_view name) {
    if (const auto found = cues_.find(name); found != cues_.end()) SetOff(found->second);
  });
}

void Stagehand::SetOff(const Cue& cue) {
  if (!cue.sound.empty()) speaker_->PlayOneShot(art::Sound(cue.sound));
  if (cue.effect) PlayEffect(*cue.effect, PlaceOf(cue), cue.size * kUnitsPerMetre);
}

Vec3 Stagehand::PlaceOf(const Cue& cue) const {
  if (const Vec3* on_stage = std::get_if<Vec3>(&cue.at)) return InWorld(*on_stage);
  const Actor::Anchor anchor = actor_.AnchorOf(std::get<Spot>(cue.at));
  return figure_->BoneObject(anchor.bone).ToWorld(anchor.offset);
}

art::Figure& AddActor(Object& body, const Actor& actor, art::FigureOptions options) {
  // The shadow added below takes the place of the figure's own.
  options.blob_shadow = false;
  art::Figure& figure = art::AddFigure(body.SetLocalScale(actor.Scale()), actor.GetLook(), options);
  const float girth = actor.GetRig().body_radius;
  AddGroundShadow(figure.BoneObject(art::kRoot), Vec2(1.9f, actor.HasFourLegs() ? 2.4f : 1.7f) * girth);
  return figure;
}

}  // namespace scenes::outdoor

/*
 * Brings a creature to life as a companion that idles, acts out short reactions and follows the
 * player's finger with its eyes. AddBuddy equips an object with a figure, an animator and a
 * speaker, and the Buddy component looks these up on its own object whenever it needs them. The
 * acts are states of one graph, and each falls back to idling when it ends.
 */
#include "scenes/games/buddy.h"

#include "art/creature/motion.h"
#include "art/sound/sounds.h"
#include "platform/audio/speaker.h"
#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace scenes::games {

using namespace art;
using namespace platform;

namespace {

// The camera is above it, so it holds its face up.
constexpr Posture kAttentive{.head_pitch = 12, .jaw = 0.32f, .smile = 0.6f, .brows = 0.25f};
constexpr Posture kGlad{.head_pitch = 18, .jaw = 0.65f, .smile = 1, .tail_yaw = 50};
constexpr Posture kCrouched{.squash = 0.14f, .crouch = 0.8f, .head_pitch = 8, .smile = 1};
constexpr Posture kArmsUp{.left_arm = {75, 30}, .right_arm = {75, 30}};
constexpr Posture kSorry{.crouch = 0.25f, .head_pitch = 2, .smile = -0.7f, .brows = 0.8f, .tail_lift = -20};

// The poses are built up by adding partial postures, so a shared mood such as kGlad is changed in
// one place.
Posture Aloft(float height, float spin = 0) {
  return kGlad + kArmsUp + Posture{.travel = {0, height, 0}, .spin = spin, .squash = -0.08f, .airborne = 1};
}

// The head tilts a quarter as far as it turns: a yaw of 22 gives a roll of 5.5.
Posture Shaking(float yaw) { return kSorry + Posture{.head_yaw = yaw, .head_roll = yaw / 4}; }

AnimationRef IdleClip(const Look& look) {
  constexpr float kSeconds = 4;
  return ScriptedClip(look, {.name = "Idle", .loops = true}, kSeconds, [](float seconds) {
    const float phase = 2 * kPi * seconds / kSeconds;
    // The waves run one, two or four whole cycles in the 4 seconds, so the loop closes without a
    // jump. The added crouch swings between 0 and 0.2.
    return kAttentive + Posture{.crouch = 0.1f + 0.1f * std::sin(4 * phase),
                                .sway = 3 * std::sin(2 * phase),
                                .breath = std::sin(2 * phase),
                                .head_yaw = 7 * std::sin(phase),
                                .head_roll = -5 * std::sin(2 * phase),
                                .tail_yaw = 45 * std::sin(2 * phase)};
  });
}

StateGraphRef BuddyGraph(const Look& look) {
  // Cheer ends on a full turn and not on 0, as going back to 0 would unwind the spin. At 360 the
  // creature faces as it did at the start, so idling can take over.
  const Posture turned{.spin = 360};
  const std::pair<const char*, std::vector<KeyPose>> acts[] = {
      {"Nod", {{0, kAttentive}, {0.12f, kCrouched * 0.6f}, {0.3f, kGlad}, {0.55f, kAttentive}}},
      {"Hop",
       {{0, kAttentive},
        {0.1f, kCrouched},
        {0.3f, Aloft(0.5f), Ease::kOutQuad},
        {0.5f, kCrouched + kArmsUp, Ease::kInQuad},
        {0.7f, kGlad},
        {0.95f, kAttentive}}},
      {"Cheer",
       {{0, kAttentive},
        {0.12f, kCrouched},
        {0.4f, Aloft(0.9f, 180), Ease::kOutQuad},
        {0.68f, kCrouched + turned, Ease::kInQuad},
        {0.9f, Aloft(0.4f, 360), Ease::kOutQuad},
        {1.1f, kCrouched + kArmsUp + turned, Ease::kInQuad},
        {1.4f, kGlad + kArmsUp + turned + Posture{.squint = 1}},
        {1.8f, kAttentive + turned}}},
      {"Oops",
       {{0, kAttentive},
        {0.18f, Shaking(22)},
        {0.4f, Shaking(-22)},
        {0.62f, Shaking(14)},
        {1.1f, kAttentive}}}};
  StateGraph graph;
  graph.State("Idle", [&look] { return IdleClip(look); });
  for (const auto& act : acts) {
    // The act is copied because the table is gone once this function returns, while the look is
    // held by reference and must outlive the graph.
    graph.State(act.first, [&look, act] { return KeyPoseClip(look, {.name = act.first}, act.second); });
    graph.From(act.first).To("Idle").AtEnd();
  }
  return Share(std::move(graph));
}

}  // namespace

void Buddy::Cheer() {
  Act("Cheer");
  object().Get<Speaker>()->Play(Sound("cheer"));
}

Vec3 Buddy::Head() const { return object().Get<Figure>()->BoneObject(kHead).Position(); }

void Buddy::Act(std::string_view state) {
  Animator& animator = *object().Get<Animator>();
  // A cheer, whether playing or being blended in, is not interrupted. Other acts give way to a new
  // one at once.
  if (animator.Current().name != "Cheer" && animator.Next().name != "Cheer") animator.CrossFade(state, 0.06f);
}

void Buddy::OnFrame() {
  constexpr float kWatchSeconds = 1.2f;
  constexpr float kFingerNearness = 0.6f;  // of the way from the camera to the head
  const Input& input = Service<Input>();
  const Camera* camera = Camera::Main();
  if (!camera) return;
  // Holding the pointer refills the timer, so the gaze stays on the spot for 1.2 seconds after
  // release and then returns to the camera.
  watching_ = input.PointerHeld() ? kWatchSeconds : watching_ - Time::Delta();
  // The target lies between the camera and the head: with the head 10 deep, it is 6 deep. The
  // creature thus looks out towards the finger and not sideways along its own depth.
  const float depth = kFingerNearness * camera->WorldToScreen(Head()).z;
  object().Get<Figure>()->GetFace().LookAt(
      watching_ > 0 ? camera->ScreenToWorld(input.PointerPosition(), depth) : camera->object().Position());
}

Buddy& AddBuddy(Object& object, const Look& look, float height, int skin) {
  AddFigure(object.SetLocalScale(height / RigOf(look).height), look, {.skin = skin});
  object.Add<Animator>(BuddyGraph(look));
  object.Add<Speaker>().volume = 0.7f;
  return object.Add<Buddy>();
}

}  // namespace scenes::games

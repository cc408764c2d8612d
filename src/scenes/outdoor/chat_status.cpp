/*
 * Builds what is shown over the pet while the chat runs: signs for listening, thinking and
 * speaking, a bubble with a suggested prompt, and a notice that offers to go on after an ad.
 * Nearly all of it starts inactive, and handles to the panels go to the brain, its prompts and the
 * control, which can then show them. Taps go back the same way, to the brain or the control. The
 * listening sign differs: it stays active and fades itself.
 */
#include "scenes/outdoor/chat_status.h"

#include "app/services/layout/ui_position.h"
#include "companion/chat/ai_manager.h"
#include "companion/chat/idle_prompts.h"
#include "companion/voice/audio_visualizer.h"
#include "companion/voice/record_state_machine.h"
#include "companion/voice/silero_control.h"
#include "platform/audio/microphone.h"
#include "platform/core.h"
#include "platform/ui/theme.h"
#include "scenes/outdoor/landscape_form.h"

namespace scenes {
namespace {

using namespace companion;
using namespace platform;

const Place kSign = Place::At(anchor::kTop, {0, -50}, {340, 120});
const Place kSignIcon = Place::At(anchor::kLeft, {18, 0}, {88, 88});
// The signs end 170 below the top, at 50 plus 120, so a notice at 200 leaves a gap of 30.
const Place kNotice = Place::At(anchor::kTop, {0, -200}, {660, 190});
constexpr int kLevelBars = 6;

// Keeps the listening sign from promising what the app cannot do.
class ShownWhileAbleToHear : public Component {
 public:
  // Must be set, and have its Vad, before the first frame, as OnFrame uses both unchecked.
  Handle<AIManager> brain;

  void OnFrame() override {
    // Asked anew on each frame, so the sign also goes when the last microphone is unplugged.
    const bool hears = brain->Vad->IsRecording() && !Service<Microphone>().Devices().empty();
    Group& group = object().GetOrAdd<Group>();
    // At 6 per second a full fade takes a sixth of a second. Real time keeps it going while the
    // game is paused.
    group.alpha = MoveTowards(group.alpha, hears ? 1 : 0, Time::RealDelta() * 6);
  }
};

Object& AddSign(Object& parent, std::string name, Sprite icon, Color color) {
  Object& sign = AddWidget(parent, std::move(name), kSign).object();
  sign.Add<Plate>(color,
                  Plate::Style{.radius = Plate::kRound, .outline = 7, .outline_color = kWhite, .shadow = 14});
  theme::Illustration(sign, "Icon", kSignIcon, std::move(icon));
  // Signs start hidden; whoever holds the handle switches them on.
  return sign.SetActive(false);
}

Widget& AddDot(Object& parent, int index, Vec2 position, Vec2 size) {
  // The pulse animation finds its dots by these names, so an index must not occur twice under one
  // parent.
  Widget& dot = AddWidget(parent, fmt::format("Dot{}", index), Place::Sized(size.x, size.y, position));
  dot.object().Add<Plate>(kWhite, Plate::Style{.radius = Plate::kRound});
  return dot;
}

// Dots that swell one after the other, for ever.
void AddPulsingDots(Object& sign, int count, Vec2 size, Vec3 swollen, float seconds) {
  constexpr int kSamples = 24;
  constexpr float kRoom = 180;
  AnimationClip pulse{.name = "Pulse", .length = seconds, .loops = true};
  for (int i = 0; i < count; ++i) {
    // Spreads the dots evenly over 180, centred on 48 to clear the icon at the left. Three dots
    // land at -12, 48 and 108.
    const Widget& dot = AddDot(sign, i, {48 + kRoom * ((i + 0.5f) / count - 0.5f), 0}, size);
    std::vector<Vec3> scales;
    // Takes 25 samples for 24 steps. The last repeats the first, so the loop closes without a
    // jump.
    for (int sample = 0; sample <= kSamples; ++sample) {
      // Each dot runs 1.3 radians behind the one before it, which makes the swelling travel along
      // the row.
      scales.push_back(Lerp(Vec3(1), swollen, std::sin(2 * kPi * sample / kSamples - 1.3f * i)));
    }
    pulse.bones.push_back({.object = dot.object().Name(), .scale = Track<Vec3>::Baked(scales, seconds)});
  }
  sign.Add<Animator>(Share(std::move(pulse)));
}

void AddListeningSign(Object& parent, AIManager& brain) {
  Object& sign = AddSign(parent, "Info_Listening", Icon("microphone"), palette::kGreen);
  // Invisible from the start, so the sign does not flash up before the first check for a
  // microphone.
  sign.Add<Group>().alpha = 0;
  sign.Add<ShownWhileAbleToHear>().brain = brain;
  Object& bars = AddWidget(sign, "Bars", Place::Sized(0, 0, {48, 0})).object().SetLocalScale(0.56f);
  AudioVisualizer& visualizer = bars.Add<AudioVisualizer>();
  for (int i = 0; i < kLevelBars; ++i) {
    // The six bars stand 54 apart around the middle, from -135 to 135, before the scale of 0.56
    // shrinks the whole row.
    visualizer.dots.push_back(AddDot(bars, i, {54 * (i - (kLevelBars - 1) / 2.0f), 0}, {34, 50}));
  }
  // The ears and their recorder drive the same bars. Both must exist by now, so the voice has to
  // be built before the signs.
  brain.Vad->Visualizer = brain.Vad->RecordControl->Visualizer = visualizer;
  // AddSign returns it inactive. This one is switched on at once, because its opacity decides
  // whether it is seen.
  brain.Info_Listening = sign.SetActive(true);
}

void AddSigns(Object& parent, AIManager& brain) {
  AddListeningSign(parent, brain);
  brain.Info_Thinking = AddSign(parent, "Info_Thinking", Icon("idea"), palette::kPurple);
  AddPulsingDots(*brain.Info_Thinking, 3, {30, 30}, {1.6f, 1.6f, 1}, 1);

  // A tap on this one cuts the pet short.
  Object& speaking = AddSign(parent, "Info_Speaking", Icon("sound_on"), palette::kOrange);
  AddPulsingDots(speaking, 5, {20, 30}, {1, 2.4f, 1}, 0.6f);
  // Stops the voice through the ears, which share the brain's audio.
  speaking.Add<Button>().clicked.Subscribe(brain, [&brain] { brain.Vad->StopSpeaking(); });
  brain.Info_Speaking = speaking;
}

// Three ways for the bubble to arrive: it pops, swings or drops in.
StateGraphRef PromptEntrances() {
  const Track<Vec3> pop = {{0, Vec3(0)}, {0.45f, Vec3(1), Ease::kOutBack}};
  const Track<Quat> swing = {{0, Euler(0, 0, 25)}, {1, kNoRotation, Ease::kOutElastic}};
  const Track<Vec3> drop = {{0, {0, 500, 0}}, {0.7f, Vec3(0), Ease::kOutBounce}};
  const BoneTrack entrances[] = {{.object = "Bubble", .scale = pop},
                                 {.object = "Bubble", .rotation = swing, .scale = pop},
                                 {.object = "Bubble", .position = drop}};
  StateGraph graph;
  graph.State("Rest");
  int number = 0;
  for (const BoneTrack& entrance : entrances) {
    // Gives Show_1 to Show_3 in the order of the list. State, clip and trigger share the name, so
    // reordering the entrances changes what each trigger plays.
    const std::string name = fmt::format("Show_{}", ++number);
    graph.State(name, Share(AnimationClip{.name = name, .bones = {entrance}}));
    // Without a blend, and with restarts allowed, a new prompt always makes a full entrance, even
    // during the last one.
    graph.FromAny().To(name).On(name).Blend(0).MayRestart();
  }
  return Share(std::move(graph));
}

// A speech bubble with a text, and room for a button at its right.
Label& AddNotice(Object& panel, Wording text) {
  // A wide screen has no room between the sign and the pet's face, so there it lies over the sign.
  panel.Add<LandscapeForm>(Vec2(0, -24), 0.85f);
  // Everything hangs from this child: the entrances animate it by name while LandscapeForm acts on
  // the panel, and AddNoticeButton looks it up.
  Object& bubble = AddWidget(panel, "Bubble").object();
  const Plate::Style style{.radius = 56, .shadow = 16};
  // Two round plates, the smaller one lower, form the tail that leads down to the pet.
  for (const auto& [size, position] : {std::pair{44.0f, Vec2(-90, -52)}, {26.0f, Vec2(-60, -88)}}) {
    AddWidget(bubble, "Tail", Place::At(anchor::kBottom, position, Vec2(size)))
        .object()
        .Add<Plate>(kWhite, style);
  }
  // Added after the tail, so that it covers the tail's upper part.
  AddWidget(bubble, "Face").object().Add<Plate>(kWhite, style);
  // The right inset of 180 holds the button of 140, its margin of 24 and a gap of 16.
  return theme::Text(bubble, "Text", Place::Fill({36, 16, 180, 16}), std::move(text), 46);
}

Button& AddNoticeButton(Object& panel, std::string name, Sprite icon) {
  // Needs the "Bubble" that AddNotice makes, so AddNotice must have run on this panel first.
  return theme::IconButton(*panel.Child("Bubble"), std::move(name),
                           Place::At(anchor::kRight, {-24, 0}, {140, 140}), std::move(icon), palette::kGreen);
}

void AddPromptPanel(Object& parent, ChatControl& control) {
  IdlePrompts& prompts = *control._AIManager->Prompts;
  Object& panel = AddWidget(parent, "Panel_Prompt", kNotice).object().SetActive(false);
  // Starts empty; the prompts keep the label and can fill it in for each suggestion.
  prompts.TextPrompt = AddNotice(panel, "");
  prompts.Panel_PromptAnim = panel.Add<Animator>(PromptEntrances());
  // The prompts and the control hold the same panel, so either can show or hide it.
  prompts.Panel_Prompt = control.Panel_Prompt = panel;
  AddNoticeButton(panel, "AskPrompt", Icon("chat")).clicked.Subscribe(control, [&control] {
    // Passes no text, unlike the input bar, which hands over what was typed.
    control.SendMessageByPrompt();
  });
}

// It comes back for as long as the ad is due, so it must never block the rest of the screen.
void AddContinuePanel(Object& parent, ChatControl& control) {
  Object& panel = AddWidget(parent, "Panel_ContinueChat", kNotice).object().SetActive(false);
  AddNotice(panel, Term("Chat_Continue"));
  panel.Add<Popup>();
  AddNoticeButton(panel, "ContinueChat", Icon("video_ad")).clicked.Subscribe(control, [&control] {
    control._AIManager->ShowChatRewardAds();
  });
  control.Panel_ContinueChat = panel;
}

}  // namespace

// Needs a control whose brain already has its Vad, recorder and prompts, since the steps below
// reach into them. All signs and notices lie under the returned object, so the caller can hide
// them together.
Object& AddChatStatus(Object& canvas, ChatControl& control) {
  Object& status = AddWidget(app::AddSafeArea(canvas), "Status").object();
  AddSigns(status, *control._AIManager);
  AddPromptPanel(status, control);
  AddContinuePanel(status, control);
  return status;
}

}  // namespace scenes

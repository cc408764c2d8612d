/*
 * Assembles the hub: one canvas with the buttons round the screen, and a second, above the chat
 * page, with the panels they open. UIOutDoor is the centre: the builders store panels in its
 * fields, button clicks call its methods, and events from the chat, the pet and the weather panels
 * lead back to it. Small components adjust visibility each frame. BuildHub must keep its order,
 * since later steps use the main panel, the weather control and the language and voice components
 * that earlier ones made.
 */
#include "scenes/outdoor/hub.h"

#include "app/screens/hub/ui_language.h"
#include "app/screens/hub/ui_mixer.h"
#include "app/screens/screenshot/screen_shot_control.h"
#include "app/services/layout/ui_position.h"
#include "app/services/layout/ui_screen_orientation.h"
#include "art/sound/sounds.h"
#include "platform/audio/mixer.h"
#include "platform/core.h"
#include "platform/device/settings.h"
#include "platform/ui/theme.h"
#include "scenes/outdoor/hub_panels.h"
#include "scenes/outdoor/landscape_form.h"
#include "scenes/walk/scene_choice_panel.h"
#include "scenes/walk/weather_panels.h"

namespace scenes {

using namespace platform;
using app::UIOutDoor;

namespace {

constexpr float kEdge = 24;
constexpr float kLandscapeToolScale = 0.88f;

// Fades its buttons while the pet performs a big action behind them. They can still be pressed.
class FadedDuringActions : public Component {
 public:
  // The object must already have a Group, since OnFrame uses it without a check. If the pet is
  // gone, the buttons return to full strength.
  explicit FadedDuringActions(companion::PlayerAniController& pet) : pet_(pet) {}

  void OnFrame() override {
    constexpr float kFaded = 0.07f, kPace = 3;
    const bool performing = pet_ && pet_->playerAni->Current().IsTag("BigAction");
    Group& group = *object().Get<Group>();
    // At 3 per second the fall from 1 to 0.07 takes about 0.3 seconds. Real time keeps that pace
    // when game time is slowed.
    group.alpha = MoveTowards(group.alpha, performing ? kFaded : 1, kPace * Time::RealDelta());
  }

 private:
  Handle<companion::PlayerAniController> pet_;
};

// Closing a panel brings the hub back, even one that the back key opened over the chat page.
class KeptOffTheChatPage : public Component {
 public:
  explicit KeptOffTheChatPage(companion::AIManager& brain) : brain_(brain) {}

  // Tested each frame and not when a panel closes, so it does not matter which caller switched the
  // main panel on. It only switches off; showing the hub again is left to ShowMainUI.
  void OnAfterFrame() override {
    if (brain_ && brain_->IsInChatPage) object().SetActive(false);
  }

 private:
  Handle<companion::AIManager> brain_;
};

// Keeps the pet's speech bubbles out of sight while a panel is open over the hub, whose title they would
// stand over, and brings them back when it closes. Set before drawing, so one shown meanwhile never flashes.
class BubblesUnderPanels : public Component {
 public:
  explicit BubblesUnderPanels(std::vector<Handle<Object>> bubbles) : bubbles_(std::move(bubbles)) {}

  void OnAfterFrame() override {
    constexpr float kPace = 4;
    // Any active child counts as an open panel, so this belongs on the parent of the panels, and
    // nothing that stays visible may be put beside them there.
    const bool covered = std::ranges::any_of(object().Children(), &Object::IsActive);
    for (const Handle<Object>& bubble : bubbles_) {
      if (!bubble) continue;
      Group& group = bubble->GetOrAdd<Group>();
      // Hidden at once, but brought back over a quarter of a second.
      group.alpha = covered ? 0 : MoveTowards(group.alpha, 1, kPace * Time::RealDelta());
    }
  }

 private:
  std::vector<Handle<Object>> bubbles_;
};

// The buttons fly in from beyond the edges, and out again.
StateGraphRef MainPanelGraph() {
  constexpr float kSeconds = 0.25f;
  AnimationClip arrive{
      .name = "Arrive",
      .length = kSeconds,
      .bones = {{.object = "Buttons", .scale = {{0, Vec3(1.1f)}, {kSeconds, Vec3(1), Ease::kOutBack}}}},
      .properties = {{"Buttons", PropertyOf("alpha", &Group::alpha), {{0, 0.2f}, {kSeconds / 2, 1}}}},
  };
  StateGraph graph;
  // Show gets the clip as it is at this point. The switch added below must come after this line,
  // or Show would have it too.
  graph.State("Show", Share(arrive));
  // Only leaving switches the buttons off: doing so as they arrive would drop a tap that has begun.
  arrive.properties.push_back({"Buttons", ActiveSwitch(), {{0, 0}, {0.01f, 1}}});
  graph.State("Hide", Share(arrive)).Reversed();
  // Each trigger has the name of its state. With no blend and with restarts allowed, a second Show
  // or Hide starts its clip from the beginning.
  for (const char* state : {"Show", "Hide"}) graph.FromAny().To(state).On(state).Blend(0).MayRestart();
  return Share(std::move(graph));
}

Object& AddMainPanel(Object& canvas, UIOutDoor& hub) {
  // The panel starts switched off. The animator sits on it, and its clips find the child by the
  // name "Buttons", so that name must match the one in MainPanelGraph.
  hub.MainPanel = AddWidget(canvas, "MainPanel").object().SetActive(false);
  Object& buttons = AddWidget<Group>(app::AddSafeArea(*hub.MainPanel), "Buttons").object();
  hub.MainPanel->Add<Animator>(MainPanelGraph()).unscaled_time = true;
  return buttons;
}

// Down the left side: the places to go.
void AddDestinations(Object& buttons, UIOutDoor& hub) {
  // The height is exactly three tiles of 208 and two gaps of 18, which makes 660. A fourth tile
  // needs 226 more.
  Object& column =
      AddColumn(buttons, "Destinations", Place::At(anchor::kTopLeft, {kEdge, -kEdge}, {180, 660}), 18);
  const auto add = [&](const char* name, const char* picture, Color color, const char* term, auto call) {
    theme::TileButton(column, name, Place::Sized(180, 208), picture, color, Term(term))
        .clicked.Subscribe(hub, call);
  };
  add("Walk", "ui/hub/walk.svg", palette::kGreen, "Hub_Walk", [&hub] { hub.ShowPanel("SelectPanel"); });
  add("Games", "icons/gamepad.svg", palette::kBlue, "Hub_Games", [&hub] { hub.SmallGames(); });
  add("CitySmash", "icons/city.svg", palette::kRed, "Hub_Smash", [&hub] { hub.GoDestroyModel(); });
}

// Down the right side, smaller: the things that are seldom needed.
void AddTools(Object& buttons, UIOutDoor& hub, Object& language_panel) {
  // Six buttons of 116 and five gaps of 12 fill the 756. Another tool needs 128 more.
  Object& column = AddColumn(buttons, "Tools", Place::At(anchor::kTopRight, Vec2(-kEdge), {116, 756}), 12);
  column.Add<LandscapeForm>(Vec2(-kEdge), kLandscapeToolScale);
  const auto add = [&](const char* name, const char* icon, auto call) {
    theme::IconButton(column, name, theme::kSmall, Icon(icon), palette::kCream).clicked.Subscribe(hub, call);
  };
  add("Weather", "partly_cloudy", [&hub] { hub.WeatherControl->ShowWeather(); });
  add("Camera", "camera", [&hub] {
    Service<Mixer>().PlayOneShot(art::Sound("shutter"));
    hub.ScreenShot->CaptureRenderTexture();
  });
  // The language component sits on the panel's root, so the object passed in is the panel itself
  // and can be switched on directly.
  add("Language", "globe", [&language_panel] { language_panel.SetActive(true); });
  add("Share", "share", [&hub] { hub.Share(); });
  add("Rate", "star", [&hub] { hub.ShowPanel("RatePanel"); });
  add("MoreGames", "apps", [&hub] { hub.ShowPanel("MorePanel"); });

  // One button of 116 and one gap of 12 to the left of the column, which puts it next to Weather.
  const Vec2 beside_weather{-kEdge - 128, -kEdge};
  Button& time = theme::IconButton(buttons, "TimeOfDay",
                                   Place::At(anchor::kTopRight, beside_weather, theme::kSmall.size),
                                   Icon("moon"), palette::kCream);
  // At a scale of 0.88 the column is about 102 wide. Moving 14 closer, to 138 from the edge, keeps
  // the gap of 12: 24 + 102 + 12.
  time.object().Add<LandscapeForm>(beside_weather + Vec2(14, 0), kLandscapeToolScale);
  time.clicked.Subscribe(hub, [&hub] { hub.WeatherControl->ShowTime(); });
}

// Actions are numbered from 1, so button 1 shows icons[0] and calls ClickPlayerAni(1). The colours
// are read by the same index, so more than five icons would need more colours too.
void AddBigActions(Object& buttons, UIOutDoor& hub, const ActionIcons& icons) {
  constexpr Color kColors[] = {palette::kOrange, palette::kPink, palette::kYellow, palette::kTeal,
                               palette::kPurple};
  Object& row = AddRow(buttons, "Actions", Place::At(anchor::kBottom, {0, kEdge}, {1032, 188}), 22);
  row.Add<LandscapeForm>(Vec2(40, kEdge), 0.8f);
  for (int number = 1; number <= std::ssize(icons); ++number) {
    // The number is captured by value, because the loop variable is gone by the time a button is
    // pressed.
    theme::IconButton(row, fmt::format("Action{}", number), Place::Sized(188, 188), Icon(icons[number - 1]),
                      kColors[number - 1])
        .clicked.Subscribe(hub, [&hub, number] { hub.ClickPlayerAni(number); });
  }
}

// In the lower corners: the two ways of talking to the pet.
void AddTalkButtons(Object& buttons, const Chat& chat, app::UIMixer& mixer) {
  // The row of actions reaches from 24 to 212, and this leaves another 24 above it. The landscape
  // forms below use kEdge instead and bring the buttons down into the corners.
  constexpr float kAboveActions = 236;
  Object& left =
      AddRow(buttons, "Mimic", Place::At(anchor::kBottomLeft, {kEdge, kAboveActions}, {280, 150}), 12);
  // The two buttons differ in size, so they are lined up along the bottom.
  left.Get<Layout>()->gravity = anchor::kBottomLeft;
  left.Add<LandscapeForm>(Vec2(kEdge), 1.0f);
  AddRepeatToggle(left, theme::kMedium, chat);
  theme::IconButton(left, "Voice", theme::kSmall, "ui/voices/robot.svg", palette::kCream)
      .clicked.Subscribe(mixer, [&mixer] { mixer.ShowPanel(); });

  Button& open_chat =
      theme::IconButton(buttons, "Chat", Place::At(anchor::kBottomRight, {-kEdge, kAboveActions}, Vec2(170)),
                        Icon("chat"), palette::kGreen);
  open_chat.object().Add<LandscapeForm>(Vec2(-kEdge, kEdge), 1.0f);
  // Captures the page itself and not the Chat that refers to it, so the handler does not need that
  // struct to outlive this call.
  open_chat.clicked.Subscribe(chat.page_switch, [&page = chat.page_switch] { page.ShowPanel("Chat"); });
}

void ConnectChat(const Chat& chat, UIOutDoor& hub, app::UILanguage& language) {
  chat.page_switch.Panel_Main = hub.MainPanel;
  // Dereferenced here, so the chat must have its AIManager before the hub is built.
  hub.MainPanel->Add<KeptOffTheChatPage>(*chat.control._AIManager);
  chat.page_switch.main_ui_wanted.Subscribe(hub, [&hub] { hub.ShowMainUI(); });
  chat.control.language_needed.Subscribe(hub, app::UILanguage::CheckLanguageSupported);
  // The prompt is refreshed after a choice of language, so that it does not stay in the old one.
  language.selected.Subscribe(chat.control, [&control = chat.control] { control.RefreshPrompt(); });
}

void ConnectPet(companion::PlayerAniController& pet, UIOutDoor& hub) {
  // Stored first, because the handler for returned_to_hub below reaches the pet through the hub.
  hub.playerSet = pet;
  pet.main_ui_wanted.Subscribe(hub, [&hub] { hub.ShowMainUI(); });
  pet.tired_panel_wanted.Subscribe(hub, [&hub] { hub.ShowTiredPanel(); });
  pet.weather_wanted.Subscribe(hub, [&hub] { hub.WeatherControl->ShowWeather(); });
  // Needs WeatherControl at once, unlike the handler above, which reads it only when it runs.
  // BuildHub therefore sets it before it calls this.
  hub.WeatherControl->returned_to_hub.Subscribe(hub, [&hub] {
    hub.ShowMainUI();
    hub.playerSet->StartChat();
  });
}

}  // namespace

UIOutDoor& BuildHub(const Chat& chat, companion::PlayerAniController& pet, const ActionIcons& actions) {
  Object& canvas = NewCanvas("Hub");
  UIOutDoor& hub = canvas.Add<UIOutDoor>();
  hub.FeedBackUrl = Service<Settings>().Get("feedback_url");
  // The hub turns with the screen, and each turn hides the ads, which were sized for the other shape.
  canvas.Add<app::UIScreenOrientation>();
  Object& buttons = AddMainPanel(canvas, hub);

  hub.WeatherControl = AddWeatherPanels(canvas, *hub.MainPanel);

  // These lie over the chat page too, since the back key opens one of them wherever the user is.
  Object& panels = app::AddSafeArea(NewCanvas("HubPanels", kChatPageOrder + 1));
  app::UILanguage& language = AddLanguagePanel(panels);
  app::UIMixer& mixer = AddVoicePanel(panels);
  hub.ScreenShot = AddPhotoPanel(panels);
  // This panel does not come from AddHubPanel, which widens the backdrop itself, so it is done
  // here.
  hub.SelectPanel = DimWholeScreen(AddSceneChoicePanel(panels).object());
  hub.MoreAppPanel = AddMoreGamesPanel(panels);
  hub.TiredPanel = AddTiredPanel(panels, hub);
  hub.RatePanel = AddRatePanel(panels, hub);
  hub.FeedbackPanel = AddFeedbackPanel(panels);
  hub.ExitPanel = AddExitPanel(panels, hub);
  // Both chat panels must exist by now and have a child called "Bubble", since neither is checked.
  panels.Add<BubblesUnderPanels>(std::vector<Handle<Object>>{
      *chat.control.Panel_Prompt->Child("Bubble"), *chat.control.Panel_ContinueChat->Child("Bubble")});

  // A group of its own, because the arrival clip animates the alpha of "Buttons" and
  // FadedDuringActions sets one every frame. On a single group they would overwrite each other.
  // The big actions are added outside it and so do not fade.
  Object& sides = AddWidget<Group>(buttons, "Sides").object();
  sides.Add<FadedDuringActions>(pet);
  AddDestinations(sides, hub);
  AddTools(sides, hub, language.object());
  AddTalkButtons(sides, chat, mixer);
  AddBigActions(buttons, hub, actions);
  ConnectChat(chat, hub, language);
  ConnectPet(pet, hub);
  return hub;
}

}  // namespace scenes

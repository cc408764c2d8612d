/*
 * Drives the main scene's buttons and panels. ShowPanel and HidePanel look a name up in kPanels,
 * whose rule says what opening it costs: the banner, the running clock, or a choice of walk. The
 * back key goes through the same table, so it undoes the same things as a close button. When the
 * pet is tired, WatchTiredAds pauses the chat, shows an ad and, from the ad's callback, refills
 * the energy and resumes the chat.
 */
#include "app/screens/hub/ui_out_door.h"

#include <nlohmann/json.hpp>

#include "app/screens/loaders.h"
#include "app/screens/screenshot/screen_shot_control.h"
#include "app/services/ads/ads.h"
#include "app/services/analytics_manager.h"
#include "app/services/player_prefs_key.h"
#include "app/services/sharing.h"
#include "companion/chat/ai_manager.h"
#include "companion/chat/chat_control.h"
#include "companion/pet/player_ani_controller.h"
#include "companion/voice/silero_control.h"
#include "platform/core.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/render/environment.h"
#include "platform/scene/scenes.h"

namespace app {

using namespace platform;
using companion::AIManager;

namespace {

constexpr float kShadowDistance = 30;
constexpr float kFeedbackTimeoutSeconds = 10;

constexpr char kNoAdsMessage[] = "Box/Text_NoAds";
constexpr char kOtherNoAdsMessage[] = "Contanier/Text_NoAds";

// Null when there is no chat in the scene, so callers must test the result.
AIManager* ChatBrain() {
  return companion::ChatControl::Instance ? companion::ChatControl::Instance->_AIManager.Get() : nullptr;
}

// A path without a child is passed over, so callers may name an object that the panel lacks.
void SetChildActive(const Object& parent, std::string_view path, bool active) {
  if (Object* child = parent.Child(path)) child->SetActive(active);
}

}  // namespace

// Ties a panel's public name to the member that holds it and to what showing it changes. The
// pointer to member lets one static table serve whichever instance is asked.
struct UIOutDoor::PanelRule {
  enum class Kind { kHidesBanner, kPauses, kWalkChoice };

  std::string_view name;
  Handle<Object> UIOutDoor::*panel;
  Kind kind;
};

// In the order in which the back key closes them.
const UIOutDoor::PanelRule UIOutDoor::kPanels[] = {
    {"MorePanel", &UIOutDoor::MoreAppPanel, PanelRule::Kind::kHidesBanner},
    {"RatePanel", &UIOutDoor::RatePanel, PanelRule::Kind::kPauses},
    {"ExitPanel", &UIOutDoor::ExitPanel, PanelRule::Kind::kPauses},
    {"SelectPanel", &UIOutDoor::SelectPanel, PanelRule::Kind::kWalkChoice},
    {"FeedbackPanel", &UIOutDoor::FeedbackPanel, PanelRule::Kind::kPauses},
};

const UIOutDoor::PanelRule* UIOutDoor::RuleFor(std::string_view name) {
  const PanelRule* rule = std::ranges::find(kPanels, name, &PanelRule::name);
  return rule == std::end(kPanels) ? nullptr : rule;
}

void UIOutDoor::OnStart() {
  Service<Screen>().keep_awake = true;
  SceneEnvironment().shadow_distance = kShadowDistance;
  if (!playerSet) playerSet = Find<companion::PlayerAniController>();
  if (!ScreenShot) ScreenShot = Find<ScreenShotControl>();
  Time::SetScale(1);
  ShowBanner();
  Track("EnterScene:ZorithScene");
}

void UIOutDoor::OnFrame() {
  if (Service<Input>().KeyPressed(Key::kEscape)) OnBackKey();
}

// Closes one thing for each press: an open panel from the table, else the tired panel, else the
// screenshot preview. With none of them open, it asks whether to exit. The table's handles are
// read without a test, so all five must be set.
void UIOutDoor::OnBackKey() {
  for (const PanelRule& rule : kPanels) {
    if ((this->*rule.panel)->IsActive()) return HidePanel(rule.name);
  }
  if (TiredPanel->IsActive()) return HideTiredPanel();
  if (ScreenShot && ScreenShot->ScreenShotPanel->IsActive()) return ScreenShot->CloseScreenShot();
  ShowPanel("ExitPanel");
}

// The object is activated first because ShowPanel switches it off altogether, while HideMainUI
// only sets a trigger.
void UIOutDoor::ShowMainUI() { MainPanel->SetActive(true).Get<Animator>()->SetTrigger("Show"); }

void UIOutDoor::HideMainUI() { MainPanel->Get<Animator>()->SetTrigger("Hide"); }

void UIOutDoor::ClickPlayerAni(int actionName) { playerSet->ClickAniButton(actionName); }

void UIOutDoor::ShowPanel(std::string_view PanelName) {
  const PanelRule* rule = RuleFor(PanelName);
  if (!rule) return;
  switch (rule->kind) {
    case PanelRule::Kind::kWalkChoice:
      // Returns before the common steps below, so the main panel stays visible behind the walk
      // choice.
      return ShowWalkChoice();
    case PanelRule::Kind::kPauses:
      Time::SetScale(0);
      break;
    case PanelRule::Kind::kHidesBanner:
      // Refused while a shot is being taken or previewed, before the banner or the main panel has
      // been touched.
      if (ScreenShot && (ScreenShot->IsTakeShot || ScreenShot->ScreenShotPanel->IsActive())) return;
      HideBanner();
      break;
  }
  (this->*rule->panel)->SetActive(true);
  // The rate panel is switched off directly. HidePanel would also set the clock going and bring
  // the main panel back, while the feedback panel needs the game paused.
  if (rule->panel == &UIOutDoor::FeedbackPanel) RatePanel->SetActive(false);
  MainPanel->SetActive(false);
  Track(fmt::format("Click:Show{}", rule->name));
}

void UIOutDoor::ShowWalkChoice() {
  // A sea product has a single walk scene, so there is nothing to choose and loading starts at
  // once.
  if (IsSeaProduct()) {
    HideBanner();
    return Service<Scenes>().Load("LoadingScene");
  }
  Track("Click:ShowSelectPanel");
  SelectPanel->SetActive(true);
}

void UIOutDoor::HidePanel(std::string_view PanelName) {
  const PanelRule* rule = RuleFor(PanelName);
  if (!rule) return;
  (this->*rule->panel)->SetActive(false);
  ShowMainUI();
  // The banner comes back only for the kind that hid it. The others set the clock to 1, the walk
  // choice included, though showing it did not stop the clock.
  rule->kind == PanelRule::Kind::kHidesBanner ? ShowBanner() : Time::SetScale(1);
}

void UIOutDoor::ShowTiredPanel() {
  Track("Click:ShowTiredPanel");
  TiredPanel->SetActive(true);
  for (const char* message : {kNoAdsMessage, kOtherNoAdsMessage}) SetChildActive(*TiredPanel, message, false);
}

void UIOutDoor::WatchTiredAds() {
  // With neither ad ready, this returns before the chat is paused, as no callback would follow to
  // resume it.
  if (!IsInterstitialReady() && !IsRewardedAdReady()) return SetChildActive(*TiredPanel, kNoAdsMessage, true);
  // Before the show: an ad that fails at once has already closed, and resumed the chat, when that returns.
  StopRecord();
  // The rewarded ad is tried only if the interstitial call returns false. It gives more energy: 7
  // or 9, against 5 or 7.
  if (!ShowInterstitialThen("Tired", *this, [this] { TiredCall(); })) {
    ShowRewardedThen("Tired", *this, [this] { TiredRewardCall(); });
  }
}

void UIOutDoor::TiredCall() { Refill(/*first_time=*/5, /*later=*/7); }

void UIOutDoor::TiredRewardCall() { Refill(/*first_time=*/7, /*later=*/9); }

void UIOutDoor::Refill(int first_time, int later) {
  PlayerPrefsKey& prefs = PlayerPrefsKey::Current();
  // Energy is set, not added to, and the count is compared before it goes up. With a count of 1,
  // an interstitial gives 5 and leaves the count at 2, so the next one gives 7.
  prefs.Energy = prefs.BigActionAds == 1 ? first_time : later;
  ++prefs.BigActionAds;
  HideTiredPanel();
  StartRecord();
}

void UIOutDoor::StopRecord() {
  AIManager* brain = ChatBrain();
  if (!brain) return;
  brain->SetCurrentState(AIManager::AIState::Pause);
  brain->Vad->StopRecord();
}

void UIOutDoor::StartRecord() {
  AIManager* brain = ChatBrain();
  // Only a chat that is still paused is moved on, so a state set by something else in the meantime
  // is kept.
  if (brain && brain->CurrentState() == AIManager::AIState::Pause)
    brain->SetCurrentState(AIManager::AIState::Null);
}

void UIOutDoor::Share() {
  Track("Click:Share");
  ShareApp();
}

void UIOutDoor::Rate() {
  Track("Click:Rate");
  HidePanel("RatePanel");
  RateApp();
}

void UIOutDoor::SmallGames() {
  HideBanner();
  LeaveFor("Games");
}

void UIOutDoor::GoDestroyModel() {
  HideBanner();
  Service<Scenes>().Load("SelectScene");
}

void UIOutDoor::Exit() {
  // The exit panel stops the clock, so it is set going again before the engine is told to quit.
  Time::SetScale(1);
  DestroyBanner();
  Engine::Current().Quit();
}

void UIOutDoor::FeedBack(const std::string& content) {
  const nlohmann::ordered_json feedback{
      {"app_id", PackageIdentifier()}, {"user_id", Device::Model()}, {"content", content}};
  // With `replace`, bytes that are not valid UTF-8 become replacement characters. The default
  // handler would throw on them.
  Run(PostFeedback(feedback.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

// The text is taken by value so that the coroutine's frame owns it. The temporary that FeedBack
// passes is gone once that statement ends.
Routine UIOutDoor::PostFeedback(std::string json) {
  HttpRequest request =
      PostRequest(FeedBackUrl, "application/json", std::move(json), kFeedbackTimeoutSeconds);
  request.headers.emplace_back("accept", "application/json");
  const HttpReply reply = co_await Fetch(request);
  if (!reply.Ok()) LogError("Error: {}", reply.error);
}

}  // namespace app

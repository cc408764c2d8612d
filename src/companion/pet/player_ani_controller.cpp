/*
 * Two paths lead to a reaction: OnFrame sorts a released pointer into a tap or swipe for
 * ClickPartsAni, and AnimalAniSet takes a button's number, perhaps by way of an ad, to
 * DelayAction. Both pause the chat first, announce only a reaction that isn't already playing, and
 * leave a timer to lift the pause. What is playing is read from the animator's states, except for
 * the raptor's big actions, which are remembered in a field. Delayed touch sounds are routines, so
 * a new reaction stops those before it starts its own sound.
 */
#include "companion/pet/player_ani_controller.h"

#include "app/services/ads/ads.h"
#include "app/services/analytics_manager.h"
#include "app/services/loading_mask.h"
#include "app/services/player_prefs_key.h"
#include "companion/chat/ai_manager.h"
#include "companion/chat/chat_control.h"
#include "companion/voice/silero_control.h"
#include "platform/core.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace companion {
namespace {

using namespace platform;
using app::PlayerPrefsKey;

constexpr float kSwipePixels = 80;
constexpr float kTouchReach = 800;
// Seconds.
constexpr float kChatPauseAfterTouch = 0.5f;
constexpr float kChatPauseAfterAction = 1;
constexpr float kIdlePoseDelay = 0.15f;

// In the order of PlayerType. The raptor has none.
constexpr std::array kClosedEyeShapes = {7, 8, 7, 7, -1, 4};

struct NamedTouch {
  std::string_view name;
  TouchType type;
};
constexpr NamedTouch kColliders[] = {{"Head", kTouchHead},
                                     {"Belly", kTouchBelly},
                                     {"LeftFeet", kTouchLeftFeet},
                                     {"RightFeet", kTouchRightFeet}};
// A "_1" state is a turn that the opposite swipe has reversed.
constexpr NamedTouch kTouchStates[] = {{"touchHead", kTouchHead},      {"touchBelly", kTouchBelly},
                                       {"touchFeet1", kTouchLeftFeet}, {"touchFeet2", kTouchRightFeet},
                                       {"turnLeft", kSwipeLeft},       {"turnRight_1", kSwipeLeft},
                                       {"turnRight", kSwipeRight},     {"turnLeft_1", kSwipeRight}};

TouchType TypeNamed(std::span<const NamedTouch> table, std::string_view name) {
  const auto found = std::ranges::find(table, name, &NamedTouch::name);
  return found == table.end() ? kNoTouch : found->type;
}

}  // namespace

void PlayerAniController::OnCreate() {
  Service<Screen>().keep_awake = true;
  playerAni = object().Get<Animator>();
  Agent = object().Get<NavAgent>();
  startPosition = object().LocalPosition();
  startRatate = object().LocalRotation();
}

void PlayerAniController::OnStart() {
  mainCamera = Camera::Main();  // no camera is live yet when components are created
  playerAni->SetEnabled(true);
  if (ChatControl::Instance) chatManager = ChatControl::Instance->_AIManager;
  EnterScreen();
}

void PlayerAniController::OnDisable() {
  if (playerAni) playerAni->SetEnabled(false);
}

void PlayerAniController::OnFrame() {
  const Input& input = Service<Input>();
  // A press or release over the UI disarms touches until a press lands on the pet, so a tap on a
  // button can't also touch the pet behind it. The rest of the frame is skipped too, including the
  // check for arrival.
  if ((input.PointerPressed() || input.PointerReleased()) && PlayerPrefsKey::IsMouseOverUGUI()) {
    isCanClick = false;
    PlayerPrefsKey::Current().MoreCloseTime = Time::Now();
    return;
  }
  EndMoveOnArrival();
  if (!mainCamera) return;
  if (input.PointerPressed()) {
    TouchBegin = input.PointerPosition();
    if (PartAt(TouchBegin)) isCanClick = true;
  }
  if (input.PointerReleased() && isCanClick) {
    if (const TouchType type = TouchEndingAt(input.PointerPosition())) ClickPartsAni(type);
  }
}

// The entry.

void PlayerAniController::EnterScreen() {
  // Stops the running sequences before the prologue is announced. In the other order, a sequence
  // that listens to both events would be begun by the prologue and stopped at once by the entry's
  // code.
  MoveComplete.Raise(*this, kEntryCode);
  ExitSleep();
  ResetPlayerStartPos();
  playerAni->SetTrigger("EnterGame");
  MovePrologue.Raise(*this, kPrologueCode);
  PlayAudio(TouchActions.back(), true);
}

void PlayerAniController::EnterScreenEnd() {
  // The flag is cleared only when someone listens, so a first run without a listener keeps it for
  // later.
  if (PlayerPrefsKey::IsFirstLoad() && weather_wanted.HasSubscribers()) {
    PlayerPrefsKey::SetIsFirstLoad(false);
    return weather_wanted.Raise();
  }
  main_ui_wanted.Raise();
  StartChat();
}

void PlayerAniController::SetMoveState(bool state) {
  isMove = state;
  if (state) return;
  playerAni->SetBool("Move", false);
  EnterScreen();
}

void PlayerAniController::EndMoveOnArrival() {
  if (!isMove || !Agent || Agent->RemainingDistance() != 0) return;
  Agent->stopped = true;
  playerAni->SetBool("Move", false);
  playerAni->SetFloat("MoveSpeed", 0);
  isMove = false;
  ResetPlayerStartPos();
}

void PlayerAniController::ResetPlayerStartPos() {
  object().SetLocalPosition(startPosition).SetLocalRotation(startRatate);
}

void PlayerAniController::ResetPlayerIdlePos() {
  object().SetPosition(PlayerPos->Position()).SetLocalRotation(PlayerPos->LocalRotation());
}

// Touches.

const Object* PlayerAniController::PartAt(Vec2 pixel) const {
  const auto hit =
      Raycast(mainCamera->ScreenRay(pixel), kTouchReach, {.layers = LayerMask::Of(kPlayerAniLayer)});
  return hit ? &hit->HitObject() : nullptr;
}

// Only the distance across counts, and exactly 80 pixels is still a tap. A press at x 300 released
// at 215 gives -85, a left swipe; released at 220 it gives -80, and the part under the release
// decides. A part whose name isn't in the table gives kNoTouch, which is 0 and so starts nothing.
TouchType PlayerAniController::TouchEndingAt(Vec2 pixel) const {
  const float across = pixel.x - TouchBegin.x;
  if (across < -kSwipePixels) return kSwipeLeft;
  if (across > kSwipePixels) return kSwipeRight;
  const Object* part = PartAt(pixel);
  return part ? TypeNamed(kColliders, part->Name()) : kNoTouch;
}

TouchType PlayerAniController::GetCurrentPartsType() const {
  return TypeNamed(kTouchStates, playerAni->Current().name);
}

void PlayerAniController::ClickPartsAni(TouchType type) {
  if (IsInOrEntering("BigAction") || IsIn("EnterGame")) return;
  PauseChat();
  playerAni->SetInt("TouchType", type);
  // Repeating the touch that is already showing only renews the chat's pause; its animation and
  // sound aren't restarted.
  if (GetCurrentPartsType() != type) {
    app::Track("Click:PartsAni");
    // CodeOf keeps touches clear of the big actions' 1 to 5: the head, 1, goes out as 6, and a
    // left swipe, 5, as 11.
    MoveComplete.Raise(*this, CodeOf(type));
    // Drops the last touch's sound if it is still waiting. This must come before Run, or it would
    // stop the new one as well.
    StopRoutines();
    ResetPlayerIdlePos();
    if (IsRaptor() || !IsInOrEntering("PartsAni")) playerAni->SetTrigger("EnterTouch");
    Run(DelayPlayAudio(TouchActions[type - 1], true, TouchDelayTime[type - 1]));
  }
  ResetChatAfterDelay(kChatPauseAfterTouch);
}

// Big actions.

int PlayerAniController::GetCurrentAniType() const {
  for (int number = 1; number <= kBigActionCount; ++number) {
    if (playerAni->Current().IsName("action" + std::to_string(number))) return number;
  }
  return 0;
}

void PlayerAniController::AnimalAniSet(int number) {
  if (number < 1 || number > kBigActionCount) return LogError("The pet has no big action {}", number);
  if (IsIn("EnterGame")) return;
  PlayerPrefsKey& launch = PlayerPrefsKey::Current();
  // While BigActionAds is 0, a request passes even without energy. It becomes 1 only when an ad is
  // about to be shown, so if none is ready the action runs and the next request tries again.
  if (launch.Energy <= 0 && launch.BigActionAds != 0) return tired_panel_wanted.Raise();
  PauseChat();
  // Kept in a field because DelayAction may run only after the ad.
  CurrentButtonNumber = number;
  if (launch.BigActionAds != 0 || !app::IsInterstitialReady()) return DelayAction();
  app::ShowLoadingMask();
  launch.BigActionAds = 1;
  app::ShowInterstitialThen("FirstBigAction", *this, [this] { DelayAction(); });
}

void PlayerAniController::DelayAction() {
  app::HideLoadingMask();
  StopRoutines();
  if (!IsInOrEntering("BigAction")) playerAni->SetTrigger("EnterAction");
  app::Track("Click:BigAction");
  // A raptor's action runs through many states, so their names don't tell which it is.
  const int playing = !IsRaptor() ? GetCurrentAniType() : IsIn("BigAction") ? BigActionNumber : 0;
  // Asking for the action that is already playing restarts nothing, yet it still costs energy and
  // renews the chat's pause.
  if (playing != CurrentButtonNumber) StartAction(CurrentButtonNumber);
  ExitSleep();
  --PlayerPrefsKey::Current().Energy;
  ResetChatAfterDelay(kChatPauseAfterAction);
}

void PlayerAniController::StartAction(int number) {
  if (IsRaptor()) {
    BigActionNumber = number;
    playerAni->SetTrigger("EnterAction");
  }
  playerAni->SetInt("ActionType", number);
  PlayAudio(BigActions[number - 1], true);
  MoveComplete.Raise(*this, number);
  // A second action within 0.15 s starts the wait over, so that one timer places the pet.
  CancelTimer("ResetPlayerAfterSleep");
  After("ResetPlayerAfterSleep", kIdlePoseDelay, [this] { ResetPlayerIdlePos(); });
}

// The chat.

void PlayerAniController::StartChat() {
  if (!chatManager) return;
  EndChatPause();
  if (SileroControl* ears = Find<SileroControl>()) ears->Init();
}

void PlayerAniController::PauseChat() {
  if (!chatManager) return;
  chatManager->StopChat(true);
  chatManager->SetCurrentState(AIManager::AIState::Pause);
}

void PlayerAniController::ResetChatAfterDelay(float seconds) {
  After("ResetChatAfterDelay", seconds, [this] { EndChatPause(); });
}

// A turn that has begun meanwhile goes on.
void PlayerAniController::EndChatPause() {
  if (chatManager && chatManager->CurrentState() == AIManager::AIState::Pause) {
    chatManager->SetCurrentState(AIManager::AIState::Null);
  }
}

// Voice and eyes.

bool PlayerAniController::IsCanSpeak() const {
  // AudioSet also carries the sequences' sounds, so those hold speech back too.
  return !AudioSet->IsPlaying() && (IsIn("Idle") || IsIn("Talk"));
}

void PlayerAniController::PlayAudio(const Clip& clip, bool Repeat) {
  // A missing clip leaves the current sound alone.
  if (!clip || (!Repeat && AudioSet->IsPlaying() && AudioSet->clip == clip)) return;
  AudioSet->Play(clip);
}

// The clip is taken by value because the routine outlives the call that started it.
Routine PlayerAniController::DelayPlayAudio(Clip clip, bool Repeat, float seconds) {
  co_await Seconds(seconds);
  PlayAudio(clip, Repeat);
}

void PlayerAniController::SetAsleep(bool asleep) {
  // The raptor's entry in the table is -1, which is no shape, so it must leave before the lookup.
  if (IsRaptor()) return;
  const int shape = kClosedEyeShapes[static_cast<size_t>(CurrentPlayerType)];
  BlendShapes->SetBlendWeight(shape, asleep ? PetEyes::kShut : PetEyes::kOpen);
  if (EyeSet) EyeSet->SetAutoBlink(!asleep);
}

}  // namespace companion

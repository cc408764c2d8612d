/*
 * Runs one flight of the rocket as a state machine: WAITING until the first tap, PLAYING, ADS_SHOW
 * after a crash or an empty tank, then PLAYING again or GAME_OVER_KILL; reaching the height leads
 * to WINNING. Each frame runs the current state's callback, while touches, contacts and the
 * offer's buttons send triggers, whose transitions do the one-time work. Equipped upgrades are
 * read once, at the first tap. Both endings pass through SaveScore(), after which recorded_ stops
 * play and payment.
 */
#include "minigames/arcade/rocket/ship_controller.h"

#include <array>

#include "app/services/ads/ads.h"
#include "app/services/player_prefs_key.h"
#include "minigames/arcade/rocket/camera_work.h"
#include "minigames/arcade/rocket/economy.h"
#include "minigames/arcade/rocket/gui_manager.h"
#include "minigames/arcade/rocket/obstacle_creator.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"

namespace minigames::rocket {

using namespace platform;

namespace {

constexpr float kGasPerTap = 5;
constexpr float kGraceSeconds = 5;
constexpr float kBlastSeconds = 5;
constexpr float kLaunchBlastDrop = 0.3f;
constexpr float kGameOverDelay = 2;
constexpr float kMagnetShare = 0.05f;    // of the way, each frame
constexpr float kMusicFadeShare = 0.1f;  // likewise
constexpr float kMostTilt = 30, kTiltPerSpeed = 0.15f;
constexpr int kRowsPerRequest = 10;
constexpr int kMetresPerColor = 10;

// What levels 1 to 3 of each kind of upgrade do.
struct Upgrade {
  float force_factor;
  float damping;
  Vec3 velocity_kept;  // at a tap
  float extra_gas;
  float magnet_reach;
};
// Level n is at index n - 1. A tap at the velocity (5, -10, 0) first reduces it to (2, 0, 0) with
// level 1 and to (5, -6, 0) with level 3.
constexpr std::array<Upgrade, 3> kUpgrades = {{{2, 0.75f, {0.4f, 0, 1}, 100, 1},
                                               {1.5f, 0.1f, {1, 0.3f, 1}, 150, 2},
                                               {1.1f, 0.05f, {1, 0.6f, 1}, 200, 3}}};

// The first level of that kind that is equipped, or 0.
int EquippedLevel(std::string_view kind) {
  for (int level = 1; level <= std::ssize(kUpgrades); ++level) {
    if (PlayerEquip::Instance().IsEquipped(fmt::format("{}_{}", kind, level))) return level;
  }
  return 0;
}

Speaker& Music() { return *Camera::Main()->object().Get<Speaker>(); }

void TellRocket(std::string_view trigger) {
  // A won run destroys the rocket, so there may be none. The triggers sent from here have
  // transitions only in ADS_SHOW, so a late press changes nothing.
  if (ShipController* ship = Find<ShipController>()) ship->stateMachine.ProcessTriggerEvent(trigger);
}

}  // namespace

std::string HeightText(float metres) { return fmt::format("{:.2f}m", metres); }

void ShipController::OnStart() {
  Time::SetScale(1);
  body_ = object().Get<Body>();

  StateMachine& machine = stateMachine;
  machine.CreateState("WAITING", [this] { OnWaiting(); });
  machine.CreateState("PLAYING", [this] { OnPlaying(); });
  machine.CreateState("ADS_SHOW", [this] { OnAds(); });
  machine.CreateState("GAME_OVER_KILL", [this] { OnGameOverKill(); });
  machine.CreateState("WINNING", [this] { OnGameWin(); });
  machine.CreateTransition("WAITING", "PLAYING", "TAP", {}, [this] { OnPlayingIn(); });
  machine.CreateTransition("PLAYING", "ADS_SHOW", "COLLISION", {}, [this] { OnAdsIn(); });
  machine.CreateTransition("PLAYING", "ADS_SHOW", "NO_GAS", {}, [this] { OnAdsIn(); });
  machine.CreateTransition("ADS_SHOW", "PLAYING", "CONTINUE", {}, [this] { OnPlayingInFromAds(); });
  machine.CreateTransition("ADS_SHOW", "GAME_OVER_KILL", "NO_ADS", {}, [this] { OnNoAds(); });
  machine.CreateTransition("PLAYING", "WINNING", "WIN", {}, [this] { SaveScore(); });
  machine.SetCurrentState("WAITING");

  // TakesTaps() checks the first tap against this gas before Consume() fills the tank, so it must
  // be set here.
  currentJumpforce = jumpForce;
  currentGas = totalGas;
}

void ShipController::CanPlay() {
  canPlay = true;
  gui->HideTapAnywhere();
}

bool ShipController::TakesTaps() const {
  return canPlay && !isTiltController && !IsHalted() && currentGas > 0 && !body_->Kinematic();
}

void ShipController::CheckControl() {
  if (!TakesTaps()) return;
  const std::vector<Touch>& touches = Service<Input>().Touches();
  if (touches.size() != 1 || touches[0].phase != TouchPhase::kBegan) return;
  if (!IsPointerOverUi(touches[0].finger)) OnTap(touches[0].position);
}

void ShipController::OnTap(Vec2 screen_position) {
  // Must come first: from WAITING this runs Consume(), which sets `thrust` and fills the tank, so
  // the first tap already uses the upgrade and pays for its gas. In PLAYING the trigger has no
  // transition.
  stateMachine.ProcessTriggerEvent("TAP");
  if (thrust > 0) {
    const Upgrade& upgrade = kUpgrades[thrust - 1];
    currentJumpforce = upgrade.force_factor * jumpForce;
    body_->linear_damping = upgrade.damping;
    body_->SetVelocity(body_->Velocity() * upgrade.velocity_kept);
  }
  const Camera& camera = *Camera::Main();
  const Ray ray{camera.object().Position(), camera.ScreenRay(screen_position).direction};
  // The tapped point is taken at -origin.z along the ray, so at 10 for a camera at z = -10. The
  // push runs from there to the rocket.
  const Vec3 away = Normalized(object().Position() - ray.At(-ray.origin.z));
  body_->AddForce((attractControl ? -away : away) * currentJumpforce);
  // TakesTaps() asks only for more than 0, so a tap with 3 left is allowed and leaves -2.
  currentGas -= kGasPerTap;
  audioSource->PlayOneShot(thrustle);
  boosted.Raise();
}

void ShipController::OnPlayingIn() {
  gui->ShowTutorial();
  timer = kGraceSeconds;
  Blast(object().Position() - kUp * kLaunchBlastDrop);
  Music().Play();
  Consume();
}

void ShipController::Consume() {
  thrust = EquippedLevel("THRUST");
  // The bonus stays in totalGas, so the refill after an ad and the final percentage count it too.
  // No transition leads back to WAITING, so it is added once.
  if (const int level = EquippedLevel("GAS")) totalGas += kUpgrades[level - 1].extra_gas;
  if (const int level = EquippedLevel("MAGNET")) attractDistance = kUpgrades[level - 1].magnet_reach;
  currentGas = totalGas;
}

void ShipController::Blast(Vec3 position) {
  Instantiate(explosion, position, object().Rotation()).Destroy(kBlastSeconds);
}

void ShipController::OnPlaying() {
  if (IsHalted()) return;
  CheckControl();
  body_->AddForce(-kUp * gravityForce);
  body_->SetVelocity(ClampLength(body_->Velocity(), maxVelocity));
  CalculateHeight();
  if (attractDistance > 0) AttractItems();
  if (currentGas <= 0) {
    // The grace is not refilled: if 2 of the 5 seconds are used up before a crash and CONTINUE,
    // the next empty tank has 3.
    timer -= Time::Delta();
    if (timer <= 0) stateMachine.ProcessTriggerEvent("NO_GAS");
  }
  AdvanceBackground();
  if (currentHeight >= heightToWin) {
    // Capped before the trigger, since its transition saves the height. If NO_GAS was taken on
    // this frame, the state is already ADS_SHOW and WIN is ignored.
    currentHeight = heightToWin;
    stateMachine.ProcessTriggerEvent("WIN");
  }
  if (!destroyed) Tilt();
}

void ShipController::CalculateHeight() {
  const float y = object().Position().y;
  currentHeight = std::max(currentHeight, y / kUnitsPerMetre);
  // A slow frame may cross several multiples, and none may be left out.
  while (static_cast<int>(y) >= next_request_height_) {
    // Moved on before the call: at y = 23 with 10 as the next height, the loop asks for 20 and
    // then 30.
    next_request_height_ += kRowsPerRequest;
    shaft->SpawnBlock(next_request_height_);
  }
  gui->UpdateHUD();
}

void ShipController::AttractItems() {
  const Vec3 here = object().Position();
  for (Collider* collider : OverlapSphere(here, attractDistance)) {
    Object& item = collider->object();
    if (item.Tag() == kPickUpTag) item.SetPosition(Lerp(item.Position(), here, kMagnetShare));
  }
}

void ShipController::AdvanceBackground() {
  const int metres = static_cast<int>(currentHeight);
  // The height stays within one metre for many frames; lastColorChange lets a multiple of 10 count
  // once, and as it begins at 0 the start changes nothing.
  if (metres % kMetresPerColor != 0 || metres == lastColorChange) return;
  lastColorChange = metres;
  Camera::Main()->object().Get<BackgroundColors>()->NextColor();
}

void ShipController::Tilt() {
  // At rest the share is 0.5, midway between the two and so untilted; at a sideways speed of 2 it
  // is 0.8, about 18 degrees towards leftRot.
  const Quat rightRot = Euler(0, kMostTilt, 0), leftRot = Euler(0, -kMostTilt, 0);
  object()
      .Child("Graphics")
      ->SetRotation(Lerp(rightRot, leftRot, 0.5f + kTiltPerSpeed * body_->Velocity().x));
}

void ShipController::OnContactBegin(const Contact& contact) {
  if (contact.OtherOwner().Tag() == kPickUpTag) return;
  audioSource->PlayOneShot(Bomb);
  stateMachine.ProcessTriggerEvent("COLLISION");
}

void ShipController::OnAdsIn() {
  gui->ShowAds();
  stalled.Raise();
}

void ShipController::OnPlayingInFromAds() {
  // The obstacles go before the body is released, so that it does not crash into them again at
  // once.
  shaft->DestroyObstaclesAt(object().Position());
  body_->SetKinematic(false);
  gui->HideAds();
  currentGas = totalGas;
}

void ShipController::OnNoAds() {
  if (!std::exchange(destroyed, true)) {
    Blast(object().Position());
    object().Child("Graphics")->Destroy();
  }
  gui->HideAds();
  SaveScore();
  Run(GameOverShow(kGameOverDelay));
}

void ShipController::OnGameOverKill() { Music().volume = Lerp(Music().volume, 0.0f, kMusicFadeShare); }

void ShipController::OnGameWin() {
  gui->ShowWinGame();
  object().Destroy();
}

void ShipController::SaveScore() {
  // The flag also makes IsHalted() true, which ends play and taps. Without it a second call would
  // add the astronauts and pay the coins again.
  if (std::exchange(recorded_, true)) return;
  body_->SetKinematic(true);

  const std::string height = HeightText(currentHeight);
  gui->TotalScoreGameOver(height);
  gui->TotalScoreWin(height);
  GameSerializer::SaveElement(Score{SavedAmount("astronauts") + astronauts}, "astronauts");
  gui->SetGasPercent(currentGas / totalGas);

  const std::string best = HeightText(KeepBest(kBestHeightKey, currentHeight));
  gui->BestScore(best);
  gui->BestScoreWin(best);
  app::PlayerPrefsKey::AddGameCoins(Reward());
}

Routine ShipController::GameOverShow(float seconds) {
  co_await Seconds(seconds);
  gui->ShowGameOver();
}

void DroviaAdsShow::OnShowAds() {
  app::ShowRewardedThen("DroviaAdsShow", *this, [this] { RewardAdsCall(); });
}

void DroviaAdsShow::OnCancelAds() { TellRocket("NO_ADS"); }

void DroviaAdsShow::RewardAdsCall() { TellRocket("CONTINUE"); }

}  // namespace minigames::rocket

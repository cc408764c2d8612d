#pragma once

#include "minigames/arcade/rocket/state_machine.h"
#include "platform/audio/speaker.h"
#include "platform/core.h"
#include "platform/physics/physics.h"

namespace minigames::rocket {

class GUIManager;
class ObstacleCreator;

inline constexpr char kPlayerTag[] = "Player";
// The rocket does not crash on a body with this tag, and its magnet draws a collider that has it.
inline constexpr char kPickUpTag[] = "GameTag1";
inline constexpr float kUnitsPerMetre = 5;

// Such as "12.50m".
std::string HeightText(float metres);

// The rocket and its one run. It needs a Body, a collider and a child "Graphics". The main camera's Speaker
// plays the music.
class ShipController : public platform::Component, public platform::ContactListener {
 public:
  float jumpForce = 0;
  float gravityForce = 0;  // added once a frame
  float maxVelocity = 0;
  bool attractControl = false;    // a tap draws the rocket towards it, rather than pushes it away
  bool isTiltController = false;  // switches taps off
  int heightToWin = 1000;
  float totalGas = 0;
  platform::Template explosion;
  platform::Clip thrustle, Coin, Bomb;
  platform::Handle<platform::Speaker> audioSource;
  platform::Handle<GUIManager> gui;
  platform::Handle<ObstacleCreator> shaft;

  float currentGas = 0;  // may fall below 0
  float currentCoins = 0;
  float currentHeight = 0;  // the most metres reached
  int astronauts = 0;
  float attractDistance = 0;
  bool destroyed = false;
  StateMachine stateMachine;

  platform::Event<> boosted;
  platform::Event<> stalled;  // by a crash or an empty tank

  // From now on it takes taps.
  void CanPlay();
  // Whether a tap would move it now.
  bool TakesTaps() const;
  // Ends the run: saves the records, fills the end panel and pays. Further calls do nothing.
  void SaveScore();
  // What the run pays into the app's coins.
  int Reward() const { return platform::RoundToInt(2 * currentCoins); }
  void PlayerGetCoinSound() { audioSource->PlayOneShot(Coin); }
  platform::Routine GameOverShow(float seconds);

 private:
  void OnStart() override;
  void OnFrame() override { stateMachine.Update(); }
  void OnContactBegin(const platform::Contact& contact) override;

  // What the states do every frame.
  void OnWaiting() { CheckControl(); }
  void OnPlaying();
  void OnAds() { body_->SetKinematic(true); }
  void OnGameOverKill();
  void OnGameWin();

  // What happens between them.
  void OnPlayingIn();
  void OnAdsIn();
  void OnPlayingInFromAds();
  void OnNoAds();

  bool IsHalted() const { return recorded_ || platform::Time::Scale() == 0; }
  void CheckControl();
  void OnTap(platform::Vec2 screen_position);
  void Consume();
  void CalculateHeight();
  void AttractItems();
  void AdvanceBackground();
  void Tilt();
  void Blast(platform::Vec3 position);

  platform::Handle<platform::Body> body_;
  float timer = 0;  // what is left of the run's grace for an empty tank
  int lastColorChange = 0;
  float currentJumpforce = 0;
  bool canPlay = false;
  int thrust = 0;  // the upgrade in use, or 0
  int next_request_height_ = 0;
  bool recorded_ = false;
};

// The buttons of the offer to go on after a crash.
class DroviaAdsShow : public platform::Component {
 public:
  // Does nothing unless an ad is ready.
  void OnShowAds();
  void OnCancelAds();
  void RewardAdsCall();
};

}  // namespace minigames::rocket

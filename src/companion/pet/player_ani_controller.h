#pragma once

#include <array>

#include "companion/pet/pet_eyes.h"
#include "companion/talking_pet.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"

namespace platform {
class Camera;
class NavAgent;
}  // namespace platform

namespace companion {

class AIManager;

// The layer "PlayerAni", of the colliders that a finger can touch.
inline constexpr int kPlayerAniLayer = 11;

inline constexpr int kBigActionCount = 5;
// The values of the animator's "TouchType".
enum TouchType {
  kNoTouch,
  kTouchHead,
  kTouchBelly,
  kTouchLeftFeet,
  kTouchRightFeet,
  kSwipeLeft,
  kSwipeRight
};
inline constexpr int kTouchTypeCount = kSwipeRight;

// The codes that the pet's events carry. A big action's is its number, from 1.
inline constexpr int kEntryCode = -1;
inline constexpr int kPrologueCode = 0;
constexpr int CodeOf(TouchType type) { return type + (type < kSwipeLeft ? 5 : 6); }
constexpr bool IsTouchCode(int code) { return code > kBigActionCount; }

// The dinosaur companion. It turns touches, swipes and the hub's buttons into animator parameters and sounds,
// and announces each reaction to the action sequences, which move props, the camera and the pet itself.
class PlayerAniController : public TalkingPet {
 public:
  enum class PlayerType { Tyrannosaurus, Spinosaurus, Triceratops, Diplodocus, Raptor, Brannic };
  using EventHandler = platform::Event<PlayerAniController&, int>;

  PlayerType CurrentPlayerType = PlayerType::Tyrannosaurus;
  std::array<platform::Clip, kBigActionCount> BigActions;
  // One for each touch type, then the entry's.
  std::array<platform::Clip, kTouchTypeCount + 1> TouchActions;
  std::array<float, kTouchTypeCount> TouchDelayTime{};
  platform::Handle<platform::Speaker> AudioSet;
  platform::Handle<PetEyes> BlendShapes;
  platform::Handle<PetEyes> EyeSet;  // may be absent
  // The idle pose: its world position and local rotation.
  platform::Handle<platform::Object> PlayerPos;
  // Taken from the pet's own object.
  platform::Handle<platform::Animator> playerAni;

  // A reaction or the entry starts.
  EventHandler MoveComplete;
  EventHandler MovePrologue;

  // For the hub. While anyone listens to `weather_wanted`, the first run opens with it instead of the hub;
  // the listener must then show the hub and call StartChat.
  platform::Event<> main_ui_wanted, weather_wanted, tired_panel_wanted;

  // Asks for a big action, from 1 to 5. It may bring an ad or the tired panel first.
  void ClickAniButton(int actionName) { AnimalAniSet(actionName); }
  // The pet has walked in.
  void EnterScreenEnd();
  void StartChat();

  // Without `Repeat`, a clip that is already playing goes on.
  void PlayAudio(const platform::Clip& clip, bool Repeat);
  void ResetPlayerIdlePos();
  // For the events of the pet's clips. A big action or an entry opens the eyes too.
  void EnterSleep() { SetAsleep(true); }
  void ExitSleep() { SetAsleep(false); }
  // Starts a move by the navigation agent, or gives it up and enters anew.
  void SetMoveState(bool state);

  bool IsCanSpeak() const override;
  void SetSpeakState(bool IsTalk) override { playerAni->SetBool("Speak", IsTalk); }
  void SetListenState(bool IsListen) override { playerAni->SetBool("Listen", IsListen); }
  void SetThinkingState(bool) override {}
  platform::Speaker* VoiceSource() const override { return AudioSet; }
  platform::Animator* BodyAnimator() const override { return playerAni; }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void EnterScreen();
  void ResetPlayerStartPos();
  void EndMoveOnArrival();
  void SetAsleep(bool asleep);

  TouchType TouchEndingAt(platform::Vec2 pixel) const;
  const platform::Object* PartAt(platform::Vec2 pixel) const;
  void ClickPartsAni(TouchType type);
  platform::Routine DelayPlayAudio(platform::Clip clip, bool Repeat, float seconds);

  void AnimalAniSet(int number);
  void DelayAction();
  void StartAction(int number);

  void PauseChat();
  void ResetChatAfterDelay(float seconds);
  void EndChatPause();

  bool IsRaptor() const { return CurrentPlayerType == PlayerType::Raptor; }
  bool IsIn(std::string_view tag) const { return playerAni->Current().IsTag(tag); }
  bool IsInOrEntering(std::string_view tag) const { return IsIn(tag) || playerAni->Next().IsTag(tag); }
  TouchType GetCurrentPartsType() const;
  int GetCurrentAniType() const;

  platform::Vec3 startPosition;
  platform::Quat startRatate;
  platform::Vec2 TouchBegin;
  bool isCanClick = true;
  bool isMove = false;
  int BigActionNumber = -1;
  int CurrentButtonNumber = 1;
  platform::Handle<platform::NavAgent> Agent;
  platform::Handle<AIManager> chatManager;
  platform::Handle<platform::Camera> mainCamera;
};

}  // namespace companion

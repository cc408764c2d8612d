#pragma once

// The small components that give the board its sound and feel.

#include "minigames/common/timed_removal.h"
#include "platform/audio/clip.h"
#include "platform/core.h"
#include "platform/physics/contact.h"

namespace minigames::breaker {

using partical_destory = TimedRemoval;

// Gives the View beside it a colour at random.
class RandomColor : public platform::Component {
  void OnStart() override;
};

// Blinks the main camera's background twice.
class ScreenFlash : public platform::Component {
 public:
  float FlashDuration = 0.05f;
  platform::Color FlashColor = platform::kWhite;

  void Flash();

 private:
  void OnStart() override;
  platform::Routine Blink();

  std::optional<platform::Color> originalColor;
};

// A spring that pulls its object towards x = 0, z = 0. It steps once a frame, so not every pair of values
// settles: a Drag of 0.2 with an Elasticity of 6.7 does.
class ScreenShaker : public platform::Component {
 public:
  float Drag = 6;
  float Elasticity = 200;

  void Shake(platform::Vec3 power) { velocity += platform::Flat(power); }

 private:
  void OnStart() override { position = object().Position(); }
  void OnFrame() override;

  platform::Vec3 position, velocity;
};

class ScreenFlashNotifier : public platform::Component {};
class ScreenShakerNotifier : public platform::Component {};

// The next three sound through the Speaker beside them.

// Music that slows and stops with the game.
class PlayMusic : public platform::Component {
 public:
  platform::Clip BackgroundMusic;

 private:
  void OnStart() override;
  void OnFrame() override;
};

// Each hit, on whichever object, sounds a little higher than the last.
class PlaySoundOnHit_Pitch : public platform::Component, public platform::ContactListener {
 public:
  platform::Clip Sound;
  float PitchStep = 0.05f;
  float MaxPitch = 1.3f;

 private:
  void OnContactBegin(const platform::Contact&) override;
};

class PlaySoundOnHit_Simple : public platform::Component, public platform::ContactListener {
 public:
  platform::Clip Sound;

 private:
  void OnContactBegin(const platform::Contact&) override;
};

}  // namespace minigames::breaker

/*
 * Small effects for sound, colour and movement, each working on its own object or on the main
 * camera. Most of them act once a frame or at a contact, while the flash runs as a routine. The
 * rising hit sound keeps its pitch in the Shared service, so the objects that use it climb one
 * common scale.
 */
#include "minigames/arcade/breaker/effects.h"

#include "minigames/arcade/breaker/pieces.h"
#include "platform/audio/speaker.h"
#include "platform/render/camera.h"

namespace minigames::breaker {

using namespace platform;

namespace {

void PlayAtPitch(const Object& source, const Clip& sound, float pitch) {
  Speaker& speaker = *source.Get<Speaker>();
  speaker.pitch = pitch;
  speaker.PlayOneShot(sound);
}

}  // namespace

void RandomColor::OnStart() {
  object().Get<View>()->material.color = {Rng().Value(), Rng().Value(), Rng().Value(), 1};
}

// Remembered once, before a flash can run. Reading it in Blink could pick up the flash colour from
// a flash that was cut short.
void ScreenFlash::OnStart() { originalColor = Camera::Main()->background; }

void ScreenFlash::Flash() {
  // Ends a flash that is still running, so that two of them do not switch the background against
  // each other.
  StopRoutines();
  Run(Blink());
}

Routine ScreenFlash::Blink() {
  for (int blink = 0; blink < 2; ++blink) {
    Camera::Main()->background = FlashColor;
    co_await Seconds(FlashDuration);
    Camera::Main()->background = originalColor;
    co_await Seconds(FlashDuration);
  }
}

void ScreenShaker::OnFrame() {
  // The change in velocity is not scaled by the frame time. With Drag 0.2, Elasticity 6.7, x = 1
  // and no speed, the velocity becomes -6.7, and a frame of 0.02 seconds then moves x to 0.866.
  velocity -= Flat(velocity * Drag + position * Elasticity);
  position += velocity * Time::Delta();
  object().SetPosition(position);
}

void PlayMusic::OnStart() {
  Speaker& speaker = *object().Get<Speaker>();
  speaker.loop = true;
  speaker.Play(BackgroundMusic);
}

void PlayMusic::OnFrame() { object().Get<Speaker>()->pitch = Time::Scale(); }

void PlaySoundOnHit_Pitch::OnContactBegin(const Contact&) {
  float& pitch = Service<Shared>().pitch;
  pitch += PitchStep;
  // With the default values a pitch of 1.2 rises to 1.25, while 1.28 would reach 1.33 and falls
  // back to 1.
  if (pitch > MaxPitch) pitch = 1;
  PlayAtPitch(object(), Sound, pitch);
}

void PlaySoundOnHit_Simple::OnContactBegin(const Contact&) { PlayAtPitch(object(), Sound, Time::Scale()); }

}  // namespace minigames::breaker

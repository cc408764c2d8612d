#pragma once

#include <vector>

#include "platform/math/random.h"
#include "platform/render/view.h"

namespace platform {

// A number that each particle draws for itself, between two limits.
struct Between {
  Between(float value) : low(value), high(value) {}
  Between(float from, float to) : low(from), high(to) {}

  float low, high;
};

// One effect:  ParticleRecipe{.burst = 12, .life = {0.4f, 0.8f}, .speed = 3, .colors = {kGold}}.
// Lengths grow with the emitting object's scale.
struct ParticleRecipe {
  // Emission. One round lasts `duration` and begins with the burst.
  int burst = 0;
  float rate = 0;  // a second
  float duration = 1;
  bool loops = false;
  int limit = 500;  // alive at once

  // Birth: somewhere in a box of size `area` round the object, flying within `spread` degrees of `direction`.
  Between life = 1;
  Between speed = 1;
  Vec3 area;
  Vec3 direction = kUp;  // in the object's space
  float spread = 180;

  // Flight.
  Vec3 acceleration;  // in the world: gravity, lift, wind
  float drag = 0;     // the rate at which speed is lost, a second
  Between spin = 0;   // degrees a second; a particle that spins starts at any angle
  bool follows_object = false;

  // Look.
  Between size = 0.3f;
  float end_size = 1;         // times the size at birth
  std::vector<Color> colors;  // each particle takes one; none means white
  Color end_tint = kWhite;    // multiplied in more and more with age
  float fade_in = 0.1f;       // shares of its life
  float fade_out = 0.4f;
  float streak = 0;    // stretches it along its way by so many seconds of flight: rain, sparks
  TextureRef texture;  // none: a soft dot
  bool glows = false;  // adds light rather than covers
};

// Small pictures that fly, turned to the camera. They follow game time, run whether or not anything is drawn,
// and have random numbers of their own, so that an effect never changes the course of a game.
class Particles : public View {
 public:
  explicit Particles(ParticleRecipe effect = {}, bool plays_when_enabled = true);

  ParticleRecipe recipe;  // may be changed at any time, except for its texture and glow: see `material`
  bool auto_play;
  // Destroys the object when an effect that has played is over.
  bool destroy_when_done = false;

  // Starts a round, unless one is under way.
  void Play();
  // Ends emission; those in flight live out their lives.
  void Stop() { playing_ = false; }
  void Emit(int count);
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return playing_; }
  // Playing, or with particles still in flight.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }

  Bounds WorldBounds() const override;
  void OnEnable() override;
  void OnAfterFrame() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, life, size, angle, spin;
    Color color;
  };

  void Submit(DrawQueue& queue) const override;
  void AdvanceEmission(float seconds);
  Particle NewParticle();
  float Draw(Between range) { return random_.Range(range.low, range.high); }
  float Scale() const;
  // What particles' positions count from.
  Vec3 Origin() const;

  std::vector<Particle> particles_;
  Random random_;
  bool playing_ = false;
  bool burst_due_ = false;
  float round_time_ = 0;
  float owed_ = 0;  // the fraction of a particle that the rate has left over
};

// Plays one round of an effect at a place, on a new object that goes when it is over.
Particles& PlayEffect(ParticleRecipe recipe, Vec3 position, float scale = 1);

}  // namespace platform

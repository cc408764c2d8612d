/*
 * Simulates particles on the CPU and draws each as a four-cornered sheet turned to the camera.
 * Play owes a burst, and OnAfterFrame then emits what is due, moves and ages what is in flight and
 * drops what has outlived its life. Submit and WorldBounds read that state without changing it.
 * Positions are kept relative to Origin(), so birth, bounds and drawing all have to go through it.
 */
#include "platform/render/particles.h"

#include "platform/render/draw_queue.h"
#include "platform/render/sprite_view.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

// Gives each emitter a stream of its own, the same in every run.
struct ParticleSeeds {
  Random random;
};

// Draws the cosine evenly, not the angle, which spreads headings evenly over the cone's cap
// instead of crowding them at the axis. At 180 degrees the cosine runs from -1 to 1, the whole
// sphere.
Vec3 WithinCone(Vec3 axis, float degrees, Random& random) {
  const float along = random.Range(std::cos(Radians(degrees)), 1.0f);
  const float across = std::sqrt(std::max(1 - along * along, 0.0f));
  const float turn = random.Range(0.0f, 2 * kPi);
  return LookRotation(axis) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

// `age` is the share of life that has passed. With a fade_out of 0.4, a particle at 0.8 has (1 -
// 0.8) / 0.4 = half its alpha. A fade of zero is skipped, since it would divide by zero.
Color ColorAtAge(const ParticleRecipe& recipe, Color born, float age) {
  Color color = born * Lerp(kWhite, recipe.end_tint, age);
  if (recipe.fade_in > 0) color.a *= Clamp01(age / recipe.fade_in);
  if (recipe.fade_out > 0) color.a *= Clamp01((1 - age) / recipe.fade_out);
  return color;
}

}  // namespace

Particles::Particles(ParticleRecipe effect, bool plays_when_enabled)
    : recipe(std::move(effect)),
      auto_play(plays_when_enabled),
      random_(Service<ParticleSeeds>().random.Bits()) {
  material = FlatMaterial(recipe.texture ? recipe.texture : SoftDot());
  if (recipe.glows) material.blend = Blend::kAdditive;
  casts_shadow = false;
}

void Particles::OnEnable() {
  View::OnEnable();
  if (auto_play) Play();
}

void Particles::OnDisable() {
  View::OnDisable();
  Stop();
  Clear();
}

// The burst waits for the end of the frame, by when whoever made the object has put it in its place.
void Particles::Play() {
  if (std::exchange(playing_, true)) return;
  burst_due_ = true;
  round_time_ = owed_ = 0;
}

void Particles::Emit(int count) {
  // Particles beyond the limit are dropped, not put off until there is room.
  for (int i = 0; i < count && Count() < recipe.limit; ++i) particles_.push_back(NewParticle());
}

Particles::Particle Particles::NewParticle() {
  const Vec3 in_box{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
  const Vec3 heading = WithinCone(object().Rotation() * recipe.direction, recipe.spread, random_);
  const float spin = Draw(recipe.spin);
  // Braces evaluate in order, so the sequence of random draws is fixed; moving a draw changes how
  // every later particle comes out.
  return {.position = object().ToWorld(in_box * recipe.area) - Origin(),
          .velocity = heading * Draw(recipe.speed) * Scale(),
          .age = 0,
          .life = Draw(recipe.life),
          .size = Draw(recipe.size) * Scale(),
          .angle = spin == 0 ? 0 : Draw({0, 360}),
          .spin = spin,
          .color = recipe.colors.empty() ? kWhite : random_.Pick(recipe.colors)};
}

void Particles::AdvanceEmission(float seconds) {
  if (std::exchange(burst_due_, false)) Emit(recipe.burst);
  // At a rate of 30 and a step of 0.05 s, 1.5 particles are owed: one is born now and 0.5 is
  // carried over.
  owed_ += recipe.rate * seconds;
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  round_time_ += seconds;
  // A lone burst has nothing left to give, so it is over as soon as its particles are.
  if (!recipe.loops && (round_time_ >= recipe.duration || recipe.rate <= 0)) return Stop();
  if (round_time_ < recipe.duration) return;
  // Keeps the overshoot, so that rounds do not drift with the frame rate. The new round's burst
  // comes with the next call.
  round_time_ -= recipe.duration;
  burst_due_ = true;
}

void Particles::OnAfterFrame() {
  // Also keeps an effect that has not yet played from being destroyed as finished below.
  if (!IsAlive()) return;
  const float seconds = Time::Delta();
  if (playing_) AdvanceEmission(seconds);
  // Exponential decay loses the same share of speed in a second however many frames it is cut
  // into.
  const float kept_speed = std::exp(-recipe.drag * seconds);
  const Vec3 gained = recipe.acceleration * Scale() * seconds;
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept_speed + gained;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (destroy_when_done && !IsAlive()) object().Destroy();
}

// Only x counts, so the object is taken to be evenly scaled; a mirrored one still gives a positive
// size.
float Particles::Scale() const { return std::abs(object().WorldScale().x); }

Vec3 Particles::Origin() const { return recipe.follows_object ? object().Position() : Vec3(); }

Bounds Particles::WorldBounds() const {
  const Vec3 origin = Origin();
  Bounds bounds;
  for (const Particle& particle : particles_) {
    const Vec3 size =
        particle.size * std::max(recipe.end_size, 1.0f) + glm::abs(particle.velocity) * recipe.streak;
    bounds.Include(Bounds::Around(origin + particle.position, size));
  }
  return bounds;
}

void Particles::Submit(DrawQueue& queue) const {
  const Viewpoint& camera = queue.camera;
  queue.Add(material, nullptr, Compose(Origin()));
  for (const Particle& particle : particles_) {
    const float age = particle.age / particle.life;
    const float half = particle.size * Lerp(1.0f, recipe.end_size, age) / 2;
    const float angle = Radians(particle.angle);
    Vec3 up = camera.Up() * std::cos(angle) + camera.Right() * std::sin(angle);
    const Vec3 way = ProjectOnPlane(particle.velocity, camera.Forward()) * recipe.streak;
    // A streak overrides the spin: the sheet lines up with its flight across the view. A particle
    // of size 0.2 at speed 10 with a streak of 0.05 becomes 0.2 + 0.5 = 0.7 long.
    if (!IsZero(way)) up = Normalized(way);
    const Vec3 to_right = glm::cross(up, camera.Forward()) * half;
    const Vec3 to_top = up * half + way / 2.0f;

    const Pixel color = ToPixel(ColorAtAge(recipe, particle.color, age));
    const auto corner = [&](Vec2 uv) {
      const Vec3 position = particle.position + to_right * (2 * uv.x - 1) + to_top * (2 * uv.y - 1);
      return PackedVertex{.position = position, .color = color, .uv = uv};
    };
    const PackedVertex corners[] = {corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
    queue.AddSheet(corners, 2);
  }
}

Particles& PlayEffect(ParticleRecipe recipe, Vec3 position, float scale) {
  // A looping effect would never be over, so its object would never go.
  recipe.loops = false;
  Particles& particles =
      NewObject("Effect").SetPosition(position).SetLocalScale(scale).Add<Particles>(std::move(recipe));
  particles.destroy_when_done = true;
  return particles;
}

}  // namespace platform

/*
 * Drives the board frame by frame: balls are kept at a playable speed, the paddle tracks the
 * pointer, and a block that has been hit pays points and goes. The pieces meet through the Shared
 * service, where Block::Break raises the combo and a hit on an EmitParticlesOnHit clears it.
 * Points and coins go to GameBreakManager::instance, which has to exist before the first hit. A
 * ball is left alone until Launch is called.
 */
#include "minigames/arcade/breaker/pieces.h"

#include "minigames/arcade/breaker/game_break_manager.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"

namespace minigames::breaker {

using namespace platform;

namespace {

constexpr int kBlockPoints = 5;
constexpr Vec3 kFall{0, 0, -30};

// Where the pointer's ray meets the level plane at `height`, if it does so in front of the camera.
std::optional<Vec3> PointerOnBoard(float height) {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Ray ray = camera->ScreenRay(Service<Input>().PointerPosition());
  // A level ray has no single crossing with the plane, and the division below would be by zero.
  if (ray.direction.y == 0) return std::nullopt;
  const float distance = (height - ray.origin.y) / ray.direction.y;
  return distance > 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

}  // namespace

void Ball::Launch() {
  const Vec3 position = object().Position();
  const std::optional<Vec3> aim = PointerOnBoard(position.y);
  const Vec3 direction =
      Normalized(aim ? Flat(*aim - position) : Vec3{Rng().Range(-1.0f, 1.0f), 0, Rng().Value()});
  // Taking |z| turns an aim below the ball into a shot towards the blocks: a direction of (0.6, 0,
  // -0.8) at speed 25 gives (15, 0, 20).
  object().Get<Body>()->SetVelocity(Vec3(direction.x, direction.y, std::abs(direction.z)) * MinimumSpeed);
  hasBeenLaunched = true;
}

void Ball::OnFrame() {
  if (!hasBeenLaunched) return;
  Body& body = *object().Get<Body>();
  const float speed = glm::length(body.Velocity());
  Vec3 direction = Normalized(body.Velocity());
  const float least = MinimumVerticalMovement;
  // A flatter path would bounce from side to side with hardly any progress. With a least share of
  // 0.1, (0.999, 0, 0.04) becomes (0.9, 0, 0.1); both signs are kept, so the ball does not turn
  // back.
  if (std::abs(direction.z) < least) {
    direction.x = direction.x >= 0 ? 1 - least : least - 1;
    direction.z = direction.z >= 0 ? least : -least;
  }
  body.SetVelocity(direction * std::clamp(speed, MinimumSpeed, MaximumSpeed));
}

void Ball::OnTriggerEnter(Collider& other) {
  if (other.object().Name() != "Bottom") return;
  lost.Raise();
  object().Destroy();
}

void Block::OnFrame() {
  if (FallDown && !IsZero(velocity)) object().Move(velocity * Time::Delta());
}

void Block::OnContactEnd(const Contact& contact) {
  // A second ball may have been touching it when its collider went.
  if (!std::exchange(hit_, true)) Run(Break(contact.relative_velocity));
}

Routine Block::Break(Vec3 relative_velocity) {
  Shared& combo = Service<Shared>();
  // The count is read before it is raised, so the blocks of one combo pay 5, 5, 10, 15 and so on.
  const int points = combo.is_touched ? combo.touch_count * kBlockPoints : kBlockPoints;
  GameBreakManager::instance->SetScore(points);
  combo.is_touched = true;
  ++combo.touch_count;
  scored.Raise(points);

  // The collider goes before the wobble starts, so that no ball bounces off a block that has
  // already paid.
  object().Get<Collider>()->SetEnabled(false);
  Animator& animator = *object().Get<Animator>();
  animator.Play("Woggle");
  co_await Seconds(animator.LengthOf("Woggle"));
  animator.SetEnabled(false);

  if (FallDown) {
    // Until this is set, OnFrame leaves the block in place. kFall adds a pull towards the paddle's
    // side.
    velocity = relative_velocity * Rng().Range(1.0f, 2.0f) + kFall;
  } else {
    object().Get<View>()->SetEnabled(false);
  }
  broke.Raise();
}

void Paddle::OnFrame() {
  const Input& input = Service<Input>();
  if (input.PointerHeld() && !isFirstTap) {
    Vec3 position = object().Position();
    // Only x follows the finger. If the ray misses the plane, the paddle stays where it is.
    if (const std::optional<Vec3> finger = PointerOnBoard(position.y)) position.x = finger->x;
    position.x = std::clamp(position.x, -freedom, freedom);
    object().SetPosition(position);
  }
  if (input.PointerReleased()) isFirstTap = false;
}

void DropPowerUpOnHit::OnContactBegin(const Contact&) {
  GameBreakManager::instance->SetCoin(1);
  Instantiate(effect_obj, object().Position());
}

void EmitParticlesOnHit::OnContactBegin(const Contact&) {
  object().Get<Particles>()->Emit(NumberOfParticles);
  Shared& combo = Service<Shared>();
  combo.touch_count = 0;
  combo.is_touched = false;
}

}  // namespace minigames::breaker

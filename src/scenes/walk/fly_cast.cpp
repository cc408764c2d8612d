/*
 * Builds the player, the enemies and the wanderers of the flying scene. Each template puts the
 * game components on a root object, then an Actor hangs a scaled figure below it and gives that an
 * animator with a state graph. Components on the root hold the state of play, while those on the
 * model turn it into height, tilt or animator parameters. Bites go the other way: an event in the
 * clip calls back to the attack component on the root.
 */
#include "scenes/walk/fly_cast.h"

#include "art/creature/figure.h"
#include "art/creature/motion.h"
#include "art/sound/sounds.h"
#include "platform/ui/minimap.h"
#include "platform/ui/palette.h"
#include "scenes/walk/avatar_charm.h"
#include "scenes/walk/quest_chain.h"
#include "scenes/walk/walk_effects.h"
#include "world/effect_pool.h"
#include "world/flying/enemy_ai.h"
#include "world/flying/give_attack.h"
#include "world/flying/player_move_controller.h"
#include "world/play_sound_call.h"

namespace scenes {

using namespace platform;
using art::Cry;
using art::Motion;

namespace {

constexpr float kBiteReach = 16;
constexpr float kBiteMoment = 0.45f;
// Both graphs raise this event and AddBite listens for it, so a bite lands at kBiteMoment of the
// clip and not when the attack is asked for.
constexpr char kBiteEvent[] = "AttackCall";

// A figure of a given height on the child "Model", and the clips that suit it.
class Actor {
 public:
  // The members are set in the order of their declaration, and each needs the one before. A look
  // whose rig is 2 high, wanted at 5, gets a scale of 2.5.
  Actor(Object& root, const char* look, float height, int skin, const art::LandRef& land)
      : look_(art::FindLook(look, art::Quality::kHerd)),
        scale_(height / art::RigOf(look_).height),
        model_(root.AddChild("Model").SetLocalScale(scale_)) {
    art::AddFigure(model_, look_, {.skin = skin});
    DrapeShadows(model_, land);
  }

  // `speed` is over the ground, in world units.
  AnimationMaker Clip(Motion motion, float speed = 0) const {
    // Captures the look and plain values but not the Actor, which is a local of the template's
    // function and gone when that returns. The speed is divided by the scale because the clip is
    // made for the unscaled figure: 12 at a scale of 2.5 becomes 4.8.
    return [&look = look_, motion, ground_speed = speed / scale_] {
      return art::MotionClip(look, motion, {.ground_speed = ground_speed});
    };
  }

  Animator& Animate(StateGraph graph) const { return model_.Add<Animator>(Share(std::move(graph))); }
  Object& Model() const { return model_; }

 private:
  const art::Look& look_;
  float scale_;
  Object& model_;
};

// Walkers keep one height, so it is their model that follows the ground.
class StandsOnGround : public Component {
 public:
  explicit StandsOnGround(art::LandRef land) : land_(std::move(land)) {}

  void OnAfterFrame() override {
    const Vec3 position = object().Position();
    object().SetPosition(land_->GroundAt({position.x, position.z}));
  }

 private:
  art::LandRef land_;
};

// Lifts the player's model while it flies, and banks it into turns.
class Hovers : public Component {
 public:
  void OnFrame() override {
    constexpr float kHeight = 6;
    const auto& flyer = *object().GetInParents<world::PlayerMoveController>();
    // Death also clears this, so a player killed in the air sinks to the ground and levels out.
    const bool aloft = flyer.IsFlying && !flyer.IsDead;
    const float yaw = ToEuler(flyer.object().Rotation()).y;
    // The change of heading since the last frame. The roll is -10 times this, so 2 degrees give a
    // roll of -20, and from 3 degrees on it stays at the limit of 30.
    const float turn = DeltaAngle(std::exchange(yaw_, yaw), yaw);
    // The share of the remaining way covered in this frame: 0.08 for a frame of 0.02 s. The model
    // therefore slows down as it nears its target.
    const float ease = 4 * Time::Delta();
    object().SetLocalPosition(Lerp(object().LocalPosition(), kUp * (aloft ? kHeight : 0), ease));
    object().SetLocalRotation(
        Lerp(object().LocalRotation(), Euler(0, 0, aloft ? std::clamp(-10 * turn, -30.0f, 30.0f) : 0), ease));
  }

 private:
  float yaw_ = 0;
};

class WalksWhilePatrolling : public Component {
 public:
  // Needs a MoveAI above it and an Animator on its own object. "Move" is the parameter that both
  // transitions of the wanderer's graph test.
  void OnFrame() override {
    const bool walking =
        object().GetInParents<world::MoveAI>()->CurrentState == world::MoveAI::ActionState::Patrol;
    object().Get<Animator>()->SetBool("Move", walking);
  }
};

// The attack goes on the root and the sounds go beside the animator. The attack is returned so
// that the caller can set what differs, such as IsPlayer or the damage.
world::GiveAttack& AddBite(Object& root, Animator& animator, const char* voice) {
  auto& bite = root.Add<world::GiveAttack>();
  bite.AttackRadius = kBiteReach;
  animator.OnEvent(kBiteEvent, bite, [&bite] { bite.AttackCall(); });
  bite.struck.Subscribe(bite, [](Vec3 place) {
    Pool& pool = world::SharedEffectPool();
    pool.Return(pool.Spawn(BlowEffect(), place), 2);
  });
  auto& sounds = animator.object().Add<world::PlaySoundCall>();
  sounds.MoveAudio = art::Sound("wingbeat");
  sounds.AttackAudio = art::Sound("Bite");
  sounds.HowlingSound = art::Voice(voice, Cry::kRoar);
  sounds.DefendAudio = art::Voice(voice, Cry::kPain);
  sounds.MovePlay = true;
  return bite;
}

// "LandTree" divides the graph into Hover and Fly in the air and the other living states on the
// ground. Triggers start single actions, which return to Idle when their clip ends.
StateGraph PlayerGraph(const Actor& actor) {
  constexpr float kMoving = 0.1f;
  constexpr float kWaddleSpeed = 12;
  StateGraph graph;
  graph.State("Hover", actor.Clip(Motion::kHover)).Event(0.2f, "PlayMoveSound");
  graph.State("Fly", actor.Clip(Motion::kFly)).Event(0.2f, "PlayMoveSound");
  graph.State("Land", actor.Clip(Motion::kLand));
  graph.State("Idle", actor.Clip(Motion::kIdle));
  graph.State("Run", actor.Clip(Motion::kRun, kWaddleSpeed));
  graph.State("Attack", actor.Clip(Motion::kBite))
      .Tag("Attack")
      .Event(0.3f, "PlayAttackSound")
      .Event(kBiteMoment, kBiteEvent);
  graph.State("Howling", actor.Clip(Motion::kRoar)).Event(0.15f, "PlayHowlingSound");
  graph.State("BeAttack", actor.Clip(Motion::kShake)).Tag("BeAttack").Speed(2).Event(0, "PlayDefend");
  graph.State("Dead", actor.Clip(Motion::kDie));
  graph.State("Revival", actor.Clip(Motion::kRevive));

  graph.FromAny().To("Dead").On("Dead");
  // The only way out of "Dead". Revival then ends in Idle, from where a false "LandTree" leads on
  // to Hover.
  graph.From("Dead").To("Revival").On("Revival");
  graph.FromEach({"Hover", "Fly"}).To("Land").On("EnterLand").When(IsTrue("LandTree"));
  // Attack, BeAttack and Revival are left out, so taking off does not cut them short; they reach
  // Hover by way of Idle.
  graph.FromEach({"Land", "Idle", "Run", "Howling"}).To("Hover").When(IsFalse("LandTree")).Blend(0.3f);
  graph.From("Hover").To("Fly").When(Above("MoveSpeed", kMoving)).Blend(0.3f);
  graph.From("Fly").To("Hover").When(Below("MoveSpeed", kMoving)).Blend(0.3f);
  // With no blend the state's tag shows at once, so a held button does not queue a second bite.
  graph.FromEach({"Land", "Idle", "Run", "BeAttack", "Howling"}).To("Attack").On("Attack").Blend(0);
  // No transition leads here from the air or from a bite, so a hit taken then does not break the
  // pose.
  graph.FromEach({"Idle", "Run"}).To("BeAttack").On("BeAttack");
  graph.FromEach({"Idle", "Run"}).To("Howling").On("Howling");
  graph.From("Idle").To("Run").When(Above("MoveSpeed", kMoving));
  graph.From("Run").To("Idle").When(Below("MoveSpeed", kMoving));
  graph.FromEach({"Land", "Attack", "Howling", "BeAttack", "Revival"}).To("Idle").AtEnd();
  return graph;
}

// Walk and Trot are both made for the same speed, so the feet suit the enemy's movement in either.
StateGraph EnemyGraph(const Actor& actor, float speed) {
  StateGraph graph;
  graph.State("Idle", actor.Clip(Motion::kIdle));
  graph.State("Walk", actor.Clip(Motion::kWalk, speed));
  graph.State("Trot", actor.Clip(Motion::kRun, speed));
  graph.State("Attack", actor.Clip(Motion::kBite))
      .Event(0.3f, "PlayAttackSound")
      .Event(kBiteMoment, kBiteEvent);
  graph.State("Dead", actor.Clip(Motion::kDie));
  graph.FromAny().To("Dead").On("Dead");
  graph.FromEach({"Idle", "Walk", "Trot"}).To("Attack").On("Attack");
  graph.From("Idle").To("Walk").When(IsTrue("Move")).When(Equals("MoveType", 0));
  // This also holds when "MoveType" is 0, so the transition to Walk has to stay ahead of it.
  graph.From("Idle").To("Trot").When(IsTrue("Move"));
  graph.FromEach({"Walk", "Trot"}).To("Idle").When(IsFalse("Move"));
  // Apart from death this is the only way out, so a change of "Move" cannot interrupt a bite.
  graph.From("Attack").To("Idle").AtEnd();
  return graph;
}

}  // namespace

Template FlyingPlayerTemplate(art::LandRef land) {
  return {"Avatar", [land](Object& root) {
            root.SetTag(world::kPlayerTag).SetLayer(world::kPlayerLayer);
            root.Add<Character>(2.0f, 10.0f, Vec3(0, 5, 0));
            auto& flyer = root.Add<world::PlayerMoveController>();
            flyer.AttackRadius = kBiteReach;
            flyer.PlayerMoveSpeed = 36;
            flyer.RotateX = 10;
            flyer.LandRotateX = 15;
            root.Add<world::Player>();
            const Actor actor(root, kFlyingPlayerLook, 5, 0, land);
            actor.Model().Add<Hovers>();
            Animator& animator = actor.Animate(PlayerGraph(actor));
            AddBite(root, animator, "Ptera").IsPlayer = true;
            // Needs the figure that the Actor's constructor added. The head is left to the clip in
            // every state but these two.
            LookRoundWhenIdle(*actor.Model().Get<art::Figure>(), [&animator] {
              return animator.Current().IsName("Hover") || animator.Current().IsName("Idle");
            });
          }};
}

Template EnemyTemplate(const EnemyKind& kind, art::LandRef land) {
  return {SpawnName(kind.look), [kind, land](Object& root) {
            root.SetTag(world::kEnemyTag);
            // The centre is chosen so that the capsule reaches 2 below the root at any height: for
            // a height of 7 it lies at 1.5, and the ends at -2 and 5.
            root.Add<CapsuleCollider>(kind.height * 0.3f, kind.height, kUp * (kind.height / 2 - 2));
            auto& enemy = root.Add<world::EnemyAI>();
            // Set before the graph is built, which takes its walking speed from here.
            enemy.moveSpeed = 7;
            enemy.attackFrequency = 3;
            enemy.MaxHealth = kind.health;
            enemy.DeadClip = art::Voice("Rap", Cry::kPain);
            auto& bar = root.Add<world::GetFollowBlood>();
            bar.Offset = kUp * kind.height;
            bar.Size = Vec3(2.5f);
            root.Add<MapMarker>(palette::kRed);
            root.Add<QuestSender>(CreatureMessages(false));
            const Actor actor(root, kind.look, kind.height, Rng().Range(0, 3), land);
            actor.Model().Add<StandsOnGround>(land);
            // Damage grows with health: a kind with 30 health bites for 6, and one with 80 for 16.
            AddBite(root, actor.Animate(EnemyGraph(actor, enemy.moveSpeed)), "Rap").AttackDamage =
                kind.health / 5;
          }};
}

// The template keeps the pointer `look`, not a copy of the text, so the characters must outlive
// it.
Template WandererTemplate(const char* look, float height, art::LandRef land) {
  return {fmt::format("Wandering {}", look), [=](Object& root) {
            root.SetRotation(Euler(0, Rng().Range(60.0f, 300.0f), 0));
            auto& wanderer = root.Add<world::MoveAI>();
            wanderer.IdleTime = Rng().Range(0.0f, 8.0f);
            root.Add<MapMarker>(palette::kYellow);
            const Actor actor(root, look, height, Rng().Range(0, 3), land);
            StateGraph graph;
            graph.State("Graze", actor.Clip(Motion::kChew));
            graph.State("Walk", actor.Clip(Motion::kWalk, wanderer.moveSpeed));
            graph.From("Graze").To("Walk").When(IsTrue("Move")).Blend(0.4f);
            graph.From("Walk").To("Graze").When(IsFalse("Move")).Blend(0.4f);
            // This graph raises no events, so a pause loses neither a bite nor a sound.
            actor.Animate(std::move(graph)).culling = Animator::Culling::kPauseWhenUnseen;
            actor.Model().Add<StandsOnGround>(land);
            actor.Model().Add<WalksWhilePatrolling>();
          }};
}

}  // namespace scenes

#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/core.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_view.h"
#include "platform/scene/pool.h"
#include "world/creature_types.h"
#include "world/manager.h"

namespace world {

class GetFollowBlood;

// The state and the operations under every dinosaur of the walk scenes. It decides; a species, which derives
// from it, moves the body and the bones. The two speak through the animator's parameters. A species calls:
//
//   OnStart          its tuning, then StartInit
//   OnPhysicsStep    StatusUpdate, then its own forces
//   OnAfterFrame     TakeDamageAnim, RotateBone, its own bends, GetGroundPos, then AICore or GetUserInputs
//   OnContactStay    ManageCollision, as does OnTriggerEnter
//
// It belongs on a root object tagged "Creature". Its counters count steps or frames, not seconds.
class Creature : public platform::Component, public platform::ContactListener {
 public:
  enum class PathType { Walk, Run };
  enum class TargetAction { None, Sleep, Eat, Drink };
  enum class TargetType { Enemy, Friend };
  // The build, which sets how far the body tilts with the ground.
  enum class IkType { None, Convex, Quad, Flying, SmBiped, LgBiped };
  // How AnmTurn heads: at the goal, across it, away from it, or at it without going forward.
  enum class vect { forward, strafe, backward, zero };

  struct PathEntry {
    platform::Handle<platform::Object> Waypoint;
    PathType Type = PathType::Walk;
    TargetAction Action = TargetAction::None;
    int Priority = 0;  // the chance in percent that it is taken when its turn has come
  };
  struct TargetEntry {
    platform::Handle<platform::Object> TargetObject;
    TargetType Type = TargetType::Enemy;
    int MaxRange = 0;  // 0 is no limit
  };

  static constexpr float enemyMaxRange = 50;
  static constexpr float waterMaxRange = 200;
  static constexpr float foodMaxRange = 200;
  static constexpr float friendMaxRange = 200;
  static constexpr float preyMaxRange = 200;
  static constexpr int kSkins = 3;
  static constexpr int kEyeTypes = 16;

  // ---- Set by its template.

  std::string CreatureName = "Dino";
  std::string specie;  // the prefix of its state names; equals contest and do not fight
  bool UseAI = false;
  bool IsPlayer = false;
  bool IsFollower = false;  // not made the player's enemy
  bool Herbivorous = false;
  bool CanAttack = false;
  bool CanTailAttack = false;
  bool CanWalk = false;
  bool CanJump = false;
  bool CanFly = false;
  bool CanSwim = false;
  bool CanDepthSwim = false;
  float MaxHealth = 100;
  float DamageMultiplier = 1;  // the damage of one blow
  float ArmorMultiplier = 1;   // divides the damage it takes
  float AnimSpeed = 1;         // 0 freezes it
  float InitSize = 0;          // above 0.1 it stands in for the scale as Size
  float waterY = 0;
  int RoarAniID = 2;
  int AttackRange = 15;  // within which it goes for the player
  float LevelExperience = 100;
  int Coins = 5;
  std::vector<PathEntry> PathEditor;
  std::vector<TargetEntry> TargetEditor;

  platform::Handle<platform::Body> body;
  platform::Handle<platform::Animator> anm;
  std::vector<platform::Handle<platform::Speaker>> source;  // 0 is the voice, 1 plays blows and steps
  std::vector<platform::Handle<platform::MeshView>> rend;   // the first gives the size box
  platform::Handle<platform::MeshView> eyesRend;
  std::vector<platform::TextureRef> skin;
  std::vector<platform::TextureRef> eyes;
  platform::Handle<platform::Object> RootSpine;  // unset: the first child of its first child
  platform::Handle<platform::Object> JawPos;     // unset: the first child of the head's first child
  platform::Handle<GetFollowBlood> FollowBlood;

  // ---- Set by the species.

  float crouch_max = 0;
  float yaw_max = 0;  // the head's limits
  float pitch_max = 0;
  float ang_t = 0;  // the share of a turn made in one step or frame
  platform::Handle<platform::Object> HeadPos;
  bool IsDead = false;         // once the death animation has laid it down
  bool IsConstrained = false;  // held in place by an action
  bool IsOnLevitation = false;
  bool OnAttack = false;  // it hurts what it touches
  bool OnJump = false;
  bool OnReset = false;     // the bends are to ease out
  bool OnHeadMove = false;  // the species poses the head itself
  bool OnTailAttack = false;
  float lastframe = 0;  // at which it last played a sound; -1 when a cycle begins

  // ---- Set by the spawner.

  bool IsSpawned = false;
  bool IsAutoHide = false;  // it leaves when far away, from 20 s after AutoHideTime
  float AutoHideTime = 0;
  bool IsClosed = false;    // the player has been close to it
  bool IsFirstDead = true;  // its death has yet to be handled

  // ---- Its state.

  float Health = 100;
  float beforeHealth = 100;
  float Water = kFullMeter;
  float Food = kFullMeter;
  float Stamina = kFullMeter;
  int loop = 0;       // steps from 0 to 50; at 0 the meters have just drifted, and moods and searches are due
  float lastHit = 0;  // frames for which it cannot be hit again
  bool IsPlayerAttack = false;  // the last blow was the player's

  platform::Handle<Manager> manager;
  platform::Handle<platform::Pool> EffectPool;
  int bodyTexture = 0;
  int eyesTexture = 0;
  float Size = 0;
  float withersSize = 0;    // from its origin to the root spine bone
  platform::Vec3 boxscale;  // half the size box

  bool IsVisible = false;
  bool IsActive = false;  // in view, or was and is still near
  platform::StateInfo CurrAnm;
  platform::StateInfo NextAnm;
  float currframe = 0;  // 0 to 15 through the animation's cycle

  bool IsOnGround = false;
  bool IsOnWater = false;  // wading
  bool IsInWater = false;  // its centre is under the surface
  float posY = 0;          // the height at which the species is to hold it
  bool OnCrouch = false;
  float crouch = 0, spineX = 0, spineY = 0, headX = 0, headY = 0, pitch = 0, roll = 0;
  float rndX = 0, rndY = 0;  // where the head is glancing

  Behavior behavior = Behavior::kNone;
  float behaviorCount = 0;                    // frames until the goal is given up
  platform::Vec3 posTGT;                      // the goal; zero is none
  platform::Handle<platform::Object> objTGT;  // what the goal belongs to
  platform::Handle<platform::Object> objCOL;  // what it is touching
  platform::Vec3 lookTGT;                     // zero is none
  platform::Quat angTGT;                      // toward the goal
  float distTGT = 0;
  float delta = 0;       // its yaw less the goal's bearing
  float actionDist = 0;  // its reach
  int rndMove = 0;       // its mood, 0 to 99
  int rndIdle = 0;
  int nextPath = 0;
  float avoidTime = 0;  // frames left of steering round an obstacle
  float angleAdd = 0;   // degrees by which it steers off, and by which FindPath widens

  // ---- Status.

  // A species that overrides either calls these too.
  void OnEnable() override;
  void OnContactEnd(const platform::Contact& contact) override;

  void StartInit();
  void SetScale(float resize);
  void SetAI(bool use_ai);
  // Does nothing to the avatar. An index with no texture leaves that part as it is.
  void SetMaterials(int bodyindex, int eyesindex);
  // Wakes it or lets it go inactive; while active, runs the frame clock, the meters and death.
  void StatusUpdate();
  // Takes it out of the lists and, unless it is the avatar, out of the world.
  void RemovePlayer();
  // For a creature that is used again: clears its behaviour, its goal and who hit it last.
  void ForgetPastLife();

  platform::Vec3 Position() const { return object().Position(); }
  platform::Vec3 Center() const { return body->WorldCenterOfMass(); }
  float Yaw() const { return platform::ToEuler(object().Rotation()).y; }
  // Whether CurrAnm is the state of that name after its own prefix and the bar.
  bool InState(std::string_view state) const;

  // ---- Meters, damage and death.

  void UpdateHelath();
  // Shows its health on the HUD or on its bar.
  void SetBlood();
  void ManageCollision(const platform::Contact& col, const HitSounds& sounds);
  // For a collider that has entered its trigger.
  void ManageCollision(platform::Collider& col, const HitSounds& sounds);
  platform::Vec3 GetHitPoint(platform::Vec3 startPos, platform::Vec3 dire) const;
  void SpawnBlood(platform::Vec3 position);
  // Counts the recoil down.
  void TakeDamageAnim();
  void RevivalPlayer();

  // ---- Pose.

  // Works out the bends of spine and head. `maxX` and `maxY` scale the spine's; `t` is the easing step.
  void RotateBone(float maxX, float maxY = 0, bool CanMoveHead = true, float t = 0.5f);
  // Sets the ground and water flags, the body's locks and tilt, and posY.
  void GetGroundPos(IkType ikType);

  // ---- The user's input.

  void GetUserInputs(const IdleIds& ids);
  // Whether food is within reach. Grass and leaves become the goal at once, a carcass only with `isEat`.
  bool FindPlayerFood(bool isEat);

  // ---- Behaviour.

  // Chooses a goal if it has none, and otherwise pursues it for one frame.
  void AICore(const IdleIds& ids);
  void ExecuteBehavior(const IdleIds& ids);
  // Makes the player its enemy within AttackRange.
  void ResetTarget();
  void AddFriend(platform::Object& obj);
  // The creature on objTGT, or null.
  Creature* TargetCreature() const;
  void DropGoal();

  // Each sets the behaviour and the goal when it finds one.
  bool FindWater();
  bool FindFood();
  // May set a goal and still give false.
  bool FindPrey();
  // A reachable point ahead or, with `invert`, ahead of objTGT, which leads away from a pursuer.
  bool FindPath(bool invert);
  bool FindFriend();
  // These two search only while `loop` is 0; otherwise the first gives true and the second false.
  bool FindCustomTarget();
  bool FindEnemy();

  // Each sets the animator's parameters for one frame, by the mood in rndMove and rndIdle.
  void anmStop();
  void AnmIdles(const IdleIds& ids);
  void anmWalk(const IdleIds& ids);
  void AnmRun();
  void AnmSleep(int sleep);
  void AnmEat(const IdleIds& ids);
  void AnmDrink(int drink);
  void AnmTurn(vect type, float angspeed);
  // `other` is null when the goal is not a creature.
  void AnmHunt(Creature* other);
  void AnmBattle(const IdleIds& ids, Creature* other);
};

}  // namespace world

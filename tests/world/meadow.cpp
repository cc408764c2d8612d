/*
 * Builds the scene the creature tests share and a minimal creature to put in it. The constructor
 * makes terrain, pond, camera and manager, then subscribes to the events that fill heard_. Make
 * assembles a body with named colliders, and Grazer, Hunter and Avatar differ in the fields they
 * set on it. In each cycle OnAfterFrame finds the ground and lets AI or input set the animator's
 * parameters, and OnPhysicsStep turns these into forces and rotation.
 */
#include "world/meadow.h"

#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_view.h"
#include "world/health_bar.h"
#include "world/player.h"

namespace world {

using namespace platform;

void PlainWalker::OnPhysicsStep() {
  StatusUpdate();
  if (!IsActive) return body->Sleep();
  IsDead = Health == 0;
  OnAttack = !IsDead && anm->GetBool(param::kAttack);
  if (IsOnGround || IsOnWater || IsInWater) {
    // posY is the height GetGroundPos last chose. Adding the gap as velocity each step, against
    // the body's damping of 4, draws the body there. Engine gravity is off, so the other branch
    // has to supply the fall.
    body->AddForce(kUp * (posY - body->Position().y), Push::kVelocityChange);
  } else {
    body->AddForce(kUp * -60.0f, Push::kAcceleration);
  }
  const int move = IsDead ? gait::kStand : anm->GetInt(param::kMove);
  if (move == gait::kStand) return;
  const Vec3 angles = ToEuler(object().Rotation());
  // Pitch and roll keep the tilt that GetGroundPos gave; the yaw alone is blended toward the
  // animator's turn, by ang_t a step.
  object().SetRotation(
      Lerp(object().Rotation(), Euler(angles.x, anm->GetFloat(param::kTurn), angles.z), ang_t));
  // The push grows with the gait number, and the higher factor lets a hunter gain on a grazer at
  // the same gait.
  if (std::abs(move) <= gait::kRun)
    body->AddForce(object().Forward() * (move * (Herbivorous ? 10.0f : 14.0f)));
}

void PlainWalker::OnAfterFrame() {
  if (!IsActive) return;
  TakeDamageAnim();
  RotateBone(60);
  GetGroundPos(IkType::Quad);
  if (Health > 0) UseAI ? AICore(kIds) : GetUserInputs(kIds);
}

MeadowTest::MeadowTest() : terrain_(std::make_shared<Terrain>(Vec3(), Vec2(400), 101)) {
  for (int z = 0; z <= 100; ++z) {
    for (int x = 0; x <= 100; ++x) {
      const float from_pond = glm::distance(Flat(terrain_->SamplePoint(x, z)), Flat(kPond));
      // The ground is level up to the rim, then falls as a cone: 10 at 40 from the centre, 7 at 20
      // and 4 in the middle. Samples lie 4 apart.
      terrain_->heights.At(x, z) = kGround - 6 * InverseLerp(kPondRadius, 0, from_pond);
    }
  }
  terrain_->grass.emplace_back(512, 1);
  NewObject("Land").SetLayer(kWalkLayer).Add<TerrainCollider>(terrain_);
  // The sheet is 0.1 thick and centred 0.05 low, so its top is at the water level. It spans the
  // meadow but lies under the ground except in the basin, and as a trigger it holds nothing up.
  Object& pond = NewObject("Pond").SetLayer(kWaterLayer).SetPosition({200, kWaterLevel - 0.05f, 200});
  pond.Add<BoxCollider>(Vec3(400, 0.1f, 400)).trigger = true;

  Object& camera = NewObject("Camera").SetTag(kMainCameraTag).SetPosition({200, 40, -400});
  camera.Add<Camera>().field_of_view = 120;
  manager_ = &camera.Add<Manager>();
  manager_->blood = {"Stars"};
  Listen();
}

void MeadowTest::Listen() {
  WalkEvents& events = Service<WalkEvents>();
  events.game_over.Subscribe(*manager_, [this] { heard_.push_back("game over"); });
  events.pop_up.Subscribe(*manager_,
                          [this](const PopUp& pop) { heard_.push_back(pop.kind + " " + pop.description); });
  events.quest_message.Subscribe(
      *manager_, [this](Object&, int number) { heard_.push_back(fmt::format("quest {}", number)); });
  events.despawned.Subscribe(*manager_, [this](Object& gone, bool spawned) {
    heard_.push_back("gone");
    if (spawned) gone.SetActive(false);
  });
}

Creature& MeadowTest::Make(float x, float z, float scale, const std::function<void(Creature&)>& configure) {
  // The first two corners fix the bounds at 1.4 wide, 2 high and 4 long; the third completes a
  // triangle.
  static const MeshRef kBox =
      Mesh::Make({.positions = {{-0.7f, 0, -2}, {0.7f, 2, 2}, {0, 0, 0}}, .indices = {0, 1, 2}});
  Object& root = NewObject("Dino").SetTag(kCreatureTag).SetLocalScale(scale);
  root.SetPosition({x, terrain_->GroundY({x, 0, z}), z});
  BuildTogether([&] {
    Object& spine = root.AddChild("Figure").AddChild("Spine").SetLocalPosition({0, 1.5f, 0});
    spine.Add<CapsuleCollider>(Vec3(0, 0, -1), Vec3(0, 0, 0.5f), 0.7f);
    spine.AddChild("tail").SetLocalPosition({0, 0, -1.8f}).Add<SphereCollider>(0.3f);
    Object& head = spine.AddChild("head").SetLocalPosition({0, 0, 1.4f});
    head.Add<SphereCollider>(0.4f);
    head.AddChild("Snout").AddChild("jaw0").SetLocalPosition({0, 0, 0.6f}).Add<SphereCollider>(0.4f);

    StateGraph graph;
    for (const char* state : {"Plain|Idle", "Plain|Sleep", "Plain|SitIdle"}) graph.State(state).Loops();
    Creature& c = root.Add<PlainWalker>();
    c.anm = root.Add<Animator>(Share(std::move(graph)));
    c.rend = {root.Add<SkinnedMeshView>(kBox)};
    c.source = {root.Add<Speaker>(), root.Add<Speaker>()};
    c.FollowBlood = root.Add<GetFollowBlood>();
    c.body = root.Add<Body>();
    c.body->use_gravity = false;
    c.body->linear_damping = c.body->angular_damping = 4;
    c.body->smooth = true;
    c.HeadPos = head;
    c.specie = "Plain";
    c.CanWalk = true;
    c.waterY = kWaterLevel;
    c.ang_t = 0.05f;
    c.yaw_max = 25;
    c.pitch_max = 12;
    // Runs after the defaults above so that a kind can override them, as Hunter does with specie.
    configure(c);
  });
  return *root.Get<Creature>();
}

Creature& MeadowTest::Grazer(float x, float z, float scale) {
  return Make(x, z, scale, [](Creature& c) { c.Herbivorous = true; });
}

Creature& MeadowTest::Hunter(float x, float z, float scale) {
  return Make(x, z, scale, [](Creature& c) {
    c.specie = "Hunter";
    c.CanAttack = true;
    c.DamageMultiplier = 30;
  });
}

Creature& MeadowTest::Avatar(float x, float z) {
  return Make(x, z, 1, [](Creature& c) {
    c.IsPlayer = c.CanAttack = true;
    c.object().Add<Player>();
  });
}

void MeadowTest::Strike(Creature& attacker, Creature& victim, const std::string& part) {
  attacker.OnAttack = true;
  Collider& own = *victim.object().Descendant("Spine")->Get<Collider>();
  Collider& weapon = *attacker.object().Descendant(part)->Get<Collider>();
  // Hands over a made-up contact, so neither nearness nor a physics step is needed. OnAttack stays
  // set until the striker's next active OnPhysicsStep works it out again from the animator.
  victim.ManageCollision(Contact{own, weapon, victim.Center(), kForward}, {});
}

void MeadowTest::RunDrifts(Creature& creature, int count) {
  creature.loop = 0;
  for (int step = 0; step < 51 * count; ++step) creature.UpdateHelath();
}

}  // namespace world

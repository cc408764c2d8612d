/*
 * Turns a class name into a template that builds the creature, wild or as the avatar. The class's
 * Breed supplies the measures and strength, and Build uses them to assemble the figure, the
 * animator, the Species component, the voices, the colliders and the body. The state graph and the
 * foot speeds are made once per class and shared. WarmCreature prepares these along with the
 * model, clips and sounds before a creature is needed. The file also lists which classes can be
 * avatars and which roam each habitat.
 */
#include "scenes/walk/creatures/creatures.h"

#include "art/creature/figure.h"
#include "art/sound/sounds.h"
#include "platform/render/blob_shadow.h"
#include "platform/scene/memo.h"
#include "scenes/walk/creatures/footwork.h"
#include "scenes/walk/creatures/pilot.h"
#include "scenes/walk/creatures/reach.h"
#include "scenes/walk/creatures/state_clips.h"
#include "world/health_bar.h"
#include "world/species/species.h"

namespace scenes {

using namespace platform;
using world::Family;
using world::Species;

namespace {

constexpr Speaker::FallOff kEarshot{.near = 30, .far = 150};
constexpr int kRoarId = 1;
// From how near it goes for the avatar, or runs from it.
constexpr int kHunterRange = 26;
// Applies to flyers and swimmers too, whatever they eat, since SetNature gives the longer range to
// the hunting way of life alone.
constexpr int kGrazerRange = 12;
constexpr float kFootClearance = 0.15f;  // so that in walking only the height hold bears it
// In body radii. A child does not aim well.
constexpr float kAvatarReach = 1.3f;
constexpr float kWildReach = 0.8f;
constexpr float kBarClearance = 1.2f;

// What the creatures of a class share.
struct Animation {
  StateGraphRef graph;
  Footwork::Speeds speeds;
};

// Builds the state graph from the breed's plan, then notes the ground speed of each state that
// moves the body. States without a positive speed get no entry.
Animation MakeAnimation(const Breed& breed) {
  Animation animation;
  const Plan plan = PlanOf(breed);
  animation.graph = GraphOf(breed, plan);
  for (const Step& step : plan.AllSteps()) {
    // A roamer backs away in jerks, which its legs should not follow.
    if (step.motion == art::Motion::kBack && !breed.Steered()) continue;
    for (const std::string& state : step.States()) {
      const float speed = GroundSpeed(breed, step, state);
      // The key joins prefix and state, as in "Comp|Walk".
      if (speed > 0) animation.speeds[fmt::format("{}|{}", breed.record.prefix, state)] = speed;
    }
  }
  return animation;
}

// The first call for a class does the work, and later ones get the same object. WarmCreature calls
// it ahead of Build.
const Animation& AnimationOf(const Breed& breed) {
  static Memo<std::string_view, Animation> animations;
  return animations.Get(breed.record.name, [&] { return MakeAnimation(breed); });
}

// A class that borrows another's numbered cries, such as "Tric2", still gets them in a voice of its own.
Clip ClipFor(const Breed& breed, const std::string& name) {
  // A cry is the record's voice plus exactly one more character. For a record voice of "Tric" and
  // a breed voice of "Styra", "Tric2" becomes "Styra2", while a longer name is looked up
  // unchanged.
  const bool cry = name.starts_with(breed.record.voice) && name.size() == breed.record.voice.size() + 1;
  return art::Sound(cry ? std::string(breed.voice) + name.back() : name);
}

// Must run before AddBody and the choice of a Pilot, which read the flags set here.
void SetNature(Species& species, const Breed& breed, bool avatar) {
  const bool swims = breed.Is(Family::kSwimmer);
  species.CreatureName = breed.kind.creature_name;
  species.specie = breed.record.prefix;
  species.InitSize = breed.size;
  species.IsPlayer = avatar;
  species.UseAI = !avatar;
  species.Herbivorous = breed.herbivorous;
  species.CanAttack =
      !breed.Is(Family::kRearing) && !breed.Is(Family::kLongNeck) && !breed.Is(Family::kGalli);
  species.CanTailAttack = breed.Is(Family::kArmoured);
  species.CanWalk = !swims;
  species.CanJump = breed.Jumps();
  species.CanSwim = swims;
  // A swimmer's avatar counts as a flyer as well. A wild swimmer does not, and so gets no Pilot in
  // Build.
  species.CanFly = breed.Is(Family::kFlyer) || (swims && avatar);
  species.RoarAniID = kRoarId;
  // What follows is for wild creatures: the avatar's health, damage and rewards are not taken from
  // the breed.
  if (avatar) return;
  // All three start equal, so the creature begins unhurt and with no change of health pending.
  species.MaxHealth = species.Health = species.beforeHealth = breed.might.health;
  species.DamageMultiplier = breed.might.damage;
  species.LevelExperience = breed.might.experience;
  species.Coins = breed.might.coins;
  species.AttackRange = breed.kind.way == WayOfLife::kHunter ? kHunterRange : kGrazerRange;
}

void ShowAs(Species& species, art::Figure& figure) {
  species.rend = {figure.BodyView()};
  species.eyesRend = figure.EyesView();
  species.RootSpine = figure.BoneObject(art::kSpine0);
  species.JawPos = figure.BoneObject(art::kMouth);
  // Pushed in order, so that a skin's number is also its index. The same holds for the eyes below.
  for (int skin = 0; skin < Species::kSkins; ++skin)
    species.skin.push_back(art::SkinTexture(figure.GetLook(), skin));
  for (int eyes = 0; eyes < Species::kEyeTypes; ++eyes) species.eyes.push_back(art::EyeTexture(eyes));
  // Until the species has a manager with a terrain, its own height stands in for the ground's.
  species.object().Get<BlobShadow>()->ground_height = [&species](Vec3 point) {
    return species.manager && species.manager->t ? species.manager->t->GroundY(point) : species.Position().y;
  };
}

void AddVoices(Species& species, const Breed& breed) {
  const int last = breed.Is(Family::kFlyer) ? world::kWindSource : world::kBodySource;
  // The sources are added in order so that the world's source constants serve as indices. A
  // flyer's list runs on to the wind source.
  for (int index = 0; index <= last; ++index) {
    Speaker& speaker = species.object().Add<Speaker>();
    speaker.fall_off = kEarshot;
    species.source.emplace_back(speaker);
  }
  for (const std::string& name : Species::ClipNames(breed.record)) species.clips[name] = ClipFor(breed, name);
}

// A post from the ground up to the mouth, at `ahead` metres from the origin.
void AddReach(Species& species, const Breed& breed, std::string_view part, float ahead) {
  const float radius = breed.rig.body_radius * (species.IsPlayer ? kAvatarReach : kWildReach);
  // The post is never lower than its own radius. With a mouth at 0.4 and a radius of 0.6 both ends
  // lie at 0.6, and the capsule becomes a ball resting on the ground.
  const float top = std::max(breed.rig.joints[art::kMouth].y, radius);
  Object& post = species.object().AddChild(std::string(part)).SetLayer(world::kLimbLayer);
  post.Add<Reach>(species, post.Add<CapsuleCollider>(Vec3(0, radius, ahead), Vec3(0, top, ahead), radius));
}

// Lengths here are in the look's metres, and the root's scale turns them into world units. The
// figure's colliders arrive on the limb layer, and the torso is moved to the root's layer so that
// it still meets the land.
void AddBody(Species& species, const Breed& breed, art::Figure& figure) {
  Object& root = species.object();
  const art::Rig& rig = breed.rig;
  const Vec3 middle = (rig.joints[art::kSpine0] + rig.joints[art::kNeck0]) / 2.0f;
  Object& torso = figure.BoneObject(art::kSpine0).SetLayer(root.Layer());
  // Only torso and legs meet the land: a grazing head or a swinging tail would lever the whole body up.
  for (const int land : {world::kWalkLayer, world::kTreeLayer}) SetLayersMeet(world::kLimbLayer, land, false);

  if (species.CanWalk) {
    // The legs, which stop a fall that the height hold is too soft for. Named as the torso, they deal no
    // blows.
    const float radius = std::min(rig.body_radius * 0.8f, rig.hip_height / 2);
    // The clearance is meant in world units, so it is divided by the scale that the root will
    // apply: at scale 2 it is 0.075 here. The capsule's lowest point then hangs 0.15 above the
    // ground for any breed.
    const Vec3 foot = kUp * (radius + kFootClearance / breed.scale);
    root.AddChild(torso.Name()).SetLayer(root.Layer()).Add<CapsuleCollider>(foot, kUp * middle.y, radius);
  }

  // Other blows barely hurt a plant eater, so the avatar's always count as bites.
  const bool bites = species.IsPlayer || !breed.herbivorous;
  // A wild plant eater strikes with its head instead. Families that cannot attack get no post
  // here.
  if (species.CanAttack)
    AddReach(species, breed, bites ? world::kJawCollider : world::kHeadCollider, rig.joints[art::kMouth].z);
  if (species.CanTailAttack) AddReach(species, breed, bites ? world::kJawCollider : "tail", rig.tail_tip.z);
  if (breed.record.trigger_contact) {
    // A trigger notices contact without pushing back. It reaches 40% of the body's length from the
    // middle of the trunk.
    root.AddChild(torso.Name())
        .SetLayer(world::kLimbLayer)
        .Add<SphereCollider>(rig.length * 0.4f, middle)
        .trigger = true;
  }
  // Comes after the last collider is added, or the later ones would keep their friction.
  for (Collider* collider : root.AllInChildren<Collider>()) collider->surface = Surface::Slippery();

  Body& body = root.Add<Body>();
  body.use_gravity = false;
  body.smooth = true;
  // Straight above the feet, so that it turns on the spot.
  body.SetLocalCenterOfMass(kUp * middle.y * breed.scale);
  species.body = body;
}

// The order matters: the figure comes first because the species takes its renderers and bones, and
// SetNature comes before the steps that read its flags.
void Build(Object& root, const Breed& breed, bool avatar) {
  root.SetTag(world::kCreatureTag)
      .SetLocalScale(breed.scale)
      .SetLayer(avatar ? world::kPlayerLayer : world::kDefaultLayer);
  art::Figure& figure = art::AddFigure(
      root, breed.look, {.colliders = art::Colliders::kFight, .collider_layer = world::kLimbLayer});
  const Animation& animation = AnimationOf(breed);
  Species& species = root.Add<Species>(breed.record);
  species.anm = root.Add<Animator>(animation.graph);
  SetNature(species, breed, avatar);
  ShowAs(species, figure);
  AddVoices(species, breed);
  AddBody(species, breed, figure);
  root.Add<Footwork>(species, figure.BoneObject(art::kFigure), animation.speeds, breed.SteeredWalk());
  if (avatar) {
    root.Add<world::StepController>().CanUse = false;
  } else {
    species.FollowBlood = root.Add<world::GetFollowBlood>();
    // Above the head in world units: a creature 3 high has its bar at 4.2.
    species.FollowBlood->Offset.y = breed.kind.height + kBarClearance;
    if (species.CanFly) root.Add<Pilot>(species);
  }
}

Template TemplateOf(std::string_view class_name, bool avatar) {
  // Looked up now, so an unknown name throws here and not when a creature is built. The breed
  // lives in BreedOf's static store, so the template may keep a reference to it.
  const Breed& breed = BreedOf(class_name);
  return {breed.kind.name, [&breed, avatar](Object& root) { Build(root, breed, avatar); }};
}

}  // namespace

const CreatureKind& KindOf(std::string_view class_name) { return BreedOf(class_name).kind; }

std::vector<std::string> AvatarClasses() {
  std::vector<std::string> names;
  for (const world::SpeciesRecord& record : world::AllSpecies()) {
    // A class can be an avatar exactly when its record has steering.
    if (record.steering) names.emplace_back(record.name);
  }
  return names;
}

std::vector<std::string> RoamersOf(Habitat habitat) {
  switch (habitat) {
    case Habitat::kValley:
      // The adjacent literals join into one text that is split into names, so the space before a
      // closing quote is needed. Without it "Pachy" and "TyrannosaurusAI" would become one unknown
      // name.
      return world::Words(
          "TriceratopsAI HadrosaursAI DiplodocusAI StegosaurusAI Para Igua Anky Brach Galli Pachy "
          "TyrannosaurusAI SmilodonAI Bary Rap Troo Comp PterosaursAI Ptera");
    case Habitat::kCanyon:
      return world::Words(
          "Tric Styra Proto Steg Kent Oura Arge SpinosaurusAI CompsognathusAI Spino Carn Dilo Ovi Dime Dimo "
          "Quet");
    case Habitat::kSea:
      return world::Words("RurevezavazoAI Heli");
  }
  return {};
}

Template RoamerTemplate(std::string_view class_name) { return TemplateOf(class_name, false); }
Template AvatarTemplate(std::string_view class_name) { return TemplateOf(class_name, true); }

// Asks for the same things that Build will, so that their cost falls here.
void WarmCreature(std::string_view class_name) {
  const Breed& breed = BreedOf(class_name);
  art::ModelOf(breed.look);
  AnimationOf(breed);
  for (const Activity& activity : PlanOf(breed).activities) {
    // Takes just the first step of each activity's cycle, which must therefore not be empty. Clips
    // of later steps are not requested by this loop.
    for (const std::string& state : activity.cycle.front().States())
      StateClip(breed, activity.cycle.front(), state);
  }
  for (const std::string& name : Species::ClipNames(breed.record)) {
    // A name without a sound gives an empty clip, which is skipped.
    if (const Clip clip = ClipFor(breed, name)) clip->Samples();
  }
}

}  // namespace scenes

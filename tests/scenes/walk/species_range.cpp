/*
 * Builds the open land on which species are tried out: a wavy pasture that falls away to a sea, a
 * camera and the world manager. Roamers, avatars and puppets all pass through one placing step,
 * which chooses pasture or deep water by the way of life of their kind. What sets them apart is
 * the template and what is added afterwards. The watching helpers then run the engine and read the
 * animator's states.
 */
#include "scenes/walk/species_range.h"

#include "platform/render/camera.h"
#include "scenes/walk/creatures/creatures.h"
#include "world/effect_pool.h"
#include "world/player.h"

namespace scenes {

using namespace platform;
using world::Species;

SpeciesRange::SpeciesRange() : terrain_(std::make_shared<Terrain>(Vec3(), Vec2(1000), 251)) {
  for (int z = 0; z <= 250; ++z) {
    for (int x = 0; x <= 250; ++x) {
      const Vec3 at = terrain_->SamplePoint(x, z);
      // The pasture lies between 56 and 64, above the sea level of 50. From z 500 to 650 the
      // ground sinks by 55, so the sea floor beyond lies between 1 and 9.
      terrain_->heights.At(x, z) =
          60 + 4 * std::sin(at.x / 30) * std::sin(at.z / 25) - 55 * SmoothStep(500, 650, at.z);
    }
  }
  terrain_->grass.emplace_back(512, 1);
  NewObject("Land").SetLayer(world::kWalkLayer).Add<TerrainCollider>(terrain_);
  Object& sea = NewObject("Sea").SetLayer(world::kWaterLayer).SetPosition({500, kSeaLevel - 0.05f, 500});
  sea.Add<BoxCollider>(Vec3(1000, 0.1f, 1000)).trigger = true;

  Object& camera = NewObject("Camera").SetTag(world::kMainCameraTag);
  camera.Add<Camera>();
  camera.Add<world::Manager>().RealtimeGame = true;
  camera_ = &camera.Add<FreeLookCamera>();
}

Species& SpeciesRange::Place(const Template& recipe, Vec2 offset) {
  const bool swims = KindOf(recipe.name).way == WayOfLife::kSwimmer;
  const Vec2 place = (swims ? kDeep : kPasture) + offset;
  Vec3 at(place.x, 0, place.y);
  at.y = swims ? kSeaLevel - 20 : terrain_->GroundY(at);
  Species& creature = *world::SharedEffectPool().Spawn(recipe, at).Get<Species>();
  creature.waterY = kSeaLevel;
  return creature;
}

Species& SpeciesRange::Roamer(std::string_view class_name, Vec2 offset) {
  return Place(RoamerTemplate(class_name), offset);
}

Species& SpeciesRange::Avatar(std::string_view class_name) {
  Species& avatar = Place(AvatarTemplate(class_name), {});
  avatar.object().Add<world::Player>().MoveSpeed = KindOf(class_name).move_speed;
  camera_->target = avatar.object();
  camera_->horizontal = 0;
  camera_->Snap();
  return avatar;
}

Species& SpeciesRange::Puppet(std::string_view class_name) {
  Species& puppet = Roamer(class_name);
  puppet.UseAI = false;
  return puppet;
}

std::set<std::string> SpeciesRange::Watch(const Species& creature, float seconds) {
  std::set<std::string> states;
  for (int frame = 0; frame < RoundToInt(seconds * 30); ++frame) {
    engine_.Frames();
    // State names carry the species in front: with a specie of "Ptera", six characters are cut
    // from "Ptera|Flight" and "Flight" is left.
    states.emplace(creature.anm->Current().name.substr(creature.specie.size() + 1));
  }
  return states;
}

bool SpeciesRange::Reaches(const Species& creature, std::string_view state, float seconds) {
  return engine_.Until([&] { return creature.InState(state); }, seconds);
}

void SpeciesRange::Stick(float x, float y) { Service<Input>().FeedStick({x, y}); }
void SpeciesRange::Button(int button, bool held) { Service<Input>().SetButton(button, held); }

// Measured from the ground, not from the water, so over the sea it is the height above the sea
// floor.
float SpeciesRange::Altitude(const Species& creature) const {
  return creature.Position().y - terrain_->GroundY(creature.Position());
}

}  // namespace scenes

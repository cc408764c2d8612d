#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/template.h"

// The creatures of the walk scenes, by class name: "TyrannosaurusMove", "TriceratopsAI", "Anky"...
// Every call throws std::out_of_range for a name that is no class.
namespace scenes {

enum class Habitat { kValley, kCanyon, kSea };
enum class WayOfLife { kGrazer, kHunter, kFlyer, kSwimmer };

// What a scene needs to know of a class before it makes one.
struct CreatureKind {
  std::string name;           // of the class, and of its template
  std::string look;           // for art::FindLook
  std::string creature_name;  // its CreatureName, such as "Triceratops"; twin classes share it
  WayOfLife way = WayOfLife::kGrazer;
  float height = 0;  // in world units, to place a camera by
  float length = 0;
  float move_speed = 0;  // the Player::MoveSpeed that suits it as the avatar
};

const CreatureKind& KindOf(std::string_view class_name);

// The classes that follow the stick and turn the camera.
std::vector<std::string> AvatarClasses();
// The classes that roam there. A spawner that matches by substring must try the longer names first.
std::vector<std::string> RoamersOf(Habitat habitat);

// A whole creature with its origin at its feet: figure, colliders, body, animator, voices and species. It is
// tagged "Creature" and sets its own scale and layers. The scene must set its waterY.
platform::Template RoamerTemplate(std::string_view class_name);
// The same with IsPlayer set, on the player's layer, and with a StepController that has no clips yet and
// CanUse off. The scene adds the Player. A swimmer has CanFly, so that the climb and dive buttons work.
platform::Template AvatarTemplate(std::string_view class_name);

// Makes the class's meshes, usual clips and sounds ahead of their first use. Any thread may call.
void WarmCreature(std::string_view class_name);

}  // namespace scenes

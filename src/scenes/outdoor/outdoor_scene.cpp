/*
 * Puts the main scene together and hands it out as a recipe with a build step and a preparing
 * step. The build order follows the needs of the parts: the pet takes the camera and a speaker of
 * the chat, and the hub takes the chat and the pet's controller and icons.
 */
#include "scenes/outdoor/outdoor_scene.h"

#include "art/sound/sounds.h"
#include "platform/device/settings.h"
#include "scenes/outdoor/chat_builder.h"
#include "scenes/outdoor/clearing.h"
#include "scenes/outdoor/hub.h"
#include "scenes/outdoor/pet/pet_builder.h"
#include "scenes/outdoor/stage.h"
#include "scenes/walk/walk_sounds.h"

namespace scenes {
namespace {

using namespace platform;

std::string ChosenPet() { return Service<Settings>().Get("pet"); }

void BuildOutDoor() {
  Object& camera = outdoor::AddStageCamera();
  outdoor::BuildClearing();
  AddSoundPlayer();
  const Chat chat = BuildChat();
  const outdoor::Pet pet = outdoor::BuildPet(ChosenPet(), camera, *chat.repeat.AudioSoucePlay);
  BuildHub(chat, pet.controller, pet.action_icons);
}

std::function<void()> PrepareOutDoor() {
  // The name is read when this function is made and kept by value, so the parallel tasks work from
  // that copy and not from the settings.
  return [pet = ChosenPet()] {
    InParallel({[&] { outdoor::WarmPet(pet); }, outdoor::WarmClearing, art::WarmEffects});
  };
}

}  // namespace

SceneRecipe OutDoorScene() { return {BuildOutDoor, PrepareOutDoor}; }

}  // namespace scenes

/*
 * Finds the ground texture with the greatest weight under an object and plays the clip of the same
 * index. The terrain is fetched once, in OnStart, so a step taken before that is silent.
 */
#include "world/step_controller.h"

#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "world/audio_controller.h"

namespace world {

using namespace platform;

void StepController::OnStart() {
  if (Service<Scenes>().CurrentName() == "WalkScene") CanUse = false;
  terrain_ = ActiveTerrain();
}

std::vector<float> StepController::GetTextureMix(Vec3 worldPos) const {
  return terrain_ ? terrain_->WeightsAt(worldPos) : std::vector<float>();
}

int StepController::GetMainTexture(Vec3 worldPos) const {
  const std::vector<float> mix = GetTextureMix(worldPos);
  // Weights {0.2, 0.5, 0.5} give 1; an empty mix gives 0, as its begin and end are equal.
  return static_cast<int>(std::ranges::max_element(mix) - mix.begin());
}

void StepController::PlayStepSound() {
  if (!terrain_) return;
  surfaceIndex = GetMainTexture((PosTrans ? *PosTrans : object()).Position());
  if (surfaceIndex < std::ssize(StepSounds) && AudioController::Instance) {
    AudioController::Instance->PlaySound(StepSounds[surfaceIndex], Rng().Range(0.4f, 0.75f));
  }
}

}  // namespace world

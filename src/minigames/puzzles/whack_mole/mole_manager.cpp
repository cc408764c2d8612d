/*
 * Collects the moles once at the start and raises them from a routine, which looks at the stop
 * flag between waves.
 */
#include "minigames/puzzles/whack_mole/mole_manager.h"

namespace minigames::WhackMole {

using namespace platform;

constexpr float kSecondsBetweenWaves = 1;
constexpr float kSecondsBetweenMoles = 0.3f;

void MoleManager::OnStart() {
  for (MoleController* mole : FindAll<MoleController>()) moles.emplace_back(mole);
}

void MoleManager::StartGenerate() {
  generate = true;
  Run(Generate());
}

Routine MoleManager::Generate() {
  co_await Seconds(kSecondsBetweenWaves);
  while (generate && !moles.empty()) {
    for (int left = static_cast<int>(maxMoles.Evaluate(time)); left > 0; --left) {
      // The pick may fall on a mole that is already up, which ignores the call, so a wave can
      // raise fewer than its size.
      Rng().Pick(moles)->Up();
      co_await Seconds(kSecondsBetweenMoles);
    }
    co_await Seconds(kSecondsBetweenWaves);
  }
}

}  // namespace minigames::WhackMole

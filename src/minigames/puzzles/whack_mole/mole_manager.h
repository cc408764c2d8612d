#pragma once

#include "minigames/puzzles/whack_mole/mole_controller.h"
#include "platform/math/curve.h"

namespace minigames::WhackMole {

// Raises the scene's moles in waves.
class MoleManager : public platform::Component {
 public:
  void StartGenerate();
  // A wave that is under way is finished.
  void StopGenerate() { generate = false; }

  // From the share of the game that has been played to the size of a wave.
  platform::Curve maxMoles;
  float time = 0;  // that share
  std::vector<platform::Handle<MoleController>> moles;

 private:
  void OnStart() override;
  platform::Routine Generate();

  bool generate = false;
};

}  // namespace minigames::WhackMole

#pragma once

#include <vector>

#include "platform/core.h"

namespace world {

// The main scene's panel on which the user picks a land to walk in.
class UISelectScene : public platform::Component {
 public:
  int SceneIndex = 0;                                       // 0 is the first land, any other the second
  platform::Handle<platform::Object> SelectBox;             // the frame round the chosen tile
  std::vector<platform::Handle<platform::Object>> SceneBG;  // the two tiles

  // Nothing is saved until GoScene.
  void SelectScene(int index);
  void Hide() { object().SetActive(false); }
  void GoScene();

  void OnEnable() override;
};

}  // namespace world

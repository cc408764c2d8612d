#pragma once

#include <string>

#include "platform/ui/plate.h"
#include "platform/ui/widget.h"

namespace app {

// Loads a scene in the background, and holds it back until a bar has run to its end.
class ProgressLoader : public platform::Component {
 public:
  static constexpr float kBarWidth = 320;

  platform::Handle<platform::Plate> ProgressBar;
  // Optional. It travels above a bar that is centred on its parent's origin.
  platform::Handle<platform::Object> DinoPos;
  float ProgressBarSpeed;  // Bars a second.

 protected:
  explicit ProgressLoader(float speed) : ProgressBarSpeed(speed) {}

  platform::Routine LoadAsynchronously(std::string scene);
  void OnFrame() override;
  // Just before the new scene is let in.
  virtual void OnBarFull() {}

 private:
  float _fillTarget = 0;
};

// The loader at start-up, which shows the app-open ad if one happens to be ready.
class LoadingSceneManager : public ProgressLoader {
 public:
  LoadingSceneManager() : ProgressLoader(2) {}

  std::string _sceneToLoad = "OutDoor";  // Empty for none.

 private:
  void OnStart() override;
  void OnFrame() override;

  bool haveShowOpen = false;
};

// The way into the walk world, under a native ad.
class UILoading : public ProgressLoader {
 public:
  UILoading() : ProgressLoader(0.5f) {}

  platform::Handle<platform::Widget> AdRect;

 protected:
  void Begin(std::string scene);

 private:
  void OnStart() override;
  void OnBarFull() override;
};

// The way back from there.
class UILoadingBack : public UILoading {
 private:
  void OnStart() override;
};

// Whether this product's dinosaur lives in the sea, and so has just the one walk scene.
bool IsSeaProduct();

}  // namespace app

#pragma once

#include "platform/scene/persistent.h"

namespace app {

// The overlay that covers a change of scene. It hides itself whenever a scene has loaded.
class LoadingMask : public platform::Persistent<LoadingMask> {
 public:
  void Show() { MaskPanel->SetActive(true); }
  void Hide() { MaskPanel->SetActive(false); }

  platform::Handle<platform::Object> MaskPanel;

 private:
  void OnCreate() override;
  void OnStart() override;
};

// Show and Hide, where there is an overlay.
void ShowLoadingMask();
void HideLoadingMask();

}  // namespace app

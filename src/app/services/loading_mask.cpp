/*
 * Keeps one overlay that hides itself on each loaded event, and offers free functions that do
 * nothing while there is no instance.
 */
#include "app/services/loading_mask.h"

#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"

namespace app {

using namespace platform;

void LoadingMask::OnCreate() { KeepFirstInstance(); }

void LoadingMask::OnStart() {
  Service<Scenes>().loaded.Subscribe(*this, [this](const std::string&) { Hide(); });
}

void ShowLoadingMask() {
  if (LoadingMask::Instance) LoadingMask::Instance->Show();
}

void HideLoadingMask() {
  if (LoadingMask::Instance) LoadingMask::Instance->Hide();
}

}  // namespace app

/*
 * Keeps scene recipes by name and swaps the running scene for the one requested. A request only
 * fills the single pending slot; ChangeIfDue empties it once the preparation is done and
 * activation is allowed. The change has a fixed order: destroy the old objects, clear the
 * templates, raise unloaded, build, raise loaded.
 */
#include "platform/scene/scenes.h"

#include "platform/device/memory.h"
#include "platform/scene/engine.h"
#include "platform/scene/guarded.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"

namespace platform {

void Scenes::Register(std::string name, SceneRecipe recipe) {
  recipes_.insert_or_assign(std::move(name), std::move(recipe));
}

std::shared_ptr<SceneLoad> Scenes::Request(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  if (!Has(name)) {
    LogError("There is no scene \"{}\"", name);
    load->done_ = true;
    return load;
  }
  // Whoever waits on the overtaken load is released, though its scene never comes.
  if (pending_) pending_->done_ = true;
  return pending_ = load;
}

void Scenes::Load(std::string_view name) { Request(name); }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
  if (pending_ && pending_->name_ == name) return pending_;
  const auto load = Request(name);
  if (load->done_) return load;
  // One more frame of the old scene, so that whatever it put up to cover the change gets drawn.
  load->frames_left_ = 1;
  if (const auto& prepare = recipes_.find(name)->second.prepare) load->preparation_ = Job::Start(prepare());
  return load;
}

void Scenes::ChangeIfDue() {
  if (!pending_) return;
  if (Engine::Current().Config().repeatable) pending_->preparation_.Join();
  // A background load starts with 1 here: the first call sees 1 and puts the change off, the
  // second sees 0 and lets it through if the preparation is done.
  if (pending_->frames_left_-- > 0 || !pending_->preparation_.IsDone()) {
    // How long preparing takes is unknown, so progress creeps up without arriving.
    pending_->progress_ = Lerp(pending_->progress_, 0.85f, 0.05f);
    return;
  }
  pending_->progress_ = SceneLoad::kHeldProgress;
  if (!pending_->allowed_) return;

  // The slot is emptied first, so a request made while unloading or building stays pending for the
  // next call.
  const auto load = std::exchange(pending_, nullptr);
  Service<Stage>().DestroyScene();
  Service<TemplateLibrary>().Clear();
  Guarded("a scene's unloading", [&] { unloaded.Raise(); });
  current_ = load->name_;
  BuildTogether(recipes_.at(current_).build);
  ReturnFreedMemory();
  load->progress_ = 1;
  load->done_ = true;
  Guarded("a scene's loading", [&] { loaded.Raise(load->name_); });
}

}  // namespace platform

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/event.h"
#include "platform/scene/worker.h"

namespace platform {

struct SceneRecipe {
  // Makes the scene's objects. Their created calls come when it returns.
  std::function<void()> build;
  // Optional. Called on the main thread when a background load begins; it gives the work for another
  // thread, which warms the caches that `build` will draw on.
  std::function<std::function<void()>()> prepare;
};

// A scene on its way.
class SceneLoad {
 public:
  // Where progress stands while a ready scene is held back.
  static constexpr float kHeldProgress = 0.9f;

  float Progress() const { return progress_; }
  // The scene is there, or the load was refused or overtaken.
  bool IsDone() const { return done_; }
  // While false, the old scene runs on however ready the new one is.
  void AllowActivation(bool allow) { allowed_ = allow; }

 private:
  friend class Scenes;

  std::string name_;
  Job preparation_;
  int frames_left_ = 0;
  float progress_ = 0;
  bool allowed_ = true;
  bool done_ = false;
};

// The service that knows the scenes by name and changes between them, always at the end of a frame.
// A request for an unknown scene is logged, and the current scene stays.
class Scenes {
 public:
  void Register(std::string name, SceneRecipe recipe);
  bool Has(std::string_view name) const { return recipes_.contains(name); }
  // Empty before the first load. While a scene is being built, that scene's.
  const std::string& CurrentName() const { return current_; }

  // Changes at the end of this frame, overtaking any load that is under way.
  void Load(std::string_view name);
  // The old scene runs on meanwhile. Asking again for the scene that is on its way gives the same load;
  // asking for another overtakes it. Never null.
  std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

  // The old scene is gone and the new one is not yet built: the time to reset what belongs to a scene.
  Event<> unloaded;
  // After the new scene's created calls, before its starts.
  Event<const std::string&> loaded;

 private:
  friend class Engine;

  std::shared_ptr<SceneLoad> Request(std::string_view name);
  void ChangeIfDue();

  std::map<std::string, SceneRecipe, std::less<>> recipes_;
  std::string current_;
  std::shared_ptr<SceneLoad> pending_;
};

}  // namespace platform

#pragma once

#include "platform/core.h"

namespace app {

// The base of a component of which there is one, made when it is first asked for. `T::kName` names it.
template <class T>
class Singleton : public platform::Component {
 public:
  // Null once the instance has been destroyed. Main thread only, like every object.
  static T* Instance() {
    using namespace platform;
    State& state = Service<State>();
    if (state.destroyed) {
      LogWarning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
          "returning null.",
          T::kName);
      return nullptr;
    }
    if (!state.instance) state.instance = FindOrMake();
    return state.instance;
  }

 protected:
  void OnDestroy() override { platform::Service<State>().destroyed = true; }

 private:
  struct State {
    platform::Handle<T> instance;
    bool destroyed = false;
  };

  static T* FindOrMake() {
    using namespace platform;
    const std::vector<T*> found = FindAll<T>();
    if (found.size() > 1) {
      LogError(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
          "Reopenning the scene might fix it.");
    }
    if (!found.empty()) return found.front();
    Object& object = NewObject(fmt::format("(singleton) {}", T::kName));
    object.KeepAcrossScenes();
    return &object.Add<T>();
  }
};

}  // namespace app

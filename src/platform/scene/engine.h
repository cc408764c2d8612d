#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/random.h"
#include "platform/scene/handle.h"
#include "platform/scene/time.h"

namespace platform {

// A service that takes part in the frame. The hooks are listed in the order they are called.
class System : public Tracked {
 public:
  virtual ~System() = default;

  // Takes in what has arrived: input, replies, microphone samples.
  virtual void BeginFrame() {}
  // Hands this frame's input to widgets.
  virtual void RouteInput() {}
  // Before the frame's physics steps, even when there are none.
  virtual void BeginPhysics() {}
  // Once for each physics step, after the components' OnPhysicsStep.
  virtual void StepPhysics() {}
  // After the steps, before the components' OnFrame.
  virtual void EndPhysics() {}
  // After timers and routines, before the components' OnAfterFrame.
  virtual void Animate() {}
  // Layout, visibility and the like. Called whether or not the frame is drawn.
  virtual void PrepareDrawing() {}
  // After the frame's destructions and scene change.
  virtual void EndFrame() {}
};

// All that a run takes from outside.
struct EngineConfig {
  uint64_t seed = 1;
  // Where saved files live.
  std::string data_dir;
  // Empty for the device's own calendar.
  std::function<DateTime()> calendar;
  // Background scene loads take a fixed number of frames, however slow the machine.
  bool repeatable = false;
};

// The frame loop, and the owner of all services and, through them, all objects. There is one at a time,
// and everything in the scene core belongs to the thread that made it.
class Engine {
 public:
  explicit Engine(EngineConfig config);
  Engine(const Engine&) = delete;
  // Destroys the scene, waits for workers, then destroys the services, newest first.
  ~Engine();

  static Engine& Current() { return *current_; }
  const EngineConfig& Config() const { return config_; }

  // Runs one frame that covers `seconds` of real time. `draw`, if any, is called at the moment for drawing.
  void RunFrame(float seconds = kFrameSeconds, const std::function<void()>& draw = {});

  // Asks whoever runs the frames to stop after this one.
  void Quit() { quit_requested_ = true; }
  bool QuitRequested() const { return quit_requested_; }

  // Installs the T that Service<T>() will give: an implementation of an interface, or one that needs
  // arguments. One that it replaces lives on until the engine ends.
  template <class T, class Impl = T, class... Args>
  Impl& Provide(Args&&... args) {
    Impl* service = new Impl(std::forward<Args>(args)...);
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, Impl>) system = service;
    Adopt({service, [](void* p) { delete static_cast<Impl*>(p); }, system, &slot_<T>},
          static_cast<T*>(service));
    return *service;
  }

  // Null until the service has been provided or first used.
  template <class T>
  static T* Find() {
    return static_cast<T*>(slot_<T>);
  }

 private:
  struct Owned {
    void* service;
    void (*destroy)(void*);
    System* system;
    void** slot;
  };

  void Adopt(Owned owned, void* as_slot_type);
  void CallSystems(void (System::*hook)());
  void AdvanceClock(float seconds);
  void RunPhysicsSteps();

  template <class T>
  static inline void* slot_ = nullptr;
  static inline Engine* current_ = nullptr;

  EngineConfig config_;
  std::vector<Owned> services_;
  bool quit_requested_ = false;
};

[[noreturn]] void ThrowMissingService(const char* type_name);

// The engine's one T, made on first use. State that lasts for a run belongs in a service, not in a global.
// An interface must have been given an implementation with Engine::Provide.
template <class T>
T& Service() {
  if (T* service = Engine::Find<T>()) return *service;
  if constexpr (std::is_default_constructible_v<T>) {
    return Engine::Current().Provide<T>();
  } else {
    ThrowMissingService(typeid(T).name());
  }
}

// The game's random numbers, from the engine's seed.
inline Random& Rng() { return Service<Random>(); }

}  // namespace platform

/*
 * Drives the frame and owns the services. RunFrame advances the clock first, then takes systems,
 * components, timers and routines through a fixed order of steps; destructions and the scene
 * change come near the end, when the frame's other calls are over. Services sit in one list in
 * order of creation, which is the order their hooks are called in and the reverse of the order
 * they are destroyed in.
 */
#include "platform/scene/engine.h"

#include <stdexcept>

#include "platform/scene/clock.h"
#include "platform/scene/guarded.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/stage.h"
#include "platform/scene/worker.h"

namespace platform {

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  if (current_) throw std::logic_error("there can be only one engine at a time");
  // Set before the services are made, because Service<T>() reaches the engine through it.
  current_ = this;
  Provide<Random>(config_.seed);
  Provide<Clock>();
  Provide<Scheduler>();
  Provide<Stage>();
}

Engine::~Engine() {
  Service<Stage>().DestroyEverything();
  JoinAllJobs();
  while (!services_.empty()) {
    const Owned newest = services_.back();
    // Taken off the list before its destructor runs, so a service that this destructor brings to
    // life is appended and destroyed on a later turn.
    services_.pop_back();
    newest.destroy(newest.service);
    *newest.slot = nullptr;
  }
  current_ = nullptr;
}

void Engine::RunFrame(float seconds, const std::function<void()>& draw) {
  Stage& stage = Service<Stage>();
  Scheduler& scheduler = Service<Scheduler>();

  AdvanceClock(seconds);
  CallSystems(&System::BeginFrame);
  stage.StartNewcomers();
  CallSystems(&System::RouteInput);
  CallSystems(&System::BeginPhysics);
  RunPhysicsSteps();
  CallSystems(&System::EndPhysics);
  stage.Call(Stage::kFrame);
  scheduler.FireDueTimers();
  scheduler.ResumeDue(Scheduler::Moment::kFrame);
  CallSystems(&System::Animate);
  stage.Call(Stage::kAfterFrame);
  CallSystems(&System::PrepareDrawing);
  if (draw) draw();
  scheduler.ResumeDue(Scheduler::Moment::kEndOfFrame);
  stage.DestroyDoomed();
  Service<Scenes>().ChangeIfDue();
  CallSystems(&System::EndFrame);
}

void Engine::AdvanceClock(float seconds) {
  Clock& clock = Service<Clock>();
  clock.real_delta = seconds;
  clock.delta = clock.halted ? 0 : seconds * clock.scale;
  // The first frame has nothing to blend with. Later ones go a fifth of the way: from 0.02 towards
  // 0.04 gives 0.024.
  clock.smooth_delta = clock.frame == 0 ? clock.delta : Lerp(clock.smooth_delta, clock.delta, 0.2f);
  clock.real_time += clock.real_delta;
  clock.game_time += clock.delta;
  ++clock.frame;
}

void Engine::RunPhysicsSteps() {
  Clock& clock = Service<Clock>();
  // Physics catches up with game time in whole steps and leaves the remainder for later frames. If
  // a step were 0.02 s, game time 0.05 would allow steps to 0.02 and 0.04. The scale is read again
  // on each turn, so a step that sets it to 0 ends the loop.
  while (clock.scale > 0 && HasCome(clock.physics_time + kPhysicsStepSeconds, clock.game_time)) {
    clock.physics_time += kPhysicsStepSeconds;
    clock.in_physics_step = true;
    Service<Stage>().Call(Stage::kPhysicsStep);
    CallSystems(&System::StepPhysics);
    Service<Scheduler>().ResumeDue(Scheduler::Moment::kPhysicsStep);
    clock.in_physics_step = false;
  }
}

void Engine::CallSystems(void (System::*hook)()) {
  // By index: a hook may bring a new service to life.
  for (size_t i = 0; i < services_.size(); ++i) {
    // Guarded one by one, so that a failure in one system does not keep the hook from the rest.
    if (System* system = services_[i].system) Guarded(typeid(*system).name(), [&] { (system->*hook)(); });
  }
}

void Engine::Adopt(Owned owned, void* as_slot_type) {
  for (Owned& older : services_) {
    // The slot's address identifies the service type. A replaced service gets no more hooks but
    // stays in the list, which still has to destroy it.
    if (older.slot == owned.slot) older.system = nullptr;
  }
  *owned.slot = as_slot_type;
  services_.push_back(owned);
}

void ThrowMissingService(const char* type_name) {
  throw std::logic_error(fmt::format("no service was provided for {}", type_name));
}

}  // namespace platform

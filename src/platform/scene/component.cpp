/*
 * Hands each request on to the two services that do the work: the Stage, which tracks enabling and
 * removal, and the Scheduler, which holds routines and timers. A dying component starts neither.
 */
#include "platform/scene/component.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/stage.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Service<Stage>().UpdateLiveness(*this);
}

void Component::Remove() { Service<Stage>().RemoveLater(*this); }

RoutineId Component::Run(Routine routine) {
  if (dying_) return RoutineId::kNone;
  if (!object_->IsActiveInScene()) {
    LogWarning("A routine was not run: \"{}\" is inactive", object_->Name());
    return RoutineId::kNone;
  }
  // Set before the call, because the routine runs at once and may itself call StopRoutines, which
  // does nothing while this is false.
  has_scheduled_ = true;
  return Service<Scheduler>().Run(*this, std::move(routine));
}

void Component::Stop(RoutineId routine) { Service<Scheduler>().Stop(routine); }

void Component::StopRoutines() {
  if (has_scheduled_) Service<Scheduler>().StopRoutinesOf(*this);
}

bool Component::IsRunning(RoutineId routine) const { return Service<Scheduler>().IsRunning(routine); }

void Component::After(std::string name, float seconds, std::function<void()> call) {
  // A period of 0 makes a timer that fires once: a wait of 2 s becomes a first delay of 2 and no
  // repeat.
  Every(std::move(name), seconds, 0, std::move(call));
}

void Component::Every(std::string name, float first_delay, float period, std::function<void()> call) {
  if (dying_) return;
  has_scheduled_ = true;
  Service<Scheduler>().AddTimer(*this, std::move(name), first_delay, period, std::move(call));
}

void Component::CancelTimer(std::string_view name) { Service<Scheduler>().CancelTimers(*this, name); }

void Component::CancelTimers() {
  // Without a name, the timers of every name are cancelled.
  if (has_scheduled_) Service<Scheduler>().CancelTimers(*this, std::nullopt);
}

bool Component::HasTimer(std::string_view name) const { return Service<Scheduler>().HasTimer(*this, name); }

}  // namespace platform

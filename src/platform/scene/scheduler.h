#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

// Keeps the routines and timers of all components. Private to the scene core: use Component's calls.
class Scheduler {
 public:
  enum class Moment { kPhysicsStep, kFrame, kEndOfFrame };

  RoutineId Run(const Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopRoutinesOf(const Component& owner);
  bool IsRunning(RoutineId id) const;
  // Parks the routine that is running now.
  void Suspend(std::coroutine_handle<> resume_at, const Wait& wait);
  void ResumeDue(Moment moment);

  // A period of 0 or less makes a one-shot timer.
  void AddTimer(const Component& owner, std::string name, float delay, float period,
                std::function<void()> call);
  // Without a name, all of the owner's.
  void CancelTimers(const Component& owner, std::optional<std::string_view> name);
  bool HasTimer(const Component& owner, std::string_view name) const;
  void FireDueTimers();

 private:
  struct Strand;
  struct Timer;

  bool IsDue(const Strand& strand, Moment moment) const;
  void Resume(Strand& strand);
  void StopWhere(const std::function<bool(const Strand&)>& matches);

  std::vector<std::shared_ptr<Strand>> strands_;
  std::vector<std::shared_ptr<Timer>> timers_;
  Strand* current_ = nullptr;
  unsigned long long last_id_ = 0;
};

}  // namespace platform

/*
 * Runs coroutines and timers for components. Run starts a routine at once; when it reaches a Wait,
 * Suspend notes on the current strand where to resume and what for, and ResumeDue goes on with it
 * when that is due. Stopped routines and cancelled timers stay in their lists, marked, until the
 * next ResumeDue or FireDueTimers sweeps them out, so callbacks can stop, cancel and add while a
 * list is being walked.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/clock.h"
#include "platform/scene/engine.h"
#include "platform/scene/guarded.h"
#include "platform/scene/object.h"

namespace platform {

// One running routine, with the routines that it awaits nested inside it.
struct Scheduler::Strand {
  RoutineId id;
  const Component* owner;
  std::optional<Routine> routine;
  std::coroutine_handle<> resume_at;
  const Wait* wait = nullptr;  // Lives in the suspended coroutine's frame.
  double deadline = 0;
  int64_t parked_frame = 0;
  bool executing = false;
  bool ended = false;
};

struct Scheduler::Timer {
  const Component* owner;  // Null once cancelled or spent.
  std::string name;
  double due;
  float period;
  std::function<void()> call;
};

void Wait::await_suspend(std::coroutine_handle<> routine) const {
  Service<Scheduler>().Suspend(routine, *this);
}

RoutineId Scheduler::Run(const Component& owner, Routine routine) {
  // Taken before the move below, which leaves `routine` without its handle.
  const std::coroutine_handle<> start = routine.coroutine_;
  const auto strand =
      std::make_shared<Strand>(Strand{RoutineId{++last_id_}, &owner, std::move(routine), start});
  strands_.push_back(strand);
  Resume(*strand);
  return strand->id;
}

void Scheduler::Resume(Strand& strand) {
  // A routine may itself call Run, so the outer strand is put back afterwards for its next
  // Suspend.
  Strand* const outer = std::exchange(current_, &strand);
  strand.executing = true;
  strand.resume_at.resume();
  strand.executing = false;
  current_ = outer;
  // True only when the outermost routine has finished: one that was awaited hands control back to
  // its caller within the same resume.
  if (strand.routine->coroutine_.done()) {
    strand.ended = true;
    Guarded(strand.owner->object().Name(), [&] { strand.routine->await_resume(); });
  }
  // Also frees a routine that was stopped while it ran, which StopWhere had to leave alone.
  if (strand.ended) strand.routine.reset();
}

void Scheduler::Suspend(std::coroutine_handle<> resume_at, const Wait& wait) {
  const Clock& clock = Service<Clock>();
  current_->resume_at = resume_at;
  current_->wait = &wait;
  current_->deadline =
      (wait.kind_ == Wait::Kind::kRealTime ? clock.real_time : clock.game_time) + wait.seconds_;
  current_->parked_frame = clock.frame;
}

bool Scheduler::IsDue(const Strand& strand, Moment moment) const {
  const Clock& clock = Service<Clock>();
  // Without this, a wait of zero could resume in the frame in which it was parked.
  const bool later_frame = moment == Moment::kFrame && clock.frame > strand.parked_frame;
  switch (strand.wait->kind_) {
    case Wait::Kind::kGameTime:
      return later_frame && HasCome(strand.deadline, clock.game_time);
    case Wait::Kind::kRealTime:
      return later_frame && HasCome(strand.deadline, clock.real_time);
    case Wait::Kind::kNextFrame:
      return later_frame;
    case Wait::Kind::kEndOfFrame:
      return moment == Moment::kEndOfFrame;
    case Wait::Kind::kPhysicsStep:
      return moment == Moment::kPhysicsStep;
    case Wait::Kind::kCondition:
      return moment == Moment::kFrame && strand.wait->condition_();
  }
  return false;
}

void Scheduler::ResumeDue(Moment moment) {
  std::erase_if(strands_, [](const auto& strand) { return strand->ended; });
  // By index, and only those there now: resuming one may start others.
  for (size_t i = 0, count = strands_.size(); i < count; ++i) {
    Strand& strand = *strands_[i];
    if (strand.ended) continue;
    // Stays empty only if the test threw. The condition may also stop its own routine, hence the
    // second look at `ended` below.
    std::optional<bool> due;
    Guarded(strand.owner->object().Name(), [&] { due = IsDue(strand, moment); });
    if (!due) {
      Stop(strand.id);  // Its condition threw, and would again.
    } else if (*due && !strand.ended) {
      Resume(strand);
    }
  }
}

void Scheduler::StopWhere(const std::function<bool(const Strand&)>& matches) {
  for (size_t i = 0, count = strands_.size(); i < count; ++i) {
    Strand& strand = *strands_[i];
    if (strand.ended || !matches(strand)) continue;
    // Marked before the frame is destroyed, as destructors in it may call back in here. A routine
    // that is executing cannot be destroyed yet; Resume does it.
    strand.ended = true;
    if (!strand.executing) strand.routine.reset();
  }
}

void Scheduler::Stop(RoutineId id) {
  StopWhere([id](const Strand& strand) { return strand.id == id; });
}

void Scheduler::StopRoutinesOf(const Component& owner) {
  StopWhere([&](const Strand& strand) { return strand.owner == &owner; });
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::ranges::any_of(strands_,
                             [id](const auto& strand) { return strand->id == id && !strand->ended; });
}

void Scheduler::AddTimer(const Component& owner, std::string name, float delay, float period,
                         std::function<void()> call) {
  const double due = Service<Clock>().game_time + std::max(delay, 0.0f);
  timers_.push_back(std::make_shared<Timer>(Timer{&owner, std::move(name), due, period, std::move(call)}));
}

void Scheduler::CancelTimers(const Component& owner, std::optional<std::string_view> name) {
  for (const auto& timer : timers_) {
    // Only marked, as this may be called from a timer's own call while FireDueTimers is walking
    // the list.
    if (timer->owner == &owner && (!name || timer->name == *name)) timer->owner = nullptr;
  }
}

bool Scheduler::HasTimer(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(
      timers_, [&](const auto& timer) { return timer->owner == &owner && timer->name == name; });
}

void Scheduler::FireDueTimers() {
  std::erase_if(timers_, [](const auto& timer) { return !timer->owner; });
  const Clock& clock = Service<Clock>();
  // While game time stands still nothing fires, not even a timer with no delay.
  if (clock.delta == 0) return;
  for (size_t i = 0, count = timers_.size(); i < count; ++i) {
    Timer& timer = *timers_[i];
    // Each call is due one period after the last was due, not after it was made, so nothing drifts.
    while (timer.owner && HasCome(timer.due, clock.game_time)) {
      // With a period of 0.5, a timer due at 1.0 in a frame at 2.1 is called for 1.0, 1.5 and 2.0,
      // and is left due at 2.5.
      timer.due += timer.period;
      // Spent before the call, so HasTimer no longer finds it there and the call can set a new
      // timer of the same name.
      if (timer.period <= 0) timer.owner = nullptr;
      Guarded(timer.name, timer.call);
    }
  }
}

}  // namespace platform

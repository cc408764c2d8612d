/*
 * Follows routines and timers through a trace string in which each step leaves a mark and each
 * unwound local leaves "~". The trace therefore shows whether a routine ran on, failed or was
 * stopped, and in which order. All routines belong to one host component, whose stopping,
 * deactivation or destruction decides what happens to them while the engine runs frames.
 */
#include <gmock/gmock.h>

#include "platform/scene/worker.h"
#include "support/test_engine.h"

namespace platform {
namespace {

class Routines : public testing::Test {
 protected:
  // Notes its own unwinding.
  struct Local {
    ~Local() { trace += "~"; }
    std::string& trace;
  };

  Task<int> Slowly(int value) {
    const Local local{trace_};
    co_await Seconds(0.1f);
    if (value < 0) throw std::runtime_error("negative");
    co_return value;
  }

  Routine Count(int value) {
    trace_ += "a";
    const int result = co_await Slowly(value);
    trace_ += std::to_string(result);
  }

  // Both parameters are taken by value, so they live in the routine and stay valid while it is
  // suspended.
  Routine Await(Wait wait, std::string mark) {
    co_await wait;
    trace_ += mark;
  }

  Routine StopSelf() {
    const Local local{trace_};
    co_await NextFrame();
    host_.StopRoutines();
    trace_ += "still";
    co_await NextFrame();
    trace_ += "never";
  }

  // Declared before the engine, because routines unwound at shutdown may still write to it.
  std::string trace_;
  testing_support::TestEngine engine_;
  Component& host_ = NewObject("host").Add<Component>();
};

TEST_F(Routines, RunAtOnceNestAndPassOnFailures) {
  const RoutineId id = host_.Run(Count(7));
  host_.Run(Count(-1));
  engine_.Frames(2);
  EXPECT_EQ(trace_, "aa");
  EXPECT_TRUE(host_.IsRunning(id));
  engine_.Frames();
  // The 0.1 seconds are over in the third frame. The inner task unwinds before its result is
  // passed on, so "~" precedes 7. The failing one unwinds too, but its exception skips the number.
  EXPECT_EQ(trace_, "aa~7~");
  EXPECT_FALSE(host_.IsRunning(id));
  EXPECT_TRUE(engine_.Logged("negative"));
}

TEST_F(Routines, UnwindWhenStoppedFromOutsideFromInsideOrByDeactivation) {
  host_.Stop(host_.Run(Count(1)));
  host_.Run(StopSelf());
  engine_.Frames(5);
  host_.Run(Count(2));
  host_.object().SetActive(false).SetActive(true);
  engine_.Frames(5);
  // Three parts: "a~" from the stop outside, "still~" from the routine that stops itself but runs
  // on to its next co_await, and "a~" from the deactivation. Activating the host again does not
  // resume it.
  EXPECT_EQ(trace_, "a~still~a~");
}

TEST_F(Routines, AtTimeScaleZeroOnlyUnscaledWaitsGoOn) {
  Time::SetScale(0);
  host_.Run(Await(Seconds(0.1f), "scaled "));
  host_.Run(Await(NextPhysicsStep(), "step "));
  // A wait of zero seconds passes even when time stands still, while a timer with no delay does
  // not fire.
  host_.Run(Await(Seconds(0), "zero "));
  host_.Run(Await(RealSeconds(0.1f), "real "));
  host_.After("Timer", 0, [&] { trace_ += "timer "; });
  engine_.Frames(10);
  EXPECT_EQ(trace_, "zero real ");
  Time::SetScale(1);
  engine_.Frames(3);
  EXPECT_EQ(trace_, "zero real step timer scaled ");
}

TEST_F(Routines, TimersDoNotDriftAndAreCancelledByName) {
  int ticks = 0;
  host_.Every("Tick", 0, 0.05f, [&] { ++ticks; });
  host_.After("Twice", 1, [&] { trace_ += "x"; });
  host_.After("Twice", 2, [&] { trace_ += "y"; });
  host_.After("Cancel", 1.5f, [&] { host_.CancelTimer("Twice"); });
  // Ends routines only; the timers keep running.
  host_.StopRoutines();
  engine_.Wait(100);
  // One tick at 0 and one each 0.05 seconds up to 100, so 2000 + 1. Rounding each tick to its
  // frame would lose some if the error added up.
  EXPECT_EQ(ticks, 2001);
  // Both timers of that name were waiting side by side. The first fired at 1, and the cancel at
  // 1.5 removed the second.
  EXPECT_EQ(trace_, "x");
  EXPECT_FALSE(host_.HasTimer("Twice"));
  host_.object().DestroyNow();
  engine_.Wait(1);
  EXPECT_EQ(ticks, 2001);
}

TEST_F(Routines, AwaitAWorker) {
  // Shared with the job, which runs on another thread, so the number lives as long as either side
  // needs it.
  const auto answer = std::make_shared<int>(0);
  host_.Run(Await(Job::Start([answer] { *answer = 42; }).Done(), "done"));
  ASSERT_TRUE(engine_.Until([&] { return trace_ == "done"; }));
  EXPECT_EQ(*answer, 42);
  EXPECT_FALSE(OutstandingWork::Any());
}

}  // namespace
}  // namespace platform

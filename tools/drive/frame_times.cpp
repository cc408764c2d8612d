/*
 * Measures what a frame costs and condenses many frames into percentiles. TimeFrames collects
 * costs from TimeFrame until it has enough or a frame goes undrawn, and Summarise picks the
 * figures. Drawing runs in a callback inside the player's frame, so its time can be taken off the
 * whole to leave the logic.
 */
#include "drive/frame_times.h"

#include <ctime>

#include "platform/render/renderer.h"

namespace drive {
namespace {

using namespace platform;

class Stopwatch {
 public:
  explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : clock_(clock), start_(Now()) {}
  double Milliseconds() const { return Now() - start_; }

 private:
  double Now() const {
    timespec now{};
    clock_gettime(clock_, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
  }

  // Stays ahead of start_, whose initialiser reads this clock through Now.
  clockid_t clock_;
  double start_;
};

template <class T>
T Percentile(std::span<const FrameCost> frames, T FrameCost::*field, size_t percent) {
  std::vector<T> values;
  for (const FrameCost& frame : frames) values.push_back(frame.*field);
  std::ranges::sort(values);
  // Rounds the rank up: of 10 values the 50th percentile is the 5th smallest and the 99th is the
  // last. Needs at least one value and a percent above 0, or the index wraps.
  return values[(values.size() * percent + 99) / 100 - 1];
}

}  // namespace

std::optional<FrameCost> TimeFrame(Player& player) {
  Renderer& renderer = Service<Renderer>();
  std::optional<double> drawing_ms;
  double drawing_busy_ms = 0;
  // Sleeps before the stopwatches start. The same call inside Frame then finds its time already
  // reached, so the waiting is not counted.
  player.KeepPace();
  const Stopwatch process(CLOCK_PROCESS_CPUTIME_ID), thread(CLOCK_THREAD_CPUTIME_ID), wall;
  player.Frame([&] {
    const Stopwatch busy(CLOCK_THREAD_CPUTIME_ID), drawing;
    renderer.DrawFrame();
    drawing_ms = drawing.Milliseconds();
    drawing_busy_ms = busy.Milliseconds();
  });
  // The callback did not run, as happens in the background or after a quit.
  if (!drawing_ms) return std::nullopt;
  const double frame_ms = wall.Milliseconds(), thread_ms = thread.Milliseconds();
  return FrameCost{frame_ms - *drawing_ms,      frame_ms,
                   thread_ms - drawing_busy_ms, thread_ms,
                   process.Milliseconds(),      renderer.TriangleCount()};
}

FrameTimes Summarise(std::span<const FrameCost> frames) {
  if (frames.empty()) throw PlayError("no frame was drawn");
  // Fields are ranked separately, so the figures may come from different frames. Below 100 frames
  // the 99th percentile equals the worst.
  return {.logic_p50_ms = Percentile(frames, &FrameCost::logic_ms, 50),
          .logic_p99_ms = Percentile(frames, &FrameCost::logic_ms, 99),
          .frame_p50_ms = Percentile(frames, &FrameCost::frame_ms, 50),
          .frame_p99_ms = Percentile(frames, &FrameCost::frame_ms, 99),
          .frame_worst_ms = Percentile(frames, &FrameCost::frame_ms, 100),
          .logic_busy_p99_ms = Percentile(frames, &FrameCost::logic_busy_ms, 99),
          .thread_ms = Percentile(frames, &FrameCost::thread_ms, 50),
          .process_ms = Percentile(frames, &FrameCost::process_ms, 50),
          .triangles = Percentile(frames, &FrameCost::triangles, 50)};
}

FrameTimes TimeFrames(Player& player, int count) {
  std::vector<FrameCost> frames;
  while (std::ssize(frames) < count) {
    const std::optional<FrameCost> cost = TimeFrame(player);
    if (!cost) break;
    frames.push_back(*cost);
  }
  return Summarise(frames);
}

}  // namespace drive

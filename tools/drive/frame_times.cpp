#include "drive/frame_times.h"

#include "platform/render/renderer.h"

namespace drive {
namespace {

using namespace platform;
using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

template <class T>
T Percentile(std::vector<T> values, size_t percent) {
  std::ranges::sort(values);
  return values[(values.size() * percent + 99) / 100 - 1];
}

}  // namespace

FrameTimes TimeFrames(Player& player, int count) {
  Renderer& renderer = Service<Renderer>();
  std::vector<double> logic, whole;
  std::vector<int> triangles;
  for (int frame = 0; frame < count; ++frame) {
    std::optional<double> drawing;
    player.KeepPace();
    const auto start = SteadyClock::now();
    player.Frame([&] {
      const auto drawing_start = SteadyClock::now();
      renderer.DrawFrame();
      drawing = MillisecondsSince(drawing_start);
    });
    if (!drawing) break;
    whole.push_back(MillisecondsSince(start));
    logic.push_back(whole.back() - *drawing);
    triangles.push_back(renderer.TriangleCount());
  }
  if (whole.empty()) throw PlayError("no frame was drawn");
  return {Percentile(logic, 50), Percentile(logic, 99), Percentile(whole, 50), Percentile(whole, 99),
          Percentile(triangles, 50)};
}

}  // namespace drive

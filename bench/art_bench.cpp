// How long the dinosaurs take to make on one core, and how many triangles they have.

#include <chrono>

#include <fmt/format.h>

#include "art/creature/model.h"
#include "art/creature/motion.h"

namespace {

using namespace art;

// The best of a few runs, in milliseconds.
double Time(const std::function<void()>& work) {
  double best = 1e9;
  // The shortest of three runs is the one least disturbed by other work on the machine.
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(
        best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

void Measure(const char* what, const std::vector<std::string>& names, Quality quality) {
  double total = 0, slowest = 0;
  int near = 0, far = 0;
  for (const std::string& name : names) {
    const Look& look = FindLook(name, quality);
    Model model;
    // Every run overwrites model, so the counts below are read from the last one.
    const double time = Time([&] { model = MakeModel(look); });
    total += time;
    slowest = std::max(slowest, time);
    // The maxima are kept apart, so the near and far figures can come from different dinosaurs. A
    // quality without far bodies leaves far at 0.
    near = std::max(near, model.body->TriangleCount() + model.eyes->TriangleCount());
    if (model.far_body)
      far = std::max(far, model.far_body->TriangleCount() + model.far_eyes->TriangleCount());
  }
  fmt::print("{:<12}{:>7}{:>10.1f}{:>12.1f}{:>16}{:>10}\n", what, names.size(), total / names.size(), slowest,
             near, far);
}

}  // namespace

int main() {
  fmt::print("{:<12}{:>7}{:>10}{:>12}{:>16}{:>10}\n", "", "count", "mean ms", "slowest ms", "most triangles",
             "far");
  Measure("pet", {"Rex", "Spino", "Tric", "Diplo", "Rap", "Brannic"}, Quality::kPet);
  Measure("herd body", LookNames(), Quality::kHerd);

  double total = 0, slowest = 0;
  const Look& look = FindLook("Tric");
  // One clip for each motion of a single look. The movement is fetched before the clock starts, so
  // only the making of the clip is timed.
  for (int motion = 0; motion < kMotionCount; ++motion) {
    const Movement movement = MovementOf(look, Motion(motion));
    const double time = Time([&] { ScriptedClip(look, {}, movement.seconds, movement.script); });
    total += time;
    slowest = std::max(slowest, time);
  }
  // A clip has no triangles, so the last two columns stay empty.
  fmt::print("{:<12}{:>7}{:>10.1f}{:>12.1f}\n", "clip", kMotionCount, total / kMotionCount, slowest);
}

// The cost of animating a herd, with every creature in the middle of a blend.

#include <chrono>
#include <cstdio>

#include "platform/animation/animator.h"
#include "platform/core.h"

namespace {

using namespace platform;

constexpr int kCreatures = 20;
constexpr int kBones = 40;
constexpr int kFrames = 3000;

// The 31 keys follow one full sine period, since i * kPi / 15 reaches two pi at i = 30. The last
// key therefore repeats the first turn, and the loop closes without a jump.
AnimationRef Sway(float degrees) {
  AnimationClip clip{.loops = true};
  std::vector<Quat> turns;
  for (int i = 0; i <= 30; ++i) turns.push_back(Euler(0, degrees * std::sin(i * kPi / 15), 0));
  for (int i = 0; i < kBones; ++i) {
    // The clip addresses bones by name, so "0" to "39" here must match the child names that main
    // gives each creature.
    clip.bones.push_back({.object = std::to_string(i), .rotation = Track<Quat>::Baked(turns, 1)});
  }
  return Share(std::move(clip));
}

}  // namespace

int main() {
  Engine engine({});
  StateGraph graph;
  graph.State("Walk", Sway(10));
  graph.State("Run", Sway(20));
  graph.From("Walk").To("Run").Blend(1);
  graph.From("Run").To("Walk").Blend(1);
  const StateGraphRef shared = Share(std::move(graph));
  for (int i = 0; i < kCreatures; ++i) {
    Object* bone = &NewObject("Creature");
    bone->Add<Animator>(shared);
    // Each bone is the child of the one before, which makes a chain 40 deep rather than 40
    // siblings.
    for (int j = 0; j < kBones; ++j) bone = &bone->AddChild(std::to_string(j));
  }

  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) engine.RunFrame();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  std::printf("animation: %d creatures of %d bones\n  frame       %8.3f ms\n", kCreatures, kBones,
              spent.count() / kFrames);
}

// The cost of physics in a walk scene: a herd with colliders on swaying bones, in a forest on hills.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/core.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain.h"

namespace {

using namespace platform;

constexpr int kTrees = 6000;
constexpr int kWalkers = 20;
constexpr int kBones = 7;
constexpr int kFrames = 900;
constexpr int kCasts = 20000;

class Walker : public Component {
 public:
  void OnCreate() override {
    // The bones form a chain: the first hangs from the walker and each later one from the bone
    // before, kForward away, so a capsule reaches as far as the next bone's origin.
    Object* bone = &object();
    for (int i = 0; i < kBones; ++i) {
      bone = &bone->AddChild("Bone").SetLocalPosition(i == 0 ? Vec3(0, 1, -3) : kForward);
      bone->Add<CapsuleCollider>(Vec3(), kForward, 0.8f);
      bones_.push_back(bone);
    }
    object().Add<SphereCollider>(5).trigger = true;
    body_ = &object().Add<Body>();
    body_->linear_damping = body_->angular_damping = 4;
    body_->smooth = true;
  }
  void OnPhysicsStep() override { body_->AddForce(Flat(object().Forward()) * 40.0f); }
  void OnAfterFrame() override {
    // All bones turn in step, and each adds to its parent's turn. At the peak of 5 degrees the
    // seventh bone is 7 * 5 = 35 degrees off the walker's heading.
    for (Object* bone : bones_) bone->SetLocalRotation(Euler(0, 5 * std::sin(Time::Now() * 4), 0));
    // One degree a frame makes a full circle in 360 frames, or two and a half in the 900 timed
    // ones, leaving aside what the physics adds.
    object().SetRotation(Euler(0, ToEuler(object().Rotation()).y + 1, 0));
  }

 private:
  Body* body_ = nullptr;
  std::vector<Object*> bones_;
};

double Milliseconds(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  Engine engine({});
  auto land = std::make_shared<Terrain>(Vec3(), Vec2(2048), 513);
  for (int z = 0; z <= 512; ++z) {
    for (int x = 0; x <= 512; ++x) land->heights.At(x, z) = 12 * std::sin(x * 0.07f) * std::cos(z * 0.05f);
  }
  NewObject("Land").Add<TerrainCollider>(land);
  // Picks a point on the ground around the middle of the land at 1024. A spread of 1000 reaches
  // from 24 to 2024, inside the 2048 edge, and 40 packs the walkers into one herd.
  auto spot = [&](float spread) {
    const Vec3 flat(1024 + Rng().Range(-spread, spread), 0, 1024 + Rng().Range(-spread, spread));
    return flat + kUp * land->GroundY(flat);
  };
  for (int i = 0; i < kTrees; ++i) NewObject("Tree").SetPosition(spot(1000)).Add<CapsuleCollider>(1, 20);
  for (int i = 0; i < kWalkers; ++i) NewObject("Walker").SetPosition(spot(40)).Add<Walker>();

  // The first frame is timed by itself and kept out of the percentiles.
  const double first = Milliseconds([&] { engine.RunFrame(); });
  std::vector<double> frames;
  for (int i = 0; i < kFrames; ++i) frames.push_back(Milliseconds([&] { engine.RunFrame(); }));
  // In sorted order the median is entry 450 and the 99th percentile entry 891.
  std::ranges::sort(frames);
  const double casts = Milliseconds([&] {
    for (int i = 0; i < kCasts; ++i) Linecast(spot(100) + kUp * 3.0f, spot(100) + kUp * 3.0f);
  });
  std::printf("physics: %d walkers, %d trees\n", kWalkers, kTrees);
  std::printf(
      "  first frame %8.2f ms\n  frame p50   %8.2f ms\n  frame p99   %8.2f ms\n  line cast   %8.2f us\n",
      first, frames[kFrames / 2], frames[kFrames * 99 / 100], casts * 1000 / kCasts);
}

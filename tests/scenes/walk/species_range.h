#pragma once

#include <set>

#include <gmock/gmock.h>

#include "platform/render/free_look_camera.h"
#include "support/test_engine.h"
#include "world/species/species.h"

namespace scenes {

// Rolling grassland, with a deep sea along its far side, on which every creature stays active.
class SpeciesRange : public testing::Test {
 protected:
  static constexpr float kSeaLevel = 50;
  static constexpr platform::Vec2 kPasture{400, 250};
  static constexpr platform::Vec2 kDeep{400, 800};

  SpeciesRange();
  void TearDown() override { EXPECT_EQ(engine_.Errors(), 0); }

  // At home on the pasture or in the deep, `offset` from its middle.
  world::Species& Roamer(std::string_view class_name, platform::Vec2 offset = {});
  world::Species& Avatar(std::string_view class_name);
  // A roamer whose animator the test steers.
  world::Species& Puppet(std::string_view class_name);

  // Gives the states that it played meanwhile, without their prefix.
  std::set<std::string> Watch(const world::Species& creature, float seconds);
  [[nodiscard]] bool Reaches(const world::Species& creature, std::string_view state, float seconds = 8);
  static void Stick(float x, float y);
  static void Button(int button, bool held);
  float Altitude(const world::Species& creature) const;

  testing_support::TestEngine engine_;
  std::shared_ptr<platform::Terrain> terrain_;
  platform::FreeLookCamera* camera_ = nullptr;

 private:
  world::Species& Place(const platform::Template& recipe, platform::Vec2 offset);
};

}  // namespace scenes

/*
 * Checks the generated plants, props and lands. Meshes are measured in a range of variants for
 * finite data and a suitable size, and each dry land is sampled around its start for open ground,
 * grass and shallow water.
 */
#include <gtest/gtest.h>

#include "art/landscape/lands.h"
#include "art/props/props.h"
#include "support/test_engine.h"

namespace art {
namespace {

using namespace platform;

void ExpectSound(const MeshRef& mesh, float least_size, float most_size) {
  ASSERT_GT(mesh->TriangleCount(), 0);
  EXPECT_TRUE(std::ranges::all_of(mesh->Data().positions, IsFinite));
  EXPECT_TRUE(std::ranges::all_of(mesh->Data().normals, IsFinite));
  const Vec3 size = mesh->LocalBounds().Size();
  // The longest side decides, so a thin plant passes by its height alone.
  EXPECT_GE(std::max({size.x, size.y, size.z}), least_size);
  EXPECT_LE(std::max({size.x, size.y, size.z}), most_size);
}

TEST(LandscapeTest, EveryPlantAndPropIsWholeAndOfUnitSize) {
  // Starting at -1 puts a number below the first variant to the test as well, for plants and props
  // alike.
  for (int variant = -1; variant < kPlantVariants; ++variant) {
    for (int i = 0; i < kPlantCount; ++i) {
      SCOPED_TRACE(fmt::format("plant {} variant {}", i, variant));
      for (const Detail detail : {Detail::kClose, Detail::kNear, Detail::kFar}) {
        ExpectSound(PlantMesh(static_cast<Plant>(i), variant, detail), 0.7f, 2.8f);
      }
    }
    for (int i = 0; i < kPropCount; ++i) {
      SCOPED_TRACE(fmt::format("prop {}", i));
      ExpectSound(PropMesh(static_cast<Prop>(i), variant), 0.85f, 1.15f);
    }
  }
}

TEST(LandscapeTest, EachDryLandStartsOnOpenGroundWithGrassAndShallowWaterNearby) {
  for (const Region region : {Region::kValley, Region::kCanyon, Region::kIsland}) {
    SCOPED_TRACE(static_cast<int>(region));
    const RegionMap map = MapOf(region);
    const Land& land = *map.land;
    const Vec3 start = land.GroundAt(map.start);
    EXPECT_GT(start.y, *land.water_level + 1);
    for (const Planting& planting : land.plantings) {
      // Only plants of height 7 or more must keep their distance from the start; lower ones may
      // stand close.
      if (planting.height >= 7) {
        ASSERT_GT(glm::distance(planting.position, start), 20);
      }
    }
    int grazing = 0;
    int shallows = 0;
    for (int i = 0; i < 30 * 30; ++i) {
      // Samples 30 by 30 points, 10 apart, from 150 before the start to 140 beyond it on both
      // axes.
      const Vec3 spot = land.GroundAt(map.start + Vec2(i % 30 - 15, i / 30 - 15) * 10.0f);
      // Adding a half before the fraction is cut off picks the nearest cell, so 7.6 becomes 8.
      const glm::ivec2 cell(Vec2(spot.x, spot.z) / land.terrain->CellSize() + 0.5f);
      const bool grass = land.terrain->GrassDensity(0, cell.x, cell.y) > 0;
      const float depth = *land.water_level - spot.y;
      EXPECT_FALSE(grass && depth > 0);
      grazing += grass;
      shallows += depth > 0 && depth < 2;
    }
    // Out of 900 points.
    EXPECT_GT(grazing, 100);
    EXPECT_GT(shallows, 5);
  }
}

}  // namespace
}  // namespace art

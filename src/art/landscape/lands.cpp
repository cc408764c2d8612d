/*
 * Describes four regions as recipes and grows them on demand. Small helpers shape masks between 0
 * and 1 out of distance and noise, and others wrap such masks into chances for plants. Each
 * region's function blends these into a height, a cover and a list of flora, hands them to
 * GrowLand and returns the land with its starting point. MapOf keeps the latest region, and
 * ShowRegion draws what MapOf returns.
 */
#include "art/landscape/lands.h"

#include <array>
#include <mutex>

#include "art/landscape/noise.h"
#include "art/landscape/volcano.h"

namespace art {

using namespace platform;

namespace {

// Rim measures from the edges of a land of this size, so it suits only regions that use kWide.
// Island is smaller and does without it.
constexpr float kWide = 2048;
constexpr float kLakeLevel = 20;
constexpr Color kBeach = Rgb(0xF7E2A2);

// 1 within `inner` of the centre, falling smoothly to 0 at `outer`.
float Near(Vec2 at, Vec2 centre, float inner, float outer) {
  // The edges are given in falling order, which turns the step round: 1 at the inner distance and
  // 0 at the outer.
  return SmoothStep(outer, inner, glm::distance(at, centre));
}

// The mountains that close a wide land in.
float Rim(Vec2 at, uint32_t seed) {
  const Vec2 from_edge = glm::min(at, kWide - at);
  // Starts 260 from the nearest edge and is complete at 20. Halfway, at 140, the mountains have
  // half their height.
  const float rise = SmoothStep(260, 20, std::min(from_edge.x, from_edge.y));
  return rise == 0 ? 0 : rise * (110 + 60 * Noise(at, 170, seed));
}

// Patches, each about `across` wide, over a share of the land: 1 inside and 0 outside.
float Patches(Vec2 at, float across, float share, uint32_t seed) {
  // A larger share lowers the edge that the noise must pass: 0.5 puts it at 0, and 0.3 at 0.22.
  const float edge = 0.55f - 1.1f * share;
  return SmoothStep(edge - 0.08f, edge + 0.08f, Noise(at, across, seed));
}

Color Meadow(Vec2 at, Color deep, Color bright) {
  // Broad drifts of colour with finer mottling on top. The seeds are fixed, so two calls for one
  // place vary together whatever their colours.
  return Lerp(deep, bright, 0.5f + 0.5f * Noise(at, 70, 31) + 0.3f * Noise(at, 13, 32));
}

// Lays a beach and a lake bed over the cover near and below the water.
Cover WithShore(Cover cover, const Site& site, float water_level) {
  const float above = site.height - water_level;
  if (above > 1.6f) return cover;
  // Sand at the waterline turns to blue with depth: halfway at 2 below, and fully at 4.
  const Color sand = Lerp(kBeach, Rgb(0x4FB8C9), -above / 4);
  // The soil changes at 1.2, the middle of the colour's fade, so what can be grazed agrees with
  // what looks green.
  return {Lerp(sand, cover.color, SmoothStep(0.8f, 1.6f, above)), above < 1.2f ? Soil::kSand : cover.soil};
}

// Chances for Flora.
using Chance = std::function<float(const Site&, Soil)>;

// The share is captured by value, so the chance can outlive this call. The soil it tests is the
// final one, so WithShore's sand keeps these plants off beaches.
Chance OnGrass(std::function<float(Vec2)> share) {
  return [=](const Site& site, Soil soil) { return soil == Soil::kGrass ? share(site.at) : 0; };
}

// Ignores the soil, so it also serves plants in water, on sand or on rock. A steepness of 0.55 is
// a slope of about 33 degrees.
Chance AtHeights(float low, float high, std::function<float(Vec2)> share) {
  return [=](const Site& site, Soil) {
    return site.height > low && site.height < high && site.steepness < 0.55f ? share(site.at) : 0;
  };
}

std::function<float(Vec2)> Evenly(float share) {
  return [=](Vec2) { return share; };
}

// The share is how much land the patches take, not the chance inside them, which is 1. The last
// number is a floor for the land between: with 0.3, nearly a third of the tries there succeed.
std::function<float(Vec2)> InPatches(float across, float share, uint32_t seed, float elsewhere = 0) {
  return [=](Vec2 at) { return std::max(Patches(at, across, share, seed), elsewhere); };
}

// Keeps tall things out of the first view: round the start, and in a lane ahead of it.
Chance ClearOf(Vec2 start, Chance chance) {
  return [=](const Site& site, Soil soil) {
    const Vec2 off = site.at - start;
    // Shrinking the z offset stretches the clearing into an oval: 26 to each side, about 43 behind
    // and 118 ahead, towards +z.
    return glm::length(off * Vec2(1, off.y > 0 ? 0.22f : 0.6f)) < 26 ? 0 : chance(site, soil);
  };
}

// Grass, flowers and the like, for any green land.
void AddUndergrowth(LandRecipe& recipe, Vec2 start) {
  // The recipe must have a water level by now. Call this after the region has assigned its own
  // flora, since that assignment replaces the list.
  const float shore = *recipe.water_level;
  // A spacing of 4.6 on a wide land means 445 * 445, about 198,000 tries, so the small plants cost
  // the most to strew.
  recipe.flora.insert(
      recipe.flora.end(),
      {{Plant::kGrass, {0, 2}, 4.6f, 1, 1.7f, OnGrass(InPatches(20, 0.5f, 41, 0.3f))},
       {Plant::kFlower, {0, 1, 2, 3}, 4.6f, 1.2f, 1.9f, OnGrass(InPatches(22, 0.27f, 42, 0.12f))},
       {Plant::kFern, {0, 2}, 15, 1.8f, 3.2f, OnGrass(InPatches(60, 0.4f, 43, 0.12f))},
       {Plant::kBush, {0, 1, 3}, 36, 2.4f, 4.4f, ClearOf(start, OnGrass(Evenly(0.5f)))},
       {Plant::kMushroom, {0}, 38, 1.2f, 2.6f, OnGrass(Evenly(0.4f))},
       {Plant::kReeds, {0}, 6, 2.4f, 4, AtHeights(shore - 0.5f, shore + 0.6f, InPatches(26, 0.35f, 44))},
       {Plant::kRock, {0}, 52, 1.2f, 4.2f, ClearOf(start, AtHeights(shore - 1, 110, Evenly(0.55f)))}});
}

RegionMap Valley() {
  constexpr Vec2 kStart{1000, 900};
  constexpr Vec2 kLake{952, 1050};
  constexpr Vec2 kVolcano{1085, 1560};
  constexpr float kPeak = 150;
  constexpr float kFoot = 27;
  LandRecipe recipe{.size = kWide, .seed = 11, .water_level = kLakeLevel};
  recipe.height = [=](Vec2 at) {
    // 0 in the meadow ahead of the start and 1 from 380 on, so the hills stay out of the first
    // view.
    const float wild = 1 - Near(at, kStart + Vec2(0, 90), 110, 380);
    float height = 24.5f + 1.7f * Noise(at, 85, 1) + wild * (9 + 20 * Noise(at, 270, 2));
    // The distance along z from a sine curve through the lake, which swings 70 to each side and
    // repeats about every 754 units. Measured this way, the river is a little narrower where it
    // runs aslant.
    const float river = std::abs(at.y - kLake.y - 70 * std::sin((at.x - kLake.x) / 120));
    // The order matters: first the banks are levelled to 22.5, then the bed is cut to 18.6, which
    // is 1.4 under the water, and then the lake is sunk to 16.
    height = Lerp(height, 22.5f, SmoothStep(130, 25, river));
    height = Lerp(height, 18.6f, SmoothStep(26, 6, river));
    height = Lerp(height, 16, Near(at + 14 * Noise(at, 70, 3), kLake, 40, 112));
    // Levels the ground to kFoot round the volcano, after the river and lake so that neither cuts
    // into its foot. The max stops hollows in the hills from going deeper than the lake bed.
    height = Lerp(std::max(height, 16.0f), kFoot, Near(at, kVolcano, kPeak * kVolcanoSpread, kPeak * 2));
    // The cone is scaled a little under the full kPeak that ShowRegion passes to AddVolcano:
    // 147.75 against 150.
    return height + kPeak * 0.985f * VolcanoFlank(glm::distance(at, kVolcano) / kPeak) + Rim(at, 4);
  };
  recipe.cover = [=](const Site& site) {
    Cover cover{Meadow(site.at, Rgb(0x57BA4A), Rgb(0x9ADB55))};
    // Noise passes through 0 along winding lines, so a narrow band round 0 makes paths: full
    // within 0.02 and gone at 0.05.
    const float trail = SmoothStep(0.05f, 0.02f, std::abs(Noise(site.at + Vec2(37, 61), 230, 5)));
    cover.color = Lerp(cover.color, Rgb(0xE6C682), trail * 0.9f);
    const float bare =
        std::max(SmoothStep(0.55f, 0.72f, site.steepness), Near(site.at, kVolcano, kPeak * 0.9f, kPeak));
    cover.color = Lerp(cover.color, Rgb(0xA08A88), bare);
    // Rock is tested first, so a trail over a steep slope does not turn it to sand.
    cover.soil = bare > 0.5f ? Soil::kRock : trail > 0.6f ? Soil::kSand : Soil::kGrass;
    // Comes last, so that the beach covers trails and rock alike.
    return WithShore(cover, site, kLakeLevel);
  };
  const auto forest = [=](uint32_t seed, float share, float elsewhere) {
    return ClearOf(kStart, OnGrass(InPatches(190, share, seed, elsewhere)));
  };
  // A repeated variant is picked more often: of the round trees, 0 and 1 are each twice as likely
  // as 2.
  recipe.flora = {{Plant::kRoundTree, {0, 0, 1, 1, 2}, 31, 15, 24, forest(6, 0.3f, 0.11f)},
                  {Plant::kConifer, {0, 1}, 25, 19, 32, forest(7, 0.24f, 0.02f)},
                  {Plant::kTreeFern, {1}, 34, 10, 15, forest(8, 0.25f, 0.1f)},
                  {Plant::kPalm,
                   {1, 2},
                   21,
                   15,
                   22,
                   ClearOf(kStart, AtHeights(kLakeLevel + 0.7f, kLakeLevel + 2.4f, Evenly(0.4f)))},
                  {Plant::kCycad, {0}, 44, 4, 6.5f, ClearOf(kStart, OnGrass(Evenly(0.4f)))},
                  {Plant::kRock, {0}, 130, 7, 11, ClearOf(kStart, OnGrass(Evenly(0.5f)))}};
  AddUndergrowth(recipe, kStart);
  return {GrowLand(recipe), kStart, kVolcano, kFoot, kPeak};
}

RegionMap Canyon() {
  constexpr Vec2 kStart{1000, 900};
  constexpr Vec2 kOasis{1040, 1030};
  const auto oases = [=](Vec2 at) {
    // Further oases come from noise, but none within 150 of the start, where the placed one should
    // stand alone.
    const float far_ones = SmoothStep(0.3f, 0.75f, Noise(at, 240, 12)) * (1 - Near(at, kStart, 150, 260));
    return std::max(Near(at + 12 * Noise(at, 60, 11), kOasis, 20, 150), far_ones);
  };
  LandRecipe recipe{.size = kWide, .seed = 12, .water_level = kLakeLevel};
  recipe.height = [=](Vec2 at) {
    const float dunes = 25.5f + 2.6f * Noise(at * Vec2(1, 1.6f), 80, 13);
    const float open = std::max(Near(at, kStart + Vec2(10, 80), 130, 260), oases(at));
    // A score rather than a height. Open ground takes away up to 1.2, which keeps mesas from the
    // start and the oases, and the last two terms place two mesas by hand.
    const float mesa = Noise(at, 210, 14) + 0.07f * Noise(at, 45, 15) + 0.12f - 1.2f * open +
                       0.8f * Near(at, {905, 1380}, 20, 130) + Near(at, {1150, 1520}, 40, 170);
    // Two steps make terraces: a score of 0.6 gives the full lower 34 and nothing of the upper 30,
    // and 1 gives both.
    const float height = dunes + 34 * SmoothStep(0.26f, 0.5f, mesa) + 30 * SmoothStep(0.7f, 0.98f, mesa);
    // Sinks oases to 16.5, which is 3.5 under the water. The rim is added afterwards so that an
    // oasis near the border cannot lower it.
    return Lerp(height, 16.5f, SmoothStep(0.4f, 1, oases(at))) + Rim(at, 16);
  };
  recipe.cover = [=](const Site& site) {
    Cover cover{Meadow(site.at, Rgb(0xF2B765), Rgb(0xFCDA8C)), Soil::kSand};
    const float green = SmoothStep(0.3f, 0.5f, oases(site.at));
    const float straw = Patches(site.at, 90, 0.42f, 17);
    cover.color = Lerp(Lerp(cover.color, Rgb(0xD9CB58), straw * 0.8f), Rgb(0x86CC55), green);
    if (std::max(green, straw) > 0.5f) cover.soil = Soil::kGrass;
    // Height counts as well as slope, so the flat tops of mesas are rock too, while the dunes
    // round 25.5 stay sand.
    const float cliff = std::max(SmoothStep(0.3f, 0.55f, site.steepness), SmoothStep(30, 36, site.height));
    // Bands follow the height alone, so they run level round every cliff, repeating about every 39
    // units.
    const Color strata = Lerp(Rgb(0xD25F3F), Rgb(0xF5A770), 0.5f + 0.6f * std::sin(site.height * 0.16f));
    cover.color = Lerp(cover.color, strata, cliff);
    if (cliff > 0.5f) cover.soil = Soil::kRock;
    return WithShore(cover, site, kLakeLevel);
  };
  const auto dry = [=](std::function<float(Vec2)> share) {
    return ClearOf(kStart, AtHeights(23.5f, 130, share));
  };
  const auto watered = [=](Vec2 at) { return oases(at) > 0.35f ? 0.45f : 0; };
  // Crystals come in two sizes on either side of kTreeHeight. The limit of 6.9 keeps the small
  // ones from shading the ground and being drawn as trees.
  recipe.flora = {
      {Plant::kPalm, {0, 3}, 21, 15, 24, ClearOf(kStart, AtHeights(kLakeLevel + 0.6f, 26, watered))},
      {Plant::kRoundTree, {3, 3, 2}, 36, 13, 20, ClearOf(kStart, OnGrass(InPatches(170, 0.35f, 18, 0.15f)))},
      {Plant::kCactus, {0, 1}, 42, 7, 12, dry(Evenly(0.55f))},
      {Plant::kCrystal, {0, 1, 2}, 44, 3, 6.9f, dry(InPatches(120, 0.4f, 19, 0.2f))},
      {Plant::kCrystal, {0, 1}, 120, 9, 16, dry(Evenly(0.5f))},
      {Plant::kRock, {2}, 90, 7, 14, dry(Evenly(0.5f))},
      {Plant::kRock, {2}, 13, 0.5f, 2.2f, AtHeights(kLakeLevel, 130, Evenly(0.45f))},
      {Plant::kCactus, {2}, 17, 1.6f, 3.2f, AtHeights(23, 130, Evenly(0.4f))},
      {Plant::kCycad, {2}, 34, 3.5f, 6, ClearOf(kStart, OnGrass(Evenly(0.4f)))},
      {Plant::kFern, {3}, 20, 1.8f, 3, OnGrass(Evenly(0.35f))},
      {Plant::kGrass, {3}, 5, 1, 1.8f, OnGrass(Evenly(0.7f))},
      {Plant::kGrass, {3}, 9, 0.8f, 1.5f, AtHeights(22, 130, Evenly(0.5f))},
      {Plant::kFlower, {0, 3}, 6, 1.2f, 1.9f, OnGrass(InPatches(26, 0.3f, 20, 0.1f))},
      {Plant::kReeds,
       {0},
       6,
       2.4f,
       4,
       AtHeights(kLakeLevel - 0.5f, kLakeLevel + 0.6f, InPatches(26, 0.4f, 21))}};
  return {GrowLand(recipe), kStart};
}

RegionMap Sea() {
  constexpr Vec2 kStart{1000, 900};
  constexpr float kSeaLevel = 62;
  LandRecipe recipe{.size = kWide, .seed = 13, .water_level = kSeaLevel};
  // The same width and seed as the second noise in the height below, and a share of 0.5 puts the
  // edge at 0, so reefs grow just where that noise raises the bed.
  const auto reef = [](Vec2 at) { return Patches(at, 75, 0.5f, 22); };
  recipe.height = [=](Vec2 at) {
    const float bed =
        24 + 7 * Noise(at, 150, 23) + 5 * std::max(Noise(at, 75, 22), 0.0f) + 0.7f * Noise(at, 16, 24);
    float island = 0;
    for (const Vec2& centre :
         {Vec2(1090, 1300), Vec2(640, 980), Vec2(1420, 700), Vec2(860, 480), Vec2(700, 1500)}) {
      // The highest island wins, so islands that overlap merge without piling up.
      island = std::max(island, Near(at, centre, 10, 190));
    }
    // The bed lies round 24, and a full island adds 46 to reach about 70, which is 8 above the
    // sea.
    return bed + 46 * island + 0.5f * Rim(at, 25);
  };
  recipe.cover = [=](const Site& site) -> Cover {
    if (site.height > kSeaLevel + 3) return {Meadow(site.at, Rgb(0x57BA4A), Rgb(0x9ADB55))};
    const Color sand = Meadow(site.at, Rgb(0xEFD594), Rgb(0xFFF3C4));
    // Growth starts 6 below the surface and is full at 16, so the shallows round the islands stay
    // sandy.
    const float growth = reef(site.at) * SmoothStep(kSeaLevel - 6, kSeaLevel - 16, site.height);
    return {Lerp(sand, Meadow(site.at, Rgb(0x5FD69A), Rgb(0xF2B8C6)), growth * 0.6f),
            growth > 0.5f ? Soil::kGrass : Soil::kSand};
  };
  // A negative depth reaches above the water: the starfish's -1 lets them lie on the beach up to 1
  // above it.
  const auto below = [=](float depth, std::function<float(Vec2)> share) {
    return AtHeights(0, kSeaLevel - depth, share);
  };
  // Off the reef 0.12 of the share remains: 0.7 gives about 0.08 there and 0.7 on the reef.
  const auto on_reef = [=](float share) {
    return [=](Vec2 at) { return share * (0.12f + 0.88f * reef(at)); };
  };
  recipe.flora = {
      {Plant::kKelp, {0, 1}, 13, 15, 27, ClearOf(kStart, below(27, InPatches(110, 0.26f, 26, 0.04f)))},
      {Plant::kCoral, {0, 1, 2, 3}, 15, 3.2f, 6.9f, below(8, on_reef(0.7f))},
      {Plant::kFanCoral, {0, 1, 3}, 19, 3.5f, 6.9f, below(8, on_reef(0.7f))},
      {Plant::kTubeSponge, {0, 1, 2}, 20, 2.8f, 6, below(8, on_reef(0.7f))},
      {Plant::kGrass, {1}, 8, 1.6f, 3.2f, below(4, on_reef(0.8f))},
      {Plant::kStarfish, {0, 1}, 21, 1.6f, 2.8f, below(-1, Evenly(0.5f))},
      {Plant::kRock, {1}, 70, 7, 11, ClearOf(kStart, below(10, Evenly(0.45f)))},
      {Plant::kPalm, {1, 2}, 17, 14, 21, AtHeights(kSeaLevel + 1.5f, 200, Evenly(0.6f))}};
  return {GrowLand(recipe), kStart};
}

RegionMap Island() {
  constexpr float kSize = 1024;
  constexpr Vec2 kStart{400, 330};
  constexpr Vec2 kVolcano{440, 800};
  constexpr float kPeak = 105;
  constexpr float kFoot = 24;
  // Half the size with half the cells keeps the cells 4 units wide, as in the wide lands.
  LandRecipe recipe{.size = kSize, .cells = 256, .seed = 14, .water_level = kLakeLevel};
  recipe.height = [=](Vec2 at) {
    // Level enough, from 100 to 700 each way, for things that wander at one height.
    const Vec2 off = glm::abs(at - 400.0f) + 14 * Noise(at, 90, 27);
    // A square with a ragged coast, full to 325 from its middle and gone at 392. The second part
    // adds ground under the volcano, which stands right on that coast.
    const float land = std::max(SmoothStep(392, 325, std::max(off.x, off.y)), Near(at, kVolcano, 140, 205));
    const float lagoon = Near(at + 8 * Noise(at, 40, 28), kStart + Vec2(-55, 110), 22, 62);
    // Goes from a sea floor at 10 to land at kFoot, then sinks the lagoon to 18.6, which is 1.4
    // under the water.
    const float height = Lerp(Lerp(10.0f, kFoot + 0.5f * Noise(at, 60, 29), land), 18.6f, lagoon);
    return height + kPeak * 0.985f * VolcanoFlank(glm::distance(at, kVolcano) / kPeak);
  };
  recipe.cover = [=](const Site& site) {
    // Leaves before the meadow and the shore are worked out, so the whole cone is rock and OnGrass
    // plants keep off it.
    if (glm::distance(site.at, kVolcano) < kPeak) return Cover{Rgb(0x5DB84C), Soil::kRock};
    // Held back within 50 of the start, so that the first view is green.
    const float dune = Patches(site.at, 110, 0.2f, 30) * (1 - Near(site.at, kStart, 50, 90));
    const Color color = Lerp(Meadow(site.at, Rgb(0x3FB860), Rgb(0x8FDD62)), kBeach, dune);
    return WithShore({color, dune > 0.5f ? Soil::kSand : Soil::kGrass}, site, kLakeLevel);
  };
  recipe.flora = {{Plant::kPalm,
                   {0, 1, 3},
                   30,
                   16,
                   26,
                   ClearOf(kStart, AtHeights(kLakeLevel + 0.7f, 30, InPatches(120, 0.4f, 33, 0.2f)))},
                  {Plant::kTreeFern, {1}, 44, 10, 15, ClearOf(kStart, OnGrass(Evenly(0.35f)))},
                  {Plant::kRoundTree, {2}, 80, 14, 20, ClearOf(kStart, OnGrass(Evenly(0.4f)))},
                  {Plant::kCycad, {1}, 36, 4, 6.5f, OnGrass(Evenly(0.4f))}};
  AddUndergrowth(recipe, kStart);
  return {GrowLand(recipe), kStart, kVolcano, kFoot, kPeak};
}

}  // namespace

// The lock is held while a land grows, so a second caller waits and then shares the result instead
// of growing its own. Asking for regions by turns grows a land each time, as only the latest is
// kept. The copy that is returned is made before the lock is let go.
RegionMap MapOf(Region region) {
  constexpr std::array kGrowers = {Valley, Canyon, Sea, Island};  // in the order of Region
  static std::mutex mutex;
  static std::optional<std::pair<Region, RegionMap>> latest;
  const std::scoped_lock lock(mutex);
  if (!latest || latest->first != region) {
    latest.reset();  // first, so that the new land can have the old one's memory
    latest.emplace(region, kGrowers[static_cast<size_t>(region)]());
  }
  return latest->second;
}

void ShowRegion(Object& parent, Region region) {
  const RegionMap map = MapOf(region);
  ShowLand(parent, map.land);
  // The volcano's place is a point on the ground, so its y is the world's z. Canyon and Sea set
  // none and skip this.
  if (map.volcano) AddVolcano(parent, {map.volcano->x, map.volcano_foot, map.volcano->y}, map.volcano_height);
}

}  // namespace art

#pragma once

#include "art/landscape/plants.h"
#include "platform/math/color.h"

namespace scenes::games {

// The country that a game is played in.
struct Setting {
  struct Growth {
    art::Plant plant;
    int variant;
    float height;
  };

  platform::Color zenith, horizon;
  platform::Color ground, patches, hills;
  std::vector<Growth> trees, shrubs, trinkets;
  bool volcano = false;
  bool sea = false;
};

const Setting& Jungle();
const Setting& Orchard();
const Setting& Desert();
const Setting& Beach();

// The sky, and level ground about the origin of `parent` that runs out to a horizon along +z.
void AddCountry(platform::Object& parent, const Setting& setting);

// Plants the next of `kinds` at each spot, given as x, z and a factor for its height.
void PlantAt(platform::Object& parent, const std::vector<Setting::Growth>& kinds,
             const std::vector<platform::Vec3>& spots, art::Detail detail = art::Detail::kNear);

}  // namespace scenes::games

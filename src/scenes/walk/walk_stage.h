#pragma once

#include <string>

#include "art/landscape/lands.h"
#include "platform/core.h"
#include "platform/render/camera.h"

namespace scenes {

// What every scene of the walk world stands on.
struct WalkStage {
  art::Region region;
  art::RegionMap map;
  platform::Object& scenery;
  platform::Camera& camera;
  platform::Rect bounds;  // the world x and z between its walls

  const art::Land& Land() const { return *map.land; }
  bool IsSea() const { return region == art::Region::kSea; }
  // The ground at an offset from the start.
  platform::Vec3 Spot(platform::Vec2 from_start) const { return Land().GroundAt(map.start + from_start); }
};

// Builds the land with its colliders and walls, the sky, the main camera with its Manager, the health bars'
// canvas and the scene's sounds.
WalkStage BuildWalkStage(art::Region region, const std::string& music);

// Has the plants between the camera and the avatar fade away.
void KeepViewClear(const WalkStage& stage, float camera_distance);

// The name of a kind's template and spawn entry. The spawner matches by containing, and in brackets no name
// contains another.
inline std::string SpawnName(const std::string& kind) { return "[" + kind + "]"; }

// Makes a look's meshes ahead of need. Any thread may call.
void WarmLook(std::string_view look);

// Lays the shadows at or below an object onto the land.
void DrapeShadows(platform::Object& object, const art::LandRef& land);

}  // namespace scenes

#pragma once

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace platform {

// The light, air and sky of a scene. The defaults are a sunny morning, and return with each new scene.
struct Environment {
  // A surface gets the ambient of the way it faces plus its share of the sun: together about 1 in full light.
  Vec3 to_sun{-0.45f, 0.75f, -0.5f};  // towards the light, of any length; at night, towards the moon
  Color sunlight{0.42f, 0.35f, 0.22f, 1};
  Color sky_ambient{0.69f, 0.74f, 0.86f, 1};
  Color ground_ambient{0.70f, 0.62f, 0.62f, 1};
  Color rim_light{0.26f, 0.27f, 0.27f, 1};

  // Sun shadows reach this far from the camera; the shorter, the finer. Each caster within it is drawn twice,
  // so a crowded scene sets 0 and uses BlobShadow.
  float shadow_distance = 20;
  float shadow_strength = 1;

  // Things fade into the horizon's colour between these distances. There is no fog while `fog_end` is 0.
  float fog_start = 0;
  float fog_end = 0;

  Color zenith{0.27f, 0.62f, 0.98f, 1};
  Color horizon{0.80f, 0.93f, 1.0f, 1};
  Color sun_disc{1.0f, 0.96f, 0.78f, 1};  // drawn at `to_sun`; alpha 0 hides it
  Vec3 to_moon{0.3f, 0.5f, 0.8f};
  float moon = 0;  // 0 hidden, 1 bright
  float stars = 0;

  Vec3 wind{1, 0, 0.4f};  // its length scales every material's sway
  float snow = 0;         // how much has settled, 0 to 1: see Material::snow
};

// The present scene's environment, to read or change.
Environment& SceneEnvironment();

}  // namespace platform

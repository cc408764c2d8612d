/*
 * Registers the particle effects, materials and physics surface that the game looks up by path.
 * Each effect is a list of Sprays, which Offer wraps in a template that makes one child emitter
 * per spray. The recipes start from the app's shared effects and change only what the town needs.
 */
#include "art/effects/effects.h"

#include "minigames/arcade/city/loader.h"
#include "platform/render/material_library.h"
#include "platform/render/particles.h"
#include "scenes/arcade/city/parts.h"

namespace scenes::city {

using namespace platform;

using art::Effect;
using art::EffectRecipe;

namespace {

// One of the app's effects, at a size that suits the town.
struct Spray {
  ParticleRecipe recipe;
  float scale;
};

void Offer(const std::string& name, std::vector<Spray> sprays) {
  // Holds its own copy of the sprays, because the template is used long after this call has
  // returned.
  const auto build = [sprays](Object& effect) {
    for (const Spray& spray : sprays)
      effect.AddChild("Spray").SetLocalScale(spray.scale).Add<Particles>(spray.recipe);
  };
  Service<TemplateLibrary>().Add("Prefabs/Effects/" + name, {name, build});
}

ParticleRecipe Jet() {
  ParticleRecipe jet = EffectRecipe(Effect::kSplash);
  // Turns a single splash into a steady fountain: no burst, but 50 drops a second. With lives of
  // 0.9 to 1.2 s, some 45 to 60 are in the air at once.
  jet.burst = 0;
  jet.rate = 50;
  jet.loops = true;
  jet.life = {0.9f, 1.2f};
  jet.speed = {5, 6.5f};
  jet.spread = 9;
  jet.area = {};
  jet.size = {0.22f, 0.42f};
  return jet;
}

// Its emitter is stretched over the building's footprint, so these lengths are shares of that.
ParticleRecipe CollapseDust() {
  ParticleRecipe dust = EffectRecipe(Effect::kDust);
  dust.rate = 20;
  dust.duration = 10;
  // Over a footprint 6 wide, 0.3 comes out as 1.8.
  dust.speed = {0.3f, 0.7f};
  dust.area = {0.8f, 0, 0.8f};
  dust.acceleration = 3.0f * kUp;
  dust.size = {0.17f, 0.26f};
  return dust;
}

ParticleRecipe Thinned(Effect effect, int burst) {
  ParticleRecipe recipe = EffectRecipe(effect);
  recipe.burst = burst;
  return recipe;
}

}  // namespace

void OfferEffects() {
  ParticleRecipe smoke = EffectRecipe(Effect::kSmoke);
  smoke.life = {1.4f, 2};
  // The names are lookup keys, so their spelling counts, down to the mix of _Prefab and _prefab.
  Offer("Water_Prefab", {{Jet(), 2.2f}});
  Offer("ExplosionSmall_Prefab", {{Thinned(Effect::kDust, 3), 2.5f}, {Thinned(Effect::kStars, 3), 2.5f}});
  Offer("ExplosionDeluxe_Prefab", {{EffectRecipe(Effect::kDust), 4},
                                   {EffectRecipe(Effect::kConfetti), 3},
                                   {EffectRecipe(Effect::kStars), 4}});
  // Stays at scale 1, since the stretched emitter already sets the size.
  Offer("BuildingDestructionEmitter_Prefab", {{CollapseDust(), 1}});
  Offer("VehicleSmoke_prefab", {{smoke, 1.7f}});
  Offer("VehicleFire_prefab", {{EffectRecipe(Effect::kFire), 1.6f}});

  MaterialLibrary& materials = Service<MaterialLibrary>();
  materials.Add("Materials/Effects/Debris_Material", {.color = Rgb(0xC9BDC2)});
  materials.Add("Materials/Effects/AreaDamageDebug_Material",
                {.color = Rgb(0xFFE552, 0.6f), .shading = Shading::kUnlit, .blend = Blend::kAlpha});
  Service<minigames::DestroySpace::Resources>().by_path["PhysicMaterials/ObjectPhysics_Material"] =
      Surface{.bounce = 0.45f};
}

}  // namespace scenes::city

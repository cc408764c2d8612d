/*
 * Dresses a mini-game's scene with pictures, sounds, bursts and plants, and packs its slow loading
 * into a recipe. Music and plants go onto objects that the caller supplies, while PlaySound makes
 * an object of its own that goes away after the clip. RecipeOf pairs a scene's builder with tasks
 * that make its models and sounds beforehand.
 */
#include "scenes/games/dressing.h"

#include "art/creature/model.h"
#include "art/sound/sounds.h"
#include "platform/animation/tween.h"
#include "platform/core.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/mesh_view.h"

namespace scenes::games {

using namespace art;
using namespace platform;

constexpr float kMusicVolume = 0.6f;
constexpr int kEffectOrder = 20;

TextureRef Drawing(std::string_view name, int pixels) {
  return Texture::FromAsset(fmt::format("minigames/{}.svg", name), pixels);
}

Speaker& AddMusic(Object& object, std::string_view sound, bool plays) {
  Speaker& music = object.Add<Speaker>(Sound(sound), Speaker::kLoop);
  music.volume = kMusicVolume;
  music.play_on_enable = plays;
  return music;
}

void PlaySound(std::string_view sound, float pitch, float volume) {
  const Clip clip = Sound(sound);
  if (!clip) return;
  Object& source = NewObject("Sound");
  Speaker& speaker = source.Add<Speaker>();
  speaker.pitch = pitch;
  speaker.PlayOneShot(clip, volume);
  // A higher pitch plays faster: 2 seconds at pitch 2 last 1 second, and the extra frame keeps the
  // end from being cut. The pitch must be above zero.
  source.Destroy(clip->Length() / pitch + kFrameSeconds);
}

void Burst(Effect effect, Vec3 position, float scale) {
  Material& material = PlayEffect(EffectRecipe(effect), position, scale).material;
  material.order = kEffectOrder;
  material.depth_test = false;
}

void Pop(Object& object, float from) {
  // In mid-tween the present scale is not the resting size. Taking it for that would leave the
  // object at a wrong size for good.
  if (IsTweening(object)) return;
  const Vec3 size = object.LocalScale();
  TweenScale(object.SetLocalScale(size * from), size, 0.3f).Easing(Ease::kOutBack);
}

Object& AddShadedPlant(Object& parent, Plant plant, Vec3 position, float height, int variant, Detail detail) {
  Object& object = AddMesh(parent, "Plant", PlantMesh(plant, variant, detail), PlantMaterial(plant)).object();
  // The turn comes from the place alone, so a plant stands the same way on each run: x 1 and z 2
  // give 259. Plants with a front stay within 25 either way.
  const float yaw = 137 * position.x + 61 * position.z;
  const bool has_front = plant == Plant::kFlower || plant == Plant::kFanCoral;
  object.SetLocalPose(position, Euler(0, has_front ? 25 * std::sin(yaw) : yaw, 0), Vec3(height));
  const bool is_slight = plant == Plant::kFlower || plant == Plant::kGrass || plant == Plant::kStarfish;
  // The comparison relies on the order of the enum: plants listed before kBush get the smaller
  // shadow.
  if (!is_slight) object.Add<BlobShadow>(plant < Plant::kBush ? 0.26f : 0.6f);
  return object;
}

SceneRecipe RecipeOf(std::function<void()> build, Cast cast) {
  std::vector<std::function<void()>> tasks;
  for (const std::string& name : cast.pets)
    tasks.push_back([name] { ModelOf(FindLook(name, Quality::kPet)); });
  // Each task copies its name, because `cast` is gone by the time the tasks run.
  for (const std::string& name : cast.sounds) tasks.push_back([name] { WarmSound(name); });
  for (const std::string& name : cast.herd) tasks.push_back([name] { ModelOf(FindLook(name)); });
  return {std::move(build), [tasks] { return [tasks] { InParallel(tasks); }; }};
}

}  // namespace scenes::games

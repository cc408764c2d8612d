/*
 * Makes short-lived effects in two families. Burst gives templates of particles in the world,
 * which the three public functions return to their caller. Pop-ups and flashes are widgets that
 * AddPopUpTemplates puts into the shared effect pool by name; MakeFleeting gives both their
 * animation and their removal.
 */
#include "scenes/walk/walk_effects.h"

#include "art/effects/effects.h"
#include "platform/animation/animator.h"
#include "platform/ui/theme.h"
#include "world/auto_destroy.h"
#include "world/effect_pool.h"

namespace scenes {

using namespace platform;
using art::Effect;

namespace {

Template Burst(std::string name, std::vector<Effect> effects, float scale) {
  // Captures by copy, as the template builds its objects after this function has returned.
  return {std::move(name), [=](Object& object) {
            // Blows are spawned lying on their back; the particles must still rise.
            Object& source = object.AddChild("Particles").SetLocalScale(scale).SetRotation(kNoRotation);
            for (const Effect effect : effects) source.Add<Particles>(art::EffectRecipe(effect));
          }};
}

// Pops up, lingers and fades, then goes back to the pool.
void MakeFleeting(Object& object, float seconds) {
  // Holds the alpha that the clip fades, and lets taps through to whatever lies beneath.
  object.Add<Group>().blocks_pointer = false;
  // The object grows to full size in 0.3 seconds while "Header" and "Description" both rise by 90,
  // keeping their distance. The fade takes the last fifth: for 2.6 seconds it starts at 2.08.
  object.Add<Animator>(Share(AnimationClip{
      .name = "Fleeting",
      .length = seconds,
      .bones = {{.scale = {{0, Vec3(0.2f)}, {0.3f, Vec3(1), Ease::kOutBack}}},
                {.object = "Header", .position = {{0, Vec3(0, 40, 0)}, {seconds, Vec3(0, 130, 0)}}},
                {.object = "Description", .position = {{0, Vec3(0, -60, 0)}, {seconds, Vec3(0, 30, 0)}}}},
      .properties = {{"", PropertyOf("alpha", &Group::alpha), {{seconds * 0.8f, 1}, {seconds, 0}}}}}));
  auto& removal = object.Add<world::AutoDestroy>();
  removal.IsDespawn = true;
  // The same length as the clip, so the object goes just as its alpha reaches 0.
  removal.DestroyTime = seconds;
}

void BuildPopUp(Object& object) {
  object.Add<Widget>().SetPlace(Place::Sized(980, 300));
  theme::Illustration(object, "Icon", Place::Sized(140, 140, {0, 230}), {});
  // The clip in MakeFleeting finds this child and "Description" by name, so a new name must be
  // changed there too.
  theme::Headline(object, "Header", Place::Sized(980, 140), {}, 104).wraps = false;
  // The description is often white with no outline, so it has a dark ground.
  Object& line = AddWidget(object, "Description", Place::Sized(720, 84)).object();
  line.Add<Plate>(palette::kCocoa.WithAlpha(0.75f), Plate::Style{.radius = Plate::kRound});
  line.Add<Label>(Wording(), 52).wraps = false;
  MakeFleeting(object, 2.6f);
}

// Only the pointer to the icon's name is kept, so it must outlive the template, as a literal does.
Template Flash(std::string name, const char* icon) {
  return {std::move(name), [=](Object& object) {
            object.Add<Widget>().SetPlace(Place::Sized(160, 160));
            object.Add<Picture>(Icon(icon));
            MakeFleeting(object, 0.8f);
          }};
}

}  // namespace

Template BlowEffect() { return Burst("Blow", {Effect::kDust, Effect::kStars}, 3.2f); }
Template CollectEffect() { return Burst("Collected", {Effect::kStars, Effect::kSparkles}, 3.5f); }
Template GoalEffect() { return Burst("Goal", {Effect::kConfetti, Effect::kSparkles}, 4.5f); }

void AddPopUpTemplates() {
  Pool& pool = world::SharedEffectPool();
  pool.Add({"Pickup", BuildPopUp});
  pool.Add(Flash("Pickeffect", "star"));
  pool.Add(Flash("Pickeffect2", "dino"));
}

}  // namespace scenes

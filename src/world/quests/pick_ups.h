#pragma once

#include "platform/audio/clip.h"
#include "platform/core.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_view.h"

// Things that the player walks into. Each belongs beside a trigger collider and, but for the water, a
// QuestSender, whose first message it sends.
namespace world {

class PickUp : public platform::Component, public platform::ContactListener {
 public:
  void OnTriggerEnter(platform::Collider& other) final;

 protected:
  // How it knows the player's colliders.
  enum class KnownBy { kLayer, kTag };
  explicit PickUp(KnownBy known_by) : known_by_(known_by) {}

  virtual void OnPlayerEnter() = 0;
  // An avatar has several colliders, and all may enter in one step: after this, none counts.
  void UseUp() { used_up_ = true; }
  void ShowCollected(platform::Vec3 offset) const;

 private:
  KnownBy known_by_;
  bool used_up_ = false;
};

// A small creature to be caught.
class CompsonathsMove : public PickUp {
 public:
  CompsonathsMove() : PickUp(KnownBy::kLayer) {}

  platform::Vec3 offset;                      // of the effect
  platform::Handle<platform::Object> Parent;  // what goes when it is caught

 private:
  void OnPlayerEnter() override;
};

// An item that goes when it is collected.
class DestroyWhenTrigger : public PickUp {
 public:
  DestroyWhenTrigger() : PickUp(KnownBy::kTag) {}

  platform::Clip CollectSound;
  platform::Vec3 Offset;  // of the effect

 private:
  void OnPlayerEnter() override;
};

// A mark on a trail, which changes its picture once it has been visited.
class TrailWhenTrigger : public PickUp {
 public:
  TrailWhenTrigger() : PickUp(KnownBy::kTag) {}

  platform::Handle<platform::Object> Par;  // goes at the visit
  platform::Handle<platform::SpriteView> TrailRend;
  platform::TextureRef ChangeTex;
  platform::Handle<platform::Collider> Col;
  platform::Clip Audio;

 private:
  void OnPlayerEnter() override;
};

// A place to reach. It stays, and answers again after three seconds.
class TriggerPoint : public PickUp {
 public:
  TriggerPoint() : PickUp(KnownBy::kLayer) {}

  platform::Clip EnterAudio;
  float BeforeTime = 0;  // of the last entry that counted

 private:
  void OnPlayerEnter() override;
};

// A drink, on a child of one of RandomWater's points.
class EatWater : public PickUp {
 public:
  EatWater() : PickUp(KnownBy::kLayer) {}

  platform::Clip CollectAudio;
  platform::Vec3 Offset;  // of the effect

 private:
  void OnPlayerEnter() override;
};

}  // namespace world

#pragma once

#include <string>

#include "platform/core.h"
#include "platform/render/camera.h"
#include "platform/ui/plate.h"
#include "world/layers.h"

// The bars that float over hurt creatures. A scene needs one factory on a canvas:
//
//   AddWorldCanvas(root, "HealthBars", {}).object().Add<BloodProgressControl>();
//
// and each creature a holder:  creature.FollowBlood = object.Add<GetFollowBlood>();
namespace world {

// Finds a camera by its object's tag, and remembers it.
struct CameraFinder {
  std::string tag = kMainCameraTag;
  bool updateLookupReference = false;  // look again each time

  // Null, with a logged error, when there is none.
  platform::Camera* Find();

  platform::Handle<platform::Camera> cameraReference;
};

// One bar, below a canvas of either kind. It follows its object and fades with that one's distance from the
// player.
class EnergyBarFollow : public platform::Component {
 public:
  platform::Handle<platform::Object> followObject;
  platform::Vec3 offset;
  CameraFinder worldCamera;
  bool enableDistanceFade = true;
  platform::Handle<platform::Object> PlayerTrans;  // unset, the Player's object
  platform::Handle<platform::Plate> Blood;         // the frame
  platform::Handle<platform::Plate> BloodImage;    // the fill

  // On a screen canvas, shrinks it from `maxScale` to `minScale` between two distances from the camera.
  bool enableBasedScaling = false;
  float nearestDistance = 10;
  float farthestDistance = 30;
  float minScale = 0.4f;
  float maxScale = 1;
  platform::Vec2 initialScale{1};

  void SetProgress(float progress);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void Destroy();

  void OnAfterFrame() override;

 private:
  void SetShown(bool shown);
  float Fade();
  // False when the point is behind the camera.
  bool PlaceOnScreen(const platform::Camera& camera, platform::Vec3 point);
};

// Makes a scene's bars, as children of its own object.
class BloodProgressControl : public platform::Component {
 public:
  static inline platform::Handle<BloodProgressControl> Instance;

  // A bar for a world canvas, 3.5 units wide.
  static platform::Template StandardBar();

  // Must give its object an EnergyBarFollow.
  platform::Template BloodProgress = StandardBar();

  EnergyBarFollow* GetBloodFollow(platform::Object& target, platform::Vec3 offset, platform::Vec3 size);

  void OnCreate() override { Instance = this; }
};

// A creature's hold on its bar, which it gets at its start. In a scene without a factory it does nothing.
class GetFollowBlood : public platform::Component {
 public:
  platform::Handle<platform::Object> Parent;  // what the bar follows; unset, its own object
  platform::Vec3 Offset;                      // a y of 0 becomes the height of its skinned mesh
  platform::Vec3 Size{1};
  platform::Handle<EnergyBarFollow> BloodFollow;

  // The bar hides again 15 s after the last call.
  void Show();
  void Hide();
  // Destroys the bar.
  void Dead();
  void SetBloodProgress(float Percent);

  void OnStart() override;
  void OnDestroy() override { Dead(); }
};

// Keeps a world canvas upright and turned to the camera, or else at a fixed rotation.
class EnergyBarLookAt : public platform::Component {
 public:
  bool lookAtCamera = true;
  platform::Vec3 rotation;  // degrees
  CameraFinder worldCamera;

  void OnFrame() override;
};

}  // namespace world

#pragma once

#include "platform/core.h"

// Components that fit their object to the screen, or keep it with another.
namespace world {

// Sizes its widget, in the reference's proportions, to cover the screen's height.
class BgAdjust : public platform::Component {
 public:
  platform::Vec2 referenceResolution{480, 800};

  void AdjustSize();

  void OnCreate() override { AdjustSize(); }
};

// Makes its camera show, from side to side, about what it would on a screen of the reference's shape.
class CameraAdjust : public platform::Component {
 public:
  float width = 480;
  float height = 800;
  float startFOV = 60;  // or the half height of an orthographic camera
  bool IsSetBg = false;
  platform::Handle<platform::Object> BgTrans;  // grown so that it still fills the view

  void OnStart() override;
};

// Hangs at a height of 100 over an object.
class CameraFollow : public platform::Component {
 public:
  platform::Handle<platform::Object> Player;

  void OnStart() override { Follow(); }
  void OnPhysicsStep() override { Follow(); }

 private:
  void Follow();
};

// Keeps to the middle of what is seen of a target and its direct children, along the chosen axes.
class FollowObject : public platform::Component {
 public:
  platform::Handle<platform::Object> m_Target;
  bool m_TranslateXPosition = true;
  bool m_TranslateYPosition = false;
  bool m_TranslateZPosition = true;

  void OnStart() override;
  void OnFrame() override;

 private:
  platform::Vec3 m_DifCenter_;
};

}  // namespace world

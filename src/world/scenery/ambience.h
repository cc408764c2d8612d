#pragma once

#include <memory>
#include <vector>

#include "platform/core.h"
#include "platform/physics/terrain.h"
#include "platform/render/particles.h"

// Scenery that moves by itself. Those that animate a texture work on the View of their own object.
namespace world {

// Shows a list of textures, round and round.
class GrassAni : public platform::Component {
 public:
  float fps = 0;
  std::vector<platform::TextureRef> frames;

  void NextFrame();

  void OnStart() override;

 private:
  size_t frameIndex_ = 0;
};

// Steps through the tiles of a sprite sheet, row by row from the top.
class AnimatedTextureUVs : public platform::Component {
 public:
  float uvAnimationTileX = 24;
  float uvAnimationTileY = 1;
  float framesPerSecond = 10;

  void OnFrame() override;
};

// Slides a texture, by so many of its widths and heights a second.
class WaterFlow : public platform::Component {
 public:
  float m_SpeedU = 0.1f;
  float m_SpeedV = -0.1f;

  void OnFrame() override;
};

class CloudFlow : public WaterFlow {
 public:
  CloudFlow() { m_SpeedV = 0; }
};

// A leaf that gives way every ten seconds, while something peeps out from behind it.
class LeafMove : public platform::Component {
 public:
  platform::Handle<platform::Object> Dragon;
  platform::Vec3 targetPot{0.446f, 1.017f, 2.26f};  // Dragon's local position when it is out
  platform::Vec3 targetScale{0.05f, 0.05f, 0.47926f};

  void Move();
  void BackMove();

  void OnStart() override;

 private:
  platform::Vec3 targetDefault_;
  platform::Vec3 targetScaleDefault_;
};

// Drifts from its local position to a random point nearby and back, again and again.
class FloatObject : public platform::Component {
 public:
  float m_Time = 2;  // for each way
  float m_TimeSpread = 0.25f;
  float m_HorizontalSpread = 0.25f;
  float m_VerticalSpread = 0.25f;

  void OnStart() override;
  void OnFrame() override;

 private:
  void SetUpMove();

  bool away_ = false;
  float round_ = 0;
  float count_ = 0;
  platform::Vec3 start_;
  platform::Vec3 end_;
};

// Ambles about on a terrain. Without one it stays where it is.
class RandomMoveOnTerrain : public platform::Component {
 public:
  std::shared_ptr<const platform::Terrain> m_Terrain;
  float m_Speed = 1;
  float m_SpeedSpread = 0.25f;
  float m_MoveDistance = 3;

  void OnFrame() override;

 private:
  void SetUpMove();

  float round_ = 0;
  float count_ = 0;
  platform::Vec3 start_;
  platform::Vec3 end_;
};

// Runs particles only while a view on its own object is seen.
class SetParticleState : public platform::Component, public platform::VisibilityListener {
 public:
  std::vector<platform::Handle<platform::Particles>> ParticleSet;

  void OnBecameVisible() override;
  void OnBecameInvisible() override;
};

// Deactivates its object a while after each time it is shown.
class AutoHide : public platform::Component {
 public:
  float DelayTime = 5;

  void OnEnable() override;
};

}  // namespace world

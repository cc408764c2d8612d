#pragma once

#include "platform/audio/clip.h"
#include "platform/core.h"
#include "platform/render/material.h"

namespace minigames::blocks {

// One block below the BlockManager. It needs a collider, and a View on "Graphics/BlockBase_00".
class BlockBehavior : public platform::Component {
 public:
  bool canBeBroken = false;  // the right block of its row
  bool isInitial = false;    // was there before play
  int startY = 0;
  platform::Clip soundClip;
  platform::Material usedMaterial, wrongMaterial;

  platform::Event<> taken;     // It was tapped, and was right.
  platform::Event<> mistaken;  // It was tapped, and was wrong.

  // Row 0 is the one to tap; the row below it is spent.
  int Row() const { return startY + currentPos; }
  void MoveDown();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPressed();
  void Wear(const platform::Material& material);

  int currentPos = 0;
};

// Points that float up from the Label below it. They also size the object named "TotalScore".
class TextBehavior : public platform::Component {
 public:
  int points = 0;
  float upVelocity = 0;  // units a frame

  // For the end of its animation.
  void EndText() { object().Destroy(); }

 private:
  void OnStart() override;
  void OnFrame() override { object().MoveLocally(platform::kUp * upVelocity); }
};

class BlockKill : public platform::Component {};
class GridSnap : public platform::Component {};

}  // namespace minigames::blocks

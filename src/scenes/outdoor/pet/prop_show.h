#pragma once

#include "platform/animation/animator.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"

namespace scenes::outdoor {

// Gathers the props of one performance, and their motions, into one object with an animator.
class PropShow {
 public:
  // A part's place within its parent at a moment. At scale 0 it is switched off.
  using Motion = std::function<platform::Placement(float seconds)>;

  PropShow(platform::Object& parent, float seconds);

  platform::Object& Root() const { return root_; }
  // A child of the root, or of another part, that moves so.
  platform::Object& Part(const Motion& motion, platform::Object* parent = nullptr);
  platform::Object& Part(const platform::MeshBuilder& mesh, const Motion& motion,
                         platform::Material look = {.gloss = 0.4f});
  // A picture from the assets, `size` across, that faces the camera.
  platform::Object& Picture(const std::string& asset, float size, const Motion& motion);

  // Parts that a sequence may show at times of its own.
  std::vector<platform::Handle<platform::Object>> extras;

  // It plays whenever the root is switched on, unless it `waits`; and on "Play", until "Stop".
  platform::Animator& Finish(bool waits = false);

 private:
  platform::Object& root_;
  platform::AnimationClip clip_;
};

}  // namespace scenes::outdoor

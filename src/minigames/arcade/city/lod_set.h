#pragma once

#include "platform/core.h"

namespace minigames::DestroySpace {

// A tool for laying out a scene: once, it gives each child of `Parent2` the pose of the matching child of
// `Parent`.
class LodSet : public platform::Component {
 public:
  platform::Handle<platform::Object> Parent, Parent2;
  std::vector<platform::Handle<platform::Object>> Props, Props2;
  bool CanSet = false;

 private:
  void OnFrame() override;
};

}  // namespace minigames::DestroySpace

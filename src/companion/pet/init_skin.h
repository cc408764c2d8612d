#pragma once

#include "platform/render/view.h"

namespace companion {

// Dresses a creature in the skin that the child chose, which it finds in the MaterialLibrary.
class InitSkin : public platform::Component {
 public:
  platform::Handle<platform::View> SkinRender;

  void OnStart() override;
};

}  // namespace companion

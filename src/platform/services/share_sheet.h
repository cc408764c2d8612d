#pragma once

#include <string>

#include "platform/render/texture.h"
#include "platform/scene/event.h"

namespace platform {

struct Sharing {
  std::string subject;
  std::string body;
  std::string chooser_title;
  TextureRef picture;  // Optional.
};

// The service through which the app offers something to the user's other apps. Whatever plays the
// device's share sheet subscribes.
struct ShareSheet {
  void Open(const Sharing& sharing) const { opened.Raise(sharing); }

  Event<const Sharing&> opened;
};

}  // namespace platform

#pragma once

#include <string>

#include "platform/render/texture.h"

namespace app {

// The name under which stores and the maker's services know this app.
const std::string& PackageIdentifier();

// Opens the share sheet with an invitation to the app, and a picture if there is one.
void ShareApp(platform::TextureRef picture = {});
// Opens the app's store page, and records that the app has been rated.
void RateApp();

}  // namespace app

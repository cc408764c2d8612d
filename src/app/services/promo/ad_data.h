#pragma once

#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace app {

// One ad for another of the maker's apps, as its server sends it and as it is cached.
struct AdData {
  // Missing and null fields keep their defaults. Throws for anything but an object with fields of the
  // right types.
  static AdData FromJson(std::string_view json);
  // Without the pictures.
  std::string ToJson() const;

  // The path of the large picture: the full one if there is one, else the half one.
  const std::string& PicturePath() const { return image_url.empty() ? image_half_url : image_url; }

  int id = 0;
  std::string title;
  std::string app_name;
  std::string ad_type;
  std::string icon_url;  // The three picture paths are relative to the server.
  std::string image_url;
  std::string image_half_url;
  std::string link_url;
  std::string description;

  platform::TextureRef iconTexture;
  platform::TextureRef imageTexture;
};

}  // namespace app

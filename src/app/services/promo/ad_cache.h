#pragma once

#include <optional>
#include <string>

#include "app/services/promo/ad_data.h"

// The last good ad of a kind, kept in the data folder as <stem>.json, <stem>_icon.png and <stem>_image.png.
namespace app {

// None when there is no record, or a damaged one. A damaged picture is left out.
std::optional<AdData> LoadAdFromLocal(const std::string& stem);
// A picture that the record lacks keeps its old file only if that came from the same path.
void SaveAdToLocal(const std::string& stem, const AdData& record);

}  // namespace app

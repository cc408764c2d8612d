/*
 * Stores an ad as a JSON record and two PNG files, and reads it back for the next launch. Loading
 * starts with the record and looks for pictures only if that is good. Saving reads the old record
 * too, since its paths tell which picture files still belong to the new ad.
 */
#include "app/services/promo/ad_cache.h"

#include "platform/device/files.h"
#include "platform/device/log.h"

namespace app {

using namespace platform;

namespace {

std::string RecordFile(const std::string& stem) { return DataPath(stem + ".json"); }
std::string IconFile(const std::string& stem) { return DataPath(stem + "_icon.png"); }
std::string PictureFile(const std::string& stem) { return DataPath(stem + "_image.png"); }

std::optional<AdData> ReadRecord(const std::string& stem) {
  const std::string path = RecordFile(stem);
  // Having no record yet is normal, so it gives no warning.
  if (!PathExists(path)) return {};
  try {
    // A file that cannot be read becomes empty text, which the parser rejects, so it ends in the
    // catch like a damaged one.
    return AdData::FromJson(ReadFile(path).value_or(""));
  } catch (const std::exception& error) {
    LogWarning("LoadAdFromLocal Error: {}", error.what());
    SetAside(path, "it is not an ad record");
    return {};
  }
}

TextureRef ReadPicture(const std::string& path) {
  std::optional<Image> image = Image::Decode(ReadFile(path).value_or(""));
  return image ? Texture::FromImage(std::move(*image)) : nullptr;
}

void Write(const std::string& path, std::string_view bytes) {
  // Most launches get the ad that they had, and comparing is much cheaper than syncing.
  if (ReadFile(path) == bytes) return;
  if (!SaveFile(path, bytes)) LogWarning("SaveAdToLocal Error: could not write {}", path);
}

}  // namespace

std::optional<AdData> LoadAdFromLocal(const std::string& stem) {
  std::optional<AdData> record = ReadRecord(stem);
  if (record) {
    record->iconTexture = ReadPicture(IconFile(stem));
    record->imageTexture = ReadPicture(PictureFile(stem));
  }
  return record;
}

void SaveAdToLocal(const std::string& stem, const AdData& record) {
  // Another ad's pictures go first, so that no failure or crash can leave them beside this record.
  const std::optional<AdData> old = ReadRecord(stem);
  // Without an old record nothing tells where the files came from, so both go. If only the icon's
  // path has changed, the large picture stays.
  if (!old || old->icon_url != record.icon_url) RemovePath(IconFile(stem));
  if (!old || old->PicturePath() != record.PicturePath()) RemovePath(PictureFile(stem));

  // The record goes before its pictures: a crash in between leaves an ad that loads with null
  // textures.
  Write(RecordFile(stem), record.ToJson());
  if (record.iconTexture) Write(IconFile(stem), record.iconTexture->Pixels().EncodePng());
  if (record.imageTexture) Write(PictureFile(stem), record.imageTexture->Pixels().EncodePng());
}

}  // namespace app

/*
 * Renders the camera into an image, previews it, and lets it be saved or shared.
 * CaptureRenderTexture hides the main panel and starts Capture, which stops the clock, fixes the
 * file path, renders, and opens the preview a frame later. The path and texture are kept in
 * members for the save or share that may follow. CloseScreenShot ends it all, also when no picture
 * came out.
 */
#include "app/screens/screenshot/screen_shot_control.h"

#include "app/screens/hub/ui_out_door.h"
#include "app/screens/screenshot/screen_shot_path.h"
#include "app/services/analytics_manager.h"
#include "app/services/sharing.h"
#include "platform/core.h"
#include "platform/device/files.h"
#include "platform/device/screen.h"
#include "platform/render/renderer.h"

namespace app {

using namespace platform;

namespace {

constexpr glm::ivec2 kFallbackSize{240, 400};

// The name of the folder that holds the assets.
std::string DefaultStem() {
  // For "/home/game/assets/" the trailing slash goes, then the last part, and "game" is returned.
  // "/assets" has no named parent, so it gives "Screenshot".
  std::string path = AssetPath("");
  while (path.ends_with('/')) path.pop_back();
  const size_t end = path.rfind('/');
  if (end == std::string::npos || end == 0) return "Screenshot";
  path.resize(end);
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

void ScreenShotControl::OnStart() {
  if (!TextureShot) LogError(" There is no TextureShot");
}

std::string ScreenShotControl::FileName() const {
  std::string name = customName.empty() ? DefaultStem() : customName;
  if (includeCamName) name += "_" + (CurrentCamera ? CurrentCamera->object().Name() : "CameraName");
  if (includeDate) {
    const DateTime now = Time::Calendar();
    name += fmt::format("_{}-{:02}-{:02}-{:02}-{:02}-{:02}", now.year, now.month, now.day, now.hour,
                        now.minute, now.second);
  }
  if (includeResolution && CurrentCamera) {
    // Only RenderTexture uses the fractional multiplier. For example, a 1080 by 1920 camera with a
    // factor of 2 adds "_2160x3840".
    const bool is_rendered = captureMethod == CaptureMethod::RenderTexture;
    const float factor = is_rendered ? renderSizeMultiplier : static_cast<float>(captureSizeMultiplier);
    const glm::ivec2 size(CurrentCamera->PixelSize() * factor);
    name += fmt::format("_{}x{}", size.x, size.y);
  } else if (includeResolution) {
    name += "_-x-";
  }
  return name + (fileType == FileType::PNG ? ".png" : ".jpg");
}

void ScreenShotControl::CaptureRenderTexture() {
  if (!CurrentCamera) CurrentCamera = Camera::Main();
  // Set before the routine starts, so that UIOutDoor already refuses its "MorePanel" while the
  // current frame is being finished.
  IsTakeShot = true;
  if (UIOutDoor::instance) UIOutDoor::instance->MainPanel->SetActive(false);
  Run(Capture());
}

Routine ScreenShotControl::Capture() {
  Track("CaptureScreenshot:State");
  co_await EndOfFrame();
  Time::SetScale(0);
  // The name is made now rather than on saving, so its date is that of the shot.
  tempPath = Service<ScreenShotPath>().persistentDataPath().value_or(".") + "/" + FileName();
  Image picture = Render();
  co_await NextFrame();

  // Cleared before the test, so a failed shot does not leave the flag set.
  IsTakeShot = false;
  if (picture.Empty()) {
    LogError("No picture could be taken");
    co_return CloseScreenShot();
  }
  tempTexture = Texture::FromImage(std::move(picture));
  if (TextureShot) TextureShot->sprite = tempTexture;
  ScreenShotPanel->SetActive(true);
}

Image ScreenShotControl::Render() {
  if (!CurrentCamera) return {};
  glm::ivec2 size(CurrentCamera->PixelSize() * renderSizeMultiplier);
  // A side that is zero, negative or above the limit replaces the whole size with 240 by 400. It
  // is not scaled down, so the proportions can change.
  if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > Screen::kMaxSide) size = kFallbackSize;
  Image picture = Service<Renderer>().RenderToImage(*CurrentCamera, size.x, size.y);
  // The alpha that rendering leaves behind would make parts of the picture see-through.
  for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

void ScreenShotControl::SaveScreenShot() {
  // After CloseScreenShot there is no texture, so another save writes nothing and raises false.
  const bool saved = tempTexture && SaveFile(tempPath, tempTexture->Pixels().EncodePng());
  if (saved) {
    CloseScreenShot();
    Track("CaptureScreenshot:Save");
  }
  save_ended.Raise(saved);
}

void ScreenShotControl::ShareTexture() {
  Time::SetScale(1);
  ShareApp(tempTexture);
  Track("CaptureScreenshot:Share");
}

void ScreenShotControl::CloseScreenShot() {
  Time::SetScale(1);
  tempTexture = nullptr;
  ScreenShotPanel->SetActive(false);
  if (UIOutDoor::instance) UIOutDoor::instance->ShowMainUI();
}

}  // namespace app

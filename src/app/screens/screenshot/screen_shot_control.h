#pragma once

#include <string>

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/picture.h"

namespace app {

// Takes a picture of the scene without its interface, and shows it, with the game paused, to be saved or
// shared.
class ScreenShotControl : public platform::Component {
 public:
  enum class FileType { PNG, JPG };
  enum class CaptureMethod { CaptureScreenshot, RenderTexture, Cutout };

  void CaptureRenderTexture();
  // If the file cannot be written, the preview stays.
  void SaveScreenShot();
  // Ends the pause, but the preview stays.
  void ShareTexture();
  void CloseScreenShot();
  // What a picture taken now would be called.
  std::string FileName() const;

  platform::Event<bool> save_ended;  // With whether it worked.

  platform::Handle<platform::Camera> CurrentCamera;  // The main one when unset.
  platform::Handle<platform::Object> ScreenShotPanel;
  platform::Handle<platform::Picture> TextureShot;
  float renderSizeMultiplier = 1;
  bool IsTakeShot = false;

  // These shape only the file's name: its bytes are always PNG.
  std::string customName;
  bool includeCamName = true;
  bool includeDate = true;
  bool includeResolution = true;
  FileType fileType = FileType::PNG;
  CaptureMethod captureMethod = CaptureMethod::CaptureScreenshot;
  int captureSizeMultiplier = 1;

 private:
  void OnStart() override;
  platform::Routine Capture();
  platform::Image Render();

  std::string tempPath;
  platform::TextureRef tempTexture;
};

}  // namespace app

/*
 * Gets the microphone question answered before the first level loads, and estimates the banner's
 * height meanwhile. OnStart, or the permission callback, raises a flag, and OnFrame acts on it.
 */
#include "app/screens/start_screen.h"

#include "app/services/player_prefs_key.h"
#include "platform/core.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/scene/scenes.h"

namespace app {

using namespace platform;

namespace {

constexpr char kMicrophonePermission[] = "android.permission.RECORD_AUDIO";
constexpr int kLowestBannerEstimate = 80;
constexpr float kBaseDpi = 160;
constexpr float kUsualDensity = 2.75f;

}  // namespace

int StartScreen::CalculateBannerHeightPx(int width_in_pixels, float dpi) {
  // At 480 dpi the density is 3, so 1080 pixels are 360 dp wide, which gives a banner of 50 dp, or
  // 150 pixels. A dpi of zero or less means it is unknown, and 2.75 is used.
  const float density = dpi > 0 ? std::clamp(dpi / kBaseDpi, 1.0f, 4.0f) : kUsualDensity;
  const int width_dp = static_cast<int>(static_cast<float>(width_in_pixels) / density);
  const float height_dp = width_dp <= 480 ? 50 : width_dp <= 800 ? 60 : 90;
  return RoundToInt(height_dp * density);
}

void StartScreen::OnCreate() { PlayerPrefsKey::FollowSafeArea(); }

void StartScreen::OnStart() {
  Device& device = Service<Device>();
  canRequestMicrophone = device.HasPermission(kMicrophonePermission);
  if (!canRequestMicrophone) {
    device.RequestPermission(kMicrophonePermission, *this, [this](bool granted) {
      granted ? LogInfo("RECORD_AUDIO permission granted!")
              : LogWarning("RECORD_AUDIO permission not granted.");
      canRequestMicrophone = true;
    });
  }
  const Screen& screen = Service<Screen>();
  PlayerPrefsKey::Current().PixelBannerHeight = static_cast<float>(
      std::max(CalculateBannerHeightPx(screen.Width(), screen.Dpi()), kLowestBannerEstimate));
}

void StartScreen::OnFrame() {
  // The exchange clears the flag as it is read, so one answer starts one load.
  if (std::exchange(canRequestMicrophone, false)) Service<Scenes>().Load(FirstLevel);
}

}  // namespace app

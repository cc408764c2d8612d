/*
 * Keeps one native ad loaded, renders it at the size of a widget, and hides or drops it. RenderAd
 * needs an ad that has already arrived; without one it just sends a request, and the caller has to
 * call again later. When the size is unusable or rendering with it throws, the ad is rendered
 * without an explicit size.
 */
#include "app/services/ads/mobile_ads_manager.h"
#include "platform/core.h"
#include "platform/device/screen.h"

namespace app {

using namespace platform;

namespace {

constexpr char kTemplate[] = "medium";
constexpr Vec2 kSmallestAd{120, 60};

// Gives the reason when it fails.
std::optional<std::string> TryRender(NativeAd& ad, std::optional<Vec2> pixels, AdPosition position) {
  // Turning the exception into text lets RenderAd go on to its second attempt.
  try {
    ad.Render(kTemplate, pixels, position);
    return {};
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

void MobileAdsManager::RequestNativeAd() {
  // The guard comes before DestroyAd, so a refused request leaves the current ad in place.
  if (!BeginRequest(native_loading_, "Native Is Loading", "Request Native Ad")) return;
  DestroyAd();
  LogInfo("Loading native overlay ad.");
  Service<AdNetwork>().LoadNative(NativeAdId, {.any_media_shape = true, .choices_corner = anchor::kTopRight},
                                  *this, [this](auto load) { OnNativeAdLoaded(std::move(load)); });
}

void MobileAdsManager::OnNativeAdLoaded(AdLoad<NativeAd> load) {
  if (!LogLoad("Native Overlay", load.ad != nullptr, load.error)) return;
  // Cleared on success alone; after a failed load, requests are refused until the mark goes stale.
  native_loading_.reset();
  _nativeOverlayAd = std::move(load.ad);
  LogEvents("Native Overlay", *_nativeOverlayAd);
}

void MobileAdsManager::RenderAd(Widget* adPlacementTarget, AdPosition position) {
  if (!_nativeOverlayAd) return RequestNativeAd();
  if (!adPlacementTarget) return LogWarning("RenderAd skipped: adPlacementTarget is null.");
  LogInfo("Rendering Native Overlay ad.");

  const Rect rect = adPlacementTarget->ScreenRect();
  if (rect.IsEmpty() || !IsFinite(Vec3(rect.Size(), 0))) {
    LogWarning(
        "Invalid native ad size computed; falling back to default RenderTemplate without explicit size.");
    if (const auto error = TryRender(*_nativeOverlayAd, {}, position)) {
      LogWarning("RenderTemplate fallback failed: {}", *error);
    }
    return;
  }
  // Cuts the size to the screen, rounds it, then applies the minimum, which therefore wins. On a
  // 1080 by 1920 screen, 1000.5 by 40 becomes 1000 by 60, as halves round to the even number.
  const Vec2 pixels = glm::max(glm::roundEven(glm::min(rect.Size(), Service<Screen>().Size())), kSmallestAd);
  const auto error = TryRender(*_nativeOverlayAd, pixels, position);
  if (!error) return;
  LogInfo("RenderTemplate failed with explicit size; trying fallback. Exception: {}", *error);
  if (const auto second_error = TryRender(*_nativeOverlayAd, {}, position)) {
    LogInfo("RenderTemplate fallback also failed: {}", *second_error);
  }
}

void MobileAdsManager::ShowNativeAd() {
  if (!_nativeOverlayAd) return;
  LogInfo("Showing Native Overlay ad.");
  _nativeOverlayAd->SetVisible(true);
}

void MobileAdsManager::HideNativeAd() {
  if (!_nativeOverlayAd) return;
  LogInfo("Hiding Native Overlay ad.");
  _nativeOverlayAd->SetVisible(false);
}

void MobileAdsManager::DestroyAd() {
  if (std::exchange(_nativeOverlayAd, nullptr)) LogInfo("Destroying Native Overlay ad.");
}

}  // namespace app

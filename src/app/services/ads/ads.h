#pragma once

// How screens and games use ads. Everything here also works where there is no ad service.

#include <functional>
#include <string>

#include "platform/scene/handle.h"
#include "platform/ui/widget.h"

namespace app {

// At anchor::kBottom or anchor::kTop.
void ShowBanner(platform::Vec2 edge = platform::anchor::kBottom);
void HideBanner();
// Before quitting.
void DestroyBanner();

bool IsInterstitialReady();
bool IsRewardedAdReady();

// If an ad of that kind is ready: reports its show under `placement` (unless that is empty), shows it, and
// calls `closed` once it has closed, provided that `owner` still lives. Otherwise does nothing and gives
// false. Neither is paced: ask PlayerPrefsKey::MeetAdInterval first where that matters.
bool ShowInterstitialThen(const std::string& placement, const platform::Tracked& owner,
                          std::function<void()> closed);
bool ShowRewardedThen(const std::string& placement, const platform::Tracked& owner,
                      std::function<void()> closed);

// Loads the scene, after a paced interstitial if one is due. The banner is left as it is.
void LeaveFor(const std::string& scene);

// Hides the banner and lays a native ad over `rect`, at the bottom of the screen; and the way back. With no
// `rect`, neither does anything.
void SwapBannerForNativeAd(platform::Widget* rect);
void SwapNativeAdForBanner(platform::Widget* rect);

// An empty widget of the usual size for a native ad, at anchor::kBottom or anchor::kTop of a parent that
// covers the screen. Keep kNativeAdHeight units free there.
inline constexpr float kNativeAdHeight = 200;
platform::Widget& AddNativeAdRect(platform::Object& parent, platform::Vec2 edge = platform::anchor::kBottom);

}  // namespace app

#pragma once

#include "app/services/ads/ads.h"

namespace app {

// While the rate panel is open, a native ad stands in for the banner.
class UIRate : public platform::Component {
 public:
  platform::Handle<platform::Widget> AdsRect;  // Optional.

 private:
  void OnEnable() override { SwapBannerForNativeAd(AdsRect); }
  void OnDisable() override { SwapNativeAdForBanner(AdsRect); }
};

}  // namespace app

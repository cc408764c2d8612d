#pragma once

#include "platform/scene/event.h"
#include "platform/scene/persistent.h"
#include "platform/scene/template.h"

namespace app {

struct AdData;
class QuenraAdView;

// Shows the ads of the QuenraAdManager, which it also starts: a banner, for as long as the ad network has
// none, and a full-screen ad.
class QuenraAdUIManager : public platform::Persistent<QuenraAdUIManager> {
 public:
  // The names of the `templates`. The first two end in "V" for portrait or "H" for landscape.
  static constexpr char kFullscreenTemplate[] = "FullscreenAd-";
  static constexpr char kBannerTemplate[] = "BannerAd-";
  static constexpr char kHalfScreenTemplate[] = "HalfScreenAd-V";

  bool IsFullscreenAdReady() const;
  // The banners are hidden meanwhile.
  void ShowFullscreenAd();
  void HideFullscreenAd();
  platform::Event<> FullscreenAdClosed;

  // At anchor::kTop or anchor::kBottom; any other leaves the banner where it is.
  void ShowBannerAd(platform::Vec2 anchor);
  void ShowUpperBanner();
  void ShowLowerBanner();
  void HideBannerAd();

  platform::Handle<platform::Object> parentCanvas;
  platform::TemplateLibrary templates;

 private:
  // The view of one kind of ad, and an older one that was on the screen when a newer record came.
  struct Views {
    platform::Handle<QuenraAdView> current, previous;

    void Hide();
  };

  void OnCreate() override { KeepFirstInstance(); }
  void OnStart() override;
  platform::Routine BuildFullscreenAd();
  platform::Routine BuildBannerAd();
  void Replace(Views& views, const platform::Template& recipe, const AdData& record);

  Views fullscreen_, banner_;
  int beforeBannerState = 0;
};

}  // namespace app

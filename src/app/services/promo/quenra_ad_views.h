#pragma once

#include <string>

#include "app/services/promo/ad_data.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/widget.h"

namespace app {

// What the two views of a cross-promotion ad share. A part that a template or a record lacks is skipped.
class QuenraAdView : public platform::Component {
 public:
  virtual void InitAd(const AdData& record);
  virtual void CloseAd() = 0;
  // Reports the click, and opens the ad's link.
  void OpenAds();

  platform::Handle<platform::Picture> IconImage;
  platform::Handle<platform::Label> AppNameText;

 protected:
  // The size of the canvas that the view is on.
  platform::Vec2 CanvasSize() const;

 private:
  std::string adLink, adId;
};

class QuenraBannerAdsUI : public QuenraAdView {
 public:
  // The heights in which the content is designed.
  static constexpr float kPortraitHeight = 200;
  static constexpr float kLandscapeHeight = 90;

  // On a squat screen the banner takes a fixed share of the height.
  void InitAd(const AdData& record) override;
  // The manager is not told.
  void CloseAd() override { object().SetActive(false); }
  void MoveTo(platform::Vec2 anchor);

  platform::Handle<platform::Widget> bannerRect, bannerContent;
};

class QuenraFullscreenAdsUI : public QuenraAdView {
 public:
  void InitAd(const AdData& record) override;
  void CloseAd() override;

  platform::Handle<platform::Picture> FullscreenAdImage;

 private:
  void Cover(platform::Vec2 picture);
  void FitImageByHeight(platform::Vec2 picture);
};

}  // namespace app

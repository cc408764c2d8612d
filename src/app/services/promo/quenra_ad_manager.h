#pragma once

#include <optional>
#include <string>

#include "app/services/promo/ad_data.h"
#include "platform/scene/event.h"
#include "platform/scene/persistent.h"

namespace app {

// The client of the maker's own ad server. Once in a launch it fetches a full-screen ad and a banner ad;
// until then, and if that fails, the cached ones serve, or else the defaults.
class QuenraAdManager : public platform::Persistent<QuenraAdManager> {
 public:
  void Initialize();
  // Reports a tap to the server, if `adId` is a number above 0.
  void SendAdClick(const std::string& adId);

  std::string BaseUrl;   // Scheme, host and port.
  bool isChild = false;  // Asks for child-safe ads.
  std::optional<AdData> defaultFullscreenAd, defaultBannerAd;

  std::optional<AdData> fullscreenAd, bannerAd;
  // The current record has been set, perhaps to none, or replaced.
  platform::Event<> OnFullscreenAdInit, OnBannerAdInit;
  platform::Event<const std::string&> OnAdFailed;

 private:
  struct Kind;
  static const Kind kKinds[2];

  void OnCreate() override { KeepFirstInstance(); }
  platform::Routine FetchAd(const Kind& kind);
  platform::Task<std::optional<AdData>> FetchRecord(const Kind& kind);
  platform::Task<platform::TextureRef> FetchPicture(std::string path);
  platform::Routine PostClick(std::string id);
};

}  // namespace app

#pragma once

#include <vector>

#include "platform/scene/engine.h"
#include "platform/services/ad_network.h"

namespace standins {

// Plays the ad network with cards that say "Placeholder ad". One tap closes a full-screen one, and always
// earns its reward; the app-open card also goes by itself.
class PlaceholderAdNetwork : public platform::AdNetwork, public platform::System {
 public:
  // Without ads, every load fails.
  explicit PlaceholderAdNetwork(bool has_ads) : has_ads_(has_ads) {}

  void Initialize(const Configuration& configuration, const platform::Tracked& owner,
                  std::function<void(bool)> done) override;
  void LoadFullScreen(platform::FullScreenAd::Kind kind, const std::string& unit,
                      const platform::Tracked& owner, Loaded<platform::FullScreenAd> done) override;
  void LoadNative(const std::string& unit, const platform::NativeAd::Options& options,
                  const platform::Tracked& owner, Loaded<platform::NativeAd> done) override;
  std::shared_ptr<platform::BannerView> CreateBanner(const std::string& unit,
                                                     platform::AdPosition position) override;

  bool HasAds() const { return has_ads_; }
  // Calls at the beginning of a later frame, after at least so much real time, if `owner` still lives.
  void Later(const platform::Tracked& owner, std::function<void()> call, float seconds = 0);

  void BeginFrame() override;

 private:
  struct Call {
    platform::Lifeline owner;
    float due;
    std::function<void()> call;
  };

  bool has_ads_;
  std::vector<Call> calls_;
};

}  // namespace standins

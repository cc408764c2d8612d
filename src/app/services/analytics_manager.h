#pragma once

#include <string>

#include "platform/scene/persistent.h"
#include "platform/services/analytics_sink.h"

namespace app {

using platform::AdAction;
using platform::AdType;
using platform::ProgressionStatus;

// The names under which the two sources of ads are reported.
inline constexpr char kAdNetwork[] = "Admob";
inline constexpr char kCrossPromotion[] = "Native";

// The app's one way to the analytics service. Events are dropped until the service has started.
class AnalyticsManager : public platform::Persistent<AnalyticsManager> {
 public:
  using Text = const std::string&;
  static constexpr int kNoValue = -1;

  void TrackEventDesign(Text eventName, int eventValue = kNoValue);
  // Also sends the design event "Ads:...", and for the first shows of a launch "AdsCount:...".
  void TrackEventAds(AdAction adAction, AdType adType, Text sdkName, Text description);
  void TrackEventProgression(ProgressionStatus progressionState, Text progression01, Text progression02,
                             Text progression03, int score);
  void TrackEventBusiness(Text cartType, Text itemType, Text itemId, int amount, Text currency);

  bool isInitialized = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStarted(bool success);

  int adsCount = 0;
};

// TrackEventDesign and TrackEventAds, where there is an AnalyticsManager.
void Track(const std::string& event);
void TrackAd(AdAction action, AdType type, const std::string& placement,
             const std::string& network = kAdNetwork);

}  // namespace app

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/handle.h"

namespace platform {

// The numbers are the analytics service's own.
enum class AdAction { kClicked = 1, kShow = 2 };
enum class AdType {
  kUndefined = 0,
  kVideo = 1,
  kRewardedVideo = 2,
  kPlayable = 3,
  kInterstitial = 4,
  kOfferWall = 5,
  kBanner = 6,
  kAppOpen = 7,
  kCollapsibleBanner = 8,
};
enum class ProgressionStatus { kStart = 1, kComplete = 2, kFail = 3 };

// The interface to an analytics service.
class AnalyticsSink {
 public:
  using Text = const std::string&;

  virtual ~AnalyticsSink() = default;

  virtual void SetAdvertisingIdTracking(bool on) = 0;
  // `started` comes in a later frame, unless its owner has gone.
  virtual void Start(const Tracked& owner, std::function<void(bool success)> started) = 0;

  virtual void DesignEvent(Text name, std::optional<int> value) = 0;
  virtual void AdEvent(AdAction action, AdType type, Text network, Text placement) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, Text first, Text second, Text third, int score) = 0;
  virtual void BusinessEvent(Text currency, int amount, Text item_type, Text item_id, Text cart_type) = 0;
};

}  // namespace platform

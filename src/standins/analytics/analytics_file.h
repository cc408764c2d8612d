#pragma once

#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/event.h"
#include "platform/services/analytics_sink.h"

namespace standins {

// Plays the analytics service: each event is a line of JSON in a file, and nothing leaves the machine. A
// full file becomes "<path>.old", in place of the one before.
class AnalyticsFile : public platform::AnalyticsSink, public platform::System {
 public:
  static constexpr size_t kLargestFile = 256 << 10;

  explicit AnalyticsFile(std::string path) : path_(std::move(path)) {}

  void SetAdvertisingIdTracking(bool) override {}  // There is no such id here.
  void Start(const platform::Tracked& owner, std::function<void(bool)> started) override;

  void DesignEvent(Text name, std::optional<int> value) override;
  void AdEvent(platform::AdAction action, platform::AdType type, Text network, Text placement) override;
  void ProgressionEvent(platform::ProgressionStatus status, Text first, Text second, Text third,
                        int score) override;
  void BusinessEvent(Text currency, int amount, Text item_type, Text item_id, Text cart_type) override;

  void BeginFrame() override { started_.Raise(true); }

  // With each event's name. That of any but a design event is its kind and its fields, joined by colons.
  platform::Event<const std::string&> recorded;

 private:
  void Record(Text name, std::optional<int> value);

  std::string path_;
  platform::Event<bool> started_;
  bool has_warned_ = false;
};

}  // namespace standins

#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/event.h"

namespace platform {

// The clock and settings behind a Tween. Private to this folder.
class TweenRun {
 public:
  // Writes the value for a progress, which some easings take outside 0..1.
  using Apply = std::function<void(float progress)>;
  // Called when the delay ends, to read the starting value.
  using Begin = std::function<Apply(Object& target, const TweenRun& run)>;

  static Tween Start(Object& target, float seconds, Begin begin);

  TweenRun(Object& target, float seconds, Begin begin)
      : target_(target), seconds_(seconds), begin_(std::move(begin)) {}

  void Step();
  bool IsActive() const { return !ended_ && target_; }
  bool Drives(const Object& object) const { return IsActive() && target_ == &object; }
  void End() { ended_ = true; }

  float delay = 0;
  Ease ease = Ease::kOutQuad;
  int loops = 1;
  Tween::Loop loop_kind = Tween::Loop::kRestart;
  bool unscaled = false;
  Event<> completed;

 private:
  Handle<Object> target_;
  float seconds_;
  Begin begin_;
  Apply apply_;
  double elapsed_ = 0;
  bool ended_ = false;
};

}  // namespace platform

#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/event.h"

namespace platform {

// The service through which the app and the machine around it speak to each other.
class Device : public System {
 public:
  // What kind of machine this is, such as "Linux x86_64". It identifies no one.
  static std::string Model();

  bool IsInBackground() const { return in_background_; }
  // Raised with true when the app is put away, and with false when it comes back.
  Event<bool> background_changed;
  // Raised with false when another window takes the keyboard, and with true when ours has it again.
  Event<bool> focus_changed;

  bool HasPermission(std::string_view permission) const { return !withheld_.contains(permission); }
  // `answer` comes in the next frame, unless its owner has gone.
  void RequestPermission(std::string_view permission, const Tracked& owner,
                         std::function<void(bool granted)> answer);
  // A desktop grants everything; this stands in for a user who says no.
  void Withhold(std::string permission) { withheld_.insert(std::move(permission)); }

  // Accepts http, https and market links only; any other is logged and gives false.
  bool OpenLink(const std::string& url);
  // Raised for each accepted link. A real window hands web links on to the browser.
  Event<const std::string&> link_opened;

  // For a full-screen view that is not the app's own, such as an ad. While it covers the app, game time
  // stands and only widgets get input.
  void SetCovered(bool covered);

  // For whoever runs the frames.
  void SetInBackground(bool in_background);
  void SetFocused(bool focused);

  void BeginFrame() override;

 private:
  std::set<std::string, std::less<>> withheld_;
  Event<> next_frame_;
  bool in_background_ = false;
  bool focused_ = true;
};

}  // namespace platform

#pragma once

// Places kept for social and achievement services. The app has none, so these do nothing.

#include <string>

#include "platform/scene/persistent.h"

namespace minigames::rocket {

class FacebookManager : public platform::Persistent<FacebookManager> {
  void OnCreate() override {
    if (KeepFirstInstance()) object().SetName("FacebookManager");
  }
};

// What would be shared.
class ShareMessage : public platform::Component {
 public:
  std::string message, picture, link;
  int score = 0;
};

class ShareFacebook : public ShareMessage {};
class ShareTwitter : public ShareMessage {};
class OpenAchievements : public platform::Component {};
class OpenLeaderboards : public platform::Component {};
class TapDetector : public platform::Component {};
class InfoPanelUpdate : public platform::Component {};

}  // namespace minigames::rocket

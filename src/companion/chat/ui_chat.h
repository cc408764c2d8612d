#pragma once

#include <string_view>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace companion {

inline constexpr std::string_view kChatPanel = "Chat";

// Switches between the hub and the chat page.
class UIChat : public platform::Component {
 public:
  // The hub's main panel. May be absent.
  platform::Handle<platform::Object> Panel_Main;

  // Only "Chat" does anything.
  void ShowPanel(std::string_view panelName);
  void HidePanel(std::string_view) { main_ui_wanted.Raise(); }
  // No action has an effect.
  void PlayAction(std::string_view) {}

  // The scene has the hub answer this by showing itself.
  platform::Event<> main_ui_wanted;
};

}  // namespace companion

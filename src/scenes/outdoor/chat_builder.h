#pragma once

#include "companion/chat/ai_manager.h"
#include "companion/chat/chat_control.h"
#include "companion/chat/ui_chat.h"
#include "companion/voice/listening_switch.h"
#include "companion/voice/repeat_state_machine.h"
#include "platform/ui/toggle.h"

namespace scenes {

// Both lie under the hub's canvas, whose panels may open over the page.
inline constexpr int kChatStatusOrder = -2;
inline constexpr int kChatPageOrder = -1;

// What the scene connects to its hub.
struct Chat {
  // Subscribe the language panel to `language_needed`.
  companion::ChatControl& control;
  // Set `Panel_Main` and answer `main_ui_wanted`; the hub's chat button calls ShowPanel("Chat").
  companion::UIChat& page_switch;
  companion::ListeningSwitch& listening;
  // Its `AudioSoucePlay` takes the voice effect, and moves the pet's mouth.
  companion::RepeatStateMachine& repeat;
};

// The long-term memory, which lives for the whole run. The chat also works without it.
void AddMemory();

// Builds the pet's ears, voice and brain, the chat page, and the signs shown over the pet. They find
// the pet by themselves. Listening begins when the pet calls the brain's `Vad->Init()`.
Chat BuildChat();

// A round toggle for the hub, named "Repeat": while it is on the pet copies the child instead of answering.
platform::Toggle& AddRepeatToggle(platform::Object& parent, const platform::Place& place, const Chat& chat);

}  // namespace scenes

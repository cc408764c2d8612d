#pragma once

#include "companion/chat/chat_control.h"

namespace scenes {

// The transcript, the topics, the input bar and the two questions that the page asks. It starts closed, and
// leaves the upper half of the screen to the pet.
void AddChatPage(platform::Object& canvas, companion::ChatControl& control);

}  // namespace scenes

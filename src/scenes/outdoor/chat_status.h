#pragma once

#include "companion/chat/chat_control.h"

namespace scenes {

// What is shown over the pet, with the page open or closed: whether it listens, thinks or speaks, its idle
// prompts, and the offer of an ad. Returns the object that holds them all.
platform::Object& AddChatStatus(platform::Object& canvas, companion::ChatControl& control);

}  // namespace scenes

#pragma once

#include <vector>

#include "companion/chat/dialogue.h"
#include "companion/chat/prompt_array.h"

namespace scenes {

inline constexpr char kDinosaurPrompts[] = "Dinosaurs";
inline constexpr char kFunPrompts[] = "Fun";

// The persona that a real chat service is asked to play.
companion::Role DinosaurFriend();
// Their texts are in assets/translations/chat.json.
std::vector<companion::PromptArray> PromptSets();

}  // namespace scenes

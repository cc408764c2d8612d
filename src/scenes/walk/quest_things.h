#pragma once

#include "platform/services/quests.h"
#include "scenes/walk/walk_stage.h"

namespace scenes {

// What a thing such as "Egg" or "Flag" sends when the player gets to it.
platform::QuestMessage FoundMessage(std::string thing);

// Clears away the things of the quest before, and strings this one's out ahead of the avatar.
void LayOutQuestThings(const platform::Quest& quest, const WalkStage& stage, const platform::Object& avatar);

// A drink for RandomWater to lay out.
platform::Template WaterPoint();

// The look of the babies, for a loader to warm.
inline constexpr char kBabyLook[] = "Tric";

}  // namespace scenes

#pragma once

#include "platform/core.h"
#include "world/quests/save_quest.h"

namespace scenes {

// Adds "Content Panel": the active quest's picture, title and progress. When the chain is over it offers to
// play it again.
void AddQuestCard(platform::Object& parent, platform::QuestJournal& journal, world::SaveQuest& saver);

// For a child who cannot read: an arrow over the avatar, and a mark on the map, that show the way to the
// nearest thing the active quest is about.
void AddQuestArrow(platform::Object& parent, platform::QuestJournal& journal, platform::Object& avatar);

}  // namespace scenes

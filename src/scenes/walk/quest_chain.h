#pragma once

#include <string>

#include "platform/services/quests.h"
#include "scenes/walk/walk_stage.h"
#include "world/hud/ui_walk_scene.h"

namespace scenes {

// What a creature tells the quests: that it was beaten and, if it is one to meet, that the player came close.
std::vector<platform::QuestMessage> CreatureMessages(bool to_meet);

// The creatures that a scene's quests are about, as SpawnName takes them. A quest whose name is
// empty gives way to one about things to collect.
struct QuestCast {
  std::string to_meet;
  std::string to_beat;
};

// Adds the scene's quests with their saving and rewards, the things they lay out, their card on the HUD and
// the arrow that leads to them.
void AddQuestChain(const WalkStage& stage, platform::Object& avatar, world::UIWalkScene& hud,
                   const QuestCast& cast);

}  // namespace scenes

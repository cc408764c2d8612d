#pragma once

#include "world/quests/save_quest.h"

namespace world {

// Does what quests ask of the game, and passes on the messages of creatures.
//
//   "Reward", "Coin"     with "30_60": pays 30 coins and experience, and saves the chain
//   "Reset", "MaxTime"   with a quest's id: closes that quest for good
//   "Spawn", "Dinos"     with "Name_3": sees to it that there are three such creatures
class QuestRewardHandler : public platform::Component {
 public:
  platform::Handle<SaveQuest> SaveSet;

  // An argument that does not parse is logged, and nothing is done.
  void OnMessage(const platform::QuestMessage& message);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void PayReward(std::string_view argument);
};

}  // namespace world

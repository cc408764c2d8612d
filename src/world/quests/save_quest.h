#pragma once

#include <string>
#include <vector>

#include "platform/services/quests.h"

namespace world {

// Keeps the quest chain's progress from one walk to the next. Finished quests come back as abandoned, and a
// chain that was played to its end starts over.
class SaveQuest : public platform::Component {
 public:
  platform::Handle<platform::QuestJournal> database;
  std::vector<std::string> ResetQuests;  // ids

  void SaveAction();
  // Lets the quests of ResetQuests be taken again, as often as anyone will.
  void ResetQuest();

  void OnStart() override;
};

}  // namespace world

/*
 * Stores each quest's state as a small number and reads it back at the start of a walk. The keys
 * are made from a quest's place in the database, so reordering the quests or inserting one hands
 * saved progress to the wrong quest.
 */
#include "world/quests/save_quest.h"

#include "platform/device/preferences.h"

namespace world {

using namespace platform;

namespace {

// What is stored for a quest.
enum Code { kOpen = 0, kUnderWay = 1, kDone = 2, kPutAway = 3 };

std::string KeyOf(size_t index) { return "Game_Quest_" + std::to_string(index); }

bool WasFinished(size_t index) {
  const int code = Prefs().GetInt(KeyOf(index));
  return code == kDone || code == kPutAway;
}

Code CodeOf(QuestState state) {
  switch (state) {
    case QuestState::kActive:
      // Stored apart from kOpen, yet OnStart treats the two alike: neither changes the quest's
      // state in the database.
      return kUnderWay;
    case QuestState::kSuccessful:
      return kDone;
    case QuestState::kAbandoned:
    case QuestState::kDisabled:
      return kPutAway;
    default:
      return kOpen;
  }
}

}  // namespace

void SaveQuest::OnStart() {
  const std::vector<Quest>& quests = database->Quests();
  // The last quest alone decides: once it is finished, every code is cleared, even if an earlier
  // quest was left open.
  const bool starts_over = !quests.empty() && WasFinished(quests.size() - 1);
  for (size_t i = 0; i < quests.size(); ++i) {
    if (starts_over) {
      Prefs().SetInt(KeyOf(i), kOpen);
    } else if (WasFinished(i)) {
      database->SetState(quests[i].id, QuestState::kAbandoned);
    }
  }
}

void SaveQuest::SaveAction() {
  const std::vector<Quest>& quests = database->Quests();
  for (size_t i = 0; i < quests.size(); ++i) Prefs().SetInt(KeyOf(i), CodeOf(quests[i].state));
}

void SaveQuest::ResetQuest() {
  constexpr int kEndlessly = 10000;
  for (const std::string& id : ResetQuests) database->SetMaxTimes(id, kEndlessly);
}

}  // namespace world

#pragma once

#include <string>
#include <vector>

#include "companion/chat/dialogue.h"
#include "platform/scene/component.h"

namespace companion {

// Keeps the latest of the conversation between launches, in "ChatHistory/dialogue_history.json".
class UIHistory : public platform::Component {
 public:
  // The most entries that are saved.
  size_t saveHistoryLength = 50;

  void ReadChatHistoryFiles();
  // The saved entries, oldest first. A damaged file gives none, and is set aside.
  Transcript GetHistoryList();
  // Leaves idle prompts out. A transcript of fewer than two entries leaves the file as it is.
  void SaveDialogueToJsonFile(const Transcript& transcript) const;

  // Chooses one of the listed files, and then deletes it.
  void DeleteChatHistoryFile(int index) { deleteIndex = index; }
  void DeleteYes();
  void DeleteAllHistory();

  void OnStart() override { ReadChatHistoryFiles(); }

 private:
  // Our own file, if there is one, comes first.
  std::vector<std::string> chatRecords;
  int deleteIndex = 0;
};

}  // namespace companion

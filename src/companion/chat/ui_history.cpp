/*
 * Saves the conversation as a JSON file, reads it back and deletes stored files.
 * ReadChatHistoryFiles must run before GetHistoryList or DeleteYes, since both work on the
 * chatRecords list that it fills. Saving goes to one fixed path, which is sorted to the front of
 * that list so that loading prefers it. DeleteAllHistory empties the list as well as the folders.
 */
#include "companion/chat/ui_history.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "companion/json.h"
#include "platform/core.h"
#include "platform/device/files.h"

namespace companion {
namespace {

using namespace platform;

struct Folder {
  const char* name;
  const char* deleted;
  const char* vanished;
  const char* failed;
};
constexpr Folder kHistory{"ChatHistory",
                          "Deleted json file: ", "Directory not found: ", "An IO error occurred: "};
constexpr Folder kImages{"ChatHistoryImage", "Deleted image file: ", "Directory not found image : ",
                         "An IO error occurred image : "};

std::string HistoryPath() { return DataPath(kHistory.name) + "/dialogue_history.json"; }

// Sprites are written as null and not read back, and the type is stored as its number.
Json ToJson(const DialogueMessageExpand& entry) {
  return {{"role", entry.role},          {"content", entry.content},
          {"question", entry.question},  {"showContent", entry.showContent},
          {"type", entry.type},          {"buttonSprite", nullptr},
          {"buttonPressSprite", nullptr}};
}

std::optional<Transcript> ParseHistory(const std::string& text) {
  Json record = ParseJson(text);
  // Looking up a missing "dialogue" yields null, which counts as an empty history; any other value
  // that is not an array rejects the file.
  if (!record.is_object() || !(record["dialogue"].is_array() || record["dialogue"].is_null()))
    return std::nullopt;
  Transcript entries;
  for (Json& item : record["dialogue"]) {
    // One malformed item rejects the whole file, so no partial conversation is returned.
    if (!item.is_object()) return std::nullopt;
    const int type = item["type"].is_number_integer() ? item["type"].get<int>() : 0;
    entries.push_back({TextOf(item, "role"), TextOf(item, "content"), TextOf(item, "question"),
                       TextOf(item, "showContent"), static_cast<DialogueMessageExpand::Type>(type)});
  }
  return entries;
}

// False if there is no such folder.
bool DeleteFilesIn(const Folder& folder) {
  if (!PathExists(DataPath(folder.name))) {
    LogWarning("{} folder does not exist.", folder.name);
    return false;
  }
  for (const std::string& path : ListFiles(DataPath(folder.name))) {
    if (std::remove(path.c_str()) != 0) {
      // The reason is taken before PathExists runs, because further system calls may change errno.
      const std::string reason = std::strerror(errno);
      LogError("{}{}", PathExists(DataPath(folder.name)) ? folder.failed : folder.vanished, reason);
      break;
    }
    LogInfo("{}{}", folder.deleted, path);
  }
  return true;
}

}  // namespace

void UIHistory::ReadChatHistoryFiles() {
  chatRecords = ListFiles(DataPath(kHistory.name));
  std::ranges::reverse(chatRecords);
  // The partition is stable, so the others keep their reversed order: a, current, z becomes z,
  // current, a and then current, z, a.
  std::ranges::stable_partition(chatRecords, [](const std::string& path) { return path == HistoryPath(); });
}

Transcript UIHistory::GetHistoryList() {
  if (chatRecords.empty()) return {};
  const std::string& path = chatRecords.front();
  if (std::optional<Transcript> entries = ParseHistory(ReadFile(path).value_or("")))
    return std::move(*entries);
  // Only the file at the path used for saving is set aside; another unreadable record stays where
  // it is.
  if (path == HistoryPath()) SetAside(path, "it is not a chat history");
  return {};
}

void UIHistory::SaveDialogueToJsonFile(const Transcript& transcript) const {
  // Idle prompts count towards these two entries as well; below that, nothing is written and an
  // existing file stays.
  if (transcript.size() < 2) return;
  std::vector<Json> dialogue;
  // Walking back from the newest entry makes the limit count conversation only. With a limit of 2,
  // the entries Q1, A1, prompt, Q2 give Q2 and A1, which the reversal below puts into spoken
  // order.
  for (auto entry = transcript.rbegin(); entry != transcript.rend() && dialogue.size() < saveHistoryLength;
       ++entry) {
    if (entry->IsConversation()) dialogue.push_back(ToJson(*entry));
  }
  std::ranges::reverse(dialogue);
  const DateTime today = Time::Calendar();
  const std::string timestamp = fmt::format("{}/{}/{:04}", today.day, today.month, today.year);
  SaveFile(HistoryPath(), Compact({{"dialogue", dialogue}, {"timestamp", timestamp}}));
}

void UIHistory::DeleteYes() {
  if (deleteIndex < 0 || deleteIndex >= std::ssize(chatRecords)) return;
  const std::string& path = chatRecords[deleteIndex];
  if (!PathExists(path)) {
    LogWarning("File not found: {}", path);
  } else if (RemovePath(path)) {
    LogInfo("File deleted: {}", path);
  }
  // A record whose file was already missing leaves the list too. The erase comes last because
  // `path` refers to the element being removed.
  chatRecords.erase(chatRecords.begin() + deleteIndex);
}

void UIHistory::DeleteAllHistory() {
  chatRecords.clear();
  if (DeleteFilesIn(kHistory)) DeleteFilesIn(kImages);
}

}  // namespace companion

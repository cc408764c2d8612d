/*
 * Turns a list of missions into bytes or XML and back. The writers and the readers share the same
 * signature and name tables, so a change to one form must be made on both sides of it. The binary
 * reader consumes a shrinking view from the front, and the order of its calls is the file format.
 * Each check goes through Require, which throws, so a caller gets a whole list or none.
 */
#include "minigames/puzzles/draw_line/progress/records.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "minigames/common/xml_record.h"

namespace minigames::GameDrawLine {
namespace {

constexpr std::string_view kSignature = "DLP1";
constexpr char kXmlRoot[] = "ArrayOfMissionData";
constexpr int kNumberBytes = 4;
// Indexed by the lock itself, so "false" must stay first. The binary reader also takes its limit
// from this size.
constexpr std::array<const char*, 2> kLockNames = {"false", "true"};
// The place of a name is the numeric value of its StarsNumber, so the order must follow the enum.
constexpr std::array<const char*, 4> kStarNames = {"ZERO", "ONE", "TWO", "THREE"};

void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

void Put(std::string& bytes, std::initializer_list<int> numbers) {
  // Unsigned, so a negative ID wraps here and Take turns it back. Shifting keeps the byte order
  // the same on every machine: 258 is written as 2, 1, 0, 0.
  for (const uint32_t number : numbers) {
    for (int i = 0; i < kNumberBytes; ++i) bytes.push_back(static_cast<char>(number >> 8 * i));
  }
}

int Take(std::string_view& bytes) {
  Require(bytes.size() >= kNumberBytes, "the progress file ends too soon");
  uint32_t number = 0;
  // The cast to uint8_t comes first because char may be signed: a byte of 0xFF would otherwise
  // widen to all ones and spoil the higher bytes.
  for (int i = 0; i < kNumberBytes; ++i) number |= uint32_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
  bytes.remove_prefix(kNumberBytes);
  return static_cast<int>(number);
}

size_t TakeBelow(std::string_view& bytes, size_t limit) {
  // Read as unsigned, so that a negative number becomes a huge one and fails the one comparison
  // below.
  const size_t number = static_cast<uint32_t>(Take(bytes));
  Require(number < limit, "a number in the progress file is out of range");
  return number;
}

pugi::xml_node AddRecord(pugi::xml_node list, const char* name, int id, bool is_locked) {
  pugi::xml_node record = list.append_child(name);
  record.append_child("ID").text() = id;
  record.append_child("isLocked").text() = kLockNames[is_locked];
  return record;
}

int ReadId(pugi::xml_node record) {
  const std::string_view text = record.child_value("ID");
  int id = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), id);
  // The whole text must be used up, so "12a" is refused. A missing ID element reads as empty text
  // and is refused too.
  Require(error == std::errc() && end == text.end(), "an ID is not a number");
  return id;
}

// The place in `names` of an element's text.
size_t ReadChoice(pugi::xml_node record, const char* element, std::span<const char* const> names) {
  const auto found = std::find(names.begin(), names.end(), std::string_view(record.child_value(element)));
  Require(found != names.end(), std::string("bad value of ") + element);
  return found - names.begin();
}

}  // namespace

const LevelData* MissionData::FindLevelDataById(int id) const {
  // The first match wins if IDs repeat. The pointer leads into levelsData and is good only until
  // that vector changes.
  const auto found = std::ranges::find(levelsData, id, &LevelData::ID);
  return found == levelsData.end() ? nullptr : &*found;
}

std::string ToBinary(const MissionList& missions) {
  std::string bytes(kSignature);
  Put(bytes, {static_cast<int>(missions.size())});
  for (const MissionData& mission : missions) {
    Put(bytes, {mission.ID, mission.isLocked, static_cast<int>(mission.levelsData.size())});
    for (const LevelData& level : mission.levelsData)
      Put(bytes, {level.ID, level.isLocked, static_cast<int>(level.starsNumber)});
  }
  return bytes;
}

MissionList FromBinary(std::string_view bytes) {
  Require(bytes.starts_with(kSignature), "not a progress file");
  bytes.remove_prefix(kSignature.size());
  // Each mission takes at least twelve bytes, so a true count is below the bytes left; checking it
  // first keeps a damaged count from reserving a huge list. The size is read before the count is
  // taken off, so an empty list passes as 0 < 4.
  MissionList missions(TakeBelow(bytes, bytes.size()));
  for (MissionData& mission : missions) {
    mission.ID = Take(bytes);
    mission.isLocked = TakeBelow(bytes, kLockNames.size());
    mission.levelsData.resize(TakeBelow(bytes, bytes.size()));
    for (LevelData& level : mission.levelsData) {
      level.ID = Take(bytes);
      level.isLocked = TakeBelow(bytes, kLockNames.size());
      level.starsNumber = static_cast<StarsNumber>(TakeBelow(bytes, kStarNames.size()));
    }
  }
  // Bytes left over mean that the counts and the contents disagree.
  Require(bytes.empty(), "the progress file goes on after its end");
  return missions;
}

std::string ToXml(const MissionList& missions) {
  pugi::xml_document document;
  const pugi::xml_node root = BeginXmlRecord(document, kXmlRoot);
  for (const MissionData& mission : missions) {
    const pugi::xml_node levels =
        AddRecord(root, "MissionData", mission.ID, mission.isLocked).append_child("levelsData");
    for (const LevelData& level : mission.levelsData) {
      AddRecord(levels, "LevelData", level.ID, level.isLocked).append_child("starsNumber").text() =
          kStarNames[static_cast<size_t>(level.starsNumber)];
    }
  }
  return XmlRecordText(document);
}

MissionList FromXml(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_node root = ParseXmlRecord(document, text, kXmlRoot);
  Require(root, "not a progress file");

  MissionList missions;
  for (const pugi::xml_node record : root.children("MissionData")) {
    MissionData& mission = missions.emplace_back();
    mission.ID = ReadId(record);
    mission.isLocked = ReadChoice(record, "isLocked", kLockNames);
    for (const pugi::xml_node level : record.child("levelsData").children("LevelData")) {
      // The comparison with 0 is needed because braces do not allow narrowing from size_t to bool.
      mission.levelsData.push_back({ReadId(level), ReadChoice(level, "isLocked", kLockNames) != 0,
                                    static_cast<StarsNumber>(ReadChoice(level, "starsNumber", kStarNames))});
    }
  }
  return missions;
}

}  // namespace minigames::GameDrawLine

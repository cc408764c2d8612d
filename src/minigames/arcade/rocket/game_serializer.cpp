/*
 * Turns the rocket's records into XML text in the preferences and back. SaveElement picks the root
 * name by type, lets the Write overloads fill the tree and stores the text; GetElement parses it
 * and lets the matching Read overloads check it. A record is accepted whole or not at all, so
 * callers see either good data or none and supply their own default.
 */
#include "minigames/arcade/rocket/game_serializer.h"

#include <charconv>
#include <cmath>

#include "minigames/common/xml_record.h"
#include "platform/device/log.h"
#include "platform/device/preferences.h"

namespace minigames::rocket {

namespace {

// No game comes near this, and whatever is below it can be shown as an int.
constexpr float kLargestNumber = 1e9f;

// These names are part of the stored format. The vector Read below looks items up by them, so
// items saved under another name would be passed over without an error.
template <class T>
constexpr const char* kElementName = nullptr;
template <>
constexpr const char* kElementName<Score> = "Score";
template <>
constexpr const char* kElementName<EconomyData> = "EconomyData";
template <>
constexpr const char* kElementName<InventoryEntry> = "InventoryEntry";
template <>
constexpr const char* kElementName<std::string> = "string";
template <>
constexpr const char* kElementName<std::vector<InventoryEntry>> = "ArrayOfInventoryEntry";
template <>
constexpr const char* kElementName<std::vector<std::string>> = "ArrayOfString";

// The vector template further down finds its item overloads by ordinary lookup from where it
// stands, so an overload for a new item type must be declared above it. The same holds for Read.
void Write(pugi::xml_node node, const std::string& text) { node.text() = text.c_str(); }
// The "{}" format gives the shortest text that reads back as the same float: 0.1f becomes "0.1".
void Write(pugi::xml_node node, float number) { Write(node, fmt::format("{}", number)); }
void Write(pugi::xml_node node, const Score& score) { Write(node.append_child("amount"), score.amount); }

void Write(pugi::xml_node node, const EconomyData& data) {
  Write(node.append_child("FM"), data.FM);
  Write(node.append_child("PM"), data.PM);
  Write(node.append_child("Energy"), data.Energy);
}

void Write(pugi::xml_node node, const InventoryEntry& entry) {
  Write(node.append_child("name"), entry.name);
  Write(node.append_child("amount"), entry.amount);
}

template <class T>
void Write(pugi::xml_node node, const std::vector<T>& list) {
  for (const T& item : list) Write(node.append_child(kElementName<T>), item);
}

// Each Read says whether the element made sense. A missing field keeps its default.
bool Read(pugi::xml_node node, std::string& text) {
  text = node.child_value();
  return true;
}

bool Read(pugi::xml_node node, float& number) {
  // A missing field passes and leaves the default, whereas a field that is there but empty fails
  // in from_chars.
  if (!node) return true;
  const std::string_view text = node.child_value();
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // All the text must be used, so "12abc" fails. The limit turns away 2e9 and infinity, and also
  // NaN, for which the comparison is false.
  return error == std::errc() && end == text.end() && std::abs(number) <= kLargestNumber;
}

bool Read(pugi::xml_node node, Score& score) { return Read(node.child("amount"), score.amount); }

bool Read(pugi::xml_node node, EconomyData& data) {
  return Read(node.child("FM"), data.FM) && Read(node.child("PM"), data.PM) &&
         Read(node.child("Energy"), data.Energy);
}

bool Read(pugi::xml_node node, InventoryEntry& entry) {
  return Read(node.child("name"), entry.name) && Read(node.child("amount"), entry.amount);
}

template <class T>
bool Read(pugi::xml_node node, std::vector<T>& list) {
  for (const pugi::xml_node item : node.children(kElementName<T>)) {
    // One bad item rejects the whole list. The items read before it are dropped with the list in
    // GetElement.
    if (!Read(item, list.emplace_back())) return false;
  }
  return true;
}

}  // namespace

template <class T>
void GameSerializer::SaveElement(const T& element, const std::string& name) {
  pugi::xml_document document;
  Write(BeginXmlRecord(document, kElementName<T>), element);
  SaveString(name, XmlRecordText(document));
}

template <class T>
std::optional<T> GameSerializer::GetElement(const std::string& name) {
  const std::string text = GetString(name);
  // Nothing saved is an ordinary case, such as a first run, so it returns before the warning.
  if (text.empty()) return std::nullopt;
  pugi::xml_document document;
  const pugi::xml_node root = ParseXmlRecord(document, text, kElementName<T>);
  // The element is local to this test, so a half-read one never reaches the caller.
  if (T element; root && Read(root, element)) return element;
  platform::LogWarning("The saved record \"{}\" is damaged, and counts as absent", name);
  return std::nullopt;
}

// The template bodies are in this source file, so other files can link only against the types
// listed here. A new type needs an element name, a Write, a Read and both of its lines below.
template void GameSerializer::SaveElement(const Score&, const std::string&);
template void GameSerializer::SaveElement(const EconomyData&, const std::string&);
template void GameSerializer::SaveElement(const std::vector<InventoryEntry>&, const std::string&);
template void GameSerializer::SaveElement(const std::vector<std::string>&, const std::string&);
template std::optional<Score> GameSerializer::GetElement(const std::string&);
template std::optional<EconomyData> GameSerializer::GetElement(const std::string&);
template std::optional<std::vector<InventoryEntry>> GameSerializer::GetElement(const std::string&);
template std::optional<std::vector<std::string>> GameSerializer::GetElement(const std::string&);

void GameSerializer::SaveString(const std::string& key, std::string value) {
  platform::Prefs().SetString(key, std::move(value));
}

std::string GameSerializer::GetString(const std::string& key) { return platform::Prefs().GetString(key); }

float SavedAmount(const std::string& key) {
  return GameSerializer::GetElement<Score>(key).value_or(Score{}).amount;
}

float KeepBest(const std::string& key, float amount) {
  // With 120 saved, an amount of 90 writes 120 again and returns it. A missing or damaged record
  // counts as 0, so the result is never negative.
  const Score best{std::max(amount, SavedAmount(key))};
  GameSerializer::SaveElement(best, key);
  return best.amount;
}

}  // namespace minigames::rocket

/*
 * Holds typed values in memory and mirrors them to a JSON file. The constructor decodes the file,
 * the getters and Set work on the map alone, and Flush encodes the whole map when something has
 * changed. EndFrame counts down to the next Flush, and the destructor makes a last one.
 */
#include "platform/device/preferences.h"

#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/device/log.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Seconds between writes: a burst of changes shares one write, and a failed save is not tried
// again, or logged, on each frame.
constexpr float kSaveDelay = 0.5f;
constexpr float kRetryDelay = 10;

// Text that is not UTF-8 cannot be a JSON string, so it is kept as an array of its bytes.
Json Encode(const std::string& text) {
  try {
    // The output is thrown away; dump is called because it throws on text that is not UTF-8.
    Json(text).dump();
    return text;
  } catch (const Json::type_error&) {
    return std::vector<uint8_t>(text.begin(), text.end());
  }
}

// JSON has no infinity or NaN.
Json Encode(float value) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

Json Encode(int value) { return value; }

template <class Integer>
std::optional<Preferences::Value> AsInt(Integer number) {
  // For example, 3000000000 does not fit a 32-bit int and gives none.
  if (!std::in_range<int>(number)) return std::nullopt;
  return static_cast<int>(number);
}

// None for a number that its type cannot hold, put there by a hand edit or damage: it would wrap.
std::optional<Preferences::Value> Decode(const Json& json) {
  // This test must come first: is_number_integer is also true for unsigned numbers, and a huge one
  // would wrap as int64_t.
  if (json.is_number_unsigned()) return AsInt(json.get<uint64_t>());
  if (json.is_number_integer()) return AsInt(json.get<int64_t>());
  if (json.is_number_float()) {
    const auto number = json.get<double>();
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) return std::nullopt;  // NaN too
    return static_cast<float>(number);
  }
  if (json.is_string()) return json.get<std::string>();
  // Other kinds, such as true or null, make this throw, and the constructor then sets the whole
  // file aside.
  const auto bytes = json.get<std::vector<uint8_t>>();
  return std::string(bytes.begin(), bytes.end());
}

template <class T>
T ValueOr(const Preferences::Values& values, std::string_view key, T fallback) {
  const auto found = values.find(key);
  // get_if gives null when the key holds another type, so a stored float read as an int yields the
  // fallback.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences() : path_(DataPath("preferences.json")) {
  if (!PathExists(path_)) return;
  try {
    const Json saved = Json::parse(ReadFile(path_).value_or(""));
    for (const auto& [key, json] : saved.get_ref<const Json::object_t&>()) {
      if (auto value = Decode(json)) {
        values_[key] = std::move(*value);
      } else {
        LogWarning("{} holds {} under \"{}\", which is out of range, so the default is used", path_,
                   json.dump(), key);
      }
    }
  } catch (const Json::exception& error) {
    // Drops entries read before the error, so that a damaged file is not half used.
    values_.clear();
    SetAside(path_, error.what());
  }
}

Preferences::~Preferences() { Flush(); }

int Preferences::GetInt(std::string_view key, int fallback) const { return ValueOr(values_, key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return ValueOr(values_, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return ValueOr(values_, key, std::move(fallback));
}

void Preferences::Set(std::string key, Value value) {
  // Variants of different types are unequal, so an int 1 over a float 1 counts as a change.
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  values_[std::move(key)] = std::move(value);
  unsaved_ = true;
}

void Preferences::Remove(std::string_view key) { unsaved_ |= values_.erase(std::string(key)) > 0; }

void Preferences::Flush() {
  if (!unsaved_) return;
  // Begun as an object because a null, the default, would be saved as "null" when no values are
  // left, and the constructor rejects that.
  Json json = Json::object();
  for (const auto& [key, value] : values_)
    json[key] = std::visit([](const auto& held) { return Encode(held); }, value);
  // A failed save leaves the changes marked, so a later Flush tries again. Here `replace` matters
  // for keys that are not UTF-8, which would otherwise throw; Encode has dealt with the values.
  unsaved_ = !SaveFile(path_, json.dump(1, ' ', false, Json::error_handler_t::replace));
  seconds_to_save_ = unsaved_ ? kRetryDelay : kSaveDelay;
}

void Preferences::EndFrame() {
  // The count runs on below zero while nothing changes, so the first change after a quiet spell is
  // written at the end of its frame.
  seconds_to_save_ -= Time::RealDelta();
  if (seconds_to_save_ <= 0) Flush();
}

}  // namespace platform

/*
 * Keeps named text settings whose names, defaults and rules come from a JSON asset. The
 * constructor must read that declaration first, since Set refuses a name that is not in it. Assign
 * and ApplyFile both end in Set, so its checks hold for a KEY=VALUE text and for a file. Failures
 * are thrown as SettingError.
 */
#include "platform/device/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/device/files.h"

namespace platform {
namespace {

using Json = nlohmann::json;

Json ReadObject(const std::string& path) {
  // With exceptions off, bad JSON parses to a discarded value, which is not an object, so it meets
  // the same error as a wrong top level.
  Json json = Json::parse(ReadFile(path).value_or(""), nullptr, false);
  if (!json.is_object()) throw SettingError(fmt::format("{} does not hold a JSON object of settings", path));
  return json;
}

// `auto&` lets one body serve the const map in Get and the mutable one in Set.
auto& Lookup(auto& settings, std::string_view key) {
  const auto found = settings.find(key);
  if (found == settings.end()) throw SettingError(fmt::format("there is no setting {:?}", key));
  return found->second;
}

}  // namespace

Settings::Settings() {
  const Json declared = ReadObject(AssetPath("settings.json"));
  for (const auto& [key, rule] : declared.items()) {
    // Defaults are stored as declared, without passing through the checks in Set.
    settings_[key] = {rule.value("default", ""), rule.value("choices", std::vector<std::string>()),
                      rule.value("url", false)};
  }
}

const std::string& Settings::Get(std::string_view key) const { return Lookup(settings_, key).value; }

void Settings::Set(std::string_view key, std::string value) {
  Setting& setting = Lookup(settings_, key);
  // An empty list of choices allows any value.
  if (!setting.choices.empty() && std::ranges::find(setting.choices, value) == setting.choices.end()) {
    throw SettingError(
        fmt::format("the setting {:?} must be one of: {}", key, fmt::join(setting.choices, ", ")));
  }
  if (setting.is_url && !value.empty() && !value.starts_with("http://") && !value.starts_with("https://")) {
    throw SettingError(fmt::format("the setting {:?} must begin with http:// or https://", key));
  }
  setting.value = std::move(value);
}

void Settings::Assign(std::string_view assignment) {
  // The first equals sign splits the text, so "name=a=b" sets "name" to "a=b".
  const size_t equals = assignment.find('=');
  if (equals == assignment.npos) throw SettingError("it is not of the form KEY=VALUE");
  Set(assignment.substr(0, equals), std::string(assignment.substr(equals + 1)));
}

void Settings::ApplyFile(const std::string& path) {
  if (!PathExists(path)) return;
  // Stays outside the try block because its error already names the path, which the handler below
  // would add again.
  const Json chosen = ReadObject(path);
  try {
    // Settings are applied one by one, so those before a refused one keep their new values.
    for (const auto& [key, value] : chosen.items()) {
      if (!value.is_string()) throw SettingError(fmt::format("the setting {:?} must be a text", key));
      Set(key, value);
    }
  } catch (const SettingError& error) {
    throw SettingError(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace platform

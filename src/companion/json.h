#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// For source files only: the library's header is heavy.
namespace companion {

using Json = nlohmann::ordered_json;

// Bytes that are not UTF-8 are replaced rather than refused.
inline std::string Compact(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Text that is not JSON gives a value of no type at all. Nothing that we read is nested deeply, and what is
// would overflow the stack when copied, so it is dropped.
inline Json ParseJson(std::string_view text) {
  constexpr int kDeepest = 16;
  const auto is_shallow = [](int depth, Json::parse_event_t, Json&) { return depth < kDeepest; };
  return Json::parse(text, is_shallow, /*allow_exceptions=*/false);
}

// "" unless `object` has a text of that name.
inline std::string TextOf(const Json& object, const char* name) {
  const auto member = object.find(name);
  return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

}  // namespace companion

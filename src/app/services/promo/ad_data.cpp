/*
 * Converts an ad record from and to JSON through a single table of text fields, so that both
 * directions use the same keys.
 */
#include "app/services/promo/ad_data.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace app {
namespace {

// A new text field needs a member and a row here to be both read and written; id is handled apart
// because it is an int.
constexpr std::pair<const char*, std::string AdData::*> kTextFields[] = {
    {"title", &AdData::title},         {"app_name", &AdData::app_name},
    {"ad_type", &AdData::ad_type},     {"icon_url", &AdData::icon_url},
    {"image_url", &AdData::image_url}, {"image_half_url", &AdData::image_half_url},
    {"link_url", &AdData::link_url},   {"description", &AdData::description},
};

}  // namespace

AdData AdData::FromJson(std::string_view json) {
  const auto object = nlohmann::ordered_json::parse(json);
  // Malformed text has thrown in parse already; this catches valid JSON such as an array or a
  // number.
  if (!object.is_object()) throw std::runtime_error("the record is not an object");
  const auto read = [&](const char* key, auto& field) {
    const auto found = object.find(key);
    if (found != object.end() && !found->is_null()) found->get_to(field);
  };
  AdData record;
  read("id", record.id);
  for (const auto& [key, field] : kTextFields) read(key, record.*field);
  return record;
}

std::string AdData::ToJson() const {
  // The order of keys is fixed, so equal records give equal text and the cache can skip writing
  // them.
  nlohmann::ordered_json object{{"id", id}};
  for (const auto& [key, field] : kTextFields) object[key] = this->*field;
  return object.dump();
}

}  // namespace app

/*
 * Reads creature descriptions from JSON into Look values and throws BadLook, with the record and
 * field, for a wrong type, range or name. ParseLook first flattens the record: WholeRecord lays it
 * over the one it is "like", and its "pet" part is merged in or dropped. Fields then walks the
 * result, with each reader asking for its keys by name. A missing key leaves the default, and a
 * key that no reader asked for is refused. FindLook adds the search by file name or title and
 * keeps finished looks in a memo.
 */
#include "art/creature/look.h"

#include <charconv>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/scene/memo.h"

namespace art {
namespace {

using Json = nlohmann::json;
using Names = std::initializer_list<std::string_view>;

constexpr std::string_view kExtension = ".json";
constexpr int kLongestLineage = 8;

[[noreturn]] void Refuse(const std::string& record, std::string_view field, std::string_view why) {
  throw BadLook(fmt::format("look \"{}\", field \"{}\": {}", record, field, why));
}

// Reads one JSON object's fields. One that is missing leaves the default.
class Fields {
 public:
  // Calls `read`, then refuses any field that it did not ask for.
  static void Read(const std::string& record, const Json& json, const std::string& path,
                   const std::function<void(Fields&)>& read) {
    if (!json.is_object()) Refuse(record, path, "must be an object");
    Fields fields(record, json, path);
    read(fields);
    // This must follow `read`, which fills known_ through Find. A misspelt "raduis" inside "head"
    // is reported as "head.raduis".
    for (const auto& [key, value] : json.items()) {
      if (!fields.known_.contains(key)) Refuse(record, fields.PathOf(key), "is not known");
    }
  }

  void Group(const char* key, const std::function<void(Fields&)>& read) {
    if (const Json* json = Find(key)) Read(record_, *json, PathOf(key), read);
  }

  void List(const char* key, const std::function<void(Fields&)>& read) {
    const Json* json = Find(key);
    if (json && !json->is_array()) Refuse(record_, PathOf(key), "must be a list");
    // A missing list gives a null pointer, which ends the loop before its first round. Items are
    // numbered in the path, as in "ornaments[2].tip".
    for (std::size_t i = 0; json && i < json->size(); ++i) {
      Read(record_, (*json)[i], fmt::format("{}[{}]", PathOf(key), i), read);
    }
  }

  template <class T>
  void Number(const char* key, T& value, double least, double most) {
    const Json* json = Find(key);
    if (!json) return;
    // Both limits are allowed values. The type is tested first because get<double> throws the
    // library's own exception for a text or a list.
    if (!json->is_number() || json->get<double>() < least || json->get<double>() > most) {
      Refuse(record_, PathOf(key), fmt::format("must be a number from {} to {}", least, most));
    }
    // For a whole-number T, a fraction is cut off: 2.7 becomes 2.
    value = json->get<T>();
  }
  void Size(const char* key, float& value) { Number(key, value, 0.01, 6); }
  void Extra(const char* key, float& value) { Number(key, value, 0, 6); }
  void Angle(const char* key, float& value) { Number(key, value, -180, 180); }

  template <int kLength>
  void Vector(const char* key, glm::vec<kLength, float>& value) {
    const Json* json = Find(key);
    if (!json) return;
    const auto is_modest = [](const Json& item) {
      return item.is_number() && std::abs(item.get<double>()) <= 360;
    };
    // The tests run from left to right, so items are looked at only in a list of the right length.
    if (!json->is_array() || json->size() != kLength || !std::all_of(json->begin(), json->end(), is_modest)) {
      Refuse(record_, PathOf(key), fmt::format("must be {} numbers from -360 to 360", kLength));
    }
    for (int i = 0; i < kLength; ++i) value[i] = (*json)[i].get<float>();
  }

  void Text(const char* key, std::string& value) {
    const Json* json = Find(key);
    if (json && !json->is_string()) Refuse(record_, PathOf(key), "must be a text");
    if (json) value = json->get<std::string>();
  }

  // `names` are in the order of the enumeration.
  template <class Enum>
  void Choice(const char* key, Enum& value, Names names) {
    // A missing key needs no mark in known_, and the value keeps its default. A present one is
    // marked and checked for type by Text.
    if (!json_.contains(key)) return;
    std::string text;
    Text(key, text);
    const auto found = std::ranges::find(names, text);
    if (found == names.end())
      Refuse(record_, PathOf(key), fmt::format("must be one of {}", fmt::join(names, ", ")));
    // The place in the list becomes the value, so the enumeration must count from 0 without gaps:
    // "hooves", the third of the toes, is 2.
    value = static_cast<Enum>(found - names.begin());
  }

  void Hex(const char* key, Color& value) {
    if (!json_.contains(key)) return;
    std::string text;
    Text(key, text);
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // The length is tested before text[0] is read. Parsing stops at the first character that is no
    // hex digit, so "#74CG4C" ends early at the G and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
      Refuse(record_, PathOf(key), "must be a colour such as #74CF4C");
    }
    value = platform::Rgb(rgb);
  }

 private:
  Fields(const std::string& record, const Json& json, std::string path)
      : record_(record), json_(json), path_(std::move(path)) {}

  std::string PathOf(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

  const Json* Find(const char* key) {
    // The key is noted whether or not it is there, so asking for it is enough to make it a known
    // field.
    known_.insert(key);
    // Reading a missing key of a constant object is undefined in this library, hence the test
    // first.
    return json_.contains(key) ? &json_[key] : nullptr;
  }

  // The record's name and JSON are only referred to, which is enough because a Fields lives no
  // longer than the call of Read that makes it.
  const std::string& record_;
  const Json& json_;
  std::string path_;
  std::set<std::string> known_;
};

void ReadHead(Fields& in, Look::Head& head) {
  in.Size("radius", head.radius);
  in.Size("width", head.width);
  in.Size("cheeks", head.cheeks);
  in.Number("snout_length", head.snout_length, 0.4, 4);
  in.Size("snout_radius", head.snout_radius);
  in.Size("snout_width", head.snout_width);
  in.Number("snout_drop", head.snout_drop, -0.5, 0.5);
  in.Extra("beak", head.beak);
  in.Extra("cap", head.cap);
  in.Extra("nostrils", head.nostrils);
  in.Number("eye_radius", head.eye_radius, 0.1, 0.6);
  in.Angle("eye_yaw", head.eye_yaw);
  in.Angle("eye_pitch", head.eye_pitch);
  in.Number("teeth", head.teeth, 0, 16);
  in.Extra("fangs", head.fangs);
}

void ReadBody(Fields& record, Look& look) {
  record.Group("torso", [&torso = look.torso](Fields& in) {
    in.Size("height", torso.height);
    in.Size("length", torso.length);
    in.Angle("pitch", torso.pitch);
    in.Size("hips", torso.hips);
    in.Size("chest", torso.chest);
    in.Size("belly", torso.belly);
    in.Size("width", torso.width);
  });
  record.Group("neck", [&neck = look.neck](Fields& in) {
    in.Size("length", neck.length);
    in.Angle("pitch", neck.pitch);
    in.Angle("curve", neck.curve);
    in.Size("radius", neck.radius);
  });
  record.Group("head", [&](Fields& in) { ReadHead(in, look.head); });
  record.Group("tail", [&tail = look.tail](Fields& in) {
    in.Size("length", tail.length);
    in.Size("radius", tail.radius);
    in.Size("tip", tail.tip);
    in.Angle("pitch", tail.pitch);
    in.Angle("curl", tail.curl);
  });
  record.Group("legs", [&legs = look.legs](Fields& in) {
    in.Size("thigh", legs.thigh);
    in.Size("ankle", legs.ankle);
    in.Size("spread", legs.spread);
    in.Size("foot", legs.foot);
    in.Choice("toes", legs.toes, {"claws", "nails", "hooves"});
  });
  record.Group("arms", [&arms = look.arms](Fields& in) {
    in.Size("length", arms.length);
    in.Size("radius", arms.radius);
    in.Number("fingers", arms.fingers, 0, 4);
    in.Size("chord", arms.chord);
    in.Number("feathers", arms.feathers, 1, 10);
  });
}

Ornament ReadOrnament(Fields& in) {
  Ornament ornament;
  in.Choice("shape", ornament.shape, {"horn", "plate", "ball", "frill", "sail", "lump", "whorl", "trunk"});
  in.Choice("on", ornament.on, {"head", "snout", "back", "shoulder", "forearm", "hip", "toe"});
  in.Vector("at", ornament.at);
  // This has to stand between the two reads: an ornament that gives only "at" then ends where it
  // starts, and one that gives "to" overwrites it.
  ornament.to = ornament.at;
  in.Vector("to", ornament.to);
  in.Number("count", ornament.count, 1, 24);
  in.Size("ends", ornament.ends);
  in.Size("length", ornament.length);
  in.Size("width", ornament.width);
  in.Number("tip", ornament.tip, 0, 2);
  in.Vector("shift", ornament.shift);
  in.Vector("aim", ornament.aim);
  in.Vector("curve", ornament.curve);
  in.Vector("facing", ornament.facing);
  in.Choice(
      "paint", ornament.paint,
      {"body", "belly", "marking", "accent", "horn", "trim", "tooth", "mouth", "tongue", "line", "fade"});
  return ornament;
}

// Takes the whole look because the pattern and eye colour are written under "skin" in the record
// but kept outside look.skin.
void ReadSkin(Fields& in, Look& look) {
  in.Hex("body", look.skin.body);
  in.Hex("belly", look.skin.belly);
  in.Hex("marking", look.skin.marking);
  in.Hex("accent", look.skin.accent);
  in.Hex("horn", look.skin.horn);
  in.Hex("trim", look.skin.trim);
  in.Choice("pattern", look.pattern, {"plain", "stripes", "spots", "saddle", "rings"});
  in.Number("pattern_size", look.pattern_size, 0.1, 2);
  in.Number("eyes", look.eye_color, 0, 15);
}

std::optional<std::string> RecordText(std::string_view name) {
  // Only letters and digits may form a file name, so a title with a space gives nothing here and
  // is left to the search by title. The parameter is unsigned because isalnum is undefined for
  // negative values.
  if (!std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter); })) return {};
  return platform::ReadFile(platform::AssetPath(fmt::format("looks/{}{}", name, kExtension)));
}

// The record laid over the one that it is "like".
Json WholeRecord(const std::string& name, std::string_view text, int depth = 0) {
  // With exceptions off, broken JSON yields a discarded value, which is not an object either, so
  // both cases end in the same error.
  Json record = Json::parse(text, nullptr, false);
  if (!record.is_object()) throw BadLook(fmt::format("look \"{}\" is not a JSON object", name));
  if (!record.contains("like")) return record;
  const Json like = record["like"];
  const auto base_text = like.is_string() ? RecordText(like.get<std::string>()) : std::nullopt;
  // The record itself has depth 0 and depth 8 may still name a base, so nine steps pass. The limit
  // also ends a chain that runs in a circle.
  if (!base_text || depth > kLongestLineage) Refuse(name, "like", "must name another look");
  Json whole = WholeRecord(like.get<std::string>(), *base_text, depth + 1);
  // The base's "pet" part is not inherited. It goes before the merge, so that the record's own
  // part survives.
  whole.erase("pet");
  // Objects merge member by member, so a record that gives only torso.length keeps the base's
  // torso.height. A list replaces the base's list whole, and a null removes the field.
  whole.merge_patch(record);
  whole.erase("like");
  return whole;
}

std::string NameOf(std::string_view name_or_title) {
  // A file name wins over a title.
  if (RecordText(name_or_title)) return std::string(name_or_title);
  for (const std::string& name : LookNames()) {
    // The record is read without its base, so a title that is merely inherited does not match.
    // Among equal titles the first listed wins.
    const Json record = Json::parse(RecordText(name).value_or(""), nullptr, false);
    if (record.contains("title") && record["title"] == std::string(name_or_title)) return name;
  }
  throw BadLook(fmt::format("there is no look \"{}\"", name_or_title));
}

}  // namespace

Look ParseLook(const std::string& name, std::string_view text, Quality quality) {
  Json record = WholeRecord(name, text);
  if (record.contains("pet")) {
    // A copy, because the merge below changes the record that holds it. Its type is checked for
    // either quality, so a mistake shows up in both.
    const Json pet = record["pet"];
    if (!pet.is_object()) Refuse(name, "pet", "must be an object");
    if (quality == Quality::kPet) record.merge_patch(pet);
    // No reader asks for "pet", so Fields would refuse it if it stayed.
    record.erase("pet");
  }
  // The record's name serves as the title until the record gives one.
  Look look{.name = name, .title = name, .quality = quality};
  Fields::Read(name, record, "", [&](Fields& in) {
    in.Text("title", look.title);
    in.Choice("stance", look.stance, {"biped", "quadruped", "flyer", "swimmer"});
    in.Number("scale", look.scale, 0.1, 20);
    ReadBody(in, look);
    in.List("ornaments", [&](Fields& item) { look.ornaments.push_back(ReadOrnament(item)); });
    in.Group("skin", [&](Fields& skin) { ReadSkin(skin, look); });
  });
  // This compares fields with each other, so it waits until all are read and defaults are in
  // place. With hips of 0.8 and an ankle of 0.2 the height must exceed 0.16 + 0.4 = 0.56.
  if (look.torso.height <= look.torso.hips * 0.2f + look.legs.ankle * 2) {
    Refuse(name, "torso.height", "leaves no room for the legs");
  }
  return look;
}

const Look& FindLook(std::string_view name, Quality quality) {
  static platform::Memo<std::pair<std::string, Quality>, Look> looks;
  // The key holds the name as it was asked for, so a title and a file name for the same record are
  // separate entries.
  return looks.Get({std::string(name), quality}, [&] {
    const std::string record = NameOf(name);
    return ParseLook(record, RecordText(record).value_or(""), quality);
  });
}

std::vector<std::string> LookNames() {
  std::vector<std::string> names;
  for (const std::string& path : platform::ListFiles(platform::AssetPath("looks"))) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
    const std::string file = path.substr(path.rfind('/') + 1);
    // The extension is cut off because RecordText puts it back on.
    if (file.ends_with(kExtension)) names.push_back(file.substr(0, file.size() - kExtension.size()));
  }
  return names;
}

}  // namespace art

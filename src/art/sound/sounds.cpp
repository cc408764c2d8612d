#include "art/sound/sounds.h"

#include <map>

#include "art/sound/recipe_books.h"
#include "art/sound/synthesiser.h"
#include "platform/device/log.h"

namespace art {
namespace {

struct Entry {
  platform::Clip clip;
  bool loops;
};
using Library = std::map<std::string, Entry, std::less<>>;

Library MakeLibrary() {
  Library library;
  for (const auto& book : {sound::EffectRecipes(), sound::VoiceRecipes(), sound::MusicRecipes()}) {
    for (const sound::Recipe& recipe : book) {
      const auto synthesis = [recipe] { return sound::Synthesise(recipe); };
      library[recipe.name] = {platform::MakeLazyClip(recipe.name, platform::kOutputRate, synthesis),
                              recipe.loop > 0};
    }
  }
  return library;
}

const Library& TheLibrary() {
  static const Library library = MakeLibrary();
  return library;
}

}  // namespace

platform::Clip Sound(std::string_view name) {
  const auto found = TheLibrary().find(name);
  if (found != TheLibrary().end()) return found->second.clip;
  platform::LogError("There is no sound named \"{}\"", name);
  return nullptr;
}

platform::Clip Voice(std::string_view voice, Cry cry) {
  return Sound(std::string(voice) + std::to_string(static_cast<int>(cry)));
}

std::vector<std::string> SoundNames() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : TheLibrary()) names.push_back(name);
  return names;
}

bool IsLoop(std::string_view name) {
  const auto found = TheLibrary().find(name);
  return found != TheLibrary().end() && found->second.loops;
}

}  // namespace art

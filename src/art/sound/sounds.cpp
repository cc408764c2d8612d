/*
 * Looks sounds up by name in a table that is built from the recipe books on first use. Effects and
 * voices keep one lazy clip in the table, while a music entry has no clip and gets one from a
 * short list of recent tunes. Warming goes through the same lookup and then asks the clip for its
 * samples.
 */
#include "art/sound/sounds.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "art/sound/recipe_books.h"
#include "art/sound/synthesiser.h"
#include "platform/device/log.h"

namespace art {
namespace {

struct Entry {
  sound::Recipe recipe;
  platform::Clip clip;  // none for music, which is too large to keep all of
};
using Library = std::map<std::string, Entry, std::less<>>;

// The lambda holds its own copy of the recipe, since it runs after this call has returned.
platform::Clip LazyClip(const sound::Recipe& recipe) {
  return platform::MakeLazyClip(recipe.name, platform::kOutputRate,
                                [recipe] { return sound::Synthesise(recipe); });
}

Library MakeLibrary() {
  Library library;
  for (const auto& book : {sound::EffectRecipes(), sound::VoiceRecipes()}) {
    for (const sound::Recipe& recipe : book) library[recipe.name] = {recipe, LazyClip(recipe)};
  }
  // This leaves the clip null, which is how Sound knows to go through Music.
  for (const sound::Recipe& recipe : sound::MusicRecipes()) library[recipe.name] = {recipe};
  return library;
}

const Library& TheLibrary() {
  static const Library library = MakeLibrary();
  return library;
}

// Remembers the tunes last asked for: enough for a game and the menu that it returns to.
platform::Clip Music(const sound::Recipe& recipe) {
  constexpr size_t kKept = 2;
  static std::mutex mutex;
  static std::deque<platform::Clip> recent;
  const std::scoped_lock lock(mutex);
  const auto known = std::ranges::find(recent, recipe.name, &platform::SoundClip::Name);
  const platform::Clip clip = known == recent.end() ? LazyClip(recipe) : *known;
  // Taking the clip out first, if it was there, moves it to the front without a duplicate. Asking
  // for A, B, A, C leaves C and A, and drops B.
  std::erase(recent, clip);
  recent.push_front(clip);
  if (recent.size() > kKept) recent.pop_back();
  return clip;
}

}  // namespace

platform::Clip Sound(std::string_view name) {
  const auto found = TheLibrary().find(name);
  if (found != TheLibrary().end())
    return found->second.clip ? found->second.clip : Music(found->second.recipe);
  platform::LogError("There is no sound named \"{}\"", name);
  return nullptr;
}

// The number of the cry completes the name: "Rex" with kPain asks for "Rex3".
platform::Clip Voice(std::string_view voice, Cry cry) {
  return Sound(std::string(voice) + std::to_string(static_cast<int>(cry)));
}

std::vector<std::string> SoundNames() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : TheLibrary()) names.push_back(name);
  return names;
}

void WarmSound(std::string_view name) {
  if (const platform::Clip clip = Sound(name)) clip->Samples();
}

void WarmEffects() {
  for (const sound::Recipe& recipe : sound::EffectRecipes()) WarmSound(recipe.name);
}

bool IsLoop(std::string_view name) {
  const auto found = TheLibrary().find(name);
  return found != TheLibrary().end() && found->second.recipe.loop > 0;
}

}  // namespace art

// Every creature's cries come from one throat: a voice says how big and how rough the animal is, and a cry
// says what tune it makes.
#include <cmath>

#include "art/sound/recipe_books.h"

namespace art::sound {
namespace {

enum class Character { kBeast, kGrazer, kTrumpeter, kBird };
using enum Character;

struct VoiceRow {
  const char* name;
  Character character;
  float pitch;  // hertz
  float size;   // of the throat
  float rasp;
};

constexpr VoiceRow kVoices[] = {
    {"Rex", kBeast, 98, 1.35, 0.75},      {"Spino", kBeast, 110, 1.25, 0.65},
    {"Bary", kBeast, 128, 1.15, 0.6},     {"Carn", kBeast, 118, 1.2, 0.85},
    {"Dime", kBeast, 160, 1.0, 0.7},      {"Dilo", kBeast, 290, 0.75, 0.5},
    {"Cat", kBeast, 185, 0.9, 0.55},      {"Tric", kGrazer, 125, 1.25, 0.35},
    {"Styra", kGrazer, 145, 1.15, 0.4},   {"Proto", kGrazer, 250, 0.85, 0.25},
    {"Anky", kGrazer, 105, 1.35, 0.45},   {"Steg", kGrazer, 115, 1.3, 0.25},
    {"Kent", kGrazer, 170, 1.05, 0.3},    {"Pachy", kGrazer, 205, 0.95, 0.35},
    {"Igua", kGrazer, 138, 1.15, 0.15},   {"Brach", kTrumpeter, 110, 1.6, 0.1},
    {"Arge", kTrumpeter, 88, 1.75, 0.15}, {"Para", kTrumpeter, 196, 1.1, 0.03},
    {"Oura", kTrumpeter, 165, 1.2, 0.12}, {"Mammoth", kTrumpeter, 300, 0.8, 0.3},
    {"Rap", kBird, 420, 0.7, 0.45},       {"Troo", kBird, 520, 0.65, 0.25},
    {"Ovi", kBird, 470, 0.7, 0.1},        {"Galli", kBird, 350, 0.8, 0.15},
    {"Comp", kBird, 820, 0.5, 0.1},       {"Ptera", kBird, 500, 0.62, 0.55},
    {"Dimo", kBird, 700, 0.55, 0.4},      {"Quet", kBird, 280, 0.85, 0.55},
};

struct CryRow {
  Contour tune;  // as multiples of the voice's pitch
  float length;  // for a throat of size 1
  float rasp;    // as a multiple of the voice's
  int syllables;
  float level;
};

// In the order of art::Cry.
const CryRow kCries[] = {
    {{0.85, 1.35, 1.4, 1.2, 0.8}, 1.15, 1.0, 1, 1.0},  // roar
    {{0.8, 0.95, 0.85, 0.7}, 0.85, 1.3, 1, 0.85},      // growl
    {{1.5, 1.9, 1.4, 1.0}, 0.42, 0.6, 1, 0.9},         // pain
    {{1.0, 1.3, 1.5, 1.45}, 0.48, 0.4, 2, 0.9},        // call
    {{0.85, 0.9, 0.72}, 0.36, 1.1, 2, 0.75},           // grumble
    {{1.4, 2.0, 1.8}, 0.15, 0.2, 3, 0.75},             // chirp
};

struct Manner {
  const char* vowels;
  float breath;
  Layer::Modulation vibrato;
  Layer::Modulation flutter;
};

// In the order of Character.
constexpr Manner kManners[] = {
    {"oaaou", 0.14, {6, 0.3}, {27, 0.4}},
    {"muoou", 0.05, {5, 0.25}, {9, 0.15}},
    {"uoeou", 0.02, {4.5, 0.35}, {}},
    {"ieaae", 0.05, {13, 0.9}, {22, 0.3}},
};

Layer CryOf(const VoiceRow& voice, const CryRow& cry) {
  const Manner& manner = kManners[static_cast<int>(voice.character)];
  Contour pitch = cry.tune;
  for (float& point : pitch) point *= voice.pitch;
  const float length = cry.length * voice.size;
  return Throat(pitch, length, manner.vowels)
      .Body(voice.size, std::fmin(1, voice.rasp * cry.rasp), manner.breath)
      .Vibrato(manner.vibrato.hertz, manner.vibrato.depth)
      .Flutter(manner.flutter.hertz, manner.flutter.depth)
      .Repeat(cry.syllables, length * 1.05f, 1, 0.9f);
}

}  // namespace

std::vector<Recipe> VoiceRecipes() {
  std::vector<Recipe> recipes;
  for (const VoiceRow& voice : kVoices) {
    int number = 0;
    for (const CryRow& cry : kCries) {
      recipes.push_back({voice.name + std::to_string(++number), {CryOf(voice, cry)}, cry.level, 0.12f});
    }
  }
  return recipes;
}

}  // namespace art::sound

// A song is a melody and its chords; a small band works the rest out.
#include <iterator>
#include <sstream>

#include "art/sound/instruments.h"
#include "art/sound/recipe_books.h"

namespace art::sound {
namespace {

using enum Instrument;

// Applied after all sounds have been brought to one loudness, so a change here makes the whole set
// of songs louder or softer together.
constexpr float kMusicLevel = 0.55f;

// Patterns have one letter for each step of a bar. In the two tuned ones "1", "3", "5" and "8" are notes of
// the bar's chord and "c" is all of it; among the drums "b" is the low drum, "t" a wood block and "s" a
// shaker.
struct Band {
  Instrument backing;
  std::string_view backing_pattern;
  // The length of this pattern also sets the steps in a bar. The other two must be as long: a
  // shorter backing would get through its chords early and drift from the melody, and a longer
  // drum pattern would run into the next bar.
  std::string_view bass_pattern;
  std::string_view drum_pattern;
};

constexpr Band kStroll{kPluck, ".35.c.5.", "1--.5--.", "b.s.t.s."};
constexpr Band kRipple{kKalimba, "15835853", "1---5---", "..s...s."};
constexpr Band kOompah{kPluck, "..c...c.", "1-..5-..", "bstsbsts"};
constexpr Band kIsland{kMarimba, "c..c..c.", "1--5--1.", "b.sts.ts"};
constexpr Band kDrive{kPluck, "15c515c5", "1.1.5.1.", "bstsbbts"};
// Six steps make a bar of three beats, where the other bands have eight steps. The drum pattern is
// all rests, so Arrange() adds no drum layer.
constexpr Band kWaltz{kKalimba, "158535", "1-----", "......"};

struct Song {
  const char* name;
  float beats_a_minute;  // a beat is two steps
  Instrument lead;
  Band band;
  // A root, with "m" after it for a minor chord, split at spaces. Their count is the number of
  // bars and so sets the length of the loop.
  const char* chords;  // one a bar
  // Needs one word a step for each bar in `chords`, bar lines aside: sixteen bars of eight steps
  // take 128 words. With fewer, the end of the loop has no tune.
  const char* melody;
};

constexpr Song kSongs[] = {
    {"music_meadow", 104, kMarimba, kStroll, "C Am F G C Am G C F C Dm G F C G C",
     "E5 . G5 E5 C5 . D5 E5 | A5 . E5 . C5 - . . | F5 . A5 F5 C5 . F5 A5 | G5 . D5 . B4 - . . |"
     " E5 . G5 E5 C5 . D5 E5 | A5 . C6 . A5 G5 E5 . | D5 . G5 . F5 E5 D5 . | C5 - - . . . E5 G5 |"
     " A5 - . A5 C6 . A5 . | G5 - . E5 G5 - . . | F5 - . F5 A5 . F5 E5 | D5 - . B4 D5 - . G5 |"
     " A5 - . A5 C6 . A5 . | G5 . E5 G5 C6 - . . | B5 A5 G5 . D5 . E5 D5 | C5 - - - . . . ."},
    {"music_puzzle", 88, kKalimba, kRipple, "F Dm Bb C F Am Bb F Dm Am Bb F Gm Dm C F",
     "A5 - . C6 A5 . G5 F5 | D5 - . F5 A5 - . . | Bb5 - . A5 F5 . D5 F5 | G5 - - . E5 - . . |"
     " A5 - . C6 A5 . G5 F5 | E5 - . A5 C6 - . . | D6 . Bb5 . F5 . G5 . | F5 - - - . . . . |"
     " D6 - . A5 F5 . A5 . | C6 - . A5 E5 - . . | F5 . Bb5 . D6 . C6 Bb5 | A5 - - . F5 - . . |"
     " G5 - . Bb5 D6 . Bb5 . | A5 - . F5 D5 - . . | E5 . G5 . C6 . G5 . | F5 - - - . . . ."},
    {"music_bounce", 132, kMarimba, kOompah, "G G C G G Em D G C G Am D C G D G",
     "G4 B4 D5 . D5 . B4 D5 | G5 . D5 . B4 . . . | C5 E5 G5 . G5 . E5 C5 | D5 . B4 . G4 . . . |"
     " G4 B4 D5 . D5 . B4 D5 | G5 . E5 . B4 . E5 . | F#5 E5 D5 . A4 . D5 F#5 | G5 . G5 . G5 . . . |"
     " E5 . E5 G5 E5 . C5 . | D5 . D5 G5 D5 . B4 . | C5 . C5 E5 A5 . E5 C5 | D5 . F#5 . A5 . . . |"
     " G5 E5 C5 E5 G5 . E5 . | D5 B4 G4 B4 D5 . G5 . | F#5 . A5 . F#5 E5 D5 . | G5 . D5 . G4 . . ."},
    {"music_jungle", 108, kFlute, kIsland, "Am C G Am Am C G Am F C G Am F C G Am",
     "A4 - . C5 E5 - D5 C5 | E5 - - G5 E5 - . . | D5 - . B4 D5 - G5 . | E5 - - - . . . . |"
     " A4 - . C5 E5 - G5 A5 | G5 - - E5 C5 - . . | D5 - E5 D5 B4 - G4 . | A4 - - - . . . . |"
     " A5 - - G5 F5 - C5 . | E5 - G5 - E5 - . . | G5 - - E5 D5 - B4 . | C5 - E5 - A4 - . . |"
     " A4 C5 F5 - A5 - . . | G5 E5 C5 - E5 - . . | D5 - B4 - G4 - B4 . | A4 - - - . . . ."},
    {"music_race", 148, kPluck, kDrive, "D D G A D Bm A D G A D Bm G G A A",
     "D5 . F#5 A5 . F#5 A5 . | D6 . A5 . F#5 . D5 . | G5 . B5 D6 . B5 G5 . | A5 . E5 . C#5 . E5 . |"
     " D5 . F#5 A5 . F#5 A5 . | B5 . F#5 . D5 . F#5 . | E5 F#5 E5 C#5 A4 . C#5 E5 | D5 - - . . . . . |"
     " B5 - . B5 . A5 G5 . | A5 - . E5 - . . . | F#5 - . F#5 . G5 A5 . | B5 - . F#5 - . . . |"
     " G5 . G5 A5 B5 . G5 . | D6 . B5 . G5 . B5 . | A5 . A5 B5 C#6 . A5 . | E5 . A5 . E5 . C#5 ."},
    {"music_space", 112, kBell, kRipple, "Em C G D Em C D G C D Bm Em C G D D",
     "E5 - - B5 - - G5 . | E5 - - G5 - - C6 . | B5 - - G5 - - D5 . | F#5 - - A5 - - . . |"
     " E5 - - B5 - - G5 . | C6 - - G5 - - E5 . | D5 - F#5 - A5 - F#5 . | G5 - - - . . . . |"
     " G5 - E5 - C6 - - . | A5 - F#5 - D6 - - . | B5 - F#5 - D5 - F#5 . | G5 - - E5 - - . . |"
     " E5 - G5 - C6 - E6 . | D6 - - B5 - - G5 . | A5 - - F#5 - - D5 . | F#5 - - - . . . ."},
    {"music_sea", 92, kFlute, kWaltz, "D G D A D G A D Bm G D A Bm G A D",
     "F#5 - - - A5 - | B5 - - - G5 - | A5 - F#5 - D5 - | E5 - - - . . | F#5 - - - A5 - | B5 - - - D6 - |"
     " C#6 - A5 - E5 - | D5 - - - . . | D5 - F#5 - B5 - | B5 - - - G5 - | F#5 - A5 - D6 - | C#6 - - - . . |"
     " D6 - B5 - F#5 - | G5 - - - B5 - | A5 - E5 - C#5 - | D5 - - - . ."},
    {"music_stomp", 120, kHorn, kOompah, "F F Bb F F Dm C F Bb F C F Bb F C F",
     "F4 . F4 . A4 . C5 . | A4 - F4 . C4 - . . | D4 . F4 . Bb4 . D5 . | C5 - A4 . F4 - . . |"
     " F4 . F4 . A4 . C5 . | D5 - A4 . F4 - A4 . | G4 . E4 . C4 . E4 G4 | F4 - - . . . . . |"
     " D5 - . D5 Bb4 . D5 . | C5 - . C5 A4 . F4 . | G4 . G4 A4 Bb4 . G4 . | A4 - C5 . F4 - . . |"
     " D5 - . D5 F5 . D5 . | C5 - . A4 F4 . A4 . | G4 . C5 . E4 . G4 . | F4 - . F4 F4 - . ."},
    {"music_lullaby", 72, kBell, kWaltz, "C F C G Am F G C",
     "G5 - E5 - G5 - | A5 - - - F5 - | E5 - G5 - C6 - | B5 - - - . . | C6 - A5 - E5 - | F5 - A5 - C6 - |"
     " B5 - G5 - D5 - | C5 - - - . ."},
};

// Spells a pattern out over every bar, with each chord's root at or above the note `lowest`.
std::string Accompany(const std::vector<std::string>& chords, std::string_view pattern, int lowest) {
  std::string notes;
  for (const std::string& chord : chords) {
    // Climbs from `lowest` to the nearest note with the chord's name, 0 to 11 semitones up. With
    // 43, which is 7 above a C, "Am" gives (9 + 12 - 7) % 12 = 2, so the root is 45, or A3; "G"
    // gives 0 and stays on 43. The added 12 keeps the left side of % from going negative.
    const int root = lowest + (PitchClass(chord) + 12 - lowest % 12) % 12;
    // Only the third differs between minor and major. For "Am" from 45 this makes A3, C4, E4 and
    // A4.
    const std::string tones[] = {NoteName(root), NoteName(root + (chord.ends_with('m') ? 3 : 4)),
                                 NoteName(root + 7), NoteName(root + 12)};
    for (char letter : pattern) {
      // The place of the letter in "1358" is the index into `tones`, so the two must keep the same
      // order.
      if (const size_t tone = std::string_view("1358").find(letter); tone != std::string_view::npos) {
        notes += tones[tone];
      } else {
        // A "-" or "." passes through unchanged, since Notes() reads them as hold and rest. A "c"
        // over "Am" becomes "A3+C4+E4", a single word, so the part stays in step with the melody.
        notes += letter == 'c' ? tones[0] + '+' + tones[1] + '+' + tones[2] : std::string(1, letter);
      }
      notes += ' ';
    }
  }
  return notes;
}

// Whatever is neither "b" nor "t" comes out as the shaker, so the caller has to leave out the
// rests.
Layer Drum(char letter) {
  if (letter == 'b') return Tone({150, 70, 55}, 0.16).Gain(0.45);
  return letter == 't' ? Tone({900, 820}, 0.05).Gain(0.18) : Noise({6000}, 0.06, 1.5).Gain(0.07);
}

Recipe Arrange(const Song& song) {
  constexpr int kBackingLowest = 43;  // G3
  constexpr int kBassLowest = 29;     // F2
  std::istringstream text(song.chords);
  const std::vector<std::string> chords(std::istream_iterator<std::string>(text), {});
  const Band& band = song.band;
  // A beat lasts 60 / beats_a_minute seconds and holds two steps: at 120 a step is 0.25 s and a
  // bar of eight steps 2 s.
  const float step = 30 / song.beats_a_minute;
  const float bar = step * band.bass_pattern.size();
  std::vector<Layer> layers = {
      Notes(song.lead, song.melody, step),
      Notes(band.backing, Accompany(chords, band.backing_pattern, kBackingLowest), step).Gain(0.24),
      Notes(kBass, Accompany(chords, band.bass_pattern, kBassLowest), step).Gain(0.42)};
  for (size_t i = 0; i < band.drum_pattern.size(); ++i) {
    const char letter = band.drum_pattern[i];
    // One layer for each hit, copied once a bar: with steps of 0.25 s, a "t" on step 4 sounds at 1
    // s, 3 s, 5 s and so on.
    if (letter != '.') layers.push_back(Drum(letter).At(i * step).Repeat(chords.size(), bar));
  }
  // The loop is a whole number of bars long, so notes that ring on after the last bar sound over
  // the first one, in time.
  return {song.name, layers, kMusicLevel, 0.2f, bar * chords.size()};
}

}  // namespace

std::vector<Recipe> MusicRecipes() {
  std::vector<Recipe> recipes;
  for (const Song& song : kSongs) recipes.push_back(Arrange(song));
  return recipes;
}

}  // namespace art::sound

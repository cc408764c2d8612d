// One row for each sound: {name, layers, level, room, loop}. See recipe.h for the words.
#include "art/sound/recipe_books.h"

namespace art::sound {
namespace {

using enum Instrument;
using Rows = std::vector<Recipe>;

// Something heavy meeting the ground. The knock on top is what a small speaker can play of it.
std::vector<Layer> Thump(float hertz, float length) {
  // The pitch falls from twice `hertz` to 0.7 of it: Thump(80, 0.3) glides through 160, 80 and 56
  // Hz, under noise that drops from 400 to 160 Hz and ends after 0.21 s. The result is a whole
  // list of layers, so a row takes it without braces of its own.
  return {Tone({hertz * 2, hertz, hertz * 0.7f}, length),
          Noise({hertz * 5, hertz * 2}, length * 0.7f).Gain(0.7)};
}

// `size` is 1 for a pebble and 4 for a dinosaur.
std::vector<Layer> Splash(float size) {
  // A bigger splash lasts longer: 0.25 s at size 1 and 1 s at size 4.
  const float length = 0.25f * size;
  // The second noise is the body of the splash and starts lower as `size` grows: 900 Hz at 1, 375
  // Hz at 4. `size` must be above 0 because it divides here. The last layer is the drops; their
  // count is cut to a whole number, so Splash(1.2) has 4 of them and Splash(2.2) has 8.
  return {Noise({2600, 1500, 1900}, length, 0.7).Swell(0.06).Gain(0.5),
          Noise({700 / size + 200, 200}, length / 2),
          Tone({500, 1100}, 0.05).At(0.04).Scatter(4 * size, length, 8, 0.3).Gain(0.4)};
}

std::vector<Layer> Blast(float length) {
  // A falling boom, a longer roar and nine crackles that start 0.08 s in. For Blast(0.6) the boom
  // takes 0.36 s and the crackles spread over 0.42 s. Their number is fixed, so they lie further
  // apart in a longer blast.
  return {Tone({170, 60, 40}, length * 0.6f), Noise({900, 250, 120}, length, 0.6),
          Noise({1500}, 0.04, 3).At(0.08).Scatter(9, length * 0.7f, 9, 0.2).Gain(0.3)};
}

Layer Crunch(float hertz, int grains, float length) {
  // Grains of 0.035 s run together or stay apart depending on how many share the time: 5 in 0.13 s
  // overlap, while 16 in 0.7 s leave gaps. The grains live in the layer's `copies`, so a Repeat()
  // or Scatter() chained onto a Crunch() would replace them; At() and Gain() are fine.
  return Noise({hertz}, 0.035, 1.5).Scatter(grains, length, 7, 0.4);
}

// Takes its start as an argument, and rings for up to about 0.66 s after it: 0.5 s of scatter and
// the 0.16 s of the last tone. The gain is already low, and a further Gain() would multiply it.
Layer Sparkle(float at) { return Tone({2800}, 0.16).At(at).Scatter(8, 0.5, 6, 0.3).Gain(0.16); }

Layer Baby(Contour pitch, float length, std::string vowels) {
  // The body of a small creature, used unless a row chains its own. A later Body() replaces all
  // three numbers, and the ones it leaves out go back to the defaults of Body(), not to these. The
  // quick swell from Throat() stays until a row calls Swell() again.
  return Throat(std::move(pitch), length, std::move(vowels)).Body(0.8, 0.05, 0.07);
}

Rows Interface() {
  // A row that stops early takes level 1, room 0 and no loop, as "go" does. Because sounds are
  // brought to one loudness, Gain() here only balances the layers of a row against each other; the
  // level is what makes a whole sound softer. Rests at the front of a Notes() text delay it: in
  // "pickup" E6 enters at 0.05 s and A6 at 0.1 s, just after the 0.09 s tone. Both layers of
  // "shutter" fall 4 semitones after 0.08 s, so they click together.
  return {
      {"click", {Tone({520, 880}, 0.07), Notes(kWood, "C6", 0.02).Gain(0.4)}, 0.6},
      {"back", {Tone({760, 430}, 0.09), Notes(kWood, "G5", 0.02).Gain(0.4)}, 0.6},
      {"toggle", {Notes(kWood, "G5 D6", 0.05)}, 0.6},
      {"tick", {Notes(kWood, "A5", 0.02)}, 0.45},
      {"panel_show", {Notes(kKalimba, "G5 C6", 0.06), Noise({600, 2200}, 0.16).Swell().Gain(0.15)}, 0.65},
      {"panel_hide", {Notes(kKalimba, "C6 G5", 0.06), Noise({2200, 600}, 0.16).Swell().Gain(0.15)}, 0.6},
      {"message", {Tone({700, 1050}, 0.08).Repeat(2, 0.08, 4)}, 0.6},
      {"denied", {Notes(kMarimba, "E4 . E4", 0.06)}, 0.7},
      {"shutter", {Noise({2500}, 0.03, 2).Repeat(2, 0.08, -4), Notes(kWood, "E5 C5", 0.08).Gain(0.5)}, 0.7},
      {"coin", {Notes(kBell, "G5 D6 G6", 0.045)}, 0.8},
      {"coins", {Notes(kBell, "G6", 0.04).Scatter(8, 0.55, 4, 0.5)}, 0.8},
      {"buy", {Notes(kBell, "C6 E6 G6+C7", 0.07), Crunch(4000, 4, 0.12).Gain(0.25)}, 0.85},
      {"star", {Notes(kBell, "C6 G6 C7", 0.05), Sparkle(0.1)}, 0.8, 0.2},
      {"sparkle", {Sparkle(0), Notes(kBell, "E6 G6 A6 C7 E7", 0.06).Gain(0.2)}, 0.6, 0.3},
      {"pickup", {Tone({500, 1000}, 0.09), Notes(kKalimba, ". E6 A6", 0.05)}, 0.8},
      {"drop", {Tone({900, 350}, 0.12), Notes(kMarimba, ". . C5", 0.05)}, 0.8},
      {"equip", {Notes(kWood, "C5 G5", 0.06), Notes(kBell, ". . C6", 0.06).Gain(0.6)}, 0.8},
      {"card_deal", {Noise({1500, 3500}, 0.1).Swell(0.6), Notes(kWood, "E5", 0.02).At(0.08).Gain(0.4)}, 0.5},
      {"card_flip", {Noise({1000, 3000}, 0.07).Swell(0.5).Gain(0.5), Tone({450, 800}, 0.08).At(0.04)}, 0.6},
      {"slide", {Noise({500, 1100}, 0.14, 2).Swell(0.4)}, 0.45},
      {"merge", {Tone({330, 660}, 0.08), Notes(kMarimba, ". E5+B5", 0.04)}, 0.75},
      {"note", {Notes(kMarimba, "C5", 0.1)}, 0.8},
      {"countdown", {Notes(kMarimba, "G4+G5", 0.15)}, 0.8},
      {"go", {Notes(kMarimba, "C5+G5+C6", 0.3), Notes(kFlute, "C6", 0.3).Gain(0.6)}},
  };
}

Rows Jingles() {
  // Layers with different steps are timed to meet on the last chord, so a changed step or an added
  // word means working the other layers out again. In "win" the ninth word of both the marimba and
  // the horn falls at 8 * 0.11 = 0.88 s, with the sparkle at 0.9 s. In "level_up" the bell gets to
  // its seventh word at 0.42 s and the horn to its third at 0.4 s. In "dance" the bass step is
  // twice the lead's, so both land on C at 3.5 s, and the shaker falls between the bass notes.
  return {
      {"correct", {Notes(kBell, "E5 G5 C6", 0.07)}, 0.9, 0.15},
      {"wrong", {Notes(kMarimba, "E4 C4", 0.14), Notes(kFlute, "E4 C4", 0.14).Gain(0.4)}, 0.8},
      {"match", {Notes(kKalimba, "G5 B5 D6 G6", 0.06), Sparkle(0.15)}, 0.9, 0.2},
      {"start", {Notes(kMarimba, "C5 E5 G5 . E5 G5+C6", 0.09)}, 0.9, 0.15},
      {"win",
       {Notes(kMarimba, "C5 E5 G5 C6 . A5 B5 . C6+E6", 0.11), Sparkle(0.9),
        Notes(kHorn, "C4+E4 - - - F4+A4 - G4+B4 - E4+G4+C5 - - - -", 0.11).Gain(0.3)},
       1,
       0.2},
      {"lose",
       {Notes(kMarimba, "G5 E5 F5 D5 . C5", 0.17), Notes(kFlute, "E4 - D4 - - E4 - -", 0.17).Gain(0.5)},
       0.85,
       0.2},
      {"level_up",
       {Notes(kBell, "G4 C5 E5 G5 C6 E6 G6+C6", 0.07), Notes(kHorn, "C4+G4 - E4+C5 - -", 0.2).Gain(0.3),
        Sparkle(0.45)},
       1,
       0.2},
      {"quest_complete",
       {Notes(kHorn, "F4 A4 C5 . A4 C5+F5 - - -", 0.11), Notes(kBell, ". . . . . F6", 0.11).Gain(0.5),
        Sparkle(0.6)},
       1,
       0.2},
      {"new_best", {Notes(kBell, "D5 G5 B5 E5 A5 C6 F#5 A5 D6 . G5+B5+G6", 0.08), Sparkle(0.8)}, 1, 0.2},
      {"revive",
       {Notes(kKalimba, "C4 G4 C5 E5 G5 C6 E6 G6", 0.08), Tone({300, 1200}, 0.8).Swell(0.7).Gain(0.2)},
       0.9,
       0.35},
      {"power_up", {Buzz({260, 390}, 0.11).Repeat(5, 0.06, 3), Sparkle(0.25)}, 0.85},
      {"power_down", {Buzz({700, 560}, 0.11).Repeat(4, 0.08, -3)}, 0.75},
      {"magic", {Notes(kBell, "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7", 0.045), Sparkle(0.4)}, 0.8, 0.35},
      {"tada", {Notes(kHorn, "E4+G4+C5 . E4+G4+C5+E5 - - - -", 0.09), Sparkle(0.2)}, 1, 0.2},
      {"dance",
       {Notes(kMarimba,
              "C5 . E5 G5 . E5 G5 . A5 . F5 A5 . G5 E5 . D5 . F5 A5 . F5 D5 . G5 G5 A5 B5 C6 . C5+C6", 0.125),
        Notes(kBass, "C3 . G2 . F2 . C3 . D3 . A2 . G2 . C3", 0.25).Gain(0.6),
        Noise({6000}, 0.06).At(0.25).Repeat(7, 0.5).Gain(0.15)},
       0.9,
       0.15},
  };
}

Rows Cartoon() {
  // Layers that should move as one share their rates: the noise of "spin" flutters 9 times a
  // second and its tone wavers 9 times a second. The second layer of "boing" has twice the pitches
  // of the first and so sounds an octave above it. In "firework" the burst starts at 0.5 s,
  // exactly when the rising tone ends. A fade above 1 grows instead: the last of the 20 strokes in
  // "drum_roll" is 1.06 to the power 19, or about 3 times, as loud as the first.
  return {
      {"pop", {Tone({350, 1100}, 0.06), Noise({1800}, 0.015).Gain(0.3)}, 0.8},
      {"bubble", {Tone({380, 520, 1100}, 0.11)}, 0.7},
      {"bubbles", {Tone({420, 560, 1100}, 0.08).Scatter(10, 0.9, 7)}, 0.7},
      {"boing",
       {Buzz({130, 260, 300}, 0.6).Vibrato(17, 3), Tone({260, 520, 600}, 0.5).Vibrato(17, 3).Gain(0.5)}},
      {"bounce", {Tone({220, 480, 400}, 0.14)}, 0.8},
      {"jump", {Tone({280, 420, 800}, 0.2).Swell(0.1)}, 0.7},
      {"land", Thump(120, 0.14), 0.7},
      {"whoosh", {Noise({350, 1600, 600}, 0.45, 1.8).Swell(0.45)}, 0.7},
      {"swish", {Noise({900, 3000}, 0.16, 2).Swell(0.5)}, 0.6},
      {"spin",
       {Noise({500, 1500, 700}, 0.9, 3).Swell(0.5).Flutter(9, 0.9),
        Tone({400, 900, 500}, 0.9).Swell(0.5).Vibrato(9, 2).Gain(0.3)},
       0.75},
      {"whistle_up", {Tone({500, 800, 1600}, 0.5).Swell(0.3).Vibrato(7, 0.3)}, 0.65},
      {"whistle_down", {Tone({1600, 1000, 400}, 0.8).Swell(0.15).Vibrato(7, 0.3)}, 0.65},
      {"dizzy",
       {Tone({1900, 2500}, 0.1).Swell().Repeat(7, 0.16, -0.4, 0.9),
        Tone({600, 400}, 1.1).Swell().Vibrato(5, 3).Gain(0.5)},
       0.65},
      {"squeak", {Buzz({900, 1500, 1200}, 0.16).Swell()}, 0.65},
      {"bonk", {Notes(kWood, "G4", 0.05), Tone({520, 300, 280}, 0.22).Gain(0.8)}},
      {"hit", {Tone({300, 130}, 0.13), Noise({1300, 500}, 0.08).Gain(0.7)}},
      {"thud", Thump(80, 0.3)},
      {"stomp", Thump(55, 0.6), 1, 0.15},
      {"splat", {Noise({1400, 350}, 0.22, 2).Flutter(45, 0.6), Tone({260, 90}, 0.12)}},
      {"puff", {Noise({1200, 450}, 0.28, 0.8).Swell(0.1)}, 0.65},
      {"crack", {Crunch(2200, 5, 0.13), Notes(kWood, "D5 A5", 0.05).Gain(0.6)}, 0.8},
      {"crash",
       {Tone({200, 70}, 0.3), Noise({1500, 500}, 0.4, 0.7).Gain(0.7),
        Notes(kWood, "E5", 0.03).At(0.05).Scatter(8, 0.5, 9, 0.25).Gain(0.6)}},
      {"brick", {Notes(kMarimba, "G5", 0.03), Crunch(2000, 4, 0.1).Gain(0.4)}, 0.8},
      {"glass", {Tone({2600}, 0.12).Scatter(10, 0.3, 7, 0.3), Noise({4000}, 0.1).Gain(0.5)}, 0.65},
      {"clang",
       {Tone({420}, 0.4), Tone({1130}, 0.3).Gain(0.5), Tone({1790}, 0.18).Gain(0.3), Noise({900}, 0.05)},
       0.85},
      {"crumble", {Noise({260, 130}, 1.5, 0.8).Swell(0.1), Noise({700}, 0.07, 3).Scatter(24, 1.3, 10, 0.3)}},
      {"rumble", {Noise({110, 170, 100}, 2.2, 1.2).Swell().Flutter(11, 0.4)}, 0.8},
      {"explosion", Blast(0.6)},
      {"big_explosion", Blast(1.4), 1, 0.2},
      {"firework",
       {Tone({700, 1900}, 0.5).Swell(0.5).Gain(0.15), Noise({800, 250}, 0.4).At(0.5),
        Crunch(3500, 16, 0.7).At(0.6).Gain(0.3)},
       0.9,
       0.25},
      {"zap", {Buzz({1500, 500, 250}, 0.18)}, 0.65},
      {"shield",
       {Tone({400, 800}, 0.5).Swell().Flutter(18, 0.6), Tone({600, 1200}, 0.5).Swell().Gain(0.5)},
       0.7,
       0.2},
      {"thrust",
       {Noise({300, 800, 500}, 0.4, 0.9).Swell(0.15), Buzz({90, 150}, 0.35).Swell().Gain(0.3)},
       0.7},
      {"launch", {Noise({150, 400, 1100}, 1.5, 0.9).Swell(), Buzz({60, 110, 330}, 1.5).Swell().Gain(0.4)}},
      {"horn", {Notes(kHorn, "F4+A4 . F4+A4 -", 0.09)}, 0.8},
      {"skid", {Noise({1500, 1250}, 0.35, 14).Swell(0.15).Vibrato(30, 0.6)}, 0.55},
      {"flap", {Noise({500, 220}, 0.18).Swell(0.35).Repeat(3, 0.24)}, 0.7},
      {"wingbeat", {Noise({500, 220}, 0.18).Swell(0.35)}, 0.3},
      {"rustle", {Noise({3200}, 0.09, 0.9).Swell().Scatter(12, 0.7, 6)}, 0.5},
      {"drum", {Tone({260, 170, 160}, 0.25), Noise({900}, 0.03).Gain(0.4)}},
      {"drum_roll",
       {Noise({1300}, 0.07, 0.8).Repeat(20, 0.05, 0, 1.06), Tone({220, 180}, 0.07).Repeat(20, 0.05, 0, 1.06)},
       0.8},
      {"applause", {Noise({1500}, 0.03, 1.5).Scatter(90, 1.8, 7, 0.3)}, 0.7, 0.3},
  };
}

// The pet's own noises.
Rows Pet() {
  // Syllables are separate layers placed by At(): in "uh_oh" the first ends at 0.16 s and the
  // second starts at 0.24 s, which leaves the gap between them. Pitches and vowels need not match
  // in number; "giggle" glides over three pitches and two vowels. Its sixth copy starts at 0.675
  // s, 3 semitones lower and about 0.7 times as loud as the first. The second throat of "pet_roar"
  // runs at about half the pitch of the first, in a larger body, and has the same length so that
  // both end together.
  return {
      {"giggle", {Baby({520, 600, 480}, 0.11, "ie").Body(0.75, 0, 0.16).Repeat(6, 0.135, -0.6, 0.93)}},
      {"laugh", {Baby({360, 420, 320}, 0.16, "aa").Body(0.85, 0.1, 0.18).Repeat(5, 0.2, -0.8, 0.92)}},
      {"hello", {Baby({330, 400}, 0.17, "ee"), Baby({470, 500, 370}, 0.4, "eou").At(0.18)}},
      {"cheer", {Baby({340, 520, 600, 540}, 0.65, "ieaei").Vibrato(7, 0.4)}},
      {"whee", {Baby({380, 700, 760, 520}, 0.9, "uiii").Vibrato(7, 0.4)}},
      {"ouch", {Baby({560, 620, 330}, 0.36, "aau")}},
      {"uh_oh", {Baby({440, 450}, 0.16, "aa"), Baby({350, 320}, 0.35, "ou").At(0.24)}},
      {"huh", {Baby({270, 290, 460}, 0.32, "maa")}, 0.85},
      {"hmm", {Baby({270, 240, 330}, 0.6, "mm")}, 0.7},
      {"yum", {Baby({280, 400, 380, 250}, 0.7, "iamm")}, 0.9},
      {"sad", {Baby({420, 380, 260}, 0.8, "aou").Vibrato(6, 0.5)}, 0.85},
      {"yawn", {Baby({250, 400, 360, 250, 170}, 1.5, "maaoum").Body(0.95, 0.1, 0.2).Swell(0.35)}, 0.85},
      {"purr", {Throat({95, 110, 90}, 0.7, "mum").Flutter(24, 0.9).Swell(0.4).Repeat(2, 0.7, -1)}, 0.7},
      {"baby_roar",
       {Throat({190, 300, 310, 260, 170}, 1.1, "oaaou").Body(0.9, 0.55, 0.12).Flutter(28, 0.35)},
       1,
       0.15},
      {"pet_roar",
       {Throat({150, 260, 280, 265, 240, 140}, 1.7, "oaaaou").Body(1.05, 0.65, 0.14).Flutter(27, 0.4),
        Throat({75, 130, 135, 70}, 1.7, "oaau").Body(1.4, 0.7).Gain(0.5)},
       1,
       0.2},
      {"pips", {Tone({900, 500}, 0.04).Repeat(5, 0.09), Noise({2200}, 0.02).Repeat(5, 0.09).Gain(0.4)}, 0.7},
      {"lullaby", {Notes(kKalimba, "G5 E5 G5 C6 A5 G5", 0.36)}, 0.5, 0.3},
      {"burp", {Throat({105, 85, 95, 62}, 0.55, "oaou").Body(1.1, 0.9).Flutter(34, 0.7)}},
      {"hiccup", {Baby({380, 800}, 0.1, "ii"), Tone({500, 250}, 0.05).At(0.09).Gain(0.4)}, 0.85},
      {"sneeze",
       {Baby({330, 430}, 0.3, "aa").Swell(0.7).Repeat(2, 0.42, 3, 1.3).Gain(0.4),
        Noise({4200, 2500}, 0.2).At(0.92), Baby({600, 320}, 0.3, "uu").At(1)}},
      {"snore",
       {Throat({65, 80}, 1, "oo").Body(1.1, 0.5, 0.2).Flutter(26, 0.9).Swell(0.6),
        Tone({1200, 700}, 0.8).At(1.15).Swell().Gain(0.1),
        Noise({1400, 800}, 0.8).At(1.15).Swell().Gain(0.1)},
       0.75},
      {"raspberry",
       {Buzz({130, 105, 90}, 0.55).Swell(0.1).Flutter(31, 0.9),
        Noise({1100}, 0.55).Swell(0.1).Flutter(31, 1).Gain(0.3)},
       0.85},
      {"kiss",
       {Baby({300, 340}, 0.2, "mm").Gain(0.4), Tone({900, 2200}, 0.06).At(0.2),
        Baby({450, 380}, 0.18, "ua").At(0.23)},
       0.8},
      {"munch",
       {Noise({1500, 800}, 0.12, 1.5).Flutter(60, 0.8).Repeat(4, 0.22, -1),
        Tone({220, 130}, 0.09).Repeat(4, 0.22).Gain(0.7)},
       0.85},
      {"gulp", {Tone({330, 140, 380}, 0.2).Swell(0.2), Noise({500}, 0.04, 3).Gain(0.3)}, 0.85},
      {"slurp",
       {Noise({600, 1100, 2300}, 0.5, 6).Swell(0.6).Flutter(26, 0.8), Tone({350, 900}, 0.06).At(0.48)},
       0.75},
      {"blow", {Noise({900, 1200, 700}, 0.9, 1.5).Swell(0.25)}, 0.55},
  };
}

Rows Nature() {
  // Adjustments return copies, so this stays a single chirp and the row below makes three of it.
  const Layer tweet = Tone({2600, 3600, 3000}, 0.09).Swell();
  // The step sounds share one level, so that walking from one ground to another keeps its
  // loudness. In "bird" the three chirps start at 0, 0.13 and 0.26 s and are over by 0.35 s,
  // before the long falling call at 0.45 s. The six rolls of "thunder" start within 2 s and last
  // 0.7 s, so they end inside the 2.8 s rumble.
  return {
      {"step_grass", {Crunch(2600, 5, 0.1).Gain(0.45), Tone({170, 90}, 0.1)}, 0.5},
      {"step_sand", {Noise({1700, 1000}, 0.17, 0.8).Swell(0.2).Gain(0.4), Tone({150, 80}, 0.1)}, 0.5},
      {"step_dirt", {Noise({700, 300}, 0.1).Gain(0.7), Tone({190, 90}, 0.12)}, 0.5},
      {"step_rock", {Notes(kWood, "D4", 0.02), Crunch(1800, 3, 0.06).Gain(0.3)}, 0.5},
      {"step_snow", {Crunch(1200, 9, 0.18), Tone({140, 80}, 0.1).Gain(0.7)}, 0.5},
      {"step_water", Splash(1), 0.5},
      {"splash", Splash(3), 0.9},
      {"drip", {Tone({800, 1000, 1900}, 0.07)}, 0.55, 0.25},
      {"bird",
       {tweet.Repeat(3, 0.13, 1), Tone({3400, 2400}, 0.2).At(0.45).Swell().Vibrato(30, 1)},
       0.45,
       0.2},
      {"frog", {Throat({150, 190}, 0.14, "oe").Flutter(45, 1).Repeat(2, 0.2, 2)}, 0.6},
      {"thunder",
       {Noise({500, 150, 90}, 2.8, 0.8).Swell(0.06),
        Noise({240, 110}, 0.7).Swell(0.15).Scatter(6, 2, 5, 0.3)},
       0.9,
       0.3},
      {"gust", {Noise({300, 750, 380}, 2, 3).Swell(0.45)}, 0.55},
  };
}

// Played round and round.
Rows Loops() {
  // Made to meet itself after 6 s: the pitch ends on the 380 Hz it began with, and a flutter of
  // one third of a hertz goes round exactly twice. Changing the length alone would break both.
  // Writing 3.0 matters, since 1 / 3 in whole numbers is 0.
  const std::vector<Layer> wind = {Noise({380, 560, 420, 700, 380}, 6, 3).Steady().Flutter(1 / 3.0, 0.4),
                                   Noise({220}, 6, 0.7).Steady().Gain(0.6)};
  // The last number is the loop in seconds, so level and room have to be written out even when
  // room is 0. Steady layers are as long as their loop, and what goes round in them does so a
  // whole number of times: the flutters of "engine" run 14 and 28 times in its second. The
  // crickets repeat 6 times every 2/3 s and 4 times every 1 s, both filling 4 s. The second wave
  // of "waves" lasts from 4 s to 8.5 s, and its last half second is heard over the start of the
  // first.
  return {
      {"wind", wind, 0.4, 0, 6},
      {"Wind", wind, 0.6, 0, 6},
      {"rain",
       {Noise({3000}, 4, 0.5).Steady(), Tone({1500, 2300}, 0.02).Scatter(70, 4, 9).Gain(0.7)},
       0.35,
       0,
       4},
      {"birds",
       {Tone({2600, 3600, 3000}, 0.09).Swell().At(0.5).Repeat(3, 0.13, 1),
        Tone({3300, 2300}, 0.25).Swell().At(2.4).Scatter(4, 8, 3).Gain(0.6),
        Tone({2100, 2500}, 0.5).Swell().Vibrato(22, 1.5).At(5.2).Gain(0.5),
        Tone({3000, 3900}, 0.06).Swell().At(8.3).Repeat(5, 0.1, -0.5).Gain(0.7)},
       0.25,
       0.3,
       11},
      {"crickets",
       {Tone({4100}, 0.22).Swell().Flutter(28, 1).Repeat(6, 2 / 3.0),
        Tone({3600}, 0.3).Swell().Flutter(22, 1).At(0.3).Repeat(4, 1).Gain(0.5)},
       0.15,
       0.2,
       4},
      {"waves",
       {Noise({400, 1200, 1700}, 4.5, 0.6).Swell(0.35).Repeat(2, 4, -2),
        Noise({250}, 8, 0.7).Steady().Gain(0.4)},
       0.4,
       0,
       8},
      {"underwater",
       {Noise({200}, 6, 1.5).Steady().Flutter(0.5, 0.4), Tone({350, 800}, 0.08).Scatter(12, 6, 7).Gain(0.7)},
       0.35,
       0,
       6},
      {"fountain", {Noise({2200}, 2, 0.7).Steady(), Tone({600, 1300}, 0.04).Scatter(30, 2, 8)}, 0.45, 0, 2},
      {"fire",
       {Noise({260}, 3, 0.7).Steady().Gain(0.5), Noise({2400}, 0.015, 2).Scatter(36, 3, 9)},
       0.4,
       0,
       3},
      {"engine",
       {Buzz({84}, 1).Steady().Flutter(14, 0.6), Buzz({168}, 1).Steady().Flutter(28, 0.5).Gain(0.4)},
       0.45,
       0,
       1},
      {"rocket",
       {Noise({330}, 2, 0.8).Steady().Flutter(13, 0.25), Noise({1300}, 2).Steady().Gain(0.2)},
       0.45,
       0,
       2},
  };
}

// What all species share, under the names of their fields.
Rows Species() {
  // Shared by the two idle sounds. It lasts 0.8 s, and their throats start at 0.8 s, so a new
  // length here means moving both.
  const Layer breath = Noise({500, 750}, 0.8, 2).Swell(0.6).Gain(0.4);
  // The names have to keep their spelling, capitals and underscores included, to match the fields.
  // From "Smallstep" to "Largestep" the pitch falls from 150 to 52 while the length grows from
  // 0.09 to 0.6 s. A swing comes before its blow: the noise of "Hit_tail" peaks at 0.8 of its 0.1
  // s, and the impact follows at 0.09 s. "Bite" does the same, with its peak at about 0.056 s and
  // the snap at 0.06 s. The two layers of "Chew" repeat at the same 0.26 s to stay together.
  return {
      {"Smallstep", Thump(150, 0.09), 0.5},
      {"Medstep", Thump(100, 0.18), 0.65},
      {"Bigstep", Thump(70, 0.32), 0.8},
      {"Largestep", Thump(52, 0.6), 1, 0.15},
      {"Smallsplash", Splash(1.2), 0.6},
      {"Medsplash", Splash(2.2), 0.75},
      {"Largesplash", Splash(4), 0.9},
      {"Waterflush",
       {Noise({350, 900, 450}, 0.8, 1.5).Swell(), Tone({300, 700}, 0.07).Scatter(8, 0.7, 7).Gain(0.5)},
       0.6},
      {"Hit_jaw", {Notes(kWood, "A4", 0.03), Crunch(1400, 4, 0.1).Gain(0.6), Tone({260, 120}, 0.14)}},
      {"Hit_head", {Notes(kWood, "D4", 0.05), Tone({380, 200, 190}, 0.25)}},
      {"Hit_tail",
       {Noise({700, 2200}, 0.1, 2).Swell(0.8).Gain(0.4), Tone({280, 100}, 0.18).At(0.09),
        Noise({1200}, 0.06).At(0.09)}},
      {"Bite",
       {Noise({900, 1800}, 0.07, 2).Swell(0.8).Gain(0.3), Notes(kWood, "E5+A4", 0.03).At(0.06),
        Tone({300, 160}, 0.1).At(0.06)},
       0.6},
      {"Chew",
       {Noise({1200, 600}, 0.14, 1.5).Flutter(55, 0.8).Repeat(2, 0.26, -1),
        Tone({180, 110}, 0.1).Repeat(2, 0.26).Gain(0.6)},
       0.7},
      {"Swallow", {Tone({260, 120, 300}, 0.3).Swell(0.2), Noise({420}, 0.06, 3).Gain(0.3)}, 0.8},
      {"Sniff1", {Noise({900, 1700}, 0.14, 2.5).Swell(0.7).Repeat(3, 0.18, 1)}, 0.6},
      {"Sniff2", {Noise({1300, 550}, 0.4, 1.8).Swell(0.12).Flutter(32, 0.5)}, 0.6},
      {"Slip", {Noise({1400, 600}, 0.45).Swell(0.15), Crunch(1500, 8, 0.4).Gain(0.6)}, 0.7},
      {"Idlecarn", {breath, Throat({70, 62}, 1, "ou").Body(1.3, 0.6, 0.2).Flutter(22, 0.7).At(0.8)}, 0.65},
      {"Idleherb", {breath, Throat({100, 84}, 1, "mu").Body(1.2, 0.15, 0.2).At(0.8)}, 0.65},
  };
}

}  // namespace

// Joins the groups into one list, in the order they are named below. Names are not compared, so a
// name used in two groups would appear twice in the result.
std::vector<Recipe> EffectRecipes() {
  Rows all;
  // All the groups are built before the first pass, and the braced list keeps them alive until the
  // loop ends, so the reference stays valid. A new group has to be added here to be part of the
  // result.
  for (const Rows& rows : {Interface(), Jingles(), Cartoon(), Pet(), Nature(), Loops(), Species()}) {
    // Elements of a braced list are const, so the recipes are copied out of it and cannot be
    // moved.
    all.insert(all.end(), rows.begin(), rows.end());
  }
  return all;
}

}  // namespace art::sound

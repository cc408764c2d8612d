/*
 * Finds the colours, text and sound of a pop-up by its kind. "Kill" picks a row of kKills by the
 * length of the streak, and other kinds are searched for in kOthers. Apply leaves the colours in
 * its own public fields for the caller to read afterwards, but writes text and sound into the
 * pop-up. A kind found in neither table changes nothing.
 */
#include "world/spawning/pop_up_style.h"

#include <array>
#include <optional>

namespace world {

using namespace platform;

namespace {

constexpr float kStreakSeconds = 10;

constexpr Color colorOrange = Rgb(0xFD5215);
constexpr Color colorBlue = Rgb(0x3264AA);
constexpr Color colorYellow = Rgb(0xFFD254);
constexpr Color colorRed = Rgb(0xBC1C1C);
constexpr Color colorPink = Rgb(0xFF55D5);
constexpr Color colorPurple = Rgb(0xB123AC);
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

struct Look {
  std::string_view kind;
  Color header;
  Color header_outline;
  // From here on, a field left empty means that Apply keeps the value already there.
  std::optional<Color> description{};
  std::optional<Color> description_outline{};
  std::string_view text{};
  std::string_view sound{};
};

// By the length of the streak.
constexpr std::array<Look, 5> kKills = {{
    {"Kill", kWhite, kGrey, kWhite, {}, "OneKill"},
    {"Kill", colorOrange, colorRed, kWhite, {}, "DoubleKill"},
    {"Kill", colorRed, colorPink, kWhite, {}, "TripleKill"},
    {"Kill", colorPink, colorPurple, kWhite, {}, "MultiKill"},
    {"Kill", colorPurple, kBlack, kWhite, {}, "UltraKill"},
}};

// Keep the size equal to the number of rows: with too few rows, the blank ones left over would
// match an empty kind.
constexpr std::array<Look, 11> kOthers = {{
    {"HealthBig", colorRed, kBlack},
    {"QuestComplete", colorBlue, kWhite},
    {"Weapon", colorBlue, kWhite},
    {"Purchase", colorOrange, colorYellow},
    {"Gold", colorYellow, kWhite},
    {"PickUp", colorYellow, kWhite},
    {"Headshot", kBlack, colorRed, kWhite, kBlack, {}, "Interface/PickUpHeadshot"},
    {"NoMana", kGrey, kWhite},
    {"NoAds", kGrey, kWhite},
    {"LevelUp", Rgb(0xFF0000), colorRed},
    {"Close", kWhite, kGrey, kWhite, {}, "Close Dino"},
}};

}  // namespace

void PopUpStyle::Apply(PopUp& pop_up, float now) {
  const Look* look = nullptr;
  if (pop_up.kind == "Kill") {
    // The time runs from the last kill, not the first: kills at 100, 108 and 117 seconds make a
    // streak of three, and one at 128 starts again at 1.
    killNumber_ = now - killTime_ <= kStreakSeconds ? killNumber_ + 1 : 1;
    killTime_ = now;
    // A seventh kill still takes the fifth row. The streak is at least 1 here, so the index cannot
    // fall below 0.
    look = &kKills[std::min<size_t>(killNumber_, kKills.size()) - 1];
  } else if (const auto other = std::ranges::find(kOthers, pop_up.kind, &Look::kind);
             other != kOthers.end()) {
    look = &*other;
  } else {
    return;
  }
  header = look->header;
  header_outline = look->header_outline;
  description = look->description.value_or(description);
  description_outline = look->description_outline.value_or(description_outline);
  if (!look->text.empty()) pop_up.header = look->text;
  if (!look->sound.empty()) pop_up.sound = look->sound;
}

}  // namespace world

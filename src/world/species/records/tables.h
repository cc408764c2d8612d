#pragma once

#include "world/species/bend_recipes.h"
#include "world/species/chains/chains.h"
#include "world/species/record.h"

namespace world::records {

using enum Family;
using enum Creature::IkType;

// Four idle variants, or three; then eating, drinking, sleeping and rising.
inline constexpr IdleIds kFourIdles{1, 2, 3, 4, 5, 6, 7};
inline constexpr IdleIds kFourIdlesNoSleep{1, 2, 3, 4, 5, 6, 0};
inline constexpr IdleIds kThreeIdles{1, 2, 3, 0, 4, 5, 6};
inline constexpr IdleIds kThreeIdlesNoSleep{1, 2, 3, 0, 4, 5, 0};
inline constexpr IdleIds kRearingIds{1, 2, 3, 4, 5, 6, 7, 4};
inline constexpr IdleIds kHadrosaurIds{1, 2, 3, 0, 5, 6, 7, 4};
inline constexpr IdleIds kLongNeckIds{1, 4, 0, 0, 2, 3, 5, 4};
inline constexpr IdleIds kSwimmerIds{1, 2, 0, 0, 3, 0, 0};

inline constexpr Gaze kSwimmerGaze{.maxX = 30, .maxY = 20, .CanMoveHead = false};

inline constexpr Tuning kHeavyBiped{7, 25, 12, 0.035f}, kLightBiped{5, 25, 12, 0.04f};

// The rows of a large biped, all but its name and its chain.
SpeciesRecord LargeBipedRows(std::string_view prefix, std::string_view voice, Tuning tuning,
                             Bends bends = {});
// The same for a horned class that sounds like a triceratops.
SpeciesRecord HornedRows(std::string_view prefix);

// The animals with two classes: "<Animal>AI" roams on its own and "<Animal>Move" follows the stick. Each
// gives the rows that the two share; a table adds the name, the chain and whatever else is the class's own.
namespace twin {
SpeciesRecord Tyrannosaurus();
SpeciesRecord Spinosaurus();
SpeciesRecord Compsognathus();
SpeciesRecord Triceratops();
SpeciesRecord Smilodon();
SpeciesRecord Stegosaurus();
SpeciesRecord Hadrosaurs();
SpeciesRecord Diplodocus();
SpeciesRecord Pterosaurs();
SpeciesRecord Rurevezavazo();
}  // namespace twin

std::vector<SpeciesRecord> PlayerDriven();
std::vector<SpeciesRecord> NonPlayer();
std::vector<SpeciesRecord> BoneBinding();

}  // namespace world::records

/*
 * Gathers the tables of classes into one constant list, built on first use, and finds classes in
 * it by name; references into it stay valid until the program ends.
 */
#include "world/species/record.h"

#include <stdexcept>

#include "world/species/records/tables.h"

namespace world {

const std::vector<SpeciesRecord>& AllSpecies() {
  static const std::vector<SpeciesRecord> all = [] {
    std::vector<SpeciesRecord> records = records::PlayerDriven();
    for (const auto table : {records::NonPlayer, records::BoneBinding}) {
      std::ranges::move(table(), std::back_inserter(records));
    }
    return records;
  }();
  return all;
}

const SpeciesRecord& FindSpecies(std::string_view name) {
  // If two records shared a name, the first would be returned.
  const auto found = std::ranges::find(AllSpecies(), name, &SpeciesRecord::name);
  if (found == AllSpecies().end()) throw std::out_of_range(fmt::format("There is no species \"{}\"", name));
  return *found;
}

}  // namespace world

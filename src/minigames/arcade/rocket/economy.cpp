/*
 * Holds the rocket's money and possessions. The wallet lives in memory, while the two lists write
 * themselves to the preferences after a change, so callers need not save.
 */
#include "minigames/arcade/rocket/economy.h"

#include "minigames/common/hud.h"

namespace minigames::rocket {

using namespace platform;

void Economy::Load() {
  data = GameSerializer::GetElement<EconomyData>("economy_data").value_or(EconomyData{});
  // Whatever a record may hold, FM starts at 0; PM and Energy keep the values read.
  data.FM = 0;
}

void MoneyUpdater::OnFrame() { ShowNumber(object().Get<Label>(), RoundToInt(Economy::Instance().GetFM())); }

void Inventory::AddItem(const std::string& name, float amount) {
  // Adding to the entry found keeps one entry for each name, which the other lookups rely on, as
  // they stop at the first match.
  if (const auto entry = std::ranges::find(data, name, &InventoryEntry::name); entry != data.end()) {
    entry->amount += amount;
  } else {
    data.push_back({name, amount});
  }
  Save();
}

bool Inventory::ConsumeItem(const std::string& name) {
  const auto entry = std::ranges::find(data, name, &InventoryEntry::name);
  if (entry == data.end() || entry->amount <= 0) return false;
  // An entry used up stays in the list at 0, and a later AddItem fills it again.
  --entry->amount;
  Save();
  return true;
}

int Inventory::GetItemCount(const std::string& itemID) const {
  const auto entry = std::ranges::find(data, itemID, &InventoryEntry::name);
  // The cast drops the fraction, so 2.9 counts as 2.
  return entry == data.end() ? 0 : static_cast<int>(entry->amount);
}

void Inventory::Print() const {
  for (const InventoryEntry& entry : data) LogInfo("Entry : {} > {}", entry.name, entry.amount);
}

void PlayerEquip::Equip(const std::string& item) {
  data.push_back(item);
  Save();
}

void PlayerEquip::UnEquip(const std::string& item) {
  // Only one copy goes: after two Equip calls for an id, one UnEquip leaves IsEquipped true.
  if (const auto found = std::ranges::find(data, item); found != data.end()) data.erase(found);
  Save();
}

bool PlayerEquip::IsEquipped(const std::string& item) const {
  return std::ranges::find(data, item) != data.end();
}

}  // namespace minigames::rocket

#pragma once

#include "minigames/arcade/rocket/game_serializer.h"
#include "platform/core.h"

namespace minigames::rocket {

// The wallet that the rocket's shop takes. It is apart from the app's coins, and is empty at each launch.
class Economy {
 public:
  static Economy& Instance() { return platform::Service<Economy>(); }

  Economy() { Load(); }

  void Load();
  // The wallet is never stored.
  void Save() {}
  void ResetFM() { data.FM = data.PM = 0; }

  // A negative amount spends.
  void AddFM(float amount) { data.FM += amount; }
  void AddPM(float amount) { data.PM += amount; }
  void AddEnergy(float amount) { data.Energy += amount; }
  float GetFM() const { return data.FM; }
  float GetPM() const { return data.PM; }
  float GetEnergy() const { return data.Energy; }

 private:
  EconomyData data;
};

// Shows the wallet in the Label beside it.
class MoneyUpdater : public platform::Component {
  void OnFrame() override;
};

// A list that is saved under `Self::kKey`. There is one of each kind, which lives through scene changes and
// has always been loaded, whether a scene placed it or Instance() made it.
template <class Self, class Item>
class SavedList : public platform::Component {
 public:
  static Self& Instance() {
    if (!instance_) platform::NewObject(Self::kName).template Add<Self>().Adopt();
    return *instance_;
  }

  void Load() {
    auto saved = GameSerializer::GetElement<std::vector<Item>>(Self::kKey);
    data = saved.value_or(std::vector<Item>());
    if (!saved) Save();
  }
  void Save() const { GameSerializer::SaveElement(data, Self::kKey); }

 protected:
  std::vector<Item> data;

 private:
  void OnCreate() override { Adopt(); }

  void Adopt() {
    if (instance_.Get() == this) return;
    if (instance_) return Remove();
    instance_ = static_cast<Self*>(this);
    object().Root().KeepAcrossScenes();
    Load();
  }

  static inline platform::Handle<Self> instance_;
};

// What the player owns. Every change is saved.
class Inventory : public SavedList<Inventory, InventoryEntry> {
 public:
  static constexpr char kName[] = "Inventory", kKey[] = "inventory_data";

  void AddItem(const std::string& name, float amount);
  // Takes one away; false when there is none.
  bool ConsumeItem(const std::string& name);
  int GetItemCount(const std::string& itemID) const;
  // To the log.
  void Print() const;
};

// What is fitted to the rocket. An id may be there more than once. Every change is saved.
class PlayerEquip : public SavedList<PlayerEquip, std::string> {
 public:
  static constexpr char kName[] = "PlayerEquip", kKey[] = "equip_data";

  void Equip(const std::string& item);
  // Takes off the first of that id.
  void UnEquip(const std::string& item);
  bool IsEquipped(const std::string& item) const;
};

}  // namespace minigames::rocket

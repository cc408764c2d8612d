#pragma once

#include <string>
#include <vector>

#include "minigames/arcade/rocket/screens.h"
#include "minigames/arcade/rocket/state_machine.h"
#include "platform/ui/sprite.h"

namespace minigames::rocket {

struct ProductItem {
  int itemID = 0;
  std::string nameID;  // in the inventory and the equipment, such as "THRUST_1"
  // On a ShopButton, "{0}" in these two stands for `amount`.
  std::string name, description;
  int price = 0;
  std::string packName;    // for the log
  float heightNeeded = 0;  // the best height, in metres, that unlocks it
  int amount = 1;
  std::vector<std::string> unequips;  // what comes off when it is equipped
  bool isEquippable = true;           // otherwise a consumable
  platform::Sprite sprite;
};

class ProductDatabase : public platform::Component {
 public:
  std::vector<ProductItem> items;

  // Null when there is none.
  const ProductItem* GetItem(int itemID) const;
};

// The shop's model of the rocket. After a purchase it is made anew, behind a cloud of particles. A change
// that comes meanwhile needs no second one, since the new model shows the equipment of its moment.
class ShipUpdater : public platform::Component {
 public:
  platform::Template preview, changeParticles, finalParticles;
  platform::Handle<platform::Object> currentShip;

  void Equip() { stateMachine.ProcessTriggerEvent("EQUIP"); }
  void Change() { stateMachine.ProcessTriggerEvent("CHANGE"); }

 private:
  void OnStart() override;
  void OnFrame() override { stateMachine.Update(); }
  void BeginChange(float seconds);
  void FinishChange();

  StateMachine stateMachine;
  float timer = 0;
};

// A part of a rocket model that is there only if `itemName` is equipped when it starts.
class ShowFromInventory : public platform::Component {
 public:
  explicit ShowFromInventory(std::string item) : itemName(std::move(item)) {}

  std::string itemName;

 private:
  void OnStart() override;
};

// Both of these equip a part that is owned, and otherwise buy it or show the screen "NoCoins".

// For a ShopButton.
class PurchaseItem : public platform::Component {
 public:
  void OnPurchase(int productID);
};

// For the tabs.
class PurchaseManager : public platform::Component {
 public:
  void PurchaseItem(const ProductItem& product);
};

}  // namespace minigames::rocket

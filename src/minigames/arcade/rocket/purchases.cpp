/*
 * Runs the rocket's shop, from a tapped product to the new ship on show. Both ways to buy end in
 * BuyOrEquip, which settles wallet, inventory and equipment at once and then tells ShipUpdater.
 * That plays its particles for a moment and replaces the preview, whose parts show themselves by
 * what is fitted.
 */
#include "minigames/arcade/rocket/purchases.h"

#include "minigames/arcade/rocket/economy.h"

namespace minigames::rocket {

using namespace platform;

namespace {

constexpr float kPurchaseSeconds = 2, kEquipSeconds = 0.5f, kFinalSeconds = 3;

void Fit(const ProductItem& product) {
  PlayerEquip& equipment = PlayerEquip::Instance();
  equipment.Equip(product.nameID);
  for (const std::string& other : product.unequips) equipment.UnEquip(other);
}

void BuyOrEquip(const ProductItem& product, const std::string& logged_id) {
  LogInfo("Purchasing item: {}", logged_id);
  LogInfo(" {} {}", product.name, product.packName);
  // An owned item is fitted without payment, and one already fitted is left alone, so PlayerEquip
  // gets no second copy of it.
  if (product.isEquippable && Inventory::Instance().GetItemCount(product.nameID) > 0) {
    if (PlayerEquip::Instance().IsEquipped(product.nameID)) return;
    Fit(product);
    Find<ShipUpdater>()->Equip();
  } else if (Economy::Instance().GetFM() < product.price) {
    FindObject("NoCoins")->Get<UIScreenDisplay>()->Show();
  } else {
    Economy::Instance().AddFM(-product.price);
    Inventory::Instance().AddItem(product.nameID, product.amount);
    Fit(product);
    Find<ShipUpdater>()->Change();
  }
}

}  // namespace

const ProductItem* ProductDatabase::GetItem(int itemID) const {
  const auto found = std::ranges::find(items, itemID, &ProductItem::itemID);
  // Points into the list, so it holds only as long as items is not changed.
  return found == items.end() ? nullptr : &*found;
}

void ShipUpdater::OnStart() {
  stateMachine.CreateState("WAITING", {});
  stateMachine.CreateState("CHANGING", [this] {
    timer -= Time::Delta();
    if (timer <= 0) stateMachine.ProcessTriggerEvent("TIME");
  });
  // Both ways into CHANGING set the timer that the state counts down. From CHANGING only TIME
  // leads on, so no transition here restarts a change under way.
  stateMachine.CreateTransition("WAITING", "CHANGING", "CHANGE", {},
                                [this] { BeginChange(kPurchaseSeconds); });
  stateMachine.CreateTransition("WAITING", "CHANGING", "EQUIP", {}, [this] { BeginChange(kEquipSeconds); });
  stateMachine.CreateTransition("CHANGING", "WAITING", "TIME", {}, [this] { FinishChange(); });
  stateMachine.SetCurrentState("WAITING");
}

void ShipUpdater::BeginChange(float seconds) {
  timer = seconds;
  // The particles last exactly as long as the change.
  Instantiate(changeParticles, object()).Destroy(seconds);
}

void ShipUpdater::FinishChange() {
  // There is no ship to remove before the first change.
  if (currentShip) currentShip->Destroy();
  currentShip = Instantiate(preview, object());
  Instantiate(finalParticles, object()).Destroy(kFinalSeconds);
}

// Decided once, at the start. A later change of equipment shows only in a new instance, which is
// why FinishChange makes the preview afresh.
void ShowFromInventory::OnStart() { object().SetActive(PlayerEquip::Instance().IsEquipped(itemName)); }

void PurchaseItem::OnPurchase(int productID) {
  const ProductItem* product = Find<ProductDatabase>()->GetItem(productID);
  if (!product) return LogError("The shop has no product {}", productID);
  BuyOrEquip(*product, std::to_string(productID));
}

void PurchaseManager::PurchaseItem(const ProductItem& product) { BuyOrEquip(product, product.nameID); }

}  // namespace minigames::rocket

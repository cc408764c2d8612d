/*
 * Keeps the balance, the ownership of each item and the selection in the preferences, and shows
 * them on the buttons. OnStart loads the values, with the fields as defaults, and BuyItem saves
 * each change before UpdateItems redraws.
 */
#include "minigames/arcade/zigzag/qelv_shop.h"

#include "platform/device/preferences.h"

namespace minigames::zigzag {

using namespace platform;

void QelvShop::OnStart() {
  moneyLeft = Prefs().GetInt(moneyPlayerPrefs, moneyLeft);
  ShowMoney(*moneyText, moneyLeft);
  currentItem = Prefs().GetInt(playerPrefsName, currentItem);
  UpdateItems();
}

void QelvShop::ShowMoney(Label& label, int amount) const {
  label.SetText(std::to_string(amount) + moneyTextSuffix);
}

void QelvShop::UpdateItems() {
  for (int index = 0; index < std::ssize(shopItems); ++index) {
    ShopItem& item = shopItems[index];
    // The saved state wins over the field, so BuyItem has to save a purchase before this runs.
    item.lockState = Prefs().GetInt(item.playerPrefsName, item.lockState);
    const bool owned = item.lockState >= 1;
    item.itemButton->Get<Graphic>()->color = owned && index == currentItem ? selectedColor : unselectedColor;
    Object& price = *item.itemButton->Child("TextPrice");
    if (owned) {
      price.SetActive(false);
    } else {
      ShowMoney(*price.Get<Label>(), item.costToUnlock);
    }
  }
}

void QelvShop::BuyItem(int index) {
  ShopItem& item = shopItems.at(index);
  // An item already owned skips the payment. With 12000 left, one at 10000 leaves 2000.
  if (item.lockState < 1 && item.costToUnlock <= moneyLeft) {
    item.lockState = 1;
    Prefs().SetInt(item.playerPrefsName, item.lockState);
    moneyLeft -= item.costToUnlock;
    ShowMoney(*moneyText, moneyLeft);
    Prefs().SetInt(moneyPlayerPrefs, moneyLeft);
  }
  // Reached by new and earlier owners alike; a failed purchase leaves lockState below 1 and the
  // selection unchanged.
  if (item.lockState >= 1) SelectItem(index);
  UpdateItems();
}

void QelvShop::SelectItem(int index) {
  currentItem = index;
  Prefs().SetInt(playerPrefsName, index);
}

}  // namespace minigames::zigzag

#pragma once

#include "platform/core.h"
#include "platform/ui/label.h"

namespace minigames::zigzag {

struct ShopItem {
  platform::Handle<platform::Object> itemButton;  // has a graphic, and a child "TextPrice" with a label
  int lockState = 0;                              // owned from 1 up
  int costToUnlock = 10000;
  std::string playerPrefsName = "Van1Unlock";
};

// Sells and selects vehicles, against a balance of its own.
class QelvShop : public platform::Component {
 public:
  // Selects the item, after buying it if need be. Without the money it does neither.
  void BuyItem(int index);
  // Leaves the display as it is.
  void SelectItem(int index);
  void UpdateItems();

  int moneyLeft = 0;
  platform::Handle<platform::Label> moneyText;
  std::string moneyTextSuffix = "$";
  std::string moneyPlayerPrefs = "Money";
  std::vector<ShopItem> shopItems;
  int currentItem = 0;
  std::string playerPrefsName = "CurrentPlayer";
  platform::Color unselectedColor{0.6f, 0.6f, 0.6f, 1};
  platform::Color selectedColor = platform::kWhite;

 private:
  void OnStart() override;
  void ShowMoney(platform::Label& label, int amount) const;
};

}  // namespace minigames::zigzag

#pragma once

// The two forms of the shop: buttons that are laid out by hand, and a list of tabs made from the database.

#include "minigames/arcade/rocket/purchases.h"
#include "platform/ui/picture.h"
#include "platform/ui/widget.h"

namespace minigames::rocket {

// One product. It needs a PurchaseItem, and the children "ItemName", "Description", "ItemImage", "Price",
// "CoinIcon", "BuyButton", "Lock" and "LockText".
class ShopButton : public platform::Component {
 public:
  int productID = 0;
  std::string productName;  // It reads "In Use" while this id is equipped.

  void OnButtonClick() { object().Get<PurchaseItem>()->OnPurchase(productID); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void ShowProduct();
  void ShowLock();

  template <class T>
  T& Part(std::string_view name) const {
    return *object().Child(name)->Get<T>();
  }

  ProductItem item;
};

// Fills `container` with a tab for each product. Each takes half the width of its child "Background".
class OrvikShopScrollFiller : public platform::Component {
 public:
  platform::Template tab;
  platform::Handle<platform::Widget> container;

  platform::Event<> filled;

 private:
  void OnStart() override;
};

// One tab.
class OrvikShopTabFiller : public platform::Component {
 public:
  ProductItem product;
  platform::Handle<platform::Label> title, description, price, reachText;
  platform::Handle<platform::Picture> lockSprite, sprite;

  bool IsLocked() const { return product.heightNeeded > score; }
  // Does nothing while it is locked.
  void OnItemPurchase();

 private:
  void OnStart() override;
  void OnFrame() override;

  float score = 0;  // the best height when the tab started
};

}  // namespace minigames::rocket

/*
 * Fills both forms of the shop from ProductDatabase and keeps their price labels in step with
 * ownership and equipment. A widget sets its texts, picture and lock when it starts, from the best
 * height saved by then. After that its OnFrame changes only the price label, so a purchase shows
 * up without a message. Presses on a tab go on to PurchaseManager, unless it is locked.
 */
#include "minigames/arcade/rocket/shop_widgets.h"

#include "minigames/arcade/rocket/economy.h"
#include "platform/animation/tween.h"
#include "platform/ui/control.h"

namespace minigames::rocket {

using namespace platform;

namespace {

constexpr float kLockFadeSeconds = 0.1f;

bool IsOwned(const ProductItem& product) { return Inventory::Instance().GetItemCount(product.nameID) > 0; }

std::string WithAmount(std::string text, int amount) {
  constexpr std::string_view kPlace = "{0}";
  // Ends because the digits put in never contain the mark: "{0} of {0}" with 5 gives "5 of 5".
  for (size_t at; (at = text.find(kPlace)) != std::string::npos;) {
    text.replace(at, kPlace.size(), std::to_string(amount));
  }
  return text;
}

}  // namespace

void ShopButton::OnStart() {
  const ProductItem* product = Find<ProductDatabase>()->GetItem(productID);
  if (!product) {
    LogError("The shop has no product {}", productID);
    return SetEnabled(false);
  }
  item = *product;
  ShowProduct();
  // Must follow ShowProduct(), which switches the button off for an owned product: ShowLock()
  // switches it on again once the height is reached, since an owned part is pressed to equip it.
  if (item.isEquippable) ShowLock();
}

void ShopButton::ShowProduct() {
  Part<Label>("ItemName").SetText(WithAmount(item.name, item.amount));
  Part<Label>("Description").SetText(WithAmount(item.description, item.amount));
  Part<Picture>("ItemImage").sprite = item.sprite;
  const bool owned = IsOwned(item);
  Part<Label>("Price").SetText(owned ? "Equip" : std::to_string(item.price));
  Part<Button>("BuyButton").SetInteractable(!owned);
  if (owned) Part<Group>("CoinIcon").alpha = 0;
}

void ShopButton::ShowLock() {
  const bool locked = SavedAmount(kBestHeightKey) <= item.heightNeeded;
  object().Child("Lock")->SetActive(locked);
  Part<Label>("LockText").SetText(locked ? fmt::format("Reach{}", item.heightNeeded) : "");
  Part<Button>("BuyButton").SetInteractable(!locked);
}

void ShopButton::OnFrame() {
  if (!item.isEquippable) return;
  if (PlayerEquip::Instance().IsEquipped(productName)) {
    Part<Label>("Price").SetText("In Use");
  } else if (IsOwned(item)) {
    Part<Label>("Price").SetText("Equip");
  }
}

void OrvikShopScrollFiller::OnStart() {
  float total = 0, background_width = 0;
  for (const ProductItem& product : Find<ProductDatabase>()->items) {
    Object& made = Instantiate(tab, container->object());
    // The tab's OnStart reads the product, so it must be set before that runs.
    made.Get<OrvikShopTabFiller>()->product = product;
    background_width = made.Child("Background")->Get<Widget>()->Size().x;
    total += background_width / 2;
  }
  // Ten tabs with backgrounds of 300 give 1500, plus 600 of room: 2100. An empty database gives 0.
  container->SetWidth(total + 2 * background_width);
  filled.Raise();
}

void OrvikShopTabFiller::OnStart() {
  // Comes first, because IsLocked() compares with it; at its initial 0, every product that needs a
  // height would look locked.
  score = SavedAmount(kBestHeightKey);
  title->SetText(product.name);
  description->SetText(product.description);
  sprite->sprite = product.sprite;
  price->SetText(IsLocked() ? "Blocked" : std::to_string(product.price));
  reachText->SetText(IsLocked() ? fmt::format("Reach: {}m", product.heightNeeded) : "");
  Picture& lock = *lockSprite;
  TweenValue(lock.object(), lock.color.a, IsLocked() ? 1 : 0, kLockFadeSeconds, [&lock](float alpha) {
    lock.color.a = alpha;
  }).Unscaled();
}

void OrvikShopTabFiller::OnFrame() {
  if (IsOwned(product))
    price->SetText(PlayerEquip::Instance().IsEquipped(product.nameID) ? "In Use" : "Equip");
}

void OrvikShopTabFiller::OnItemPurchase() {
  if (!IsLocked()) Find<PurchaseManager>()->PurchaseItem(product);
}

}  // namespace minigames::rocket

/*
 * Turns the ad client's records into views under one canvas, and shows or hides them. An event
 * from the client starts a build routine, which picks a template by the shape of the screen and
 * has Replace make a hidden view filled from the record. That view stays ready until it is asked
 * for. A view that was on the screen when a newer record came lives on beside the new one until it
 * is hidden or displaced.
 */
#include "app/services/promo/quenra_ad_ui_manager.h"

#include "app/services/ads/ads.h"
#include "app/services/ads/mobile_ads_manager.h"
#include "app/services/promo/quenra_ad_manager.h"
#include "app/services/promo/quenra_ad_views.h"
#include "platform/core.h"
#include "platform/device/screen.h"

namespace app {

using namespace platform;

namespace {

bool IsPortrait() { return Service<Screen>().Width() < Service<Screen>().Height(); }

std::string VariantOf(std::string base) { return base + (IsPortrait() ? "V" : "H"); }

// A record without an image_url gets the half-screen view on a portrait screen, but
// "FullscreenAd-H" on a landscape one.
std::string FullscreenTemplateFor(const AdData& record) {
  if (record.PicturePath().empty()) return {};
  if (record.image_url.empty() && IsPortrait()) return QuenraAdUIManager::kHalfScreenTemplate;
  return VariantOf(QuenraAdUIManager::kFullscreenTemplate);
}

}  // namespace

void QuenraAdUIManager::OnStart() {
  QuenraAdManager* client = QuenraAdManager::Instance;
  if (!client) return;
  // Both subscriptions come before Initialize, so that an event raised during that call still
  // builds a view.
  client->OnFullscreenAdInit.Subscribe(*this, [this] { Run(BuildFullscreenAd()); });
  client->OnBannerAdInit.Subscribe(*this, [this] { Run(BuildBannerAd()); });
  client->Initialize();
}

Routine QuenraAdUIManager::BuildFullscreenAd() {
  co_await EndOfFrame();
  // Read after the wait, so the view shows what the client holds by then. Without a record, an
  // earlier view stays as it is.
  const std::optional<AdData>& record = QuenraAdManager::Instance->fullscreenAd;
  if (!record) co_return;
  const Template* recipe = templates.Find(FullscreenTemplateFor(*record));
  if (!recipe) co_return LogWarning("There is no full-screen view template for this ad");
  Replace(fullscreen_, *recipe, *record);
  LogInfo("Fullscreen Ads Load Succcess");
}

Routine QuenraAdUIManager::BuildBannerAd() {
  co_await EndOfFrame();
  const std::optional<AdData>& record = QuenraAdManager::Instance->bannerAd;
  if (!record) co_return LogError("Banner is null");
  const Template* recipe = templates.Find(VariantOf(kBannerTemplate));
  if (!recipe) co_return LogWarning("There is no banner view template");
  Replace(banner_, *recipe, *record);
  banner_.current->object().SetSiblingIndex(0);
  LogInfo("Banner Ads Load Success");
}

void QuenraAdUIManager::Replace(Views& views, const Template& recipe, const AdData& record) {
  // With A on the screen, record B makes A the previous view and B the hidden current one. Record
  // C then destroys B alone, and A stays up until Hide.
  if (views.current && views.current->object().IsActive()) {
    if (views.previous) views.previous->object().DestroyNow();
    views.previous = views.current;
  } else if (views.current) {
    views.current->object().Destroy();
  }
  views.current = Instantiate(recipe, *parentCanvas).SetActive(false).Get<QuenraAdView>();
  views.current->InitAd(record);
}

void QuenraAdUIManager::Views::Hide() {
  // The older view is done with once hidden. The current one is kept, so that it can be shown
  // again.
  if (previous) std::exchange(previous, nullptr)->object().SetActive(false).Destroy();
  if (current) current->object().SetActive(false);
}

bool QuenraAdUIManager::IsFullscreenAdReady() const { return fullscreen_.current != nullptr; }

void QuenraAdUIManager::ShowFullscreenAd() {
  if (!fullscreen_.current) return LogInfo("Fullscreen Ads No Load!");
  const MobileAdsManager* ads = MobileAdsManager::Instance;
  beforeBannerState = ads ? ads->BannerState() : MobileAdsManager::kNoBanner;
  HideBanner();
  fullscreen_.current->object().SetActive(true);
}

void QuenraAdUIManager::HideFullscreenAd() {
  fullscreen_.Hide();
  // Taking the state also resets it, so a second call does not bring the banner back again.
  const int banner = std::exchange(beforeBannerState, MobileAdsManager::kNoBanner);
  if (banner == MobileAdsManager::kBottomBanner) ShowBanner(anchor::kBottom);
  if (banner == MobileAdsManager::kTopBanner) ShowBanner(anchor::kTop);
  FullscreenAdClosed.Raise();
}

void QuenraAdUIManager::ShowBannerAd(Vec2 anchor) {
  if (!banner_.current) return LogInfo("Banner Ads No Load!");
  Object& view = banner_.current->object().SetActive(true);
  if (anchor == anchor::kTop || anchor == anchor::kBottom) view.Get<QuenraBannerAdsUI>()->MoveTo(anchor);
}

void QuenraAdUIManager::ShowUpperBanner() { ShowBannerAd(anchor::kTop); }

void QuenraAdUIManager::ShowLowerBanner() { ShowBannerAd(anchor::kBottom); }

void QuenraAdUIManager::HideBannerAd() { banner_.Hide(); }

}  // namespace app

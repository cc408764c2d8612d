/*
 * Runs the top, bottom and collapsible banners. Showing an edge marks it as wanted, then reveals
 * its loaded view, or requests one while the promotion banner stands in. The load handler reads
 * that mark again, so a banner hidden while loading stays hidden. The top and bottom views are
 * kept when hidden, but a collapsible banner that has been shown is dropped and requested anew.
 */
#include "app/services/ads/mobile_ads_manager.h"
#include "app/services/analytics_manager.h"
#include "app/services/player_prefs_key.h"
#include "app/services/promo/quenra_ad_ui_manager.h"
#include "platform/core.h"

namespace app {

using namespace platform;

namespace {

constexpr float kMeasureDelaySeconds = 0.1f;
// The collapsible banner is at the bottom, but reports have always had it under this name.
constexpr char kCollapsiblePlacement[] = "BannerTop";

void HidePromotionBanner() {
  if (QuenraAdUIManager::Instance) QuenraAdUIManager::Instance->HideBannerAd();
}

}  // namespace

void MobileAdsManager::ShowBannerAds(Vec2 anchor) {
  if (!IsCanRequestAds() || (anchor != anchor::kTop && anchor != anchor::kBottom)) return;
  BannerEdge& edge = anchor == anchor::kTop ? top_ : bottom_;
  // Set even if the request below is refused. When the bottom banner is asked for before set-up is
  // complete, the request made by OnInitialized finds the mark and shows the banner once it has
  // loaded.
  edge.wanted = true;
  // A view can exist while its load is pending or has failed, so both are tested.
  if (edge.view && edge.loaded) {
    edge.view->SetVisible(true);
    return TrackAd(AdAction::kShow, AdType::kBanner, edge.placement);
  }
  if (QuenraAdUIManager::Instance) QuenraAdUIManager::Instance->ShowBannerAd(anchor);
  RequestBanner(edge);
}

void MobileAdsManager::RequestBanner(BannerEdge& edge) {
  if (!MayRequest()) return;
  if (edge.position == AdPosition::kBottom) LogInfo("RequestBannerDown");
  edge.view.reset();
  edge.view = Service<AdNetwork>().CreateBanner(BannerId, edge.position);
  // OnInitialized requests the bottom banner ahead of need, and that one must not appear by
  // itself.
  if (!edge.wanted) edge.view->SetVisible(false);

  // Capturing `edge` by reference works because it is top_ or bottom_, members that DestroyBanner
  // resets in place.
  edge.view->loaded.Subscribe(*this, [this, &edge] { OnBannerLoaded(edge); });
  edge.view->failed_to_load.Subscribe(*this, [&edge](const std::string& error) {
    LogInfo("Banner ad failed to load with error: {}", error);
    // The promotion banner is left standing, and the next ShowBannerAds requests the view again.
    edge.loaded = false;
  });
  edge.view->clicked.Subscribe(*this, [&edge] {
    LogInfo("Banner view was clicked.");
    TrackAd(AdAction::kClicked, AdType::kBanner, edge.placement);
  });
  edge.view->Load();
}

void MobileAdsManager::OnBannerLoaded(BannerEdge& edge) {
  edge.view->SetVisible(edge.wanted);
  if (!PlayerPrefsKey::Current().AlreadySetBanner) Run(MeasureBanner(edge.view));
  edge.loaded = true;
  HidePromotionBanner();
  LogInfo("HandleAdLoaded {} event received", edge.position == AdPosition::kTop ? "Top" : "Down");
}

// Takes a weak pointer because the view may be replaced or destroyed during the wait for the next
// frame. The height is copied before the second wait, so the view is not needed after it. A height
// of 0 is not stored.
Routine MobileAdsManager::MeasureBanner(std::weak_ptr<BannerView> view) {
  co_await NextFrame();
  if (view.expired()) co_return;
  const float height = view.lock()->HeightInPixels();
  co_await Seconds(kMeasureDelaySeconds);
  if (height > 0) PlayerPrefsKey::UpdateBannerHeight(height);
}

void MobileAdsManager::HideBannerAds() {
  const auto hide = [](BannerEdge& edge) {
    // Clearing the mark also covers a load still under way, which will then end hidden.
    if (std::exchange(edge.wanted, false) && edge.view) edge.view->SetVisible(false);
  };
  hide(top_);
  if (std::exchange(collapsible_.wanted, false)) {
    collapsible_.loaded = false;
    // Tells listeners of the collapse while the view that would report it is about to go.
    if (collapsible_.expanded) SetExpanded(false);
    if (std::exchange(collapsible_.view, nullptr)) RequestBannerDownCollapsible();
  }
  hide(bottom_);
  HidePromotionBanner();
}

void MobileAdsManager::DestroyBanner() {
  // The temporary copies the position and placement first; the default initializers then set both
  // flags to false and empty the view.
  for (BannerEdge* edge : {&top_, &bottom_}) *edge = {edge->position, edge->placement};
  collapsible_ = {};
}

// The collapsible banner is not counted: when it is the one wanted banner, this gives kNoBanner.
int MobileAdsManager::BannerState() const {
  if (top_.wanted) return kTopBanner;
  return bottom_.wanted ? kBottomBanner : kNoBanner;
}

void MobileAdsManager::RequestBannerDownCollapsible() {
  if (!MayRequest()) return;
  // Unlike a LoadingMark, this flag never goes stale. A load, a failure or DestroyBanner clears
  // it.
  if (std::exchange(collapsible_.loading, true)) return LogInfo("Collapsible Banner Is Already Loading");
  collapsible_.view.reset();
  collapsible_.view = Service<AdNetwork>().CreateBanner(BannerId, AdPosition::kBottom);

  BannerView& view = *collapsible_.view;
  view.SetVisible(false);
  view.loaded.Subscribe(*this, [this] {
    collapsible_.loaded = true;
    collapsible_.loading = collapsible_.expanded = false;
    LogInfo("HandleAdLoaded Down Collapsibl event received");
  });
  view.failed_to_load.Subscribe(*this, [this](const std::string& error) {
    LogInfo("Collapsibl Banner ad failed to load with error: {}", error);
    collapsible_.loaded = collapsible_.loading = false;
  });
  view.clicked.Subscribe(*this, [] {
    LogInfo("Collapsibl Banner view was clicked.");
    TrackAd(AdAction::kClicked, AdType::kCollapsibleBanner, kCollapsiblePlacement);
  });
  view.opened.Subscribe(*this, [this] { SetExpanded(true); });
  view.closed.Subscribe(*this, [this] { SetExpanded(false); });
  // The position passed here is what sets this load apart from a plain banner's.
  view.Load(AdPosition::kBottom);
}

void MobileAdsManager::ShowCollapsibleBannerAds() {
  if (!collapsible_.view || !collapsible_.loaded) {
    // Listeners learn that nothing is expanded, the plain banner takes the place, and a
    // collapsible one is requested for a later call.
    SetExpanded(false);
    ShowBannerAds(anchor::kBottom);
    return RequestBannerDownCollapsible();
  }
  collapsible_.wanted = true;
  collapsible_.view->SetVisible(true);
  HidePromotionBanner();
  TrackAd(AdAction::kShow, AdType::kCollapsibleBanner, kCollapsiblePlacement);
}

void MobileAdsManager::SetExpanded(bool expanded) {
  collapsible_.expanded = expanded;
  // Raised even when the state has not changed, so a listener may get false twice running.
  CollapsibleBannerStateChanged.Raise(expanded);
}

}  // namespace app

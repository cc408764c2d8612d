/*
 * Fills the views of an ad from its record and fits them to the canvas they are on. InitAd runs
 * once the view is under its canvas, since the sizes are worked out from that canvas; a tap then
 * goes through OpenAds, and closing a full-screen ad goes through the manager.
 */
#include "app/services/promo/quenra_ad_views.h"

#include "app/services/promo/quenra_ad_manager.h"
#include "app/services/promo/quenra_ad_ui_manager.h"
#include "platform/core.h"
#include "platform/device/device.h"
#include "platform/ui/canvas.h"

namespace app {

using namespace platform;

namespace {

// Height over width below which a screen counts as squat, and the banner's share of the height there.
constexpr float kSquatPortrait = 1.777f, kPortraitShare = 0.088f;
constexpr float kSquatLandscape = 0.526f, kLandscapeShare = 0.126f;
constexpr float kLandscapeWidth = 480;

}  // namespace

void QuenraAdView::InitAd(const AdData& record) {
  if (IconImage && record.iconTexture) IconImage->sprite = record.iconTexture;
  if (AppNameText) AppNameText->SetText(record.app_name);
  adLink = record.link_url;
  adId = std::to_string(record.id);
}

void QuenraAdView::OpenAds() {
  // Without a client only the report is skipped; the link opens either way.
  if (QuenraAdManager::Instance) QuenraAdManager::Instance->SendAdClick(adId);
  Service<Device>().OpenLink(adLink);
}

Vec2 QuenraAdView::CanvasSize() const { return object().GetInParents<Canvas>()->Size(); }

void QuenraBannerAdsUI::InitAd(const AdData& record) {
  QuenraAdView::InitAd(record);
  const Vec2 canvas = CanvasSize();
  const bool portrait = canvas.x < canvas.y;
  // A 1080 x 1920 canvas has a ratio of 1.778 and keeps the template's size. One of 1536 x 2048,
  // at 1.333, gets a banner 1536 wide and 2048 * 0.088 = 180 high, with its content scaled by 180
  // / 200 = 0.9.
  if (canvas.y / canvas.x >= (portrait ? kSquatPortrait : kSquatLandscape)) return;
  const float height = canvas.y * (portrait ? kPortraitShare : kLandscapeShare);
  bannerRect->SetSize({portrait ? canvas.x : kLandscapeWidth, height});
  bannerContent->object().SetLocalScale(height / (portrait ? kPortraitHeight : kLandscapeHeight));
}

void QuenraBannerAdsUI::MoveTo(Vec2 anchor) {
  // Passes the present size on, so a size set by InitAd survives the move.
  bannerRect->SetPlace(Place::At(anchor, {}, bannerRect->Size()));
}

void QuenraFullscreenAdsUI::InitAd(const AdData& record) {
  QuenraAdView::InitAd(record);
  if (!FullscreenAdImage || !record.imageTexture) return;
  FullscreenAdImage->sprite = record.imageTexture;
  const bool portrait = CanvasSize().x < CanvasSize().y;
  // A half picture on a portrait screen matches neither branch below and keeps the template's
  // layout.
  const bool is_full_picture = !record.image_url.empty();
  // A full picture is tall and a half one wide: each covers a screen of its own shape.
  if (is_full_picture == portrait) {
    Cover(record.imageTexture->Size());
  } else if (is_full_picture) {
    FitImageByHeight(record.imageTexture->Size());
  }
}

void QuenraFullscreenAdsUI::Cover(Vec2 picture) {
  // The larger ratio leaves no gap: a 1000 x 1500 picture on a 1080 x 1920 canvas grows by 1.28 to
  // 1280 x 1920, and its sides overhang.
  const Vec2 ratio = CanvasSize() / picture;
  const Vec2 size = picture * std::max(ratio.x, ratio.y);
  WidgetOf(*FullscreenAdImage).SetPlace(Place::Sized(size.x, size.y));
}

void QuenraFullscreenAdsUI::FitImageByHeight(Vec2 picture) {
  const float height = CanvasSize().y;
  const float width = height / picture.y * picture.x;
  WidgetOf(*FullscreenAdImage).SetPlace(Place::Sized(width, height));
  LogInfo("FitImageByHeight -> parentHeight: {}  textureW: {}  textureH: {}  finalWidth: {}  finalHeight: {}",
          height, picture.x, picture.y, width, height);
}

// Left to the manager, which also brings the network's banner back and raises FullscreenAdClosed.
void QuenraFullscreenAdsUI::CloseAd() { QuenraAdUIManager::Instance->HideFullscreenAd(); }

}  // namespace app

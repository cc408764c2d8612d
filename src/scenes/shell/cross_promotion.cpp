/*
 * Sets up the app's own promotions: a client configured from the settings, a manager on its own
 * canvas, and a template for each kind of ad. The templates are registered as functions that build
 * a banner, a fullscreen or a half-screen view on a given root. Each builder fills in the fields
 * of its view component, and the buttons call OpenAds and CloseAd on that same view. A built-in ad
 * serves as the default for banners and fullscreen views alike.
 */
#include "scenes/shell/cross_promotion.h"

#include "app/services/promo/quenra_ad_manager.h"
#include "app/services/promo/quenra_ad_ui_manager.h"
#include "app/services/promo/quenra_ad_views.h"
#include "platform/core.h"
#include "platform/device/screen.h"
#include "platform/device/settings.h"
#include "platform/ui/theme.h"

namespace scenes {

using namespace platform;
using app::QuenraAdUIManager;
using app::QuenraBannerAdsUI;

namespace {

constexpr int kBannerOrder = 8000;
// Must stay above the banner's order, so that a fullscreen ad covers a banner.
constexpr int kFullscreenOrder = 8800;
// The least room that screens keep for a banner.
constexpr float kBannerPixels = 76;
constexpr Color kNight = Rgb(0x2C2A6B);

// Shown until the server has answered once.
app::AdData BuiltInAd() {
  // Carries its own icon and picture as bundled assets.
  return {.app_name = "Sample: Rocket Pals",
          .image_url = "built-in",
          .link_url = "https://example.org/apps/rocket-pals",
          .iconTexture = Texture::FromAsset("promo/rocket_pals_icon.svg"),
          .imageTexture = Texture::FromAsset("promo/rocket_pals.svg")};
}

// The icon, the name, the mark that says "Ad" and the button that opens it, in a strip of that height.
void AddAppStrip(app::QuenraAdView& view, Object& strip, float height, float right) {
  // All the parts scale with the height: a strip of 180 has a side of 144 and a gap of 18.
  const float side = height * 0.8f, gap = height * 0.1f;
  view.IconImage =
      theme::Illustration(strip, "Icon", Place::At(anchor::kLeft, {2 * gap, 0}, Vec2(side)), Icon("apps"));
  // The icon spans 36 to 180 in that strip, so the text starts at 207, a gap and a half later.
  const float left = side + 3.5f * gap;
  // Keeps the text clear of the button. With right at 10 the button reaches 172 from the edge and
  // the text stops at 190.
  const float text_right = right + side + 2 * gap;
  // The name takes the share from 0.38 to 0.9 of the height and the mark that from 0.1 to 0.4, so
  // they stack with hardly any overlap.
  view.AppNameText =
      theme::Text(strip, "AppName", Place::Fill({left, height * 0.38f, text_right, gap}), {}, height * 0.28f);
  Label& mark = theme::Text(strip, "Mark", Place::Fill({left, gap, text_right, height * 0.6f}),
                            Term("Ad_Mark"), height * 0.19f);
  mark.color.a = 0.6f;
  mark.align = view.AppNameText->align = Align::kStart;
  theme::IconButton(strip, "OpenPromotion", Place::At(anchor::kRight, {-right - gap, 0}, Vec2(side)),
                    Icon("cart"), palette::kGreen)
      .clicked.Subscribe(view, [&view] { view.OpenAds(); });
}

void AddCloseButton(app::QuenraAdView& view, Object& parent, std::string name, const Place& place) {
  theme::IconButton(parent, std::move(name), place, Icon("close"), palette::kRed)
      .clicked.Subscribe(view, [&view] { view.CloseAd(); });
}

// Each banner has a canvas of its own, scaled so that the design's height fills the room kept for it.
void BuildBanner(Object& root, Vec2 size) {
  root.Add<Widget>();
  Canvas& canvas = root.Add<Canvas>();
  canvas.order = kBannerOrder;
  canvas.scaling = Canvas::Scaling::kConstant;
  // The smaller factor wins, so a narrow screen shrinks the banner below that height instead of
  // cutting off its sides. A 1400 by 152 design would get 0.5, but only 0.43 on a screen 600 wide.
  canvas.constant_scale = std::min(kBannerPixels / size.y, Service<Screen>().Size().x / size.x);

  auto& view = root.Add<QuenraBannerAdsUI>();
  // The frame is anchored to the bottom edge and the card is a child of it, so the view can handle
  // the two separately.
  view.bannerRect = AddWidget(root, "Frame", Place::At(anchor::kBottom, {}, size));
  Object& content = theme::Card(view.bannerRect->object(), "Content", Place::Sized(size.x, size.y)).object();
  content.Get<Plate>()->style = {
      .radius = size.y * 0.2f, .outline = size.y * 0.03f, .outline_color = palette::kWood};
  view.bannerContent = content.Get<Widget>();
  // The close button needs 0.65 of the height plus an inset of 0.1, so reserving 0.8 keeps the
  // open button just clear of it.
  AddAppStrip(view, content, size.y, size.y * 0.8f);
  AddCloseButton(view, content, "ClosePromotion",
                 Place::At(anchor::kRight, {-size.y * 0.1f, 0}, Vec2(size.y * 0.65f)));
}

void BuildFullscreen(Object& root, const Place& picture, const Place& strip) {
  root.Add<Widget>();
  root.Add<Canvas>().order = kFullscreenOrder;
  theme::Backdrop(root).color = kNight;

  auto& view = root.Add<app::QuenraFullscreenAdsUI>();
  // A stand-by picture for the view to start with.
  view.FullscreenAdImage = theme::Illustration(root, "Picture", picture, "ui/hills.svg");
  // The strip must be given with an explicit height, as its contents are sized from it. Only 10 is
  // reserved on the right, because here the close button sits in the corner of the screen.
  AddAppStrip(view, theme::Card(root, "App", strip).object(), strip.size.y, 10);
  AddCloseButton(view, root, "CloseAd", theme::Corner(anchor::kTopRight));
}

void AddTemplates(TemplateLibrary& templates) {
  // Registers the name as both the key and the name of the template, so the two cannot differ.
  const auto add = [&](const std::string& name, std::function<void(Object&)> build) {
    templates.Add(name, {name, std::move(build)});
  };
  const std::string banner = QuenraAdUIManager::kBannerTemplate;
  // The suffix tells the layouts apart, V for portrait and H for landscape, and is added to the
  // manager's base name. The builder runs when the template is used, so the banner's scale comes
  // from the screen size at that time.
  add(banner + "V", [](Object& root) { BuildBanner(root, {1400, QuenraBannerAdsUI::kPortraitHeight}); });
  add(banner + "H", [](Object& root) { BuildBanner(root, {480, QuenraBannerAdsUI::kLandscapeHeight}); });

  const std::string fullscreen = QuenraAdUIManager::kFullscreenTemplate;
  add(fullscreen + "V", [](Object& root) {
    BuildFullscreen(root, Place::Fill(), Place::At(anchor::kBottom, {0, 80}, {980, 220}));
  });
  add(fullscreen + "H", [](Object& root) {
    BuildFullscreen(root, Place::Fill(), Place::At(anchor::kBottom, {0, 40}, {980, 180}));
  });
  // One layout without a suffix. The picture covers the band from 42 to 85 percent of the height,
  // and the strip is placed below the centre.
  add(QuenraAdUIManager::kHalfScreenTemplate, [](Object& root) {
    BuildFullscreen(root, Place::Span({0, 0.42f}, {1, 0.85f}), Place::Sized(980, 220, {0, -320}));
  });
}

}  // namespace

void AddCrossPromotion() {
  auto& client = NewObject("QuenraAdManager").Add<app::QuenraAdManager>();
  client.BaseUrl = Service<Settings>().Get("cross_promo_url");
  client.isChild = Service<Settings>().IsOn("cross_promo_for_kids");
  // The chained assignment gives both slots the same ad.
  client.defaultFullscreenAd = client.defaultBannerAd = BuiltInAd();

  Object& canvas = NewCanvas("QuenraAdUIManager", kBannerOrder);
  auto& views = canvas.Add<QuenraAdUIManager>();
  views.parentCanvas = canvas;
  AddTemplates(views.templates);
}

}  // namespace scenes

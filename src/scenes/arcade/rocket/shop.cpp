/*
 * Builds the rocket shop: the product list, a scrolling row of tabs, a live preview of the rocket
 * and the notice for too few coins. AddShop fills the database first, then the panel;
 * OrvikShopScrollFiller makes the tabs from the BuildTab template, and TabTrim keeps each tab's
 * colours and signs in step with ownership, height and wallet. The preview is a real model
 * standing far off in the scene, filmed by a second camera into a texture that the panel shows as
 * a picture.
 */
#include "art/sound/sounds.h"
#include "minigames/arcade/rocket/camera_work.h"
#include "minigames/arcade/rocket/economy.h"
#include "minigames/arcade/rocket/shop_widgets.h"
#include "minigames/common/hud.h"
#include "platform/render/render.h"
#include "scenes/arcade/rocket/parts.h"
#include "scenes/games/dressing.h"

namespace scenes::rocket {

using namespace minigames;
using namespace minigames::rocket;
using namespace platform;

namespace {

constexpr Vec2 kTabSize{284, 560};
constexpr Vec3 kWorkshop{400, 0, 0};  // out of the main camera's sight
constexpr Color kWorkshopSky = Rgb(0x4B4FB8);

// One line of upgrades. The three arrays are read with the same index, the grade, so entry 1 of
// each describes the second upgrade.
struct Kind {
  const char* name;
  const char* picture;
  std::array<const char*, 3> ids, descriptions;
  std::array<int, 3> prices;
};
constexpr std::array<Kind, 3> kKinds = {
    {{"Magnet",
      "minigames/magnet.svg",
      kMagnetIds,
      {"Pulls coins in", "Pulls further", "Pulls furthest"},
      {3, 8, 15}},
     {"Fuel", "icons/fuel.svg", kGasIds, {"20 more taps", "30 more taps", "40 more taps"}, {4, 9, 16}},
     {"Booster",
      "minigames/booster.svg",
      kThrustIds,
      {"Glides on", "Strong push", "Mighty push"},
      {5, 10, 18}}}};
// Products loops over this array and uses the index in Kind's arrays, so it must not have more
// entries than they do.
constexpr std::array<float, 3> kGradeHeights = {0, 15, 30};

// Relies on Products numbering the items grade by grade, one of each kind per grade. Item 4 is
// Fuel 2: 4 / 3 gives grade 1, counted from zero. Reordering the loops there would break this.
int GradeOf(const ProductItem& product) { return product.itemID / kKinds.size(); }

std::vector<ProductItem> Products() {
  std::vector<ProductItem> products;
  for (size_t grade = 0; grade < kGradeHeights.size(); ++grade) {
    for (const Kind& kind : kKinds) {
      // Upgrades of one kind exclude each other, so each lists the other two. Fuel 2 drops index 1
      // and is left with the ids of Fuel 1 and Fuel 3.
      std::vector<std::string> others(kind.ids.begin(), kind.ids.end());
      others.erase(others.begin() + grade);
      // The size before the insertion serves as the id, so ids run from 0 without gaps.
      products.push_back({.itemID = static_cast<int>(products.size()),
                          .nameID = kind.ids[grade],
                          .name = fmt::format("{} {}", kind.name, grade + 1),
                          .description = kind.descriptions[grade],
                          .price = kind.prices[grade],
                          .packName = kind.name,
                          .heightNeeded = kGradeHeights[grade],
                          .unequips = std::move(others),
                          .sprite = kind.picture});
    }
  }
  return products;
}

// Says in colours and pictures what a tab's texts say.
class TabTrim : public Component {
 public:
  // Set by BuildTab right after the component is added; the methods below use them unchecked.
  Handle<Plate> badge, tag;
  Handle<Picture> sign;

 private:
  // The template builds every tab alike, so whatever depends on the product waits until here.
  // Grades count from zero while stars count from one: grade 2 gets three stars.
  void OnStart() override {
    const ProductItem& product = Tab().product;
    object().SetName(product.nameID);
    badge->color = kGradeColors[GradeOf(product)];
    Object& stars = AddRow(badge->object(), "Stars", Place::Bottom(56, -22), 0);
    for (int i = 0; i <= GradeOf(product); ++i)
      theme::Illustration(stars, "Star", Place::Sized(60, 60), Icon("star"));
  }

  // Repeated on each frame, because buying or equipping in one tab can change what the others
  // should show. The order of the tests matters: an owned product shows its use even if it would
  // be locked, and a locked one never shows a price sign. For the 8-coin Magnet 2, a balance of 8
  // makes the tag green and 7 leaves it wood-coloured.
  void OnAfterFrame() override {
    const ProductItem& product = Tab().product;
    if (Inventory::Instance().GetItemCount(product.nameID) > 0) {
      const bool in_use = PlayerEquip::Instance().IsEquipped(product.nameID);
      return Show(in_use ? "yes" : "rocket", in_use ? palette::kPurple : palette::kBlue);
    }
    if (Tab().IsLocked()) return Show("lock", palette::kWood);
    Show("coin", Economy::Instance().GetFM() >= product.price ? palette::kGreen : palette::kWood);
  }

  void Show(std::string_view icon, Color color) {
    sign->sprite = Icon(icon);
    tag->color = color;
  }

  const OrvikShopTabFiller& Tab() const { return *object().Get<OrvikShopTabFiller>(); }
};

// The green is only a start value: TabTrim recolours the badge once and the tag on each frame.
Plate& AddCandy(Object& parent, std::string name, const Place& place, float radius) {
  return AddWidget(parent, std::move(name), place)
      .object()
      .Add<Plate>(palette::kGreen, Plate::Style{.radius = radius, .outline = 4, .lip = 8, .glossy = true});
}

void BuildTab(Object& object) {
  object.Add<Widget>().SetPlace(Place::Sized(kTabSize.x, kTabSize.y));
  // The list gives a tab half the width of its background, so that is made double and shown at half.
  Object& background = AddWidget(object, "Background", Place::Sized(2 * kTabSize.x, 2 * kTabSize.y)).object();
  // Everything inside the background is drawn at half scale, so this radius of 80 appears as 40
  // and the outline of 10 as 5.
  AddWidget(background.SetLocalScale(0.5f), "Face", Place::Fill(14))
      .object()
      .Add<Plate>(kWhite,
                  Plate::Style{.radius = 80, .outline = 10, .outline_color = palette::kWood, .lip = 20});

  OrvikShopTabFiller& tab = object.Add<OrvikShopTabFiller>();
  // Finds its filler on the same object, so the two components have to stay together.
  TabTrim& trim = object.Add<TabTrim>();
  tab.title = theme::Text(object, "Title", Place::Top(64, 22, 20), {}, 46);
  trim.badge = AddCandy(object, "Badge", Place::At(anchor::kTop, {0, -92}, Vec2(210)), Plate::kRound);
  tab.sprite = theme::Illustration(trim.badge->object(), "Picture", Place::Fill(30), {});
  tab.lockSprite = theme::Illustration(trim.badge->object(), "Lock",
                                       Place::At(anchor::kTopRight, {26, 6}, Vec2(110)), Icon("lock"));
  tab.description = theme::Text(object, "Description", Place::Top(46, 328, 20), {}, 34);
  tab.reachText = theme::Text(object, "Reach", Place::Top(46, 370, 20), {}, 36);
  tab.reachText->color = palette::kRed;
  trim.tag = AddCandy(object, "Tag", Place::Bottom(104, 32, 22), 40);
  trim.sign =
      theme::Illustration(trim.tag->object(), "Sign", Place::At(anchor::kLeft, {12, 3}, Vec2(72)), {});
  // The 84 on the left clears the sign, which starts at 12 and is 72 wide.
  tab.price = theme::Headline(trim.tag->object(), "Price", Place::Fill({84, 12, 12, 6}), {}, 60);
  tab.price->wraps = false;
  OnClick(object.Add<Button>(), tab, &OrvikShopTabFiller::OnItemPurchase);
}

void AddTabs(Object& body) {
  ScrollView& list = AddScrollView(body, "Products", Place::Bottom(kTabSize.y), ScrollAxis::kHorizontal);
  list.Content().object().Add<Layout>(Layout::kRow);
  // No tabs exist yet at this point. The filler makes them from the template, which is why the
  // scroll position is set on its filled event and not here.
  OrvikShopScrollFiller& filler = list.object().Add<OrvikShopScrollFiller>();
  filler.tab = {"Tab", BuildTab};
  filler.container = list.Content();
  // The content has room for two more tabs at either end.
  filler.filled.Subscribe(list, [&list] { list.SetOffset(2 * kTabSize.x); });
}

// The lambda copies the pointer and not the text, so the sound's name must outlive the template.
// String literals, as used below, do.
Template Flourish(art::Effect effect, const char* sound, bool loops) {
  return {"Flourish", [=](Object& object) {
            ParticleRecipe recipe = art::EffectRecipe(effect);
            recipe.loops = loops;
            // The negative z moves the effect from the rocket towards the workshop camera, so that
            // it plays in front of the model.
            object.SetLocalPosition({0, 0, -1.2f}).SetLocalScale(1.4f).Add<Particles>(recipe);
            object.Add<Speaker>(art::Sound(sound), Speaker::kOnce);
          }};
}

// Runs the workshop's camera only while the picture of it is shown.
class Viewfinder : public Component {
 public:
  explicit Viewfinder(Camera& camera) : camera_(camera) {}

 private:
  void OnEnable() override { camera_->SetEnabled(true); }
  void OnDisable() override {
    // When the scene is torn down the camera may be destroyed first, so the handle is checked
    // before use.
    if (camera_) camera_->SetEnabled(false);
  }

  Handle<Camera> camera_;
};

void AddPreview(Object& body) {
  ShipUpdater& updater = NewObject("ShipUpdater").SetPosition(kWorkshop).Add<ShipUpdater>();
  updater.preview = {"RocketShop", [](Object& object) {
                       AddRocketModel(object.SetLocalRotation(Euler(0, 0, -10)));
                       ShipWoogle& bob = object.Add<ShipWoogle>();
                       bob.frequency = 2;
                       bob.amplitude = 0.08f;
                     }};
  updater.changeParticles = Flourish(art::Effect::kStars, "buy", true);
  updater.finalParticles = Flourish(art::Effect::kConfetti, "tada", false);
  // Comes from the same template the updater holds, so the first rocket matches any made from it
  // later.
  updater.currentShip = Instantiate(updater.preview, updater.object());

  Camera& camera = NewObject("WorkshopCamera").SetPosition(kWorkshop + Vec3(0, 0.35f, -9)).Add<Camera>();
  // The target is square, so at 9 units the view is 2 * 9 * tan(12.25°), about 3.9 units, both
  // wide and high.
  camera.field_of_view = 24.5f;
  camera.far_plane = 20;
  // The same colour as the plate behind the picture, so the square image shows no edges against
  // it.
  camera.background = kWorkshopSky;
  camera.target = Texture::Target(512, 512);
  // Off until the Viewfinder on the picture switches it on, which saves rendering a view nobody
  // sees.
  camera.SetEnabled(false);

  Object& window = AddWidget(body, "Window", Place::Top(580, 20)).object();
  window.Add<Plate>(kWorkshopSky, Plate::Style{.radius = 60});
  theme::Illustration(window, "Preview", Place::Sized(580, 580), camera.target)
      .object()
      .Add<Viewfinder>(camera);
  // x and y place a star in the window; z is not a depth but its width and height.
  constexpr Vec3 kStars[] = {
      {-350, -60, 50}, {-270, -200, 34}, {340, 190, 56}, {280, 20, 32}, {360, -170, 44}};
  for (const Vec3& star : kStars)
    theme::Illustration(window, "Star", Place::Sized(star.z, star.z, star), Icon("star"));
  theme::Counter(window, "Wallet", Place::At(anchor::kTopLeft, {30, -26}, {230, 100}), Icon("coin"))
      .object()
      .Add<MoneyUpdater>();
}

// Closes through its screen, and not by itself.
theme::Panel AddScreenPanel(UIScreenDisplay& screen, std::string name, Wording title, Vec2 size,
                            Color ribbon) {
  const theme::Panel panel =
      theme::AddPanel(screen.object(), name + "Panel", std::move(title), size, {.ribbon = ribbon});
  screen.content = panel.root;
  panel.close->object().SetName("Close" + name);
  // Removes the panel's own closing first. Cleared after the next line, the button would lose its
  // new action as well.
  panel.close->clicked.Clear();
  OnClick(*panel.close, screen, &UIScreenDisplay::Hide);
  return panel;
}

void AddNoCoins(Object& canvas) {
  const theme::Panel panel = AddScreenPanel(AddScreen(canvas, "NoCoins"), "NoCoins", "More coins needed",
                                            {860, 560}, palette::kOrange);
  panel.root.Add<Speaker>(art::Sound("denied"), Speaker::kOnce);
  Object& row = AddRow(panel.body, "Pictures", Place::Top(240, 30), 24);
  for (const char* icon : {"rocket", "arrow_right", "coin"})
    theme::Illustration(row, "Picture", Place::Sized(200, 200), Icon(icon));
  theme::Text(panel.body, "Advice", Place::Bottom(110, 10), "Fly again and catch coins!");
}

}  // namespace

UIScreenDisplay& AddShop(Object& canvas) {
  Object& database = NewObject("Database");
  // The products are in place before the tabs that present them are set up.
  database.Add<ProductDatabase>().items = Products();
  database.Add<PurchaseManager>();

  UIScreenDisplay& screen = AddScreen(canvas, "ShopScreen");
  const theme::Panel panel = AddScreenPanel(screen, "Shop", "Rocket shop", {1030, 1340}, palette::kPurple);
  panel.popup.margin.y = kClearOfBanner;
  AddPreview(panel.body);
  AddTabs(panel.body);
  AddNoCoins(canvas);
  return screen;
}

}  // namespace scenes::rocket

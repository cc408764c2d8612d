/*
 * Covers the rules of the rocket game: saved records, inventory and equipment, the building of the
 * shaft, enemies, the shop and the timed logo and button. Anything that must persist is written,
 * the engine is restarted and the value is read again, so that memory alone cannot satisfy the
 * check. Scene objects are assembled in code, and frames or seconds are then run for their
 * components to act.
 */
#include <gmock/gmock.h>

#include "minigames/arcade/rocket/economy.h"
#include "minigames/arcade/rocket/enemies.h"
#include "minigames/arcade/rocket/obstacle_creator.h"
#include "minigames/arcade/rocket/shop_widgets.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_view.h"
#include "platform/scene/scenes.h"
#include "platform/ui/control.h"
#include "support/test_engine.h"

namespace minigames::rocket {
namespace {

using namespace platform;
using testing::HasSubstr;
using testing::StartsWith;

class RocketRulesTest : public testing::Test {
 protected:
  // Makes an object with a name and nothing else, enough where only names, counts and positions
  // are checked.
  static Template Empty(std::string name) {
    return {std::move(name), [](Object&) {}};
  }

  testing_support::TestEngine engine_;
};

TEST_F(RocketRulesTest, RecordsAreXmlDocumentsAndDamagedOnesCountAsAbsent) {
  GameSerializer::SaveElement(Score{250.01f}, "best");
  engine_.Restart();
  EXPECT_THAT(GameSerializer::GetString("best"),
              StartsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Score xmlns:xsi="));
  EXPECT_THAT(GameSerializer::GetString("best"), HasSubstr("\n  <amount>250.01</amount>"));
  // Compared exactly: the decimal text must give back the same float.
  EXPECT_EQ(SavedAmount("best"), 250.01f);

  // In turn: no XML at all, a document cut short, the wrong root element, a number with a trailing
  // letter, and a value that parses but is not a number. Each must read as absent, so that a
  // caller falls back as it would for a new player.
  for (const char* damaged : {"junk", "<Score><amount>1", "<Other><amount>1</amount></Other>",
                              "<Score><amount>1x</amount></Score>", "<Score><amount>nan</amount></Score>"}) {
    GameSerializer::SaveString("best", damaged);
    EXPECT_FALSE(GameSerializer::GetElement<Score>("best")) << damaged;
  }
  EXPECT_TRUE(engine_.Logged("\"best\" is damaged"));
}

TEST_F(RocketRulesTest, ListsPlacedInASceneKeepWhatWasSaved) {
  Inventory::Instance().AddItem("GAS_1", 1);
  // The fraction does not round up, so 1 and 1.9 give a count of 2.
  Inventory::Instance().AddItem("GAS_1", 1.9f);
  PlayerEquip::Instance().Equip("A&B");
  // Equipping counts: after two calls, the single UnEquip below still leaves the part on. The
  // ampersand in the name also has to survive being stored as XML.
  PlayerEquip::Instance().Equip("A&B");
  engine_.Restart();

  // A component placed in a scene must take up the saved list before changing it; starting empty,
  // it would overwrite GAS_1 when it saves.
  NewObject("Placed").Add<Inventory>().AddItem("SNACK", 0.5f);
  NewObject("Placed").Add<PlayerEquip>().UnEquip("A&B");
  engine_.Restart();
  EXPECT_EQ(Inventory::Instance().GetItemCount("GAS_1"), 2);
  EXPECT_TRUE(Inventory::Instance().ConsumeItem("SNACK"));
  EXPECT_FALSE(Inventory::Instance().ConsumeItem("SNACK"));
  EXPECT_TRUE(PlayerEquip::Instance().IsEquipped("A&B"));
}

TEST_F(RocketRulesTest, TheShaftThickensAndUnlocksKindsWithHeight) {
  ObstacleCreator& shaft = NewObject("Shaft").Add<ObstacleCreator>();
  // Three of the four kinds are enemies, so finding none up to 170 shows that they are held back
  // and not merely unlucky.
  shaft.obstacles = {Empty("Block"), Empty("Enemy"), Empty("Enemy"), Empty("Enemy")};
  shaft.powerUps = {Empty("Coin"), Empty("Astronaut"), Empty("Gas")};
  // Only the first weight is above zero, so each power-up is a coin.
  shaft.powerUpsProbabilities = {1, 0, 0};
  const auto count_in_row = [&shaft](int row) {
    return std::ranges::count(shaft.object().Children(), row,
                              [](Object* placed) { return placed->Position().y; });
  };
  const auto build_up_to = [&](int top) {
    // Each call starts again at 10 and so repeats requests for rows that already exist.
    for (int request = 10; request <= top; request += 10) shaft.SpawnBlock(request);
    engine_.Frames();
  };

  build_up_to(30);
  EXPECT_EQ(count_in_row(10), 30) << "the floor";
  EXPECT_EQ(count_in_row(30), 3);
  EXPECT_EQ(count_in_row(31), 4);
  build_up_to(80);
  EXPECT_EQ(count_in_row(59), 0);
  EXPECT_EQ(count_in_row(80), 5);
  build_up_to(170);
  EXPECT_FALSE(FindObject("Enemy"));
  build_up_to(180);
  EXPECT_TRUE(FindObject("Enemy"));

  const Vec3 crash{12, 175, 0};
  shaft.DestroyObstaclesAt(crash);
  // The list includes the shaft object itself, which lies at the origin, far from the crash.
  for (const Object* left : AllObjects()) EXPECT_GE(glm::distance(left->Position(), crash), 10);
}

TEST_F(RocketRulesTest, AnEnemySwingsAndPullsOnlyWhileTheRocketIsNear) {
  Body& rocket = NewObject("Rocket").SetPosition({0, 50, 0}).Add<Body>();
  // Without gravity, the downward speed checked at the end can come only from the enemy's pull.
  rocket.use_gravity = false;
  GravityEnemy& enemy = NewObject("Enemy").Add<GravityEnemy>();
  enemy.moveTime = enemy.velocity = enemy.attractForce = 1;
  enemy.direction = kRight;
  // At a height of 50 the rocket is outside both ranges of 10; at 5 it is inside them.
  enemy.startDistance = enemy.attractRange = 10;
  engine_.Wait(1);
  EXPECT_TRUE(IsZero(enemy.object().Position()));

  rocket.object().SetPosition({0, 5, 0});
  engine_.Wait(1);
  // The swing first goes against the direction given: one second at speed 1 leads to -1, and the
  // next second leads back.
  EXPECT_NEAR(enemy.object().Position().x, -1, 0.1f);
  engine_.Wait(1);
  EXPECT_NEAR(enemy.object().Position().x, 0, 0.1f);
  EXPECT_LT(rocket.Velocity().y, 0);
}

TEST_F(RocketRulesTest, ProductButtonsLockBuyAndSwapParts) {
  NewObject("Database").Add<ProductDatabase>().items = {
      {.itemID = 1, .nameID = "THRUST_1", .price = 5, .unequips = {"THRUST_2"}},
      {.itemID = 2, .nameID = "THRUST_2", .price = 5, .heightNeeded = 20, .unequips = {"THRUST_1"}},
      {.itemID = 3, .nameID = "SNACK", .name = "{0} snacks", .price = 1, .amount = 4, .isEquippable = false}};
  ShipUpdater& updater = NewObject("ShipUpdater").Add<ShipUpdater>();
  updater.preview = updater.changeParticles = updater.finalParticles = Empty("Made");
  // Exactly the height that THRUST_2 needs. Reaching it is enough, as the coin total below works
  // out only if that part is bought too.
  GameSerializer::SaveElement(Score{20}, kBestHeightKey);
  std::vector<ShopButton*> buttons;
  for (const ProductItem& product : Find<ProductDatabase>()->items) {
    Object& object = NewObject("Product");
    for (const char* text : {"ItemName", "Description", "Price", "LockText"}) AddWidget<Label>(object, text);
    AddWidget<Picture>(object, "ItemImage");
    AddWidget<Group>(object, "CoinIcon");
    AddWidget<Button>(object, "BuyButton");
    object.AddChild("Lock");
    object.Add<PurchaseItem>();
    buttons.push_back(&object.Add<ShopButton>());
    // The id is set after the component is added, so the product can be looked up only once frames
    // run.
    buttons.back()->productID = product.itemID;
    buttons.back()->productName = product.nameID;
  }
  const auto text = [&](int button, const char* name) {
    return buttons[button]->object().Child(name)->Get<Label>()->Text();
  };
  engine_.Frames();
  EXPECT_EQ(text(0, "LockText"), "");
  EXPECT_EQ(text(1, "LockText"), "Reach20");
  EXPECT_EQ(text(2, "ItemName"), "4 snacks");

  Economy::Instance().AddFM(12);
  // The parts cost 5 each and the two snack packs 1 each: 12 - 5 - 5 - 1 - 1 = 0. Further clicks
  // on an owned part are free and put it in use, which takes off the rival named in its unequips
  // list. Two packs of 4 make 8 snacks.
  for (const int button : {0, 1, 0, 0, 2, 2}) buttons[button]->OnButtonClick();
  engine_.Frames();
  EXPECT_EQ(Economy::Instance().GetFM(), 0);
  EXPECT_EQ(text(0, "Price"), "In Use");
  EXPECT_EQ(text(1, "Price"), "Equip");
  EXPECT_EQ(Inventory::Instance().GetItemCount("SNACK"), 8);
}

TEST_F(RocketRulesTest, ALogoAndAGrowingButtonKeepTheirTimes) {
  Service<Scenes>().Register("Next", {[] {}});
  Object& object = NewObject("Logo");
  object.Add<SpriteView>().material.color.a = 0;
  object.Add<Speaker>();
  const Collider& collider = object.Add<BoxCollider>();
  LogoAppears& logo = object.Add<LogoAppears>();
  logo.loadScene = "Next";
  logo.timeToLoad = 1;
  ActivateButtonAfterTime& button = object.Add<ActivateButtonAfterTime>();
  engine_.Frames();

  button.StartTransition();
  engine_.Wait(0.5f);
  EXPECT_NEAR(object.LocalScale().x, 0.5f, 0.05f);
  EXPECT_FALSE(collider.IsEnabled());
  engine_.Wait(2.3f);
  // An assertion that stops the test, because the next line reads a plain reference into a scene
  // that would have been left. The scene changes between 2.8 and 3.1 seconds, so timeToLoad is not
  // the whole delay.
  ASSERT_NE(Service<Scenes>().CurrentName(), "Next");
  EXPECT_TRUE(collider.IsEnabled());
  engine_.Wait(0.3f);
  EXPECT_EQ(Service<Scenes>().CurrentName(), "Next");
}

}  // namespace
}  // namespace minigames::rocket

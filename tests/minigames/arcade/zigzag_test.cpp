/*
 * Checks the zigzag game piece by piece: the layout of the road, score messages, the shop and the
 * sound switch. Each test creates its own engine and objects; the shop and switch tests go through
 * the stored preferences, which carry the balance, purchases and volume from one run to the next.
 */
#include "minigames/arcade/zigzag/qelv_game_controller.h"
#include "minigames/arcade/zigzag/qelv_shop.h"
#include "minigames/arcade/zigzag/qelv_toggle_sound.h"
#include "platform/device/preferences.h"
#include "platform/ui/picture.h"
#include "support/test_engine.h"

namespace {

using namespace minigames::zigzag;
using namespace platform;
using testing_support::TestEngine;

Template Blank(std::string name) {
  return {std::move(name), [](Object&) {}};
}

TEST(ZigzagRoad, RunsAndCornersAlternateWithDecorationsOnTheInside) {
  TestEngine engine;
  Road road;
  road.nextRoadSection = NewObject("Start");
  road.roadStraight = Blank("Straight");
  road.roadTurn = Blank("Corner");
  // One straight piece to each run, so random lengths cannot change the layout. Likewise the item
  // with weight 0 is never chosen, leaving Coin as the only drop.
  road.roadSectionLength = {1, 1};
  road.itemDrops = {{Blank("Never"), 0}, {Blank("Coin")}};
  road.groundDetails = {Blank("Bush")};
  road.itemDropOffset = road.detailsOffset = 0;
  road.BuildDropList();
  road.createSection(4, -1, Rng());

  std::string laid;
  for (const Object* object : AllObjects()) {
    const Vec3 at = object->Position();
    laid +=
        fmt::format("{} {},{},{}; ", object->Name(), RoundToInt(at.x), RoundToInt(at.y), RoundToInt(at.z));
  }
  // Objects are listed as they were made. Four road pieces lie 2 apart, turning right at (0,0,2)
  // and forward again at (4,0,2); each bush sits one lower and 2 to the inner side of its straight
  // piece.
  EXPECT_EQ(laid,
            "Start 0,0,0; Corner 0,0,2; Straight 2,0,2; Coin 2,0,2; Bush 2,-1,4; Corner 4,0,2; "
            "Straight 4,0,4; Coin 4,0,4; Bush 6,-1,4; ");
}

TEST(ZigzagMessages, OneCallRaisesTheSpeedOneStepAndAnUnknownNameIsLogged) {
  TestEngine engine;
  Object& object = NewObject("Game");
  QelvGameController& game = object.Add<QelvGameController>();
  // The fraction of the score is dropped. The score is already high enough for more than one step,
  // yet a call adds only 0.1 to the speed; the next, adding no points, adds the second step.
  SendMessage(object, "ChangeScore", 1100.9f);
  EXPECT_EQ(game.Score(), 1100);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.1f);
  SendMessage(object, "ChangeScore", 0);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.2f);
  EXPECT_EQ(engine.Errors(), 0);
  SendMessage(object, "Fly", 0);
  EXPECT_TRUE(engine.Logged("Fly"));
}

TEST(ZigzagShop, SellsForTheExactBalanceAndOnlyOnce) {
  TestEngine engine;
  Prefs().SetInt("Money", 300);
  QelvShop& shop = NewObject("Shop").Add<QelvShop>();
  shop.moneyText = shop.object().Add<Label>();
  for (const int price : {301, 300}) {
    Object& button = NewObject("Item");
    button.Add<Picture>();
    button.AddChild("TextPrice").Add<Label>();
    shop.shopItems.push_back({button, 0, price, std::to_string(price)});
  }
  engine.Frames();
  // Item 1 costs the whole balance and is chosen again without a charge; item 0, one short at 301,
  // stays unsold.
  for (const int index : {1, 1, 0}) shop.BuyItem(index);
  EXPECT_EQ(shop.moneyText->Text(), "0$");
  EXPECT_EQ(shop.shopItems[0].itemButton->Child("TextPrice")->Get<Label>()->Text(), "301$");
  EXPECT_EQ(shop.shopItems[1].itemButton->Get<Picture>()->color, kWhite);
  engine.Restart();
  // The default of -1 tells a saved zero from a missing entry. Purchases are stored under the
  // price as text.
  EXPECT_EQ(Prefs().GetInt("Money", -1), 0);
  EXPECT_EQ(Prefs().GetInt("CurrentPlayer"), 1);
  EXPECT_EQ(Prefs().GetInt("300"), 1);
  EXPECT_FALSE(Prefs().Has("301"));
}

TEST(ZigzagSoundSwitch, StartsAsItWasLeft) {
  TestEngine engine;
  Prefs().SetFloat("SoundVolume", 0);
  // The speaker is connected inside the template, so the switch has it on starting. No frame is
  // run: the saved volume must be in effect as soon as the object is made.
  Object& object = Instantiate({"Switch", [](Object& made) {
                                  made.Add<Picture>();
                                  made.Add<QelvToggleSound>().soundObject = made.Add<Speaker>();
                                }});
  EXPECT_EQ(object.Get<Speaker>()->volume, 0);
  EXPECT_EQ(object.Get<Picture>()->color.a, 0.5f);
  object.Get<QelvToggleSound>()->ToggleSound();
  EXPECT_EQ(object.Get<Speaker>()->volume, 1);
  EXPECT_EQ(Prefs().GetFloat("SoundVolume"), 1);
}

}  // namespace

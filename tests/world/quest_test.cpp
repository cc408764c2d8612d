/*
 * Plays a chain of two quests and its pick-ups in a test engine, then checks coins, stored
 * progress and logged errors. Visit builds the quest object with its journal, saver and reward
 * handler; Send puts a message on the bus and lets time pass. A second Visit destroys the old
 * quest object first, so progress that survives must come from storage. The pick-up tests need no
 * journal: they listen on the bus while an avatar touches an item.
 */
#include <gtest/gtest.h>

#include "app/services/player_prefs_key.h"
#include "platform/device/preferences.h"
#include "platform/physics/character.h"
#include "support/test_engine.h"
#include "world/layers.h"
#include "world/quests/pick_ups.h"
#include "world/quests/quest_reward_handler.h"
#include "world/walk_events.h"

namespace world {
namespace {

using namespace platform;
using app::PlayerPrefsKey;

const QuestMessage kEgg{"Found", "Egg"};
const QuestMessage kFlag{"Found", "Flag"};

class QuestTest : public ::testing::Test {
 protected:
  // Enters a scene with a chain of two quests.
  void Visit() {
    if (quests_) quests_->DestroyNow();
    quests_ = NewObject("Quests");
    const QuestMessage reward{"Reward", "Coin", "10_60"};
    journal_ = quests_->Add<QuestJournal>(std::vector<Quest>{
        {.id = "Eggs", .goal = kEgg, .needed = 2, .on_success = {reward}},
        {.id = "Flag", .goal = kFlag, .on_start = {{"Reset", "MaxTime", "Eggs"}}, .on_success = {reward}}});
    saver_ = quests_->Add<SaveQuest>();
    saver_->database = journal_;
    saver_->ResetQuests = {"Eggs", "Flag"};
    quests_->Add<QuestRewardHandler>().SaveSet = saver_;
    engine_.Wait(2.1f);
  }

  void Send(const QuestMessage& message) {
    Service<QuestBus>().Send(message);
    engine_.Wait(2.1f);
  }
  // Empty when no quest is active, which is how a finished chain shows.
  std::string ActiveId() const { return journal_->Active() ? journal_->Active()->id : ""; }

  testing_support::TestEngine engine_;
  Handle<Object> quests_;
  Handle<QuestJournal> journal_;
  Handle<SaveQuest> saver_;
};

TEST_F(QuestTest, TheChainIsTakenUpWhereItWasLeftAndStartsOverOnceFinished) {
  Visit();
  // The flag arrives while Eggs is the active quest, so it must not count for the later one, and
  // one egg of the needed two leaves Eggs active.
  for (const QuestMessage& message : {kFlag, kEgg}) Send(message);
  EXPECT_EQ(ActiveId(), "Eggs");
  Send(kEgg);
  // The purse starts at 200, and the reward 10_60 adds the part before the underscore.
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 210);
  EXPECT_EQ(Prefs().GetInt("Game_Quest_0"), 2);

  Visit();
  EXPECT_EQ(journal_->Find("Eggs")->state, QuestState::kAbandoned);
  EXPECT_EQ(ActiveId(), "Flag");
  Send(kFlag);
  EXPECT_EQ(ActiveId(), "");
  EXPECT_EQ(Prefs().GetInt("Game_Quest_0"), 3);
  saver_->ResetQuest();
  engine_.Frames(2);
  EXPECT_EQ(ActiveId(), "Eggs");

  Visit();
  EXPECT_EQ(ActiveId(), "Eggs");
  EXPECT_EQ(Prefs().GetInt("Game_Quest_1", -1), 0);
}

TEST_F(QuestTest, ARewardThatDoesNotParsePaysNothing) {
  Visit();
  std::vector<std::string> shown;
  Service<WalkEvents>().pop_up.Subscribe(*quests_,
                                         [&](const PopUp& pop_up) { shown.push_back(pop_up.description); });
  // The first part must be a whole number that fits, while the second may have a fraction written
  // with a point: 10_5.5 below pays 10, but 1.5_60 and 30_6,5 pay nothing.
  for (const char* argument : {"", "30", "30_", "x_60", "1.5_60", "30_6,5", "99999999999_1"}) {
    Send({"Reward", "Coin", argument});
  }
  Send({"Reward", "Coin"});
  Send({"Spawn", "Dinos"});
  Send({"Reset", "MaxTime", "Unknown"});
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
  EXPECT_EQ(engine_.Errors(), 8);

  Send({"Reward", "Coin", "10_5.5"});
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 210);
  EXPECT_EQ(shown, std::vector<std::string>{"Great! $10 Exp 5.5"});
}

template <class T>
T& PickUpWith(int& sent, bool has_sender = true) {
  Object& item = NewObject("Item");
  item.Add<SphereCollider>(2).trigger = true;
  if (has_sender) item.Add<QuestSender>(std::vector{kEgg});
  Service<QuestBus>().Listen(item, kEgg.message, kEgg.parameter, [&sent](const QuestMessage&) { ++sent; });
  return item.Add<T>();
}

Object& AvatarOfTwoColliders() {
  Object& avatar = NewObject("Avatar").SetTag(kPlayerTag).SetLayer(kPlayerLayer);
  avatar.Add<Body>().SetKinematic(true);
  // Two spheres of 0.4, set 0.5 to either side, both lie within an item's trigger of 2 at the same
  // spot, so one arrival makes two contacts.
  for (const float x : {-0.5f, 0.5f}) avatar.Add<SphereCollider>(0.4f, Vec3(x, 0, 0));
  return avatar;
}

TEST_F(QuestTest, AnItemCountsOnceHoweverManyCollidersReachItAndNotAtAllWithoutASender) {
  int sent = 0;
  int unused = 0;
  const Handle<Component> item = PickUpWith<DestroyWhenTrigger>(sent);
  const Handle<Component> mute = PickUpWith<DestroyWhenTrigger>(unused, false);
  AvatarOfTwoColliders();
  engine_.Frames(3);
  EXPECT_EQ(sent, 1);
  EXPECT_FALSE(item);
  EXPECT_TRUE(mute);
}

TEST_F(QuestTest, ATriggerPointAnswersAgainOnlyAfterThreeSeconds) {
  int sent = 0;
  engine_.Wait(4);
  PickUpWith<TriggerPoint>(sent);
  Object& avatar = AvatarOfTwoColliders();
  // Arrivals come two seconds apart, with one second in reach and one away. The second is 2 s
  // after the first and goes unanswered; the third is 4 s after it and counts.
  for (const int expected : {1, 1, 2}) {
    avatar.SetPosition({});
    engine_.Wait(1);
    EXPECT_EQ(sent, expected);
    avatar.SetPosition({50, 0, 0});
    engine_.Wait(1);
  }
}

}  // namespace
}  // namespace world

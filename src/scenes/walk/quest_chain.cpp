/*
 * Builds a scene's fixed run of seven quests and wires it up. Chain makes the quests from the cast
 * and the kind of scene, and AddQuestChain gives them to a journal on a new "Quests" object. The
 * journal is the shared centre: the saver, the card and the arrow all refer to it, a quest's start
 * lays out its things, and a success sets off confetti over the avatar.
 */
#include "scenes/walk/quest_chain.h"

#include "art/effects/effects.h"
#include "scenes/walk/quest_guide.h"
#include "scenes/walk/quest_things.h"
#include "world/quests/quest_reward_handler.h"

namespace scenes {

using namespace platform;

namespace {

const QuestMessage kBeaten{"Beaten", "Dino"};
const QuestMessage kMet{"Met", "Dino"};

Quest Gather(const char* thing, const char* title, const char* icon, int count) {
  return {.id = thing, .title = title, .icon = icon, .goal = FoundMessage(thing), .needed = count};
}

Quest About(const std::string& creature, const QuestMessage& goal, const char* title, const char* icon) {
  constexpr int kPresent = 3;
  return {.id = goal.message,
          .title = title,
          .icon = icon,
          .goal = goal,
          .on_start = {{"Spawn", "Dinos", fmt::format("{}_{}", SpawnName(creature), kPresent)}}};
}

// The same length in every scene, since progress is saved by a quest's place in the chain.
std::vector<Quest> Chain(const QuestCast& cast, bool at_sea) {
  // Takes the place of the meeting when there is no creature to meet, so the chain still has seven
  // quests.
  const Quest snack =
      at_sea ? Gather("Fish", "Catch the fish", "fish", 4) : Gather("Apple", "Pick the apples", "apple", 4);
  std::vector<Quest> chain = {
      Gather("Footprint", "Follow the tracks", "footprints", 4),
      Gather("Egg", "Find the eggs", "egg", 3),
      cast.to_meet.empty() ? snack : About(cast.to_meet, kMet, "Say hello to a dinosaur", "dino"),
      Gather(at_sea ? "SeaBaby" : "Baby", "Catch the babies", "dino", 3),
      Gather("Flag", "Reach the flag", "flag", 1),
      cast.to_beat.empty() ? Gather("Coin", "Collect the coins", "coin", 5)
                           : About(cast.to_beat, kBeaten, "Win a tussle", "bite"),
      Gather("Star", "Collect the stars", "star", 6)};
  for (size_t i = 0; i < chain.size(); ++i) {
    // The first number grows by five with each quest: "10_60" for the first, "40_60" for the
    // seventh.
    chain[i].on_success.push_back({"Reward", "Coin", fmt::format("{}_60", 10 + 5 * i)});
    // The first quest has none before it, and i - 1 would wrap round there, since size_t has no
    // negatives.
    if (i > 0) chain[i].on_start.push_back({"Reset", "MaxTime", chain[i - 1].id});
  }
  return chain;
}

}  // namespace

std::vector<QuestMessage> CreatureMessages(bool to_meet) {
  return to_meet ? std::vector{kBeaten, kMet} : std::vector{kBeaten};
}

void AddQuestChain(const WalkStage& stage, Object& avatar, world::UIWalkScene& hud, const QuestCast& cast) {
  Object& object = NewObject("Quests");
  auto& journal = object.Add<QuestJournal>(Chain(cast, stage.IsSea()));
  auto& saver = object.Add<world::SaveQuest>();
  saver.database = journal;
  // Taken from the journal, so the list follows any change to Chain by itself.
  for (const Quest& quest : journal.Quests()) saver.ResetQuests.push_back(quest.id);
  object.Add<world::QuestRewardHandler>().SaveSet = saver;

  // The handler runs long after this call has returned, so it holds its own copy of the stage. The
  // avatar is captured by reference and has to outlive it.
  journal.started.Subscribe(
      avatar, [stage, &avatar](const Quest& quest) { LayOutQuestThings(quest, stage, avatar); });
  AddQuestCard(*hud.QuestHudPanel, journal, saver);
  AddQuestArrow(*hud.CommmonPanel, journal, avatar);
  journal.succeeded.Subscribe(avatar, [&avatar](const Quest&) {
    PlayEffect(art::EffectRecipe(art::Effect::kConfetti), avatar.Position() + kUp * 3.0f, 4);
  });
}

}  // namespace scenes

/*
 * Carries out what quests ask for while it is enabled. OnMessage chooses by the parameter whether
 * to pay a reward, close a quest or spawn creatures; rewards and spawns take their argument apart
 * with FirstTwo and Parse before anything is done. In the other direction, a creature's quest
 * number is passed to the QuestSender on that creature, if it has one.
 */
#include "world/quests/quest_reward_handler.h"

#include <charconv>

#include "app/services/player_prefs_key.h"
#include "world/hud/ui_walk_scene.h"
#include "world/player.h"
#include "world/spawning/spawn_manager.h"

namespace world {

using namespace platform;

namespace {

// Whatever number the message names.
constexpr float kQuestExperience = 60;

// The text before the first underscore, and from there to the next.
std::pair<std::string_view, std::string_view> FirstTwo(std::string_view argument) {
  // "30_60_5" gives "30" and "60", while "30" alone gives "30" and an empty text. Both results are
  // views into the argument, which must outlive them.
  const size_t cut = argument.find('_');
  if (cut == argument.npos) return {argument, {}};
  const std::string_view rest = argument.substr(cut + 1);
  return {argument.substr(0, cut), rest.substr(0, rest.find('_'))};
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  T number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text has to be used up: "3" is a number, but "3x" and an empty text are not.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

void CloseQuest(std::string_view id) {
  if (!QuestJournal::Instance) return;
  QuestJournal::Instance->SetMaxTimes(id, 1);
  // SaveQuest stores this state as put away, so the quest is abandoned again on the next walk
  // unless the chain starts over.
  QuestJournal::Instance->SetState(id, QuestState::kAbandoned);
}

void SpawnCreatures(std::string_view argument) {
  const auto [name, count_text] = FirstTwo(argument);
  const std::optional<int> count = Parse<int>(count_text);
  if (!count)
    return LogError("A quest asks for creatures with \"{}\", which is not a name and a number", argument);
  if (SpawnManager::Instance) SpawnManager::Instance->QuestSpawner(name, *count);
}

}  // namespace

void QuestRewardHandler::OnEnable() {
  for (const auto& [message, parameter] :
       {std::pair{"Reward", "Coin"}, {"Reset", "MaxTime"}, {"Spawn", "Dinos"}, {"Spawn", "Items"}}) {
    Service<QuestBus>().Listen(*this, message, parameter,
                               [this](const QuestMessage& heard) { OnMessage(heard); });
  }
  Service<WalkEvents>().quest_message.Subscribe(*this, [](Object& creature, int number) {
    if (QuestSender* sender = creature.Get<QuestSender>()) sender->Send(number);
  });
}

void QuestRewardHandler::OnDisable() {
  // Both services hold callbacks for this component, so each registration made in OnEnable is
  // undone here.
  Service<QuestBus>().StopListening(*this);
  Service<WalkEvents>().quest_message.Unsubscribe(*this);
}

void QuestRewardHandler::OnMessage(const QuestMessage& message) {
  // A message without a value reads as "null", which is no number, so a reward or a spawn is
  // logged and dropped.
  const std::string argument = message.value.value_or("null");
  if (message.parameter == "Coin") {
    PayReward(argument);
  } else if (message.parameter == "MaxTime") {
    CloseQuest(argument);
  } else if (message.parameter == "Dinos") {
    SpawnCreatures(argument);
  }
}

void QuestRewardHandler::PayReward(std::string_view argument) {
  if (argument.empty()) return;
  const auto [coins_text, experience_text] = FirstTwo(argument);
  const std::optional<int> coins = Parse<int>(coins_text);
  const std::optional<float> experience = Parse<float>(experience_text);
  // Both numbers are checked before the first payment: "30_x" must not pay its 30 coins and then
  // fail.
  if (!coins || !experience) return LogError("A quest's reward \"{}\" is not two numbers", argument);

  app::PlayerPrefsKey::AddGameCoins(*coins);
  if (Player::Instance) Player::Instance->AddLevelExp(kQuestExperience);
  Service<WalkEvents>().pop_up.Raise({.kind = "QuestComplete",
                                      .header = "Quest Complete",
                                      .description = fmt::format("Great! ${} Exp {}", *coins, *experience),
                                      .sound = "QuestComplete"});
  if (SaveSet) SaveSet->SaveAction();
  if (!app::PlayerPrefsKey::HaveRate() && UIWalkScene::Instance)
    UIWalkScene::Instance->ShowPanel("RatePanel");
}

}  // namespace world

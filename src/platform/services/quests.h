#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/roster.h"

namespace platform {

// Something that happened, or that a quest asks the game to do: "Collected" with the parameter "Egg".
struct QuestMessage {
  std::string message;
  std::string parameter;
  std::optional<std::string> value{};

  // Whatever their values.
  bool IsLike(const QuestMessage& other) const {
    return message == other.message && parameter == other.parameter;
  }
};

// The service that carries quest messages to whoever listens for their message and parameter.
class QuestBus {
 public:
  void Listen(const Tracked& owner, std::string message, std::string parameter,
              std::function<void(const QuestMessage&)> handler);
  void StopListening(const Tracked& owner);
  void Send(const QuestMessage& message);

 private:
  std::map<std::pair<std::string, std::string>, Event<const QuestMessage&>> channels_;
};

// The messages that an object can send to the quests, by number.
class QuestSender : public Component {
 public:
  explicit QuestSender(std::vector<QuestMessage> to_send = {}) : messages(std::move(to_send)) {}

  std::vector<QuestMessage> messages;

  // Does nothing for a number that it lacks.
  void Send(int number);

  // The nearest live sender that has such a message and has not sent it since it was enabled, or null.
  static QuestSender* Nearest(const QuestMessage& wanted, const Object& to);

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanStillSend(const QuestMessage& wanted) const;

  std::vector<size_t> sent_;
};

enum class QuestState { kWaitingToStart, kActive, kSuccessful, kFailed, kAbandoned, kDisabled };

struct Quest {
  std::string id;
  std::string title;  // a translation term
  std::string icon;
  // It succeeds when `goal` has been sent `needed` times while it is active.
  QuestMessage goal;
  int needed = 1;
  // Sent once it is active, and once it is successful.
  std::vector<QuestMessage> on_start{};
  std::vector<QuestMessage> on_success{};
  // How often it may be taken.
  int max_times = 1;

  QuestState state = QuestState::kWaitingToStart;
  int progress = 0;
  int times = 0;
};

// A scene's chain of quests. One is active at a time: the first that waits, once all before it are successful
// or abandoned. When the chain is over, those that may be taken again wait once more.
class QuestJournal : public Component {
 public:
  static inline Handle<QuestJournal> Instance;

  explicit QuestJournal(std::vector<Quest> chain) : quests_(std::move(chain)) {}

  // The breather before each quest.
  float rest_seconds = 2;

  const std::vector<Quest>& Quests() const { return quests_; }
  // Null when there is none.
  const Quest* Find(std::string_view id) const;
  const Quest* Active() const;
  bool IsOver() const;

  // These do nothing for an unknown id.
  void SetState(std::string_view id, QuestState state);
  void SetMaxTimes(std::string_view id, int max_times);

  // Raised before the quest's own messages are sent.
  Event<const Quest&> started;
  Event<const Quest&> progressed;
  Event<const Quest&> succeeded;

  void OnCreate() override;
  void OnFrame() override;

 private:
  void Count(Quest& quest);
  void Enter(Quest& quest, QuestState state);

  std::vector<Quest> quests_;
  float rested_ = 0;
};

}  // namespace platform

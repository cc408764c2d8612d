/*
 * Carries messages between the game and a chain of quests. A QuestSender puts its numbered
 * messages on the QuestBus, which hands them to the listeners for that message and parameter. The
 * journal listens for each quest's goal, counts it while the quest is active and sends the quest's
 * own messages back over the same bus. Changes of a quest's state go through Enter, which keeps
 * the counters in step and raises the events.
 */
#include "platform/services/quests.h"

#include "platform/core.h"

namespace platform {
namespace {

Roster<QuestSender>& LiveSenders() { return Service<Roster<QuestSender>>(); }

// A failed quest is not closed, so it holds up the chain until SetState moves it on.
bool IsClosed(const Quest& quest) {
  return quest.state == QuestState::kSuccessful || quest.state == QuestState::kAbandoned ||
         quest.state == QuestState::kDisabled;
}

void SendAll(const std::vector<QuestMessage>& messages) {
  for (const QuestMessage& message : messages) Service<QuestBus>().Send(message);
}

}  // namespace

void QuestBus::Listen(const Tracked& owner, std::string message, std::string parameter,
                      std::function<void(const QuestMessage&)> handler) {
  // Only listening creates a channel; Send looks it up with find, so unheard messages leave
  // nothing behind.
  channels_[{std::move(message), std::move(parameter)}].Subscribe(owner, std::move(handler));
}

void QuestBus::StopListening(const Tracked& owner) {
  for (auto& [key, channel] : channels_) channel.Unsubscribe(owner);
}

void QuestBus::Send(const QuestMessage& message) {
  const auto channel = channels_.find({message.message, message.parameter});
  if (channel != channels_.end()) channel->second.Raise(message);
}

void QuestSender::Send(int number) {
  if (number < 0 || number >= std::ssize(messages)) return;
  // Noted before the message goes out, so a handler that calls Nearest already finds this number
  // used up.
  if (std::ranges::count(sent_, number) == 0) sent_.push_back(number);
  Service<QuestBus>().Send(messages[number]);
}

QuestSender* QuestSender::Nearest(const QuestMessage& wanted, const Object& to) {
  const auto distance = [&](const QuestSender& s) {
    return glm::distance(s.object().Position(), to.Position());
  };
  QuestSender* nearest = nullptr;
  LiveSenders().ForEach([&](QuestSender& sender) {
    // On equal distances the sender visited first is kept.
    if (sender.CanStillSend(wanted) && (!nearest || distance(sender) < distance(*nearest))) nearest = &sender;
  });
  return nearest;
}

bool QuestSender::CanStillSend(const QuestMessage& wanted) const {
  for (size_t i = 0; i < messages.size(); ++i) {
    // Sent messages are tracked by number, not content: a sender that lists the same message twice
    // qualifies until both have gone.
    if (messages[i].IsLike(wanted) && std::ranges::count(sent_, i) == 0) return true;
  }
  return false;
}

void QuestSender::OnEnable() {
  // Each enabling makes all the messages count as unsent again.
  sent_.clear();
  LiveSenders().Add(*this);
}

void QuestSender::OnDisable() { LiveSenders().Remove(*this); }

const Quest* QuestJournal::Find(std::string_view id) const {
  const auto quest = std::ranges::find(quests_, id, &Quest::id);
  return quest == quests_.end() ? nullptr : &*quest;
}

const Quest* QuestJournal::Active() const {
  const auto quest = std::ranges::find(quests_, QuestState::kActive, &Quest::state);
  return quest == quests_.end() ? nullptr : &*quest;
}

bool QuestJournal::IsOver() const { return std::ranges::all_of(quests_, IsClosed); }

void QuestJournal::SetState(std::string_view id, QuestState state) {
  const auto quest = std::ranges::find(quests_, id, &Quest::id);
  if (quest != quests_.end()) Enter(*quest, state);
}

void QuestJournal::SetMaxTimes(std::string_view id, int max_times) {
  const auto quest = std::ranges::find(quests_, id, &Quest::id);
  if (quest != quests_.end()) quest->max_times = max_times;
}

void QuestJournal::OnCreate() {
  Instance = this;
  for (Quest& quest : quests_) {
    // The handler keeps a reference into quests_, so the vector must not grow, shrink or be
    // reordered after this.
    Service<QuestBus>().Listen(*this, quest.goal.message, quest.goal.parameter,
                               [this, &quest](const QuestMessage&) { Count(quest); });
  }
}

void QuestJournal::OnFrame() {
  // The rest is counted only while no quest is active, because the first test short-circuits.
  // Enter zeroes it at each start, so the full pause follows each quest.
  if (Active() || (rested_ += Time::Delta()) < rest_seconds) return;
  if (IsOver()) {
    for (Quest& quest : quests_) {
      // With max_times 3, a quest taken once or twice waits again, and one taken three times stays
      // closed.
      if (quest.state != QuestState::kDisabled && quest.times < quest.max_times) {
        Enter(quest, QuestState::kWaitingToStart);
      }
    }
  }
  // Only the first quest that is not closed is considered, which keeps the chain in order.
  const auto next = std::ranges::find_if_not(quests_, IsClosed);
  if (next != quests_.end() && next->state == QuestState::kWaitingToStart) Enter(*next, QuestState::kActive);
}

void QuestJournal::Count(Quest& quest) {
  if (quest.state != QuestState::kActive) return;
  ++quest.progress;
  progressed.Raise(quest);
  // With `needed` at 3, the third goal message raises `progressed` and then completes the quest.
  if (quest.progress >= quest.needed) Enter(quest, QuestState::kSuccessful);
}

void QuestJournal::Enter(Quest& quest, QuestState state) {
  // The state is stored before anything is raised, so listeners see the new one. Entering the
  // current state again does nothing.
  if (std::exchange(quest.state, state) == state) return;
  // One that is closed without ever being played, as when saved progress is restored, counts as taken.
  if (IsClosed(quest)) quest.times = std::max(quest.times, 1);
  if (state == QuestState::kActive) {
    // Reset before on_start is sent, so that a goal message among those can already count towards
    // this round.
    quest.progress = 0;
    ++quest.times;
    rested_ = 0;
    started.Raise(quest);
    SendAll(quest.on_start);
  } else if (state == QuestState::kSuccessful) {
    succeeded.Raise(quest);
    SendAll(quest.on_success);
  }
}

}  // namespace platform

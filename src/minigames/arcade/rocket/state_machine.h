#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace minigames::rocket {

// May be empty.
using SMDelegate = std::function<void()>;

struct State {
  std::string name;
  SMDelegate onUpdate;
};

struct Transition {
  const State* source;
  const State* target;
  std::string triggerAction;
  SMDelegate onTransiteOut, onTransiteIn;

  void Execute() const;
};

// Named states, and named triggers that lead from one to another. An unknown state name throws.
class StateMachine {
 public:
  // Each name once.
  void CreateState(const std::string& name, SMDelegate onUpdateDelegate);
  void CreateTransition(const std::string& source, const std::string& target, std::string triggerEvent,
                        SMDelegate onTransiteOut = {}, SMDelegate onTransiteIn = {});
  // No callback runs.
  void SetCurrentState(const std::string& name) { currentState = &states.at(name); }
  // Null until one has been set.
  const State* CurrentState() const { return currentState; }

  // Takes every transition of the current state that has this trigger, in the order of their creation.
  void ProcessTriggerEvent(std::string_view triggerName);
  // For the owner to call every frame.
  void Update() const;

 private:
  std::map<std::string, State> states;
  std::map<const State*, std::vector<Transition>> transitions;
  const State* currentState = nullptr;
};

}  // namespace minigames::rocket

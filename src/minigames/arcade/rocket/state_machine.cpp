/*
 * Runs an owner's states as callbacks: Update() calls the current state's, and a trigger runs a
 * transition's callbacks before the state changes. Transitions point into `states`, whose map
 * nodes never move.
 */
#include "minigames/arcade/rocket/state_machine.h"

#include <stdexcept>

namespace minigames::rocket {

void Transition::Execute() const {
  if (onTransiteOut) onTransiteOut();
  if (onTransiteIn) onTransiteIn();
}

void StateMachine::CreateState(const std::string& name, SMDelegate onUpdateDelegate) {
  if (!states.emplace(name, State{name, std::move(onUpdateDelegate)}).second) {
    throw std::logic_error("The state " + name + " exists already");
  }
}

void StateMachine::CreateTransition(const std::string& source, const std::string& target,
                                    std::string triggerEvent, SMDelegate onTransiteOut,
                                    SMDelegate onTransiteIn) {
  // Both states must have been created by now, or at() throws.
  const State* from = &states.at(source);
  transitions[from].push_back(
      {from, &states.at(target), std::move(triggerEvent), std::move(onTransiteOut), std::move(onTransiteIn)});
}

void StateMachine::ProcessTriggerEvent(std::string_view triggerName) {
  // The list is chosen once, so one trigger does not run on into the new state's transitions. If
  // two match, both execute and the last target stays.
  for (const Transition& transition : transitions[currentState]) {
    if (transition.triggerAction != triggerName) continue;
    transition.Execute();
    currentState = transition.target;
  }
}

void StateMachine::Update() const {
  if (currentState && currentState->onUpdate) currentState->onUpdate();
}

}  // namespace minigames::rocket

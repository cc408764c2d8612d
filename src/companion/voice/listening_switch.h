#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace companion {

class AIManager;
class RepeatStateMachine;

// The chat and the repeat loop would both answer the same utterance, so only one of them listens at a time.
// It starts with the chat.
class ListeningSwitch : public platform::Component {
 public:
  platform::Handle<AIManager> brain;
  platform::Handle<RepeatStateMachine> repeat;

  bool IsRepeating() const;
  // Drops whatever the other listener was doing.
  void SetRepeating(bool repeating);

  platform::Event<bool> changed;
};

}  // namespace companion

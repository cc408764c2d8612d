#pragma once

#include "platform/core.h"
#include "platform/ui/label.h"

namespace minigames::GameDrawLine {

// Shows the seconds spent on a level, counting from 1.
class Timer2 : public platform::Component {
 public:
  // Does nothing while it runs.
  void StartCounting();
  void Stop() { CancelTimers(); }
  void ApplyTime();

  platform::Handle<platform::Label> uiText;  // the one beside it, unless set
  int timeInSeconds = 0;

 private:
  void OnCreate() override;
};

}  // namespace minigames::GameDrawLine

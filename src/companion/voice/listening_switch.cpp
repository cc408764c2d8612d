/*
 * Enables one listener and disables the other, with the repeat loop's enabled state as the only
 * record of which one is on.
 */
#include "companion/voice/listening_switch.h"

#include "companion/chat/ai_manager.h"
#include "companion/voice/repeat_state_machine.h"
#include "companion/voice/silero_control.h"

namespace companion {

bool ListeningSwitch::IsRepeating() const { return repeat->IsEnabled(); }

void ListeningSwitch::SetRepeating(bool repeating) {
  // A call that changes nothing raises no event and leaves a running chat alone.
  if (repeating == IsRepeating()) return;
  if (repeating) brain->StopChat(/*isStopRecord=*/true);
  brain->Vad->SetEnabled(!repeating);
  repeat->SetEnabled(repeating);
  changed.Raise(repeating);
}

}  // namespace companion

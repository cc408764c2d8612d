/*
 * Counts seconds with one named timer, which also marks that it is running: a second start neither
 * resets the count nor doubles its speed.
 */
#include "minigames/puzzles/draw_line/timer2.h"

namespace minigames::GameDrawLine {

void Timer2::OnCreate() {
  if (!uiText) uiText = object().Get<platform::Label>();
  StartCounting();
}

void Timer2::StartCounting() {
  if (HasTimer("Count")) return;
  timeInSeconds = 1;
  ApplyTime();
  Every("Count", 1, 1, [this] {
    ++timeInSeconds;
    ApplyTime();
  });
}

void Timer2::ApplyTime() {
  if (uiText) uiText->SetText(fmt::format("Time : {}", timeInSeconds));
}

}  // namespace minigames::GameDrawLine

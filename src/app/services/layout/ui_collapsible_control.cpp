/*
 * Hides and disables the listed controls at once when the banner expands and fades them back in
 * when it collapses, each time stopping running routines first so that the latest state wins.
 */
#include "app/services/layout/ui_collapsible_control.h"

#include "platform/scene/time.h"
#include "platform/ui/control.h"
#include "platform/ui/group.h"

namespace app {

using namespace platform;

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void UICollapsibleControl::OnBannerStateChanged(bool isExpanded) {
  isExpanded ? OnBannerExpanded() : OnBannerCollapsed();
}

void UICollapsibleControl::OnBannerExpanded() {
  // An unfinished fade would otherwise go on raising the alpha and in the end enable the buttons
  // under the banner.
  StopRoutines();
  SetButtonsEnabled(false);
  SetAlpha(0);
}

void UICollapsibleControl::OnBannerCollapsed() {
  StopRoutines();
  Run(FadeIn());
}

Routine UICollapsibleControl::FadeIn() {
  for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Time::Delta()) {
    SetAlpha(elapsed / kFadeSeconds);
    co_await NextFrame();
  }
  // The loop ends before it sets 1: with frames of 0.4 s it sets 0, 0.4 and 0.8.
  SetAlpha(1);
  SetButtonsEnabled(true);
}

// Our buttons get their colour from a tint, so it is their group that fades and not the tint itself.
void UICollapsibleControl::SetAlpha(float alpha) {
  for (Object* control : UIControlList) {
    if (control) control->GetOrAdd<Group>().alpha = alpha;
  }
}

void UICollapsibleControl::SetButtonsEnabled(bool enabled) {
  for (Object* control : UIControlList) {
    if (!control) continue;
    for (Button* button : control->AllInChildren<Button>()) button->SetEnabled(enabled);
  }
}

}  // namespace app

/*
 * Turns showing and hiding into Animator parameters. Animators set beforehand are kept, and the
 * others are looked up when the component is created or started. "Running" goes through one helper
 * that passes over a missing Animator.
 */
#include "minigames/puzzles/draw_line/screens/dialogs.h"

namespace minigames::GameDrawLine {

using namespace platform;

namespace {

void SetRunning(Animator* animator, bool running) {
  if (animator) animator->SetBool("Running", running);
}

}  // namespace

void BlackArea::OnCreate() {
  if (!blackAreaAnimator) blackAreaAnimator = object().Get<Animator>();
}

void BlackArea::Show() { SetRunning(blackAreaAnimator, true); }
void BlackArea::Hide() { SetRunning(blackAreaAnimator, false); }

void ConfirmDialog::OnStart() {
  if (!animator) animator = object().Get<Animator>();
  // The search is made only when no overlay was set. If none is found, the dialog works without
  // the darkening.
  if (const Object* overlay = blackAreaAnimator ? nullptr : FindObject("BlackArea"))
    blackAreaAnimator = overlay->Get<Animator>();
}

// Keeps the two flags opposite; ResetAnimationParameters is what clears both.
void ConfirmDialog::Switch(bool on) {
  SetRunning(blackAreaAnimator, on);
  animator->SetBool("On", on);
  animator->SetBool("Off", !on);
}

void ConfirmDialog::ResetAnimationParameters() {
  if (!animator) return;
  animator->SetBool("On", false);
  animator->SetBool("Off", false);
}

void AwesomeDialog::OnCreate() {
  if (!awesomeDialogAnimator) awesomeDialogAnimator = object().Get<Animator>();
}

void AwesomeDialog::Show() { SetRunning(awesomeDialogAnimator, true); }

void AwesomeDialog::Hide() {
  StopRoutines();
  SetRunning(awesomeDialogAnimator, false);
}

}  // namespace minigames::GameDrawLine

/*
 * Keeps a panel above the on-screen keyboard during text entry, and logs when a field gains or
 * loses focus. OnStart stores the resting position, from which lifts are undone. Each frame
 * chooses the lift by the keyboard's kind, while the end of editing, noticed by event or by
 * polling, restores the panel.
 */
#include "companion/chat/chat_input.h"

#include "platform/core.h"
#include "platform/device/soft_keyboard.h"
#include "platform/ui/canvas.h"

namespace companion {
namespace {

using namespace platform;

constexpr float kSmallestMove = 1.1f;
constexpr float kGuessedKeyboardHeight = 300;

}  // namespace

void ChatViewAdaptMobileKeyBoard::OnStart() {
  _adaptPanelOriginPos = _adaptPanelRt->AnchoredPosition();
  _inputField->edit_ended.Subscribe(*this, [this](const std::string&) { OnEndEdit(); });
}

void ChatViewAdaptMobileKeyBoard::OnFrame() {
  if (!_inputField->IsEditing()) return OnEndEdit();
  const SoftKeyboard& keyboard = Service<SoftKeyboard>();
  // Dividing by the canvas scale gives canvas units: a height of 600 at scale 2 becomes 300.
  const float height = keyboard.height / object().GetInParents<Canvas>()->ScaleFactor();
  switch (keyboard.kind) {
    case SoftKeyboard::Kind::kShrinksView:
      return FollowShrinkingView(height);
    case SoftKeyboard::Kind::kReportsArea:
      return _adaptPanelRt->SetAnchoredPosition({0, height});
    case SoftKeyboard::Kind::kUnmeasured:
      return _adaptPanelRt->SetAnchoredPosition(_adaptPanelOriginPos + Vec2(0, kGuessedKeyboardHeight));
  }
}

void ChatViewAdaptMobileKeyBoard::FollowShrinkingView(float height) {
  if (std::abs(height - lastkeyboardHeight) < kSmallestMove) return;
  lastkeyboardHeight = height;
  _adaptPanelRt->SetAnchoredPosition(_adaptPanelOriginPos + Vec2(0, height));
  // Height 0 gets here only after a lift, because the last height also starts at 0 and the check
  // above returns. Editing therefore survives the frames before the keyboard appears.
  if (height == 0) _inputField->EndEditing();
}

void ChatViewAdaptMobileKeyBoard::OnEndEdit() {
  _adaptPanelRt->SetAnchoredPosition(_adaptPanelOriginPos);
  lastkeyboardHeight = 0;
}

void FocusInputField::OnFrame() {
  const bool selected = object().Get<TextField>()->IsEditing();
  if (std::exchange(selected_, selected) != selected)
    LogInfo("The chat field is {}", selected ? "selected" : "deselected");
}

}  // namespace companion

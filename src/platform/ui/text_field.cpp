/*
 * Holds the typed text and, while editing, reads the keyboard in each frame. Typing and Backspace
 * go through SetText, which keeps the length limit, the label, the placeholder and `changed` in
 * step. SetEditing is the one place that switches editing, and it tells Input as well. A frame
 * first checks whether editing must end, then reads keys, then shows the caret if Enter has not
 * ended it.
 */
#include "platform/ui/text_field.h"

#include "platform/input/input.h"
#include "platform/ui/text/utf8.h"
#include "platform/ui/ui_system.h"

namespace platform {

void TextField::SetText(const std::string& text) {
  // Cutting decoded characters never leaves half of a UTF-8 sequence.
  std::string kept = EncodeUtf8(DecodeUtf8(text).substr(0, max_length));
  if (kept == text_) return;
  text_ = std::move(kept);
  blink_ = 0;
  if (label) label->SetText(text_);
  if (placeholder) placeholder->SetEnabled(text_.empty());
  changed.Raise(text_);
}

void TextField::SetEditing(bool editing) {
  editing_ = editing;
  blink_ = 0;
  Service<Input>().SetTyping(editing);
  if (caret) caret->object().SetActive(false);
}

void TextField::BeginEditing() {
  if (editing_ || !IsUsable()) return;
  // The others must end first, because each of them turns typing off in Input as it ends.
  for (TextField* other : FindAll<TextField>()) other->EndEditing();
  SetEditing(true);
}

void TextField::EndEditing() {
  if (!editing_) return;
  SetEditing(false);
  edit_ended.Raise(text_);
}

void TextField::OnDisable() {
  Control::OnDisable();
  if (editing_) SetEditing(false);
}

void TextField::OnFrame() {
  Control::OnFrame();
  if (!editing_) return;
  const Object* touched = Service<UiSystem>().router.JustPressed();
  const bool touched_elsewhere =
      Service<Input>().PointerPressed() && !(touched && touched->IsWithin(object()));
  if (touched_elsewhere || !IsUsable()) return EndEditing();
  ReadKeys();
  if (editing_ && caret && label) ShowCaret();
}

void TextField::ReadKeys() {
  const Input& input = Service<Input>();
  if (std::u32string typed = DecodeUtf8(input.TypedText()); !typed.empty()) {
    std::erase_if(typed, [](char32_t character) { return character < U' '; });
    SetText(text_ + EncodeUtf8(typed));
  }
  // BackspaceIsDue comes first so that its timer runs on even while the text is empty.
  if (BackspaceIsDue() && !text_.empty()) {
    std::u32string characters = DecodeUtf8(text_);
    characters.pop_back();
    SetText(EncodeUtf8(characters));
  }
  if (input.KeyPressed(Key::kEnter)) {
    // Copied before EndEditing, whose listeners may change the text.
    const std::string entered = text_;
    EndEditing();
    submitted.Raise(entered);
  }
}

// Once when pressed, and in every frame after it has been held for a while.
bool TextField::BackspaceIsDue() {
  constexpr float kRepeatDelay = 0.45f;
  const Input& input = Service<Input>();
  backspace_held_ = input.KeyHeld(Key::kBackspace) ? backspace_held_ + Time::RealDelta() : 0;
  return input.KeyPressed(Key::kBackspace) || backspace_held_ > kRepeatDelay;
}

void TextField::ShowCaret() {
  constexpr float kShownShare = 0.6f;  // Of each second.
  blink_ += Time::RealDelta();
  // SetText and SetEditing restart `blink_`, so the caret stays visible for 0.6 seconds after each
  // change.
  caret->object().SetActive(Repeat(blink_, 1) < kShownShare);
  caret->SetAnchoredPosition(label->EndPoint() - WidgetOf(*label).LocalRect().Center());
  caret->SetHeight(label->FittedSize() * 1.1f);
}

}  // namespace platform

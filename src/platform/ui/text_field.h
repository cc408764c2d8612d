#pragma once

#include <string>

#include "platform/scene/handle.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"

namespace platform {

// A place to type. A tap starts editing; Enter, or a touch elsewhere, ends it. Text is added and removed at
// the end.
class TextField : public Control {
 public:
  TextField() { squashes = false; }

  const std::string& Text() const { return text_; }
  // Cuts the text to `max_length`, and raises `changed` if it is new.
  void SetText(const std::string& text);

  bool IsEditing() const { return editing_; }
  void BeginEditing();
  void EndEditing();

  Event<std::string> changed;
  Event<std::string> edit_ended;  // For any reason but the field being switched off.
  Event<std::string> submitted;   // By Enter, after `edit_ended`.

  int max_length = 500;  // In characters.
  Handle<Label> label;
  Handle<Label> placeholder;  // Shown while the text is empty.
  Handle<Widget> caret;       // A child of the label's object.

 private:
  void Activate() override { BeginEditing(); }
  void OnFrame() override;
  void OnDisable() override;
  void ReadKeys();
  bool BackspaceIsDue();
  void SetEditing(bool editing);
  void ShowCaret();

  std::string text_;
  bool editing_ = false;
  float blink_ = 0;
  float backspace_held_ = 0;
};

}  // namespace platform

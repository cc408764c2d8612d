#pragma once

#include "platform/ui/text_field.h"

namespace companion {

// Lifts the input bar above the on-screen keyboard while the child types.
class ChatViewAdaptMobileKeyBoard : public platform::Component {
 public:
  platform::Handle<platform::Widget> _adaptPanelRt;
  platform::Handle<platform::TextField> _inputField;

  void OnStart() override;
  void OnFrame() override;

 private:
  void FollowShrinkingView(float height);
  void OnEndEdit();

  platform::Vec2 _adaptPanelOriginPos;
  float lastkeyboardHeight = 0;
};

// Notes in the log when the text field on its object gains and loses the keyboard.
class FocusInputField : public platform::Component {
 public:
  void OnFrame() override;

 private:
  bool selected_ = false;
};

}  // namespace companion

#pragma once

#include "platform/ui/text_field.h"

namespace app {

// The feedback panel. An empty text cannot be sent.
class UIFeedback : public platform::Component {
 public:
  void Submit();
  void Close();
  void OnInputChanged(const std::string& value) { ButtonSubmit->SetInteractable(!value.empty()); }

  platform::Handle<platform::Button> ButtonSubmit;
  platform::Handle<platform::TextField> _InputField;

 private:
  void OnEnable() override { OnInputChanged(_InputField->Text()); }
};

}  // namespace app

#include "companion/chat/ui_select_prompt.h"

#include "companion/chat/chat_control.h"
#include "companion/chat/prompt_array.h"

namespace companion {

void UISelectPrompt::OnCreate() {
  for (const auto& toggle : ToggleList) toggle->clicked.Subscribe(*this, [this](bool) { SetToggleState(); });
}

void UISelectPrompt::SetToggleState() {
  const auto chosen = std::ranges::find_if(ToggleList, [](const auto& toggle) { return toggle->IsOn(); });
  haveSelect = chosen != ToggleList.end();
  ChatControl::Instance->SelectPromptType(haveSelect ? (*chosen)->object().Name() : kNormalPrompts);
}

}  // namespace companion

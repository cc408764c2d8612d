#pragma once

#include <optional>

#include "companion/chat/prompt_array.h"
#include "platform/animation/animator.h"
#include "platform/ui/label.h"

namespace companion {

class AIManager;

// Offers something to talk about when the pet has stood idle for long: as a spoken bubble in the chat page,
// and elsewhere on a panel that goes away by itself.
class IdlePrompts : public platform::Component {
 public:
  platform::Handle<AIManager> brain;
  // The first is the default.
  std::vector<PromptArray> Prompts;
  platform::Handle<platform::Object> Panel_Prompt;
  // Has the triggers "Show_1" to "Show_3".
  platform::Handle<platform::Animator> Panel_PromptAnim;
  platform::Handle<platform::Label> TextPrompt;
  // Without it the pet never counts as idle.
  platform::Handle<platform::Animator> playerAnimator;

  // Any known kind but "Normal" shows a prompt at once; an unknown one leaves the default.
  void SelectPrompt(const std::string& type);
  void ShowPrompt();
  void HidePanel() { Panel_Prompt->SetActive(false); }
  // Puts the panel's text into the current language.
  void RefreshPrompt();

  // These concern the prompt shown last. Before the first they do nothing, or give nothing.
  void SendMessageByPrompt();
  bool HasShownPrompt() const { return current_.has_value(); }
  bool CurrentPromptHaveAction() const { return current_ && current_->HaveAction; }
  std::string CurrentPromptAction() const { return current_ ? current_->ActionName : ""; }

  void OnFrame() override { UpdatePromptState(); }

 private:
  void UpdatePromptState();
  void ShowOnPanel();

  size_t selectPromptArray = 0;
  std::optional<PromptArray::Entry> current_;
  int previousIndex = -1;
  float idleWaitTime = 0;
};

}  // namespace companion

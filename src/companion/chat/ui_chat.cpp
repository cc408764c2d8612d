/*
 * Opens the chat page on request, first hiding the hub's panel, pausing and removing the prompt
 * panel.
 */
#include "companion/chat/ui_chat.h"

#include "companion/chat/chat_control.h"

namespace companion {

void UIChat::ShowPanel(std::string_view panelName) {
  if (panelName != kChatPanel) return;
  if (Panel_Main) Panel_Main->SetActive(false);
  ChatControl& chat = *ChatControl::Instance;
  chat.EnterPause();
  chat.Panel_Prompt->SetActive(false);
  chat.ShowChat();
}

}  // namespace companion

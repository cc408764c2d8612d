#pragma once

#include <functional>
#include <string>

#include "platform/scene/event.h"
#include "platform/ui/group.h"
#include "platform/ui/widget.h"

namespace companion {

class AIManager;
class TextToSpeech;
class UIChat;

// The chat page, and the scene's way in to the chat. Opening and closing the page does not end the
// conversation.
class ChatControl : public platform::Component {
 public:
  static inline platform::Handle<ChatControl> Instance;

  platform::Handle<AIManager> _AIManager;
  platform::Handle<TextToSpeech> Speech;
  platform::Handle<UIChat> uiChat;
  platform::Handle<platform::Object> Panel_Chat, Panel_Prompt, Panel_ContinueChat, Panel_ClearChat,
      Panel_ExitChat;
  // Its object may have an animator with the triggers "Show" and "Hide".
  platform::Handle<platform::Group> InChatPageGroup;
  platform::Handle<platform::Widget> ChatScrollRect;

  // Raised when the component is created: the language must be decided before the chat says anything.
  platform::Event<> language_needed;
  platform::Event<> opened;

  void ShowChat();
  // Asks first; the answer yes is HideChatConfirm, which may show an interstitial before the hub returns.
  void HideChat() { Panel_ExitChat->SetActive(true); }
  void HideChatConfirm();
  // Stops listening, but only if nothing else is going on.
  void EnterPause();

  // Asks first; the answer yes is ClearChat, which also clears the long-term memory.
  void ShowClearChat() { Panel_ClearChat->SetActive(true); }
  void ClearChat();

  void SpeakByMessage(const std::string& text, int avatar, const std::string& speaker,
                      std::function<void(int)> callback);
  // Sends a chosen or typed question. A blank one is ignored.
  void SendMessageByPrompt(const std::string& text);
  // The prompt panel's button: opens the page and sends the prompt's question.
  void SendMessageByPrompt();
  void PlayActionByPrompt(const std::string& action);
  void RefreshPrompt();
  void SelectPromptType(const std::string& type);

  // Replays, questions and actions are counted, for a scene that wants to show ads between them.
  void AddAdsCount() { ++adsCount; }
  bool CanShowAds() const { return adsCount == 3 || adsCount == 5; }
  // A speech that waits for such an ad to close: subscribe it with Once.
  void SpeakAdsCall();
  std::string speakMessage;
  std::function<void(int)> speakCallBack;

  void OnCreate() override;
  void OnStart() override;

 private:
  void SetPageOpen(bool open);
  void AdmobAdsCall() { DelayHideChat(); }
  void DelayHideChat();
  void EndPause();

  int adsCount = 0;
};

}  // namespace companion

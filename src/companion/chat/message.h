#pragma once

#include "companion/chat/dialogue.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/widget.h"

namespace companion {

// One bubble of the transcript. It sizes itself, and the row that it is on, to its text.
class Message : public platform::Component {
 public:
  enum class UIType { User, Assistant };

  UIType CurrentUIType = UIType::User;
  float BgWidth = 280;
  float MaxTextWidth = 280;
  float AddWidth = 20;
  float AddHeight = 20;
  platform::Handle<platform::Label> textComponent;
  platform::Handle<platform::Widget> bgRect;
  // The visible bubble, which hugs the text.
  platform::Handle<platform::Widget> bgForeRect;
  // Any of these may be absent.
  platform::Handle<platform::Button> ButtonVoice, ButtonPost, ButtonAction;
  platform::Handle<platform::Picture> action_picture;
  // Stands in for `ButtonVoice` while the replay is being spoken.
  platform::Handle<platform::Object> WaitingSpeak;

  void SetText(const DialogueMessageExpand& entry);
  void SetTextDelay(const std::string& text);
  // Adds `height` to the background; the width has no effect.
  void ResetSize(float width, float height);

  void ReplayVoice();
  void OnVoiceStateChanged(int state);
  void PostQuestion();
  void PlayAction();

  void OnCreate() override;

 private:
  void ShowButtons();
  void SetHeight(float height);

  float FixedHeight = 0;
  DialogueMessageExpand currentDialogue;
};

// Marks the list's content for fading bubbles near its edges. The view clips them instead, so it is inert.
class ScrollViewFade : public platform::Component {
 public:
  float fadeDistance = 50;
  float maxAlpha = 1;
  float minAlpha = 0;
};

}  // namespace companion

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "companion/chat/dialogue.h"
#include "companion/memory/memory_item.h"
#include "companion/talking_pet.h"
#include "platform/scene/object.h"

namespace companion {

class GetOpenAIAudio;
class IdlePrompts;
class SileroControl;
class TextToSpeech;
class TranscriptList;
class UIChatExpand;
class UIHistory;

// The chat's brain. It owns the state of the conversation and its transcript, and runs each turn: the child's
// words, a look into memory, the request, and the answer shown, spoken and remembered.
class AIManager : public platform::Component {
 public:
  enum class AIState {
    Null,               // idle; only from here does listening start
    Record,             // the child is speaking
    WatingText,         // for the answer
    WatingAudioToText,  // for the transcription
    WatingTextToAudio,  // for the first sound of a speech
    Speaking,
    Pause,  // something else has the pet's attention
  };

  Role RoleData;
  std::string ChatUrl;
  platform::Handle<UIChatExpand> ChatExpand;
  platform::Handle<UIHistory> HistoryControl;
  platform::Handle<GetOpenAIAudio> AIAudio;
  platform::Handle<TextToSpeech> TTS;
  platform::Handle<SileroControl> Vad;
  platform::Handle<IdlePrompts> Prompts;
  platform::Handle<TranscriptList> List;
  // May be absent.
  platform::Handle<TalkingPet> PlayerAni;
  platform::Handle<platform::Object> Info_Listening, Info_Thinking, Info_Speaking;
  bool IsInChatPage = false;

  AIState CurrentState() const { return state; }
  // Also sets the pet's pose and the indicators.
  void SetCurrentState(AIState next);
  const Transcript& Dialogue() const { return dialogueList; }

  // The steps of a spoken turn: speech began, it was saved, it was transcribed.
  void StartRecord();
  void EndRecord();
  void SendMessageByAudio(const std::string& msg, bool isError);
  // Starts a turn with a typed or chosen question, in place of whatever was going on.
  void SendMessageByPrompt(const std::string& message);

  // Speaks a text without adding it to the transcript. There is one voice, whatever the middle arguments say.
  void SpeakOut(const std::string& msg, int avatarType, const std::string& speakerName,
                std::function<void(int)> callBack);
  // Adds an idle prompt to the transcript and speaks it.
  void AddIdleMessage(DialogueMessageExpand prompt);

  // Abandons what is in flight and returns to `Null`.
  void StopChat(bool isStopRecord);
  void RestartChat() { SetCurrentState(AIState::Null); }
  // Forgets the transcript, its files, the summary and the memories last found.
  void ClearChat();
  void ResetRole(Role data) { RoleData = std::move(data); }

  // After so many answers, listening waits for a rewarded ad.
  bool CanShowChatRewardAds() const;
  void ShowChatRewardAds();

  void OnStart() override;
  void OnDestroy() override { SaveHistory(); }

 private:
  void InitChat();
  void SaveHistory();
  void ShowThinking(bool thinking);
  void BeginTurn(const std::string& message);
  platform::Routine SendQuestion(std::string question);
  void GetDataFromMemory(std::vector<MemoryItem> searchList);
  std::vector<DialogueMessage> SetHistoryList(bool isHaveSystem) const;
  std::string SystemMessage() const;
  void AcceptAnswer(const std::string& answer);
  void Append(DialogueMessageExpand entry);
  void SummariseIfDue();
  void ChatRewardAdsCall();

  AIState state = AIState::Null;
  Transcript dialogueList;
  // The transcript's length when the last summary was started.
  size_t chatExpandIndex = 0;
  bool haveLoadHistory = false;
  // What the last completed search found, oldest first.
  std::vector<MemoryItem> SimilarList;
};

}  // namespace companion

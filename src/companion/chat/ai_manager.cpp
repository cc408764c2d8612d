/*
 * Runs the conversation. A transcribed or chosen message enters the transcript in BeginTurn, and
 * the SendQuestion routine then searches memory, sends the recent transcript under a system
 * message, and passes a good reply on to be shown, spoken and stored. Speech from elsewhere and
 * idle prompts skip the request but use the same voice, so they first stop whatever is under way.
 * The state drives the pet's pose and the indicators, and the transcript's length decides when a
 * new summary is due.
 */
#include "companion/chat/ai_manager.h"

#include "app/services/ads/ads.h"
#include "app/services/ads/mobile_ads_manager.h"
#include "app/services/player_prefs_key.h"
#include "companion/chat/chat_control.h"
#include "companion/chat/chat_exchange.h"
#include "companion/chat/idle_prompts.h"
#include "companion/chat/transcript_list.h"
#include "companion/chat/ui_chat_expand.h"
#include "companion/chat/ui_history.h"
#include "companion/memory/vector_db_manager.h"
#include "companion/voice/get_open_ai_audio.h"
#include "companion/voice/silero_control.h"
#include "companion/voice/text_to_speech.h"
#include "platform/core.h"
#include "platform/device/device.h"
#include "platform/device/translations.h"

namespace companion {
namespace {

using namespace platform;
using app::MobileAdsManager;
using app::PlayerPrefsKey;
using enum AIManager::AIState;

constexpr float kHistoryDelaySeconds = 0.5f;
constexpr float kChatTimeoutSeconds = 10;
constexpr int kMemoriesWanted = 3;
constexpr int kAnswersGainedByAnAd = 5;

}  // namespace

void AIManager::OnStart() {
  After("InitChat", kHistoryDelaySeconds, [this] { InitChat(); });
  Service<Device>().focus_changed.Subscribe(*this, [this](bool focused) {
    if (!focused) SaveHistory();
  });
}

void AIManager::InitChat() {
  // The flag is set by the first call even if there is no history to read, so a later call does
  // nothing.
  if (std::exchange(haveLoadHistory, true) || !HistoryControl) return;
  const Transcript saved = HistoryControl->GetHistoryList();
  if (saved.empty()) return;
  // The saved entries go in front, so anything said before the load stays after them.
  dialogueList.insert(dialogueList.begin(), saved.begin(), saved.end());
  // Loaded entries count as summarised already: with 40 of them and a ChatExpandLength of 10, the
  // next summary starts at 50.
  chatExpandIndex = saved.size();
  List->ShowLast();
}

void AIManager::SaveHistory() {
  if (HistoryControl) HistoryControl->SaveDialogueToJsonFile(dialogueList);
}

// Only Null and Speaking touch the thinking indicator here. For the other states the caller sets
// it, as BeginTurn and EndRecord do.
void AIManager::SetCurrentState(AIState next) {
  if (PlayerAni) {
    PlayerAni->SetListenState(next == Record);
    PlayerAni->SetSpeakState(next == Speaking);
    PlayerAni->SetThinkingState(next == WatingText || next == WatingAudioToText);
  }
  Info_Speaking->SetActive(next == Speaking);
  if (next == Null) ShowThinking(false);
  if (next == Speaking) Info_Thinking->SetActive(false);
  state = next;
}

// When it is not thinking, it is listening.
void AIManager::ShowThinking(bool thinking) {
  Info_Thinking->SetActive(thinking);
  Info_Listening->SetActive(!thinking);
}

void AIManager::StartRecord() {
  SetCurrentState(Record);
  Prompts->HidePanel();
  Info_Listening->SetActive(true);
}

void AIManager::EndRecord() {
  SetCurrentState(WatingAudioToText);
  ShowThinking(true);
}

void AIManager::SendMessageByAudio(const std::string& msg, bool isError) {
  // An empty transcription starts no turn and leaves no entry; the state returns to Null so that
  // listening can start again.
  if (!isError && !msg.empty()) return BeginTurn(msg);
  SetCurrentState(Null);
  if (isError) List->CheckScrollViewPosition();
}

void AIManager::SendMessageByPrompt(const std::string& message) {
  // Stopping has to come first, since it ends running routines and would end the new question too.
  StopChat(/*isStopRecord=*/true);
  BeginTurn(message);
}

void AIManager::BeginTurn(const std::string& message) {
  ShowThinking(true);
  Append({.role = kUserRole,
          .content = message,
          .showContent = message,
          .type = DialogueMessageExpand::kUserMessage});
  SetCurrentState(WatingText);
  Run(SendQuestion(message));
}

// The question is taken by value because the routine outlives the call that started it.
Routine AIManager::SendQuestion(std::string question) {
  if (VectorDBManager* memory = VectorDBManager::Instance) {
    memory->Insert(kUserRole, question);
    const VectorDBManager::SearchCallback found = std::bind_front(&AIManager::GetDataFromMemory, this);
    // The search is awaited before the request is built, because SystemMessage quotes the memories
    // it found.
    co_await memory->SearchVectors(question, kMemoriesWanted, found);
  }
  DialogueResponse response = co_await AskChat(ChatUrl, SetHistoryList(true), kChatTimeoutSeconds);
  // A failed request gets one more try, so two timeouts can keep the child waiting for about 20
  // seconds.
  if (!response.Ok()) response = co_await AskChat(ChatUrl, SetHistoryList(true), kChatTimeoutSeconds);
  if (response.Ok()) co_return AcceptAnswer(response.reply);
  LogWarning("{}", response.error);
  // The notice is spoken but not added to the transcript. The question stays there, so a later
  // request can still include it.
  TTS->StartSpeak(Translate("ConnectInternet"));
  List->CheckScrollViewPosition();
}

void AIManager::GetDataFromMemory(std::vector<MemoryItem> searchList) {
  // Oldest first, so that the prompt tells the memories in the order they happened; equal dates
  // keep the order of the search.
  std::ranges::stable_sort(searchList, {}, &MemoryItem::Date);
  SimilarList = std::move(searchList);
}

Messages AIManager::SetHistoryList(bool isHaveSystem) const {
  Messages messages =
      MessageWindow(dialogueList, PlayerPrefsKey::ChatExpandLength, IdlePromptsAre::kIncluded);
  // The system message is added after the window is cut, so it takes no place from the
  // conversation.
  if (isHaveSystem) messages.insert(messages.begin(), {kSystemRole, SystemMessage()});
  return messages;
}

std::string AIManager::SystemMessage() const {
  std::string text = fmt::format(
      "{}Ignore the language type of the user's input and conversation history. All your responses must be "
      "in language {}. ",
      RoleData.Prompt, PlayerPrefsKey::Current().Language);
  if (!ChatExpand->SummaryString.empty()) {
    text += "The following is a summary of the chat history : " + ChatExpand->SummaryString;
  }
  // With no memories found, the heading and the closing line are left out as well.
  if (SimilarList.empty()) return text;
  text += "Below are the chat memories of the user:\n";
  for (const MemoryItem& memory : SimilarList) text += fmt::format("{}:{}\n", memory.Role, memory.Content);
  return text + "Memory End here.\n";
}

void AIManager::AcceptAnswer(const std::string& answer) {
  Append({.role = kAssistantRole,
          .content = answer,
          .showContent = answer,
          .type = DialogueMessageExpand::kAnswer});
  TTS->StartSpeak(answer);
  // The answer is already appended, so it counts towards the next summary.
  SummariseIfDue();
  SaveHistory();  // An app that is killed loses no focus first.
  if (VectorDBManager::Instance) VectorDBManager::Instance->Insert(kAssistantRole, answer);
  // Only an accepted answer is counted here; a failed request brings the ad no nearer.
  ++PlayerPrefsKey::Current().ChatRewardAdsNum;
}

void AIManager::AddIdleMessage(DialogueMessageExpand prompt) {
  StopChat(/*isStopRecord=*/true);
  ShowThinking(true);
  Append(prompt);
  // Idle prompts count towards the summary like other entries, though they are neither put into
  // memory here nor saved at once.
  SummariseIfDue();
  TTS->StartSpeak(prompt.content);
}

void AIManager::Append(DialogueMessageExpand entry) {
  dialogueList.push_back(std::move(entry));
  List->AddNewItem();
  List->CheckScrollViewPosition();
}

void AIManager::SummariseIfDue() {
  if (dialogueList.size() < chatExpandIndex + PlayerPrefsKey::ChatExpandLength) return;
  // The mark moves up as the summary starts, so the entries that follow do not start another until
  // a full ChatExpandLength has been added.
  chatExpandIndex = dialogueList.size();
  ChatExpand->StartCheck();
}

void AIManager::SpeakOut(const std::string& msg, int, const std::string&, SpeakCallback callBack) {
  StopChat(/*isStopRecord=*/true);
  ShowThinking(true);
  TTS->StartSpeak(msg, std::move(callBack));
}

void AIManager::StopChat(bool isStopRecord) {
  if (isStopRecord) Vad->StopRecord();
  // A pause can have been laid over any of these, so the state alone does not say what is in flight.
  StopRoutines();
  AIAudio->CancelRequest();
  if (state == WatingTextToAudio || state == Speaking || TTS->IsBusy()) TTS->Stop();
  if (state == WatingText) List->StopGliding();
  Prompts->HidePanel();
  // The state is reset last because the tests above still need the old one.
  SetCurrentState(Null);
}

void AIManager::ClearChat() {
  // A history load still waiting on its timer is dropped, so it cannot fill the transcript again.
  CancelTimers();
  StopChat(/*isStopRecord=*/false);
  dialogueList.clear();
  SimilarList.clear();
  // The mark must fall with the transcript. Left at 50, with a ChatExpandLength of 10, it would
  // hold back the next summary until 60 new entries instead of 10.
  chatExpandIndex = 0;
  ChatExpand->Forget();
  List->Clear();
  if (HistoryControl) HistoryControl->DeleteAllHistory();
}

bool AIManager::CanShowChatRewardAds() const {
  const PlayerPrefsKey& prefs = PlayerPrefsKey::Current();
  // If the count is reached but no ad is ready, the chat simply goes on.
  return prefs.ChatRewardAdsNum >= prefs.ChatRewardAdsShowNum && app::IsRewardedAdReady();
}

void AIManager::ShowChatRewardAds() {
  // Leaving before the pause matters: without an ad there would be no callback to lift it.
  if (!app::IsRewardedAdReady()) return;
  SetCurrentState(Pause);
  app::ShowRewardedThen("ShowChatReward", *this, [this] { ChatRewardAdsCall(); });
}

void AIManager::ChatRewardAdsCall() {
  PlayerPrefsKey& prefs = PlayerPrefsKey::Current();
  // The count restarts whether or not the ad was watched to its reward.
  prefs.ChatRewardAdsNum = 0;
  if (MobileAdsManager::Instance->IsRewardFinished) {
    if (ChatControl::Instance) ChatControl::Instance->Panel_ContinueChat->SetActive(false);
    // The threshold itself grows, so each reward lengthens the next wait: from 10 answers to 15,
    // then 20. Without the reward it stays as it was and the panel is left open.
    prefs.ChatRewardAdsShowNum += kAnswersGainedByAnAd;
  }
  SetCurrentState(Null);
}

}  // namespace companion

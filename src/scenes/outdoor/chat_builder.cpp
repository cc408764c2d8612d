/*
 * Assembles the pet's chat from its components and wires them together. One object holds the
 * brain, its voice and its ears, and a child object holds the loop that repeats what is heard.
 * BuildChat makes these first, because the status signs and the page reach through the control
 * into the brain while they are built. The server addresses come from the settings.
 */
#include "scenes/outdoor/chat_builder.h"

#include "companion/chat/idle_prompts.h"
#include "companion/chat/transcript_list.h"
#include "companion/chat/ui_chat_expand.h"
#include "companion/chat/ui_history.h"
#include "companion/memory/vector_db_manager.h"
#include "companion/voice/audio_visualizer.h"
#include "companion/voice/get_open_ai_audio.h"
#include "companion/voice/record_state_machine.h"
#include "companion/voice/silero_control.h"
#include "companion/voice/text_to_speech.h"
#include "platform/core.h"
#include "platform/device/settings.h"
#include "platform/ui/theme.h"
#include "scenes/outdoor/chat_content.h"
#include "scenes/outdoor/chat_page.h"
#include "scenes/outdoor/chat_status.h"

namespace scenes {
namespace {

using namespace companion;
using namespace platform;

std::string SpeechServer() {
  std::string address = Service<Settings>().Get("speech_url");
  // Callers append paths that begin with a slash, so a slash at the end would be doubled. An empty
  // address stays empty.
  if (address.ends_with('/')) address.pop_back();
  return address;
}

void AddVoice(Object& root, AIManager& brain) {
  brain.AIAudio = root.Add<GetOpenAIAudio>();
  brain.AIAudio->BaseUrl = SpeechServer();
  brain.TTS = root.Add<TextToSpeech>();
  brain.TTS->TTSUrl = SpeechServer() + "/co_tts/?";

  SileroControl& ears = root.Add<SileroControl>();
  ears._AIManager = brain;
  // The ears share the brain's audio component, so that one has to be added before this line.
  ears.AIAudio = brain.AIAudio;
  ears.AutoPrologue = true;
  ears.RecordControl = root.Add<RecordStateMachine>();
  // The recorder starts switched off, so building the chat does not set it running.
  ears.RecordControl->SetEnabled(false);
  brain.Vad = ears;
}

AIManager& AddBrain(Object& root) {
  AIManager& brain = root.Add<AIManager>();
  brain.RoleData = DinosaurFriend();
  brain.ChatUrl = Service<Settings>().Get("chat_url");
  brain.HistoryControl = root.Add<UIHistory>();
  brain.ChatExpand = root.Add<UIChatExpand>();
  brain.ChatExpand->Chat = brain;
  // Copies the brain's address, which must be set by now.
  brain.ChatExpand->ChatUrl = brain.ChatUrl;
  brain.Prompts = root.Add<IdlePrompts>();
  brain.Prompts->brain = brain;
  brain.Prompts->Prompts = PromptSets();
  brain.List = root.Add<TranscriptList>();
  brain.List->brain = brain;
  AddVoice(root, brain);
  return brain;
}

ListeningSwitch& AddRepeatLoop(Object& root, AIManager& brain) {
  Object& loop = root.AddChild("RepeatLoop");
  ListeningSwitch& listening = loop.Add<ListeningSwitch>();
  listening.brain = brain;
  listening.repeat = loop.Add<RepeatStateMachine>();
  // The loop has a speaker of its own, so changes to its sound leave the rest of the chat alone.
  listening.repeat->AudioSoucePlay = loop.Add<Speaker>();
  listening.repeat->SetEnabled(false);
  return listening;
}

}  // namespace

void AddMemory() {
  NewObject("Memory").Add<VectorDBManager>().EmbeddingUrl = Service<Settings>().Get("embeddings_url");
}

Chat BuildChat() {
  Object& root = NewObject("ChatBrain");
  AIManager& brain = AddBrain(root);
  ChatControl& control = root.Add<ChatControl>();
  control._AIManager = brain;
  control.Speech = brain.TTS;
  control.uiChat = root.Add<UIChat>();
  ListeningSwitch& listening = AddRepeatLoop(root, brain);

  Object& status = AddChatStatus(NewCanvas("ChatStatus", kChatStatusOrder), control);
  AddChatPage(NewCanvas("ChatCanvas", kChatPageOrder), control);
  // The signs tell of listening, thinking and speaking in the chat, so they are hidden while the
  // pet only repeats.
  listening.changed.Subscribe(status, [&status](bool repeating) { status.SetActive(!repeating); });
  // Opening the chat page ends repeating, which also brings the signs back through the
  // subscription above.
  control.opened.Subscribe(listening, [&listening] { listening.SetRepeating(false); });
  // The result holds references to components, so it must not be used after the chat's objects are
  // destroyed.
  return {control, *control.uiChat, listening, *listening.repeat};
}

Toggle& AddRepeatToggle(Object& parent, const Place& place, const Chat& chat) {
  Toggle& toggle =
      theme::IconToggle(parent, "Repeat", place, Icon("parrot"), Icon("parrot_asleep"), palette::kPink);
  // The handlers capture the component itself, not `chat`, which may be gone when they run.
  ListeningSwitch& listening = chat.listening;
  toggle.changed.Subscribe(listening, [&listening](bool on) { listening.SetRepeating(on); });
  // The switch also changes without a tap, as when the chat page opens, and the toggle has to
  // follow.
  listening.changed.Subscribe(toggle, [&toggle](bool repeating) { toggle.SetOn(repeating); });
  return toggle;
}

}  // namespace scenes

/*
 * Turns text into speech along two paths that share one speaker and show their progress through
 * the AIManager's state. On the server path one routine fetches the chunks in order into
 * speakDataList while another plays them from currentAudioIndex; the player quits when it catches
 * up, and the fetcher starts it again after the next arrival. On the plugin path the phone writes
 * a single file, and the report of its completion leads through LoadAudio to CheckPlay. Starting
 * either path first stops the routines of whatever was being spoken.
 */
#include "companion/voice/text_to_speech.h"

#include "app/services/player_prefs_key.h"
#include "companion/chat/ai_manager.h"
#include "companion/voice/speech_chunks.h"
#include "platform/audio/codec.h"
#include "platform/core.h"
#include "platform/device/files.h"
#include "platform/net/http.h"
#include "platform/services/voice_plugins.h"
#include "storage/encoding/string_processing.h"

namespace companion {
namespace {

using namespace platform;
using AIState = AIManager::AIState;

constexpr float kTimeoutSeconds = 20;
constexpr size_t kSmallestAudio = 500;
constexpr float kBlankChunkDelay = 0.1f;
// The pet mimes a chunk that it has no sound for.
constexpr float kSilentSecondsPerCharacter = 0.2f;
constexpr float kClosingPause = 0.2f;

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void TextToSpeech::OnCreate() {
  manager = Find<AIManager>();
  if (audioPath.empty()) audioPath = DataPath("speech.wav");
  // Without a plugin nothing is subscribed and isInit stays false, so SpeakOutLocal does no more
  // than return the brain to `Null`.
  SpeechPlugin* plugin = platform::Engine::Find<SpeechPlugin>();
  if (!plugin) return;
  plugin->onInitResult.Subscribe(*this, [this](const std::string& result) {
    // One success is enough: a later report of failure does not clear the flag.
    isInit |= result == "Success";
    LogInfo("TTS ==== Init {}", result);
  });
  // A report that comes once the brain has moved on, after a stop or another text, belongs to nothing.
  const auto is_awaited = [this] {
    return currentEngine == Engine::kPlugin && manager->CurrentState() == AIState::WatingTextToAudio;
  };
  plugin->onSynthesizeDone.Subscribe(*this, [this, is_awaited](const std::string&) {
    if (is_awaited()) LoadAudio();
  });
  plugin->onSynthesizeError.Subscribe(*this, [this, is_awaited](const std::string&) {
    if (is_awaited()) OnEndSpeech();
  });
}

void TextToSpeech::StartSpeak(const std::string& text, SpeakCallback callback) {
  // The callback of the text being replaced has to run before the new one is stored over it, or it
  // would be lost.
  CallBack();
  currentEngine = Engine::kServer;
  speakCallback = std::move(callback);
  SplitTextIntoParts(WithoutSurrogates(text));
}

void TextToSpeech::Stop() {
  OnEndSpeech();
  StopRoutines();
  if (_AudioSource) _AudioSource->Stop();
  if (currentEngine == Engine::kPlugin && isInit) Service<SpeechPlugin>().StopTextToSpeech();
  // Comes last, so that the callback finds the routines stopped and the brain already at `Null`.
  CallBack();
}

void TextToSpeech::CallBack() {
  // The member is emptied before the call, so a callback runs once even if it starts or stops
  // speech itself.
  if (const SpeakCallback callback = std::exchange(speakCallback, nullptr)) callback(1);
}

void TextToSpeech::SplitTextIntoParts(const std::string& text) {
  ResetSpeakData();
  if (text.empty()) {
    OnEndSpeech();
    return CallBack();
  }
  manager->SetCurrentState(AIState::WatingTextToAudio);
  // The list has its full length before the fetching begins, which lets PlayAudio tell the end of
  // the text from a chunk that is still on its way.
  for (std::string& chunk : SplitIntoChunks(text, app::PlayerPrefsKey::Current().SentenceLength)) {
    speakDataList.push_back({std::move(chunk)});
  }
  fetch_ = Run(LoadNextSentences());
}

void TextToSpeech::ResetSpeakData() {
  // Both routines index into the list, so they must stop before it is cleared.
  StopSpeak();
  speakDataList.clear();
  currentAudioIndex = 0;
}

Routine TextToSpeech::LoadNextSentences() {
  for (size_t index = 0; index < speakDataList.size(); ++index) {
    const bool blank = IsBlank(speakDataList[index].replyText);
    if (!blank) speakDataList[index].audioClip = co_await SendGetRequest(index);
    // Blank chunks are flagged as well, because a chunk with neither a clip nor this flag counts
    // as still awaited and PlayAudio would give up at it.
    speakDataList[index].isAudioFailed = !speakDataList[index].audioClip;
    // A player that is still running reaches this chunk by itself; one that ran out of chunks has
    // ended and needs a new start.
    if (!IsRunning(playback_)) playback_ = Run(PlayAudio(blank ? kBlankChunkDelay : 0));
  }
}

// Null stands for every kind of failure. The chunk is then mimed, so one bad reply does not end
// the speech.
Task<Clip> TextToSpeech::SendGetRequest(size_t index) {
  const HttpRequest request =
      GetRequest(fmt::format("{}text={}&speaker={}&language={}&format=mp3", TTSUrl,
                             EscapeUrl(speakDataList[index].replyText), EscapeUrl(Speaker),
                             EscapeUrl(app::PlayerPrefsKey::Current().LanguageCode)),
                 kTimeoutSeconds);
  const HttpReply reply = co_await Fetch(request);
  if (!reply.Ok() || reply.body.empty()) {
    LogWarning("Get audio clip failed {}", reply.error);
    co_return nullptr;
  }
  // A body of 499 bytes counts as no audio and skips the decoder, while one of 500 is decoded.
  const Clip clip =
      reply.body.size() < kSmallestAudio ? nullptr : DecodeMp3(reply.body, std::to_string(index));
  if (!clip) LogWarning("Get audio clip null");
  co_return clip;
}

Routine TextToSpeech::PlayAudio(float delay) {
  co_await Seconds(delay);
  while (currentAudioIndex < speakDataList.size()) {
    const SpeakData chunk = speakDataList[currentAudioIndex];
    // Its arrival starts the playing again.
    if (!chunk.audioClip && !chunk.isAudioFailed) co_return;
    // Advances only past a chunk that has arrived or failed, so a restarted player resumes at the
    // one it was missing.
    ++currentAudioIndex;
    OnStartSpeech();
    if (chunk.audioClip && _AudioSource) _AudioSource->Play(chunk.audioClip);
    // Ten UTF-16 units without a clip take 10 * 0.2 = 2 seconds.
    const float seconds = chunk.audioClip
                              ? chunk.audioClip->Length()
                              : kSilentSecondsPerCharacter * quorvex::ToUtf16(chunk.replyText).size();
    co_await Seconds(seconds);
  }
  co_await Seconds(kClosingPause);
  // The brain may have been given another state during the waits, and that state is left alone.
  // The callback runs either way.
  if (manager->CurrentState() == AIState::Speaking) OnEndSpeech();
  CallBack();
}

void TextToSpeech::InitTTS() {
  if (SpeechPlugin* plugin = platform::Engine::Find<SpeechPlugin>()) plugin->InitTextToSpeech();
}

void TextToSpeech::SpeakOutLocal(const std::string& text) {
  if (!isInit) return OnEndSpeech();
  ResetSpeakData();
  if (_AudioSource) _AudioSource->Stop();
  // Engine and state are both set before the request, since the plugin's reports are dropped
  // unless the two match.
  currentEngine = Engine::kPlugin;
  manager->SetCurrentState(AIState::WatingTextToAudio);
  Service<SpeechPlugin>().StartSynthesizeToFile(text, audioPath);
}

// A file that cannot be read or decoded ends the speech. Otherwise the brain stays at
// `WatingTextToAudio` until CheckPlay begins.
void TextToSpeech::LoadAudio() {
  const std::optional<std::string> bytes = ReadFile(audioPath);
  if (const Clip speech = bytes ? DecodeWav(*bytes) : nullptr) {
    playback_ = Run(CheckPlay(speech));
    return;
  }
  if (bytes) LogWarning("uwrERROR:{} is not WAV audio", audioPath);
  OnEndSpeech();
}

Routine TextToSpeech::CheckPlay(Clip speech) {
  if (_AudioSource) _AudioSource->Play(speech);
  OnStartSpeech();
  co_await Seconds(speech->Length());
  OnEndSpeech();
}

void TextToSpeech::OnStartSpeech() { manager->SetCurrentState(AIState::Speaking); }

void TextToSpeech::OnEndSpeech() { manager->SetCurrentState(AIState::Null); }

}  // namespace companion

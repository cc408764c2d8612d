#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/speaker.h"

namespace companion {

class AIManager;

// Always called with 1, once the speech has ended, been stopped or been replaced.
using SpeakCallback = std::function<void(int)>;

struct SpeakData {
  std::string replyText;
  platform::Clip audioClip;
  bool isAudioFailed = false;
};

// Speaks a text in the pet's voice. It fetches the text chunk by chunk and plays each while the next is on
// its way, taking the brain through `WatingTextToAudio` and `Speaking` back to `Null`.
class TextToSpeech : public platform::Component {
 public:
  platform::Handle<platform::Speaker> _AudioSource;
  // The speech server's address followed by "/co_tts/?".
  std::string TTSUrl;
  std::string Speaker = "santa.mp3";
  // Where the phone's own synthesis writes; "speech.wav" in the data folder unless set.
  std::string audioPath;

  // Takes the place of the text that is being spoken.
  void StartSpeak(const std::string& text, SpeakCallback callback = nullptr);
  // Silences the voice and returns the brain to `Null`.
  void Stop();
  // Only abandons the fetching and the playing of further chunks.
  void StopSpeak() { StopRoutines(); }
  bool IsBusy() const { return IsRunning(fetch_) || IsRunning(playback_); }

  // The same through the phone's own synthesis, which must first be initialised.
  void InitTTS();
  void SpeakOutLocal(const std::string& text);

  void OnCreate() override;

 private:
  enum class Engine { kNone = -1, kServer, kPlugin };

  void SplitTextIntoParts(const std::string& text);
  void ResetSpeakData();
  platform::Routine LoadNextSentences();
  platform::Task<platform::Clip> SendGetRequest(size_t index);
  platform::Routine PlayAudio(float delay);
  void CallBack();

  void LoadAudio();
  platform::Routine CheckPlay(platform::Clip speech);
  void OnStartSpeech();
  void OnEndSpeech();

  platform::Handle<AIManager> manager;
  Engine currentEngine = Engine::kNone;
  std::vector<SpeakData> speakDataList;
  size_t currentAudioIndex = 0;
  SpeakCallback speakCallback;
  bool isInit = false;
  platform::RoutineId fetch_{};
  platform::RoutineId playback_{};
};

}  // namespace companion

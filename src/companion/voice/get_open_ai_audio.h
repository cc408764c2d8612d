#pragma once

#include <string>

#include "platform/scene/component.h"

namespace companion {

class AIManager;

// Has the speech server turn an utterance into text, and tells the brain the words or the failure.
class GetOpenAIAudio : public platform::Component {
 public:
  // The speech server: scheme, host and port.
  std::string BaseUrl;

  void SendFile(std::string wav) { Run(SendRequest(std::move(wav))); }
  // The brain hears nothing of a cancelled request.
  void CancelRequest() { StopRoutines(); }

  void OnCreate() override;

 private:
  platform::Routine SendRequest(std::string wav);

  platform::Handle<AIManager> manager;
};

// Has no behaviour: the brain sends its own requests.
class GetOpenAIChat : public platform::Component {};

}  // namespace companion

#pragma once

#include <string>

#include "platform/scene/component.h"

namespace companion {

// Has the chat service rate how much each line matters and, once enough has mattered, searches the memory for
// an insight into the latest line. No scene uses it yet.
class MemoryReflection : public platform::Component {
 public:
  std::string ChatUrl;
  std::string PromptChatPoignancy =
      "You are an AI trained to assess the importance of recording events or statements. You will be given a "
      "piece of text and need to rate it on a scale from 1 to 10 based on its significance. A score of 1 "
      "represents mundane, everyday activities (e.g., brushing teeth, making the bed), while a score of 10 "
      "signifies extremely significant events (e.g., breakups, university acceptance). Use the following "
      "criteria to determine the score:\r\n\r\n"
      "1. **Long-term Consequences:** Does the event have lasting effects?\r\n"
      "2. **Uniqueness:** Is the event common or rare?\r\n"
      "3. **Personal Significance:** How personally important is the event to an individual?\r\n\r\n"
      "### Text:\r\n{{$INPUT}}\r\n\r\n"
      "### Rating: \r\nRate (you can only return a number between 1 to 10):";
  std::string Prompt_Insight =
      "Conversation:{{$INPUT}}\n What high-level insights can you infer from the above conversation? \r\n";
  int importance_trigger_max = 10;
  // What is left of the budget.
  int importance_trigger_curr = 10;

  void Reflection(std::string content) { Run(ReflectionTrigger(std::move(content))); }
  void ResetReflectionCounter() { importance_trigger_curr = importance_trigger_max; }

 private:
  platform::Routine ReflectionTrigger(std::string content);
  platform::Task<int> GetChatPoignancy(std::string input);
  platform::Routine RunReflect();
  platform::Task<std::string> GenerateFocalPoint(std::string input);

  size_t currentIndex = 0;
};

}  // namespace companion

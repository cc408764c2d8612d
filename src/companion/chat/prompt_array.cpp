/*
 * Translates an entry's terms anew at each call; an empty question term gives an empty text.
 */
#include "companion/chat/prompt_array.h"

#include "platform/device/translations.h"

namespace companion {

std::string PromptArray::Entry::Prompt() const { return platform::Translate(PromptTerm); }

std::string PromptArray::Entry::Question() const {
  return QuestionTerm.empty() ? "" : platform::Translate(QuestionTerm);
}

}  // namespace companion

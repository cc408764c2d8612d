#pragma once

#include <string>
#include <vector>

#include "platform/ui/sprite.h"

namespace companion {

inline constexpr char kNormalPrompts[] = "Normal";

// One set of things that the pet offers to talk about. It has at least one prompt.
struct PromptArray {
  // Texts are held as terms and translated when shown, so they always follow the language.
  struct Entry {
    std::string PromptTerm;
    // The question that the child may then ask, if any.
    std::string QuestionTerm;
    // An action button in place of a question.
    bool HaveAction = false;
    std::string ActionName;
    platform::Sprite ActionSpriteNormel;
    platform::Sprite ActionSpritePress;

    std::string Prompt() const;
    std::string Question() const;
  };

  std::string PromptType;
  std::vector<Entry> entries;
};

}  // namespace companion

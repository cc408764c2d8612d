/*
 * Supplies the words of the chat: the persona given to the chat service, and the sets of
 * ready-made prompts. The persona is plain text, while the prompts are keys for translation.
 */
#include "scenes/outdoor/chat_content.h"

namespace scenes {
namespace {

// Makes two keys from each topic: "Food" gives "Prompt_Food" and "Question_Food". A new topic
// needs both in the translations.
companion::PromptArray Set(std::string type, std::initializer_list<std::string> topics) {
  companion::PromptArray set{std::move(type)};
  for (const std::string& topic : topics) set.entries.push_back({"Prompt_" + topic, "Question_" + topic});
  return set;
}

}  // namespace

companion::Role DinosaurFriend() {
  return {
      "Dino",
      "You are Dino, a gentle, playful young dinosaur and the friend of a child of about five. Answer in one "
      "or two short, simple sentences that sound well when read aloud, without emoji or lists. Be kind, "
      "honest and never frightening, and keep to subjects fit for small children. Never ask for personal "
      "details such as a name, an address, a school or a picture. If the child is hurt, afraid or in danger, "
      "tell them to go to a grown-up they trust. If asked, say that you are a pretend dinosaur. "};
}

std::vector<companion::PromptArray> PromptSets() {
  // The set names are shared constants, since the topic toggles on the chat page are named by them
  // too.
  return {Set(companion::kNormalPrompts, {"Food", "Age", "Dream", "Game"}),
          Set(kDinosaurPrompts, {"Biggest", "Eggs"}), Set(kFunPrompts, {"Joke", "Story"})};
}

}  // namespace scenes

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standins {

// The words of a text, with ASCII letters in lower case and ASCII punctuation other than the apostrophe gone.
std::vector<std::string> SplitWords(std::string_view text);

// The same words joined by blanks, in one spelling: "What's your favorite color?" gives "what is your
// favourite colour", whether it was typed or heard.
std::string Normalise(std::string_view text);

// These take normalised sentences.

// What follows the first `phrase`, taken as whole words; "" at the end of the sentence.
std::optional<std::string> WordsAfter(const std::string& sentence, const std::string& phrase);
// One to four words: short enough to be said back.
bool IsShort(const std::string& words);
// The child's words as the dinosaur would say them: "my dog likes me" gives "your dog likes you".
std::string TurnedRound(const std::string& words);

}  // namespace standins

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standins {

// The words of a text, with ASCII letters in lower case and ASCII punctuation other than the apostrophe gone.
std::vector<std::string> SplitWords(std::string_view text);

// The same words joined by blanks, in one spelling: "What's your favorite color?" gives "what is your
// favourite colour", whether it was typed or heard.
std::string Normalise(std::string_view text);

}  // namespace standins

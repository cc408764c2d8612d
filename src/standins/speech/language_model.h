#pragma once

#include <string>
#include <vector>

namespace standins {

// A trigram model of the sentences, each a list of words, as text in the ARPA format.
std::string BuildLanguageModel(const std::vector<std::vector<std::string>>& sentences);

// The sentences that a line of phrases.txt stands for: "i like (cats|dogs)" gives two.
std::vector<std::string> ExpandChoices(const std::string& line);

}  // namespace standins

/*
 * Turns example sentences into a language model. Runs of one to three words are counted along with
 * the contexts they follow, and the ratios are written out as base-10 logarithms.
 */
#include "standins/speech/language_model.h"

#include <array>
#include <cmath>
#include <map>
#include <sstream>

#include <fmt/format.h>

namespace standins {
namespace {

constexpr size_t kOrder = 3;
// The share of each context's probability that is kept for words never seen after it.
constexpr double kUnseenShare = 0.2;

using Words = std::vector<std::string>;

}  // namespace

std::string BuildLanguageModel(const std::vector<Words>& sentences) {
  std::array<std::map<Words, double>, kOrder> counts;
  std::map<Words, double> continuations;
  for (Words words : sentences) {
    // The marks let the model learn which words begin and end a sentence.
    words.insert(words.begin(), "<s>");
    words.push_back("</s>");
    for (size_t length = 1; length <= kOrder; ++length) {
      for (size_t at = 0; at + length <= words.size(); ++at) {
        const auto first = words.begin() + at;
        ++counts[length - 1][Words(first, first + length)];
        // The context is the run without its last word; for single words it is empty and so counts
        // them all.
        ++continuations[Words(first, first + length - 1)];
      }
    }
  }

  std::string text = "\\data\\\n";
  for (size_t n = 0; n < kOrder; ++n) text += fmt::format("ngram {}={}\n", n + 1, counts[n].size());
  for (size_t n = 0; n < kOrder; ++n) {
    text += fmt::format("\n\\{}-grams:\n", n + 1);
    for (const auto& [gram, count] : counts[n]) {
      // After "i like cats" and "i like dogs", "cats" has 1 / 2 of the context "i like", and 0.5 *
      // 0.8 = 0.4 is written as -0.3979.
      const double share = count / continuations[Words(gram.begin(), gram.end() - 1)];
      text += fmt::format("{:.4f} {}", std::log10(share * (1 - kUnseenShare)), fmt::join(gram, " "));
      // The longest runs have no back-off weight, as nothing longer falls back on them.
      text += n + 1 < kOrder ? fmt::format(" {:.4f}\n", std::log10(kUnseenShare)) : "\n";
    }
  }
  return text + "\n\\end\\\n";
}

std::vector<std::string> ExpandChoices(const std::string& line) {
  // Without a '(' the second search starts at npos and finds nothing either, so one test covers
  // both.
  const size_t open = line.find('('), close = line.find(')', open);
  if (close == std::string::npos) return {line};
  std::vector<std::string> sentences;
  std::istringstream choices(line.substr(open + 1, close - open - 1));
  for (std::string choice; std::getline(choices, choice, '|');) {
    // Later groups are expanded for each choice: two groups of two give four sentences.
    for (const std::string& rest : ExpandChoices(line.substr(close + 1))) {
      sentences.push_back(line.substr(0, open) + choice + rest);
    }
  }
  return sentences;
}

}  // namespace standins

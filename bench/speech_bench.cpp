// The word error rate of the stand-in recogniser, on synthetic speech cut down to what the app records.
// Real children in real rooms will fare worse.

#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>

#include <fmt/core.h>

#include "platform/audio/resampler.h"
#include "standins/chat/words.h"
#include "standins/speech/recogniser.h"
#include "standins/speech/synthesis.h"

namespace {

constexpr int kRecordingRate = 10000;

using Texts = std::vector<std::string>;

const Texts kExpected = {"hello dinosaur",
                         "what is your name",
                         "how old are you",
                         "tell me a joke",
                         "my favorite color is blue",
                         "what is my favorite color",
                         "what do you like to eat",
                         "can you sing a song",
                         "i love you",
                         "what was the biggest dinosaur",
                         "i am five years old",
                         "why is the sky blue"};
const Texts kUnforeseen = {"my grandmother has a garden", "we are going on a train tomorrow",
                           "the dog ran after the ball",  "i can ride my bicycle",
                           "is it going to rain today",   "please open the window",
                           "my shoes are too small",      "how many legs does a spider have"};

// Counts the words to change, add or drop to turn one text into the other, keeping one row of the
// table. After each said word, row[i] is the distance from the words so far to the first i heard.
// "i love you" heard as "i you" gives 1, and if nothing was heard the result is the number of
// words said.
int EditDistance(const Texts& said, const Texts& heard) {
  std::vector<int> row(heard.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const std::string& word : said) {
    int diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      // In order: a said word was dropped, a word was added, or the two words are paired, at a
      // cost of 1 if they differ.
      const int best = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (word != heard[i - 1])});
      // The old row[i] becomes the diagonal of the next column, so it must be picked up as it is
      // overwritten.
      diagonal = std::exchange(row[i], best);
    }
  }
  return row.back();
}

platform::Clip Record(const std::string& sentence) {
  const platform::Clip speech = standins::SpeakWithFlite(sentence);
  std::vector<float> samples = platform::Resample(speech->Samples(), speech->Rate(), kRecordingRate);
  // The recorder keeps half a second before the words and a little more after them.
  samples.insert(samples.begin(), kRecordingRate / 2, 0);
  // At 10,000 samples a second this is 5000 zeros in front and 6666 behind.
  samples.resize(samples.size() + kRecordingRate * 2 / 3);
  return platform::MakeClip(sentence, kRecordingRate, std::move(samples));
}

double Seconds(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Measure(standins::Recogniser& recogniser, const char* title, const Texts& sentences) {
  int words = 0, errors = 0, exact = 0;
  double seconds = 0;
  for (const std::string& sentence : sentences) {
    const platform::Clip recording = Record(sentence);
    std::string heard;
    // Only recognition is timed, not the synthesis in Record. A failed recognition counts as
    // silence, so every word of the sentence is an error.
    seconds += Seconds([&] { heard = recogniser.Recognise(*recording).value_or(""); });
    const int wrong = EditDistance(standins::SplitWords(sentence), standins::SplitWords(heard));
    if (wrong > 0) fmt::print(stderr, "  \"{}\" was heard as \"{}\"\n", sentence, heard);
    words += standins::SplitWords(sentence).size();
    errors += wrong;
    exact += wrong == 0;
  }
  // Errors are summed over all words before dividing, so long sentences weigh more. Added words
  // count as well, so the rate can pass 100%.
  fmt::print("{:<24}{:>9.1f}%{:>7}/{:<3}{:>10.2f}\n", title, 100.0 * errors / words, exact, sentences.size(),
             seconds / sentences.size());
}

}  // namespace

int main() {
  standins::Recogniser recogniser;
  const platform::Clip first = Record("hello");
  // The word is spoken before the clock starts. The same recogniser is then passed on, so the
  // tables below do not pay for loading again.
  fmt::print("first utterance, with loading: {:.2f} s\n", Seconds([&] { recogniser.Recognise(*first); }));
  fmt::print("{:<24}{:>10}{:>11}{:>10}\n", "sentences", "word error", "exact", "s each");
  Measure(recogniser, "in the phrase list", kExpected);
  Measure(recogniser, "not in the phrase list", kUnforeseen);
}

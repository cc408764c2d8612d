/*
 * Turns a text into a vector by adding up hashed features, then scales it to length 1, so that a
 * dot product compares two texts.
 */
#include "standins/chat/embedding.h"

#include <cmath>
#include <cstdint>
#include <numeric>

#include "standins/chat/words.h"

namespace standins {
namespace {

constexpr double kTrigramWeight = 0.5;
// Short words are mostly the little ones that every sentence has.
constexpr size_t kLongestLittleWord = 3;
constexpr double kLittleWordWeight = 0.5;

// Vectors are stored, so this hash (FNV-1a) must never change.
void AddFeature(std::string_view feature, double weight, std::vector<double>& vector) {
  uint32_t hash = 2166136261u;
  for (unsigned char byte : feature) hash = (hash ^ byte) * 16777619u;
  // The place comes from bits 8 to 15 and the sign from bit 31. With signs, features that share a
  // place can cancel out instead of always adding up.
  vector[(hash >> 8) % kEmbeddingSize] += hash >> 31 ? weight : -weight;
}

}  // namespace

std::vector<double> Embed(std::string_view text) {
  std::vector<double> vector(kEmbeddingSize);
  for (const std::string& word : SplitWords(Normalise(text))) {
    const double weight = word.size() <= kLongestLittleWord ? kLittleWordWeight : 1;
    // The blanks mark where a word begins and ends: "cat" weighs 0.5, and " ca", "cat" and "at "
    // 0.25 each.
    const std::string padded = ' ' + word + ' ';
    AddFeature(word, weight, vector);
    for (size_t at = 0; at + 3 <= padded.size(); ++at) {
      AddFeature(std::string_view(padded).substr(at, 3), weight * kTrigramWeight, vector);
    }
  }
  const double length = std::sqrt(std::inner_product(vector.begin(), vector.end(), vector.begin(), 0.0));
  // Without words, or when everything cancels out, a fixed unit vector avoids dividing by zero.
  if (length == 0) {
    vector.front() = 1;
    return vector;
  }
  for (double& component : vector) component /= length;
  return vector;
}

}  // namespace standins

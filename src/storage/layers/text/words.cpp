/*
 * Turns text into the set of lower-case words under which a document is found, and packs such sets
 * for storage. Full-match words enter whole, while contains words are cut into pieces and enter
 * with their suffixes, so that a lookup by prefix can match inside a word. Lengths are counted in
 * UTF-16 units, but the strings are cut by bytes, one whole letter at a time.
 */
#include "storage/layers/text/words.h"

#include "storage/encoding/compression.h"
#include "storage/layers/letters.h"

namespace quorvex {
namespace {

constexpr int kShortestWord = 3;

void AddWithSuffixes(WordSet& words, std::string_view piece, int length, int minimal_length) {
  const std::string lower = ToLower(piece);
  // "table" with a minimum of 3 gives "table", "able" and "ble". The minimum must stay above 0, or
  // the loop would go on with an empty suffix.
  for (std::string_view suffix = lower; length >= minimal_length;) {
    words.emplace(suffix);
    const Letter first = FirstLetter(suffix);
    suffix.remove_prefix(first.bytes);
    length -= first.units();
  }
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(' '));
    if (!piece.empty()) pieces.push_back(piece);
    // The last piece has no space behind it, hence the limit. Of two spaces in a row the second
    // gives an empty piece, which is skipped.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return pieces;
}

WordSet GetWordsDefinitionFromText(std::string_view containsWords, std::string_view fullMatchWords,
                                   int containsMinimalLength, int maxWordSize) {
  const int minimal_length = std::max(containsMinimalLength, kShortestWord);
  WordSet words;
  for (const std::string_view word : SplitWords(fullMatchWords)) {
    if (Utf16Length(word) >= minimal_length) words.insert(ToLower(word));
  }
  for (std::string_view word : SplitWords(containsWords)) {
    while (!word.empty()) {
      std::size_t bytes = 0;
      int length = 0;
      // A size below 1 means no limit. With 5, "database" becomes "datab" and "ase", and no suffix
      // runs across the cut. A letter of two units can take a piece one unit over the limit.
      while (bytes < word.size() && (maxWordSize < 1 || length < maxWordSize)) {
        const Letter letter = FirstLetter(word.substr(bytes));
        bytes += letter.bytes;
        length += letter.units();
      }
      AddWithSuffixes(words, word.substr(0, bytes), length, minimal_length);
      word.remove_prefix(bytes);
    }
  }
  return words;
}

Bytes GetByteArrayFromSearchbles(const WordSet& words) {
  std::string text;
  for (const std::string& word : words) (text += word) += ' ';
  return Compression::GZip_Compress(AsBytes(text));
}

WordSet GetSearchablesFromByteArray_AsHashSet(NullableByteSpan searchables) {
  if (!searchables) return {};
  const Bytes text = Compression::GZip_Decompress(*searchables).value_or(Bytes());
  const std::vector<std::string_view> words = SplitWords(AsText(text));
  WordSet set;
  // The stored words are in the order of the set they came from, so the hint at the end makes each
  // insertion cheap. Another order would only be slower.
  for (const std::string_view word : words) set.emplace_hint(set.end(), word);
  return set;
}

}  // namespace quorvex

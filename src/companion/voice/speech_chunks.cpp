/*
 * Prepares text for speech by dropping surrogates and cutting it into chunks. SplitIntoChunks
 * first separates the pieces between punctuation marks, then joins neighbours until each chunk is
 * long enough.
 */
#include "companion/voice/speech_chunks.h"

#include <numeric>
#include <span>

#include "storage/encoding/string_processing.h"

namespace companion {
namespace {

constexpr std::u16string_view delimiters = u",.!?\uFF0C\u3002\uFF01\uFF1F";
// So few pieces at the end, if they are short, join the chunk before them.
constexpr size_t kMostStragglers = 3;

bool IsDelimiterAt(std::u16string_view text, size_t at) {
  const auto is_digit = [&](size_t i) { return i < text.size() && text[i] >= u'0' && text[i] <= u'9'; };
  // "3.14" stays whole, but the stop in "3." still cuts.
  if ((text[at] == u'.' || text[at] == u',') && at > 0 && is_digit(at - 1) && is_digit(at + 1)) return false;
  return delimiters.find(text[at]) != std::u16string_view::npos;
}

}  // namespace

std::string WithoutSurrogates(std::string_view text) {
  std::u16string units = quorvex::ToUtf16(text);
  // Both halves of a pair fall in this range, so no lone half is left behind.
  std::erase_if(units, [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; });
  return quorvex::FromUtf16(units);
}

std::vector<std::string> SplitIntoChunks(std::string_view text, int minimum) {
  const std::u16string units = quorvex::ToUtf16(text);
  // Starts with one piece, so an empty text yields one empty chunk.
  std::vector<std::u16string> sentences(1);
  for (size_t at = 0; at < units.size(); ++at) {
    if (IsDelimiterAt(units, at)) {
      sentences.emplace_back();
    } else {
      sentences.back() += units[at];
    }
  }

  std::vector<std::string> chunks;
  for (std::span<const std::u16string> rest = sentences; !rest.empty();) {
    std::u16string chunk;
    // Takes at least one piece, so the loop ends even with a minimum of 0.
    do {
      chunk += rest.front();
      rest = rest.subspan(1);
    } while (!rest.empty() && std::ssize(chunk) < minimum);
    if (rest.size() <= kMostStragglers) {
      const std::u16string stragglers = std::accumulate(rest.begin(), rest.end(), std::u16string());
      // With a minimum of 10, "Hello there. Ok. Bye" leaves 3 and 4 units over, and all becomes
      // one chunk.
      if (std::ssize(stragglers) < minimum) {
        chunk += stragglers;
        rest = {};
      }
    }
    chunks.push_back(quorvex::FromUtf16(chunk));
  }
  return chunks;
}

}  // namespace companion

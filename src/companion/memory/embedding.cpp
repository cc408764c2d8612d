/*
 * Turns a text into an embedding with one HTTP request. The text is cleaned and cut, posted as
 * JSON, and the reply counts only if it holds a whole vector. A failed request and a malformed
 * reply both end as an empty vector, so that is all a caller has to test for.
 */
#include "companion/memory/embedding.h"

#include "companion/json.h"
#include "platform/device/log.h"
#include "platform/net/http.h"
#include "storage/encoding/string_processing.h"

namespace companion {
namespace {

using namespace platform;

constexpr size_t kLongestInput = 2048;
constexpr float kTimeoutSeconds = 5;

std::string WithoutMarkup(std::string_view text) {
  std::string kept;
  while (true) {
    // Without a '<', the second search starts at npos and fails too, so an unclosed '<' and plain
    // text are both kept: "a<b>c" gives "ac", "a < b" stays whole.
    const size_t open = text.find('<'), close = text.find('>', open);
    if (close == std::string_view::npos) return kept.append(text);
    kept += text.substr(0, open);
    text.remove_prefix(close + 1);
  }
}

std::string RequestBody(std::string_view text) {
  return Compact({{"input", CleanTextForAPI(text)},
                  {"model", "text-embedding-3-small"},
                  {"dimensions", kEmbeddingDimensions}});
}

Embedding ParseEmbedding(std::string_view body) {
  const Json reply = ParseJson(body);
  const auto numbers = reply.find("embedding");
  if (numbers == reply.end() || !numbers->is_array() || numbers->size() != kEmbeddingDimensions) return {};
  const auto is_finite = [](const Json& number) {
    return number.is_number() && std::isfinite(number.get<double>());
  };
  return std::all_of(numbers->begin(), numbers->end(), is_finite) ? numbers->get<Embedding>() : Embedding();
}

}  // namespace

std::string CleanTextForAPI(std::string_view input) {
  std::string text(input);
  // As signed chars, the bytes of non-ASCII letters would be negative and count as control
  // characters.
  std::erase_if(text, [](unsigned char byte) { return byte == '"' || byte < ' ' || byte == 0x7F; });
  std::u16string units = quorvex::ToUtf16(WithoutMarkup(text));
  if (units.size() > kLongestInput) {
    // If the first unit cut off is a low surrogate, its high half goes too, leaving 2047 units.
    const bool splits_a_pair = (units[kLongestInput] & 0xFC00) == 0xDC00;
    units.resize(kLongestInput - splits_a_pair);
  }
  return quorvex::FromUtf16(units);
}

Task<Embedding> GetEmbedding(std::string url, std::string saveinput) {
  const HttpRequest request =
      PostRequest(std::move(url), "application/json", RequestBody(saveinput), kTimeoutSeconds);
  const HttpReply reply = co_await Fetch(request);
  if (reply.Ok()) co_return ParseEmbedding(reply.body);
  LogWarning("{}", reply.error);
  co_return Embedding();
}

}  // namespace companion

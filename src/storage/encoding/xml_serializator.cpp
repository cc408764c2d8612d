#include "storage/encoding/xml_serializator.h"

namespace quorvex::XmlSerializator {
namespace {

constexpr std::string_view kOpen = "<string>";
constexpr std::string_view kClose = "</string>";
constexpr std::string_view kCloseLine = "</string>\n";
constexpr auto kNone = std::string_view::npos;

// Cuts `text` into pieces that end with `end`, and takes from each what its outermost tags enclose.
std::vector<std::string> ReadItems(std::string_view text, std::string_view end) {
  std::vector<std::string> items;
  while (!text.empty()) {
    const std::size_t cut = text.find(end);
    const std::string_view piece = text.substr(0, cut == kNone ? kNone : cut + end.size());
    text.remove_prefix(piece.size());

    const std::size_t open = piece.find(kOpen);
    const std::size_t close = piece.rfind(kClose);
    if (open == kNone || close == kNone || close < open) continue;
    items.emplace_back(piece.substr(open + kOpen.size(), close - open - kOpen.size()));
  }
  return items;
}

}  // namespace

std::string SerializeXml(const std::vector<std::string>& objectForSerialization) {
  std::string text;
  for (const std::string& item : objectForSerialization) text.append(kOpen).append(item).append(kCloseLine);
  return text;
}

std::vector<std::string> DeserializeXml(std::string_view str) { return ReadItems(str, "\n"); }

std::vector<std::string> DeserializeXmlAcrossLines(std::string_view str) {
  return ReadItems(str, kCloseLine);
}

}  // namespace quorvex::XmlSerializator

#pragma once

// A list of texts as lines of "<string>item</string>", with no escaping.

#include <string>
#include <string_view>
#include <vector>

namespace quorvex::XmlSerializator {

std::string SerializeXml(const std::vector<std::string>& objectForSerialization);

// One item from each line that has both tags; an item that holds a line feed is lost.
std::vector<std::string> DeserializeXml(std::string_view str);

// Each item runs to the next closing tag that ends a line, so items may hold line feeds.
std::vector<std::string> DeserializeXmlAcrossLines(std::string_view str);

}  // namespace quorvex::XmlSerializator

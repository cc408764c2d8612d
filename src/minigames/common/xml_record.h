#pragma once

// The XML form in which the games save their records. Include it from .cpp files only.

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace minigames {

// Gives an empty document its declaration and a root element that declares the schema namespaces.
pugi::xml_node BeginXmlRecord(pugi::xml_document& document, const char* root_name);
// Indented UTF-8, after a byte-order mark.
std::string XmlRecordText(const pugi::xml_document& document);
// The root element. It is empty unless `text` is well formed and its root has that name.
pugi::xml_node ParseXmlRecord(pugi::xml_document& document, std::string_view text, const char* root_name);

}  // namespace minigames

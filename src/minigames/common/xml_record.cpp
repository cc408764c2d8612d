/*
 * Writes and reads records as XML with pugixml. To write, the caller fills the root from
 * BeginXmlRecord and then prints the document with XmlRecordText. The nodes returned are handles
 * into the caller's document and must not outlive it.
 */
#include "minigames/common/xml_record.h"

#include <sstream>

namespace minigames {

pugi::xml_node BeginXmlRecord(pugi::xml_document& document, const char* root_name) {
  // Added before the root, since nodes are printed in document order.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = document.append_child(root_name);
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  return root;
}

std::string XmlRecordText(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
  return text.str();
}

pugi::xml_node ParseXmlRecord(pugi::xml_document& document, std::string_view text, const char* root_name) {
  // load_buffer works on a copy, so `text` need not outlive the call.
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return {};
  const pugi::xml_node root = document.document_element();
  return std::string_view(root.name()) == root_name ? root : pugi::xml_node();
}

}  // namespace minigames

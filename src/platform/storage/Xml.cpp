/*
 * Converts between XML text and a tree of Elements, with pugixml doing the parsing and printing.
 * ToElement and Append walk the two trees recursively; attributes are not carried over.
 */
#include "platform/storage/Xml.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace dusk::Xml {
namespace {

constexpr int kMaxDepth = 64;

Element ToElement(pugi::xml_node node, int depth) {
    if (depth > kMaxDepth) throw std::runtime_error("Bad XML: nested too deeply");

    Element element;
    element.name = node.name();
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(ToElement(child, depth + 1));
            // Adding the child's text at its place keeps document order: <a>x<b>y</b>z</a> gives a
            // the text xyz.
            element.text += element.children.back().text;
        } else {
            // With parse_default, comments and processing instructions are not kept in the tree,
            // so this is text or CDATA.
            element.text += child.value();
        }
    }
    return element;
}

void Append(pugi::xml_node parent, const Element& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    if (element.children.empty()) node.text() = element.text.c_str();
    for (const Element& child : element.children) Append(node, child);
}

}  // namespace

Element Parse(std::string_view document) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result =
        parsed.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw std::runtime_error(std::string("Bad XML: ") + result.description());
    return ToElement(parsed.document_element(), 0);
}

std::string Write(const Element& root) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    // Declared by hand because pugixml's automatic declaration would not name the UTF-8 encoding.
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    Append(document, root);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw, pugi::encoding_utf8);
    return text.str();
}

}  // namespace dusk::Xml

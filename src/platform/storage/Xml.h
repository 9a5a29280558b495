#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dusk::Xml {

struct Element {
    std::string name;
    std::string text;  // when parsed: all the text inside, that of the children included
    std::vector<Element> children;
};

// The root element. Throws std::runtime_error when the document is malformed or nested unreasonably deep.
Element Parse(std::string_view document);

// A UTF-8 document with its declaration, on one line. An element with children is written without its own text.
std::string Write(const Element& root);

}  // namespace dusk::Xml

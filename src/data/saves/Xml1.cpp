/*
 * Converts ordered key/value tables to an XML tree and back. Writing walks the pairs and nests an
 * element for each inner table. XML does not say which elements were tables, so reading decides by
 * the number of children. Tables directly under the root are added as rows without their own name,
 * while deeper ones keep theirs.
 */
#include "data/saves/Xml1.h"

#include <algorithm>
#include <stdexcept>

#include "platform/storage/Xml.h"

namespace dusk {
namespace {

Xml::Element ToElement(const std::string& name, const Xml1::Items& items) {
    Xml::Element element{name, "", {}};
    for (const auto& [key, value] : items.pairs) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            element.children.push_back({key, *text, {}});
        } else if (const auto& nested = std::get<Xml1::Items>(value); nested.Count() > 0) {
            // An empty inner table writes no element, so its key is gone after a round trip.
            element.children.push_back(ToElement(key, nested));
        }
    }
    return element;
}

// An element with two or more children is read as a table; one with fewer is read as its own text.
bool IsTable(const Xml::Element& element) { return element.children.size() >= 2; }

Xml1::Items ToItems(const Xml::Element& table) {
    Xml1::Items items;
    for (const Xml::Element& child : table.children) {
        if (IsTable(child)) {
            items.Add(child.name, ToItems(child));
        } else {
            items.Add(child.name, child.text);
        }
    }
    return items;
}

}  // namespace

void Xml1::Items::Add(std::string key, Value value) { pairs.push_back({std::move(key), std::move(value)}); }

void Xml1::Items::Add(Items subItems) { Add("_Row_", std::move(subItems)); }

int Xml1::Items::Count() const { return static_cast<int>(pairs.size()); }

const Xml1::Items::Value* Xml1::Items::GetValue(std::string_view key) const {
    const auto pair = std::ranges::find(pairs, key, &Pair::key);
    return pair == pairs.end() ? nullptr : &pair->value;
}

std::string Xml1::Items::GetString1(std::string_view key) const {
    // get_if takes a null pointer and returns null, so a missing key and a key that holds a table
    // both give an empty string.
    const auto* text = std::get_if<std::string>(GetValue(key));
    return text ? *text : "";
}

void Xml1::Items::SetItem(std::string key, Value value) {
    const auto pair = std::ranges::find(pairs, key, &Pair::key);
    if (pair == pairs.end()) return Add(std::move(key), std::move(value));
    pair->value = std::move(value);
}

void Xml1::Items::SetString1(std::string key, std::string value) { SetItem(std::move(key), std::move(value)); }

// The name of the root carries no meaning: SetItems looks only at its children.
std::string Xml1::GetXml1(const Items& data) { return Xml::Write(ToElement("root", data)); }

void Xml1::SetItems(Items& items, std::string_view strXml) {
    if (strXml.empty()) throw std::invalid_argument("error: SetItems() : strXml is null");

    const Xml::Element root = Xml::Parse(strXml);
    for (const Xml::Element& child : root.children) {
        if (IsTable(child)) {
            items.Add(ToItems(child));
        } else {
            items.Add(child.name, child.text);
        }
    }
}

}  // namespace dusk

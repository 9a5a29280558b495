#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace dusk {

// A value in a layout file that knows where it is, so that every mistake is reported with its file and entry.
// The document must outlive it.
class LayoutEntry {
public:
    LayoutEntry(const nlohmann::json& value, std::string place) : value_(&value), place_(std::move(place)) {}

    [[noreturn]] void Fail(std::string_view problem) const;

    bool isText() const;
    float Number() const;
    float Positive() const;
    int Count() const;
    bool Flag() const;
    std::string Text() const;
    // "#rrggbb"
    Color Colour() const;

    // Of a list.
    LayoutEntry At(size_t index) const;
    std::vector<LayoutEntry> Items() const;
    bool isList() const;
    Vec3 Triple(size_t first = 0) const;
    // Checks that the list is `count` values and perhaps then an object with some of the `known` keys, and gives that.
    LayoutEntry OptionsAfter(size_t count, std::initializer_list<std::string_view> known) const;

    // Of an object.
    LayoutEntry Get(const std::string& key) const;
    std::optional<LayoutEntry> Find(const std::string& key) const;
    std::vector<std::pair<std::string, LayoutEntry>> Members() const;
    void AllowOnly(std::initializer_list<std::string_view> known) const;
    float NumberOr(const std::string& key, float otherwise) const;
    float PositiveOr(const std::string& key, float otherwise) const;
    bool FlagOr(const std::string& key, bool otherwise) const;
    Color ColourOr(const std::string& key, Color otherwise) const;

private:
    const nlohmann::json* value_;
    std::string place_;
};

}  // namespace dusk

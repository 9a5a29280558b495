/*
 * Reads single values out of a parsed JSON document and turns a mismatch into a FatalError that
 * starts with the value's place. Each step down, by index or key, makes a new entry that points
 * into the same document and carries a longer place, such as "file > squad[2][0]". The typed
 * getters check the kind before they convert. The Or variants fall back only when the key is
 * absent, so a present value of the wrong kind still fails.
 */
#include "content/maps/LayoutEntry.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace dusk {
namespace {

constexpr float kLargestNumber = 1000;

}  // namespace

void LayoutEntry::Fail(std::string_view problem) const { throw FatalError(fmt::format("{}: {}", place_, problem)); }

bool LayoutEntry::isText() const { return value_->is_string(); }

bool LayoutEntry::isList() const { return value_->is_array(); }

float LayoutEntry::Number() const {
    if (!value_->is_number()) Fail("expected a number, not " + value_->dump());
    // Compared as a double, before the value is narrowed to float. The limit holds on both sides:
    // 1000 and -1000 pass, 1000.5 fails.
    if (std::abs(value_->get<double>()) > kLargestNumber) Fail(fmt::format("numbers end at {}", kLargestNumber));
    return value_->get<float>();
}

float LayoutEntry::Positive() const {
    if (Number() < 0.01f) Fail("expected a number of at least 0.01");
    return Number();
}

int LayoutEntry::Count() const {
    // Goes by how the number is written, so 3.0 fails although it is whole. Positive() then keeps
    // the result between 1 and 1000.
    if (!value_->is_number_integer()) Fail("expected a whole number");
    return int(Positive());
}

bool LayoutEntry::Flag() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}

std::string LayoutEntry::Text() const {
    if (!isText()) Fail("expected a text, not " + value_->dump());
    return value_->get<std::string>();
}

Color LayoutEntry::Colour() const {
    const std::string text = Text();
    const char* end = text.data() + text.size();
    unsigned hex = 0;
    // The parse reaches the end only if all six characters after # are hex digits; "#ff80g0" stops
    // at the g and fails.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
        Fail("expected a colour like \"#ff8040\"");
    }
    return Rgb(hex);
}

LayoutEntry LayoutEntry::At(size_t index) const {
    if (!isList() || index >= value_->size()) Fail(fmt::format("expected a list of at least {} values", index + 1));
    return {(*value_)[index], fmt::format("{}[{}]", place_, index)};
}

Vec3 LayoutEntry::Triple(size_t first) const {
    return {At(first).Number(), At(first + 1).Number(), At(first + 2).Number()};
}

std::vector<LayoutEntry> LayoutEntry::Items() const {
    if (!isList()) Fail("expected a list");
    std::vector<LayoutEntry> items;
    for (size_t i = 0; i < value_->size(); ++i) items.push_back(At(i));
    return items;
}

LayoutEntry LayoutEntry::OptionsAfter(size_t count, std::initializer_list<std::string_view> known) const {
    // The entry returned below keeps a pointer to this object, so it has to outlive the call.
    static const nlohmann::json none = nlohmann::json::object();
    // Without options the caller gets an empty object, so its Find and Or calls work the same
    // either way.
    if (isList() && value_->size() == count) return {none, place_};
    if (!isList() || value_->size() != count + 1 || !value_->back().is_object()) {
        Fail(fmt::format("expected {} values and perhaps options, not {}", count, value_->dump()));
    }
    LayoutEntry options(value_->back(), place_);
    options.AllowOnly(known);
    return options;
}

LayoutEntry LayoutEntry::Get(const std::string& key) const {
    std::optional<LayoutEntry> found = Find(key);
    if (!found) Fail(fmt::format("\"{}\" is missing", key));
    return *found;
}

std::optional<LayoutEntry> LayoutEntry::Find(const std::string& key) const {
    if (!value_->is_object()) Fail("expected an object");
    const auto found = value_->find(key);
    if (found == value_->end()) return std::nullopt;
    return LayoutEntry(*found, fmt::format("{} > {}", place_, key));
}

std::vector<std::pair<std::string, LayoutEntry>> LayoutEntry::Members() const {
    if (!value_->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, LayoutEntry>> members;
    for (const auto& member : value_->items()) members.emplace_back(member.key(), Get(member.key()));
    return members;
}

void LayoutEntry::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, member] : Members()) {
        // Fails on the member and not on the object, so that the message names the unknown key.
        if (std::ranges::find(known, key) == known.end()) member.Fail("there is no such setting here");
    }
}

float LayoutEntry::NumberOr(const std::string& key, float otherwise) const {
    const auto found = Find(key);
    return found ? found->Number() : otherwise;
}

float LayoutEntry::PositiveOr(const std::string& key, float otherwise) const {
    const auto found = Find(key);
    return found ? found->Positive() : otherwise;
}

bool LayoutEntry::FlagOr(const std::string& key, bool otherwise) const {
    const auto found = Find(key);
    return found ? found->Flag() : otherwise;
}

Color LayoutEntry::ColourOr(const std::string& key, Color otherwise) const {
    const auto found = Find(key);
    return found ? found->Colour() : otherwise;
}

}  // namespace dusk

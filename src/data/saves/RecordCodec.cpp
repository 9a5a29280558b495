/*
 * Builds and takes apart the stored shapes behind the templates of the header. Records are encoded
 * member by member there, and their lists and dictionaries pass through here to gain the type
 * names and bookkeeping members of the format. Reading checks the kind or type name first, so a
 * mismatch throws instead of yielding a wrong value.
 */
#include "data/saves/RecordCodec.h"

#include <stdexcept>
#include <utility>

namespace dusk::RecordCodec {
namespace {

using Kind = Value::Kind;

constexpr const char* kRecordLibrary = "Duskhold, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The format's own names for its system library and collections, which other readers of it expect.
constexpr const char* kSystemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr const char* kList = "System.Collections.Generic.List`1";
constexpr const char* kDictionary = "System.Collections.Generic.Dictionary`2";
constexpr const char* kPair = "System.Collections.Generic.KeyValuePair`2";
constexpr const char* kComparer = "System.Collections.Generic.GenericEqualityComparer`1";

void Require(bool condition) {
    if (!condition) throw std::runtime_error("The saved value is of another type");
}

// Gives a reference into the object, so the object must outlive it. A missing member throws,
// unlike in the decoding of records, where it keeps its default.
const Value& Member(const Value& object, const char* name) {
    const Value* member = object.FindMember(name);
    Require(member != nullptr);
    return *member;
}

TypeName Generic(const char* name, const std::vector<TypeName>& arguments) {
    std::string list;
    for (const TypeName& argument : arguments) {
        if (!list.empty()) list += ',';
        // Each argument gets its own brackets inside the outer pair, as in [[System.Int32,
        // mscorlib, ...],[System.String, mscorlib, ...]]. An empty library stands for the system
        // library.
        list += '[' + argument.name + ", " + (argument.library.empty() ? kSystemLibrary : argument.library) + ']';
    }
    return {name + ('[' + list + ']'), ""};
}

}  // namespace

TypeName RecordType(const char* className) { return {std::string("Duskhold.") + className, kRecordLibrary}; }

void RequireRecord(const Value& value, const char* className) {
    // The library is not compared, so a record stored under another library name or version still
    // loads.
    Require(value.kind == Kind::Object && value.type.name == RecordType(className).name);
}

Value MakeList(const TypeName& elementType, std::vector<Value> elements) {
    // Counted before the elements are moved into the array below.
    const Value size = Value::Integer(std::ssize(elements));
    Value array = Value::Array(elementType);
    array.items = std::move(elements);

    Value list = Value::Object(Generic(kList, {elementType}));
    list.AddMember("_items", std::move(array));
    list.AddMember("_size", size);
    list.AddMember("_version", size);
    return list;
}

std::vector<Value> ListElements(const Value& list) {
    // A list stored as null reads as an empty one.
    if (list.kind == Kind::Null) return {};
    Require(list.type.name.starts_with(kList));

    // The array may be longer than the list: other writers store its spare capacity too.
    const std::vector<Value>& array = Member(list, "_items").items;
    const int64_t size = Member(list, "_size").number;
    Require(size >= 0 && size <= std::ssize(array));
    // With an array of 4 and a size of 3, the first 3 elements are returned. The check above keeps
    // the end inside the array.
    return {array.begin(), array.begin() + size};
}

Value MakeDictionary(const TypeName& keyType, const TypeName& valueType, Entries entries) {
    Value pairs = Value::Array(Generic(kPair, {keyType, valueType}));
    for (auto& [key, value] : entries) {
        Value& pair = pairs.items.emplace_back(Value::Object(pairs.type));
        pair.isValueType = true;
        pair.AddMember("key", std::move(key));
        pair.AddMember("value", std::move(value));
    }

    Value dictionary = Value::Object(Generic(kDictionary, {keyType, valueType}));
    // The loop moved the keys and values out, but the vector still has its pairs, so its length is
    // still the number of entries.
    dictionary.AddMember("Version", Value::Integer(std::ssize(entries)));
    dictionary.AddMember("Comparer", Value::Object(Generic(kComparer, {keyType})));
    dictionary.AddMember("HashSize", Value::Integer(std::ssize(entries)));
    // An empty dictionary is stored without this member, and DictionaryEntries reads its absence
    // as no entries.
    if (!entries.empty()) dictionary.AddMember("KeyValuePairs", std::move(pairs));
    return dictionary;
}

Entries DictionaryEntries(const Value& dictionary) {
    Require(dictionary.type.name.starts_with(kDictionary));
    Entries entries;
    if (const Value* pairs = dictionary.FindMember("KeyValuePairs")) {
        for (const Value& pair : pairs->items) entries.emplace_back(Member(pair, "key"), Member(pair, "value"));
    }
    return entries;
}

Value Encode(int number) { return Value::Integer(number); }

// A bare string literal would choose this overload, because a pointer converts to bool ahead of
// std::string. Pass texts as std::string.
Value Encode(bool flag) { return Value::Boolean(flag); }

Value Encode(const std::string& text) { return Value::Text(text); }

Value Encode(const std::optional<std::string>& text) { return text ? Value::Text(*text) : Value(); }

void Decode(const Value& value, int& number) {
    // The stored number is 64 bits wide: 3000000000 throws here instead of being cut down to an
    // int.
    Require(value.kind == Kind::Integer && std::in_range<int>(value.number));
    number = static_cast<int>(value.number);
}

void Decode(const Value& value, bool& flag) {
    Require(value.kind == Kind::Boolean);
    flag = value.number != 0;
}

void Decode(const Value& value, std::string& text) {
    // Null is accepted too, so a record whose text was stored as null still loads.
    Require(value.kind == Kind::Text || value.kind == Kind::Null);
    text = value.text;
}

void Decode(const Value& value, std::optional<std::string>& text) {
    // Null leaves the target as it was, while an empty text sets it, so the two remain distinct
    // after loading.
    if (value.kind != Kind::Null) Decode(value, text.emplace());
}

}  // namespace dusk::RecordCodec

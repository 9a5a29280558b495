#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/Nrbf.h"

// Save records to and from NRBF values. A record is a struct with
//     static constexpr const char* kClassName;   its stored name below the namespace "Duskhold"
//     void VisitMembers(auto visit);             calls visit(storedName, member) for each member in order
// whose members are integers, flags, texts, records, or lists and dictionaries of these.
// Decode throws std::runtime_error for a value of another type.
namespace dusk::RecordCodec {

using Nrbf::TypeName;
using Nrbf::Value;

template <class T>
concept Record = requires {
    T::kClassName;
};

TypeName RecordType(const char* className);
void RequireRecord(const Value& value, const char* className);

Value MakeList(const TypeName& elementType, std::vector<Value> elements);
std::vector<Value> ListElements(const Value& list);

using Entries = std::vector<std::pair<Value, Value>>;
Value MakeDictionary(const TypeName& keyType, const TypeName& valueType, Entries entries);
Entries DictionaryEntries(const Value& dictionary);

template <class T>
TypeName TypeOf() {
    if constexpr (Record<T>) {
        return RecordType(T::kClassName);
    } else {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::string>);
        return {std::is_same_v<T, int> ? "System.Int32" : "System.String", ""};
    }
}

Value Encode(int number);
Value Encode(bool flag);
Value Encode(const std::string& text);
Value Encode(const std::optional<std::string>& text);
template <Record T>
Value Encode(T record);

template <class T>
Value Encode(const std::vector<T>& list) {
    std::vector<Value> elements;
    elements.reserve(list.size());
    for (const T& element : list) elements.push_back(Encode(element));
    return MakeList(TypeOf<T>(), std::move(elements));
}

template <class Key, class T>
Value Encode(const std::map<Key, T>& dictionary) {
    Entries entries;
    for (const auto& [key, value] : dictionary) entries.emplace_back(Encode(key), Encode(value));
    return MakeDictionary(TypeOf<Key>(), TypeOf<T>(), std::move(entries));
}

template <Record T>
Value Encode(T record) {
    Value object = Value::Object(TypeOf<T>());
    record.VisitMembers([&](const char* name, const auto& member) { object.AddMember(name, Encode(member)); });
    return object;
}

void Decode(const Value& value, int& number);
void Decode(const Value& value, bool& flag);
void Decode(const Value& value, std::string& text);
void Decode(const Value& value, std::optional<std::string>& text);
template <Record T>
void Decode(const Value& value, T& record);

template <class T>
void Decode(const Value& value, std::vector<T>& list) {
    for (const Value& element : ListElements(value)) Decode(element, list.emplace_back());
}

template <class Key, class T>
void Decode(const Value& value, std::map<Key, T>& dictionary) {
    for (const auto& [storedKey, storedValue] : DictionaryEntries(value)) {
        Key key{};
        Decode(storedKey, key);
        Decode(storedValue, dictionary[key]);
    }
}

// Members are matched by name, so one that an older save lacks keeps its default.
template <Record T>
void Decode(const Value& value, T& record) {
    RequireRecord(value, T::kClassName);
    record.VisitMembers([&](const char* name, auto& member) {
        if (const Value* stored = value.FindMember(name)) Decode(*stored, member);
    });
}

}  // namespace dusk::RecordCodec

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The binary object format [MS-NRBF], as a plain tree of values. No stream can make the reader create or run anything.
namespace dusk::Nrbf {

struct TypeName {
    std::string name;
    std::string library;  // empty for the format's system library
};

struct Value {
    enum class Kind {
        Null,  // written as a missing text
        Boolean,
        Integer,  // written with 32 bits
        Text,
        Object,
        Array,
        Other,  // a primitive that the reader steps over: a real number, a character or a time
    };

    static Value Boolean(bool value);
    static Value Integer(int64_t value);
    static Value Text(std::string text);
    static Value Object(TypeName type);
    static Value Array(TypeName elementType);

    void AddMember(std::string name, Value value);
    const Value* FindMember(std::string_view name) const;

    Kind kind = Kind::Null;
    int64_t number = 0;
    std::string text;
    TypeName type;             // of an object, or of an array's elements
    bool isValueType = false;  // such an object is written inside its owner, not referred to
    std::vector<std::string> memberNames;
    std::vector<Value> items;  // an object's members, or an array's elements
};

// The root is a text, an object or an array; arrays hold objects.
std::string Write(const Value& root);

// Throws std::runtime_error unless the bytes hold one well-formed stream whose objects form no cycle.
Value Read(std::string_view bytes);

}  // namespace dusk::Nrbf

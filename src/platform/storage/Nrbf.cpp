/*
 * Builds and searches the nodes of the Value tree. The factories start from a default Value and
 * fill in only what their kind uses, a boolean becoming 0 or 1 in number. AddMember grows
 * memberNames and items together, and FindMember relies on that to turn a name's index into its
 * value.
 */
#include "platform/storage/Nrbf.h"

#include <utility>

namespace dusk::Nrbf {
namespace {

Value OfKind(Value::Kind kind) {
    Value value;
    value.kind = kind;
    return value;
}

}  // namespace

Value Value::Boolean(bool value) {
    Value boolean = OfKind(Kind::Boolean);
    boolean.number = value;
    return boolean;
}

Value Value::Integer(int64_t value) {
    Value integer = OfKind(Kind::Integer);
    integer.number = value;
    return integer;
}

Value Value::Text(std::string text) {
    Value value = OfKind(Kind::Text);
    value.text = std::move(text);
    return value;
}

Value Value::Object(TypeName type) {
    Value object = OfKind(Kind::Object);
    object.type = std::move(type);
    return object;
}

Value Value::Array(TypeName elementType) {
    Value array = OfKind(Kind::Array);
    array.type = std::move(elementType);
    return array;
}

void Value::AddMember(std::string name, Value value) {
    memberNames.push_back(std::move(name));
    items.push_back(std::move(value));
}

// Searches in order, so the first of duplicate names wins. The pointer leads into items and is
// invalid once a member is added.
const Value* Value::FindMember(std::string_view name) const {
    for (size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == name) return &items[i];
    }
    return nullptr;
}

}  // namespace dusk::Nrbf

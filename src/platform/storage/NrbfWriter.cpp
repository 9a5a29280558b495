/*
 * Serialises a Value tree into one stream. Run puts the header and then works through deferred_:
 * PutRecord writes the front value, and PutItem puts nulls, primitives, texts and value types in
 * place but queues other objects and arrays through Defer, until the queue is empty. Classes and
 * libraries are declared once and afterwards named by the ids in layoutIds_ and libraryIds_. A
 * Writer holds the state of one stream, so Write makes a new one for each call.
 */
#include <map>
#include <queue>
#include <stdexcept>

#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfCodes.h"

namespace dusk::Nrbf {
namespace {

using Kind = Value::Kind;

constexpr int32_t kNoHeaders = -1;

// An array's type names its elements, so PutArray can use the same answer as the element type. A
// Null member counts as a String, which has no further detail.
MemberType MemberTypeOf(const Value& value) {
    switch (value.kind) {
        case Kind::Boolean:
        case Kind::Integer: return MemberType::Primitive;
        case Kind::Object:
        case Kind::Array: return value.type.library.empty() ? MemberType::SystemClass : MemberType::Class;
        default: return MemberType::String;
    }
}

// Objects and arrays are written breadth first: an owner holds a reference, and the object follows later.
class Writer {
public:
    std::string Run(const Value& root) {
        PutCode(Record::Header);
        PutInt32(Defer(root));
        PutInt32(kNoHeaders);
        PutInt32(kMajorVersion);
        PutInt32(kMinorVersion);
        // PutRecord may queue more values behind the front one, which is popped only after it is
        // written.
        for (; !deferred_.empty(); deferred_.pop()) PutRecord(*deferred_.front().value, deferred_.front().id);
        PutCode(Record::End);
        return std::move(bytes_);
    }

private:
    struct Deferred {
        // Points into the caller's tree, which must stay unchanged until Run returns.
        const Value* value;
        int32_t id;
    };

    template <class Code>
    void PutCode(Code code) {
        bytes_.push_back(static_cast<char>(code));
    }

    void PutInt32(int64_t value) {
        // PutCode keeps the low byte of each shifted value, so 300 becomes 2C 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) PutCode(value >> shift);
    }

    void PutCount(size_t count) { PutInt32(static_cast<int64_t>(count)); }

    // The length goes first, seven bits a byte.
    void PutString(const std::string& text) {
        size_t length = text.size();
        // The set high bit says that more follows: 300 becomes AC 02.
        for (; length >= 0x80; length >>= 7) PutCode(length | 0x80);
        PutCode(length);
        bytes_ += text;
    }

    int32_t Defer(const Value& value) {
        deferred_.push({&value, ++lastId_});
        return lastId_;
    }

    void DeclareLibrary(const std::string& library) {
        if (library.empty() || libraryIds_.contains(library)) return;
        libraryIds_[library] = ++lastId_;
        PutCode(Record::Library);
        PutInt32(lastId_);
        PutString(library);
    }

    void PutTypeName(const TypeName& type, const char* suffix) {
        PutString(type.name + suffix);
        if (!type.library.empty()) PutInt32(libraryIds_.at(type.library));
    }

    void PutTypeDetail(const Value& member) {
        if (member.kind == Kind::Boolean) PutCode(Primitive::Boolean);
        if (member.kind == Kind::Integer) PutCode(Primitive::Int32);
        if (member.kind == Kind::Object) PutTypeName(member.type, "");
        if (member.kind == Kind::Array) PutTypeName(member.type, "[]");
    }

    void PutClassLayout(const Value& object, int32_t id) {
        DeclareLibrary(object.type.library);
        // Libraries are records of their own and cannot stand inside the class record, so all that
        // it names are declared before it begins.
        for (const Value& member : object.items) DeclareLibrary(member.type.library);

        const bool isSystem = object.type.library.empty();
        PutCode(isSystem ? Record::TypedSystemClass : Record::TypedClass);
        PutInt32(id);
        PutString(object.type.name);
        PutCount(object.items.size());
        for (const std::string& name : object.memberNames) PutString(name);
        for (const Value& member : object.items) PutCode(MemberTypeOf(member));
        // The details follow only after the codes of all members, as ReadLayout expects.
        for (const Value& member : object.items) PutTypeDetail(member);
        if (!isSystem) PutInt32(libraryIds_.at(object.type.library));
    }

    void PutObject(const Value& object, int32_t id) {
        // The first object of a class carries the layout, and its id then stands for that layout.
        // Later ones put only their values, so their members need the same order and kinds as the
        // first one's.
        const auto [layout, isFirstOfClass] = layoutIds_.try_emplace(object.type.name, id);
        if (isFirstOfClass) {
            PutClassLayout(object, id);
        } else {
            PutCode(Record::ClassWithId);
            PutInt32(id);
            PutInt32(layout->second);
        }
        for (const Value& member : object.items) PutItem(member);
    }

    void PutArray(const Value& array, int32_t id) {
        DeclareLibrary(array.type.library);
        PutCode(Record::Array);
        PutInt32(id);
        PutCode(ArrayShape::Single);
        PutInt32(1);  // rank
        PutCount(array.items.size());
        PutCode(MemberTypeOf(array));
        PutTypeName(array.type, "");
        for (const Value& element : array.items) PutItem(element);
    }

    void PutRecord(const Value& value, int32_t id) {
        if (value.kind == Kind::Object) return PutObject(value, id);
        if (value.kind == Kind::Array) return PutArray(value, id);
        if (value.kind != Kind::Text) throw std::invalid_argument("This value cannot be written as an NRBF record");
        PutCode(Record::String);
        PutInt32(id);
        PutString(value.text);
    }

    // Primitives go bare, without a record code, because the layout has declared their type. A
    // value of kind Other is queued like an object and makes PutRecord throw when its turn comes.
    void PutItem(const Value& value) {
        if (value.kind == Kind::Null) return PutCode(Record::Null);
        if (value.kind == Kind::Boolean) return PutCode(value.number);
        if (value.kind == Kind::Integer) return PutInt32(value.number);
        if (value.kind == Kind::Text) return PutRecord(value, ++lastId_);
        if (value.isValueType) return PutRecord(value, -++lastId_);  // a negative id is never referred to
        PutCode(Record::Reference);
        PutInt32(Defer(value));
    }

    std::string bytes_;
    // Objects, texts and libraries share this counter. A root gets 1, its library 2, a text as its
    // first member 3, and an object after that 4 if it brings no new library.
    int32_t lastId_ = 0;
    std::queue<Deferred> deferred_;
    std::map<std::string, int32_t> libraryIds_;
    std::map<std::string, int32_t> layoutIds_;
};

}  // namespace

std::string Write(const Value& root) { return Writer().Run(root); }

}  // namespace dusk::Nrbf

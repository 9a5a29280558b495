/*
 * Turns a byte stream into a Value tree in two passes. Run reads records up to End, and ReadNode
 * files each object, array and text in nodes_ under its id, with its children held as Slots. Only
 * then does Resolve follow the ids from the root and copy the tree out, so a reference may point
 * forward. ReadSlots and ReadNode call each other for records nested in a member's place. Both
 * passes draw on one allowance through Spend.
 */
#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfCodes.h"

namespace dusk::Nrbf {
namespace {

// Bounds the recursion of both ReadNode and Resolve: depth 32 passes, 33 throws. In Resolve this
// is also what stops a cycle of references.
constexpr int kMaxDepth = 32;

// Runs of nulls and shared references let a few bytes stand for a huge tree, so the memory that a stream may claim
// is tied to its size.
constexpr size_t kBaseAllowance = 1 << 20;
// A stream of 1,000 bytes may claim 1,048,576 + 512,000 = 1,560,576 bytes.
constexpr size_t kAllowancePerByte = 512;

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(std::string("Bad NRBF data: ") + problem);
}

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    // The result is a view into the caller's bytes, which must outlive it. The count is checked
    // first because remove_prefix beyond the end is undefined.
    std::string_view Take(size_t count) {
        Require(count <= rest_.size(), "it ends too early");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    // Little-endian integers and one-byte codes.
    template <class T>
    T Get() {
        const std::string_view bytes = Take(sizeof(T));
        uint64_t bits = 0;
        // Going through uint8_t keeps a byte above 0x7F from spreading its sign over the higher
        // bits. The cast below restores the sign: the byte FF gives -1 as int8_t and 255 as
        // uint8_t.
        for (size_t i = 0; i < sizeof(T); ++i) bits |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
        return static_cast<T>(bits);
    }

    size_t GetCount() {
        const auto count = Get<int32_t>();
        Require(count >= 0, "a negative count");
        return static_cast<size_t>(count);
    }

    // The length comes in groups of seven bits, lowest first, and a byte under 0x80 ends it: C8 01
    // gives 72 + (1 << 7) = 200. At most five bytes are accepted, with shifts from 0 to 28.
    std::string GetString() {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28, "an overlong length");
            const auto byte = Get<uint8_t>();
            length |= size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return std::string(Take(length));
        }
    }

private:
    std::string_view rest_;
};

// A member or element as the stream gives it: a plain value, or the id of a record that may come later.
struct Slot {
    Value value;
    std::optional<int32_t> id;
};

struct DeclaredType {
    MemberType kind = MemberType::Object;
    Primitive primitive{};
    TypeName name;
};

struct Layout {
    Value emptyObject;  // with its type and member names
    std::vector<DeclaredType> memberTypes;
};

// The slots stay apart from the shell's items because their ids can be followed only once all
// records are in.
struct Node {
    Value shell;  // the value without its items
    std::vector<Slot> slots;
};

// Collects every record by its id first, then copies the tree out from the root.
class Reader {
public:
    explicit Reader(std::string_view bytes)
        : in_(bytes), allowance_(kBaseAllowance + kAllowancePerByte * bytes.size()) {}

    Value Run() {
        Require(in_.Get<Record>() == Record::Header, "no header");
        const auto rootId = in_.Get<int32_t>();
        in_.Get<int32_t>();  // the id of the headers, which only remote calls have
        Require(in_.Get<int32_t>() == kMajorVersion && in_.Get<int32_t>() == kMinorVersion, "an unknown version");

        // Only top-level records pass here; ReadSlots reads those nested in a member's place.
        for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadNode(record, 0);
        return Resolve(rootId, 0);
    }

private:
    void Spend(size_t bytes) {
        Require(bytes <= allowance_, "it claims too much memory");
        allowance_ -= bytes;
    }

    // Charges for a copy before making it, as a few bytes can ask for a big one: a ClassWithId
    // record repeats all the member names of its class.
    Value Copy(const Value& shell) {
        Spend(sizeof(Value) + shell.text.size() + shell.type.name.size() + shell.type.library.size());
        for (const std::string& name : shell.memberNames) Spend(sizeof(std::string) + name.size());
        return shell;
    }

    // A library may be declared before any record.
    Record NextRecord() {
        auto record = in_.Get<Record>();
        for (; record == Record::Library; record = in_.Get<Record>()) {
            const auto id = in_.Get<int32_t>();
            libraries_[id] = in_.GetString();
        }
        return record;
    }

    std::string ReadLibraryName() {
        const auto library = libraries_.find(in_.Get<int32_t>());
        Require(library != libraries_.end(), "an undeclared library");
        Spend(library->second.size());
        return library->second;
    }

    Value ReadPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean: return Value::Boolean(in_.Get<uint8_t>() != 0);
            case Primitive::Byte: return Value::Integer(in_.Get<uint8_t>());
            case Primitive::SignedByte: return Value::Integer(in_.Get<int8_t>());
            case Primitive::Int16: return Value::Integer(in_.Get<int16_t>());
            case Primitive::UInt16: return Value::Integer(in_.Get<uint16_t>());
            case Primitive::Int32: return Value::Integer(in_.Get<int32_t>());
            case Primitive::UInt32: return Value::Integer(in_.Get<uint32_t>());
            case Primitive::Int64: return Value::Integer(in_.Get<int64_t>());
            case Primitive::Single: in_.Take(4); break;
            // UInt64 is stepped over too, since its upper half does not fit int64_t.
            case Primitive::UInt64:
            case Primitive::Double:
            case Primitive::TimeSpan:
            case Primitive::DateTime: in_.Take(8); break;
            case Primitive::Decimal: in_.GetString(); break;
            case Primitive::Char: SkipUtf8Character(); break;
            default: Require(false, "an unknown primitive type");
        }
        Value other;
        other.kind = Value::Kind::Other;
        return other;
    }

    void SkipUtf8Character() {
        // The leading one bits of the first byte give the length: E2 has three, so two more bytes
        // follow. An ASCII byte has none, which max turns into a length of 1.
        const int length = std::max(std::countl_one(in_.Get<uint8_t>()), 1);
        in_.Take(static_cast<size_t>(length - 1));
    }

    DeclaredType ReadTypeDetail(MemberType kind) {
        // Without knowing the code there is no telling how many bytes of detail follow it.
        Require(kind <= MemberType::PrimitiveArray, "an unknown member type");
        DeclaredType type;
        type.kind = kind;
        if (kind == MemberType::Primitive || kind == MemberType::PrimitiveArray) type.primitive = in_.Get<Primitive>();
        if (kind == MemberType::SystemClass || kind == MemberType::Class) type.name.name = in_.GetString();
        if (kind == MemberType::Class) type.name.library = ReadLibraryName();
        return type;
    }

    const Layout& ReadLayout(Record record, int32_t id) {
        Layout layout{Value::Object({in_.GetString(), ""}), {}};
        const size_t count = in_.GetCount();
        // Each name uses up at least its length byte, so a huge count runs out of stream before it
        // can fill the memory.
        for (size_t i = 0; i < count; ++i) layout.emptyObject.memberNames.push_back(in_.GetString());

        if (record == Record::TypedSystemClass || record == Record::TypedClass) {
            // Take moves the cursor past all the codes before the loop body first runs; the
            // details that ReadTypeDetail reads lie behind them, in the same order.
            for (const char kind : in_.Take(count)) {
                layout.memberTypes.push_back(ReadTypeDetail(static_cast<MemberType>(kind)));
            }
        }
        layout.memberTypes.resize(count);  // without declared types, each member is a record that tells its own
        if (record == Record::Class || record == Record::TypedClass)
            layout.emptyObject.type.library = ReadLibraryName();

        // Stored before the first member is read, so a nested object of the same class can already
        // refer to it. ReadObject keeps the returned reference while nested classes are added,
        // which works because std::map never moves its elements.
        const auto [stored, isNew] = layouts_.try_emplace(id, std::move(layout));
        Require(isNew, "an id used twice");
        return stored->second;
    }

    const Layout& ReadEarlierLayout() {
        const auto layout = layouts_.find(in_.Get<int32_t>());
        Require(layout != layouts_.end(), "an undeclared class");
        return layout->second;
    }

    // Appends one slot, or for a run of nulls several, up to `total` in all.
    void ReadSlots(const DeclaredType& type, size_t total, std::vector<Slot>& slots, int depth) {
        // Charged up front, since a one-byte Boolean already fills a whole Slot.
        Spend(sizeof(Slot));
        // A declared primitive stands bare in the stream; anything else begins with a record code.
        if (type.kind == MemberType::Primitive) return slots.push_back({ReadPrimitive(type.primitive), {}});

        switch (const Record record = NextRecord()) {
            case Record::TypedPrimitive: return slots.push_back({ReadPrimitive(in_.Get<Primitive>()), {}});
            case Record::Reference: return slots.push_back({{}, in_.Get<int32_t>()});
            case Record::Null: return AppendNulls(1, total, slots);
            case Record::ShortNullRun: return AppendNulls(in_.Get<uint8_t>(), total, slots);
            case Record::LongNullRun: return AppendNulls(in_.GetCount(), total, slots);
            // The nested record is filed in nodes_ like a top-level one, and the slot keeps just
            // its id.
            default: return slots.push_back({{}, ReadNode(record, depth + 1)});
        }
    }

    void AppendNulls(size_t count, size_t total, std::vector<Slot>& slots) {
        // Callers loop only while slots.size() is below total, so the subtraction cannot wrap.
        // With 2 of 5 places filled, a run of 3 passes and a run of 4 throws.
        Require(count <= total - slots.size(), "more nulls than places");
        Spend(count * sizeof(Slot));
        // A default Slot is a Null value without an id.
        slots.resize(slots.size() + count);
    }

    Node ReadObject(const Layout& layout, int depth) {
        Node node{Copy(layout.emptyObject), {}};
        const size_t count = layout.memberTypes.size();
        while (node.slots.size() < count) ReadSlots(layout.memberTypes[node.slots.size()], count, node.slots, depth);
        return node;
    }

    Node ReadElements(const DeclaredType& type, size_t count, int depth) {
        Node node{Value::Array(type.name), {}};
        while (node.slots.size() < count) ReadSlots(type, count, node.slots, depth);
        return node;
    }

    Node ReadArray(int depth) {
        const auto shape = in_.Get<ArrayShape>();
        Require(shape <= ArrayShape::RectangularOffset, "an unknown array shape");
        Require(in_.GetCount() == 1, "an array of several dimensions");
        const size_t count = in_.GetCount();
        if (shape >= ArrayShape::SingleOffset) in_.Get<int32_t>();  // the lower bound
        return ReadElements(ReadTypeDetail(in_.Get<MemberType>()), count, depth);
    }

    Node ReadSimpleArray(MemberType elements, int depth) {
        // The count precedes the element type in the stream. It is read in its own statement
        // because C++ does not fix the order in which arguments are evaluated.
        const size_t count = in_.GetCount();
        return ReadElements(ReadTypeDetail(elements), count, depth);
    }

    Node ReadNodeBody(Record record, int32_t id, int depth) {
        switch (record) {
            case Record::String: return {Value::Text(in_.GetString()), {}};
            case Record::ClassWithId: return ReadObject(ReadEarlierLayout(), depth);
            case Record::SystemClass:
            case Record::Class:
            case Record::TypedSystemClass:
            case Record::TypedClass: return ReadObject(ReadLayout(record, id), depth);
            case Record::Array: return ReadArray(depth);
            case Record::PrimitiveArray: return ReadSimpleArray(MemberType::Primitive, depth);
            case Record::ObjectArray:
            case Record::StringArray: return ReadSimpleArray(MemberType::Object, depth);
            default: throw std::runtime_error("Bad NRBF data: an unexpected record");
        }
    }

    int32_t ReadNode(Record record, int depth) {
        Require(depth <= kMaxDepth, "nested too deeply");
        const auto id = in_.Get<int32_t>();
        Node node = ReadNodeBody(record, id, depth);
        Require(nodes_.try_emplace(id, std::move(node)).second, "an id used twice");
        return id;
    }

    // A node referred to twice is copied and charged twice, so the result is a true tree whose
    // parts share nothing.
    Value Resolve(int32_t id, int depth) {
        Require(depth <= kMaxDepth, "nested too deeply");
        const auto node = nodes_.find(id);
        Require(node != nodes_.end(), "a reference to nothing");

        Value value = Copy(node->second.shell);
        for (const Slot& slot : node->second.slots) {
            value.items.push_back(slot.id ? Resolve(*slot.id, depth + 1) : Copy(slot.value));
        }
        return value;
    }

    Cursor in_;
    size_t allowance_;
    std::map<int32_t, std::string> libraries_;
    std::map<int32_t, Layout> layouts_;
    std::map<int32_t, Node> nodes_;
};

}  // namespace

Value Read(std::string_view bytes) { return Reader(bytes).Run(); }

}  // namespace dusk::Nrbf

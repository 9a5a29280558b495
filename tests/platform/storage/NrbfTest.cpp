/*
 * Checks the Nrbf reader and writer against byte streams put together by hand. Gun and Rack build
 * one small object graph; the first test compares its written bytes with the expected records and
 * sends them through Read and Write again, and the last test damages the same output. The middle
 * test feeds Read records that promise more than they hold or that refer to each other badly. A
 * refusal has to arrive as std::runtime_error.
 */
#include "platform/storage/Nrbf.h"

#include <gtest/gtest.h>

#include "support/NrbfBytes.h"

namespace dusk {
namespace {

using namespace NrbfBytes;
using Nrbf::Value;

Value Gun(int ammo, Value label) {
    Value gun = Value::Object({"Gun", "Lib"});
    gun.AddMember("ammo", Value::Integer(ammo));
    gun.AddMember("label", std::move(label));
    return gun;
}

Value Rack() {
    Value guns = Value::Array({"Gun", "Lib"});
    // The second gun's label is an empty Value, which the expected bytes below show as record code
    // 10.
    guns.items = {Gun(-7, Value::Text("a")), Gun(300, {})};
    Value rack = Value::Object({"Rack", ""});
    rack.AddMember("open", Value::Boolean(true));
    rack.AddMember("guns", guns);
    return rack;
}

TEST(Nrbf, WritesThePublishedLayout) {
    // The length goes out seven bits at a time, low bits first: 200 is 1 * 128 + 72, and 72 with
    // the high bit set is 0xC8, followed by 1.
    EXPECT_EQ(Nrbf::Write(Value::Text(std::string(200, 'x'))),
              Stream(Codes({6}) + Int(1) + Codes({0xC8, 1}) + std::string(200, 'x')));

    // The rack has id 1, the library 2, the array 3, the guns 4 and 5 and the label 6. References
    // come before the records they name, so Read has to resolve them later.
    const std::string rack = Library(2, "Lib") + Class(4, 1, "Rack", {"open", "guns"}) + Codes({0, 4, 1}) +
                             Text("Gun[]") + Int(2) + Codes({1}) + Reference(3);
    const std::string guns = Codes({7}) + Int(3) + Codes({0}) + Int(1) + Int(2) + Codes({4}) + Text("Gun") + Int(2) +
                             Reference(4) + Reference(5);
    const std::string first =
        Class(5, 4, "Gun", {"ammo", "label"}) + Codes({0, 1, 8}) + Int(2) + Int(-7) + String(6, "a");
    // A second object of the same class repeats no member names: it gives its own id 5, then id 4
    // to borrow that gun's description.
    const std::string second = Codes({1}) + Int(5) + Int(4) + Int(300) + Codes({10});
    const std::string expected = Stream(rack + guns + first + second);
    EXPECT_EQ(Nrbf::Write(Rack()), expected);
    EXPECT_EQ(Nrbf::Write(Nrbf::Read(expected)), expected);
}

TEST(Nrbf, RefusesHostileStreams) {
    std::string nested;
    for (int id = 1; id < 50000; ++id) nested += ObjectArray(id, 1);
    std::string doubling = String(30, "leaf");
    // Each array names the next one twice, so a reader that copied at every reference would end
    // with 2^29 leaves from about thirty records.
    for (int id = 1; id < 30; ++id) doubling += ObjectArray(id, 2) + Reference(id + 1) + Reference(id + 1);

    const std::pair<const char*, std::string> cases[] = {
        {"huge text", Codes({6}) + Int(1) + Codes({0xFF, 0xFF, 0xFF, 0xFF, 7})},
        {"huge array", ObjectArray(1, INT32_MAX)},
        {"huge run of nulls", ObjectArray(1, INT32_MAX) + Codes({14}) + Int(INT32_MAX)},
        {"huge class", Codes({4}) + Int(1) + Text("A") + Int(INT32_MAX)},
        {"negative length", ObjectArray(1, -1)},
        {"too many nulls", ObjectArray(1, 1) + Codes({13, 2})},
        {"cycle", ObjectArray(1, 1) + Reference(1)},
        {"dangling reference", ObjectArray(1, 1) + Reference(2)},
        {"id used twice", String(1, "a") + String(1, "b")},
        {"endless nesting", nested},
        {"doubling references", doubling},
    };
    for (const auto& [name, records] : cases) EXPECT_THROW(Nrbf::Read(Stream(records)), std::runtime_error) << name;
}

TEST(Nrbf, SurvivesEveryTruncationAndEveryChangedByte) {
    const std::string whole = Nrbf::Write(Rack());
    for (size_t at = 0; at < whole.size(); ++at) {
        // The loop stops below the full size, so even a stream lacking just its last byte must be
        // refused.
        EXPECT_THROW(Nrbf::Read(whole.substr(0, at)), std::runtime_error);
        for (const int byte : {0, 1, 2, 3, 5, 7, 8, 9, 12, 13, 14, 15, 17, 0x7F, 0x80, 0xFF}) {
            std::string changed = whole;
            changed[at] = static_cast<char>(byte);
            try {
                Nrbf::Read(changed);
            } catch (const std::runtime_error&) {
                // Refusing is as good as reading; anything else fails the test.
            }
        }
    }
}

}  // namespace
}  // namespace dusk

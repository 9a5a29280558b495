/*
 * Fixes the stored forms of the save data: the binary records, the cipher, the XML of the name
 * table, and the way these are wrapped in one another. The `SaveFormat` tests call the readers and
 * writers directly, on input built by hand. The `NameTable` tests set the device model and the key
 * settings, which lets them compute the key, look under the layers of what `Start` has stored, or
 * put in a table of their own for the next `Start` to read.
 */
#include <nlohmann/json.hpp>

#include "../DataTest.h"
#include "data/player/BasicSaveItems.h"
#include "data/saves/Cryption1.h"
#include "platform/core/Settings.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/NrbfBytes.h"

namespace dusk {
namespace {

using namespace NrbfBytes;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Wraps hand-made records as a stream in Base64, the form that `Deserialize` takes. `rootId` is
// the id of the object to return, which need not be the first in the stream.
template <class T>
std::optional<T> ReadStream(const std::string& records, int rootId = 1) {
    return SerialData1::Deserialize<T>(Base64::Encode(Stream(records, rootId)));
}

TEST(SaveFormat, ReadsRecordsAsAnotherWriterLaysThemOut) {
    // Members in another order, one that we do not know, a boxed integer, and a text that comes before the root.
    const std::string weapon = String(4, "arms@QK") + Library(9, "Other") +
                               Class(5, 7, "Duskhold.OwnedWeapons+SaveItems", {"modelKey", "wear", "ammo", "idx"}) +
                               Codes({1, 0, 2, 0, 11, 8}) + Int(9) + Reference(4) + Int(0) + Codes({8, 8}) + Int(90) +
                               Int(3);
    // The values follow the order of the names: a reference to text 4, a zero for `wear`, 90 with
    // a type tag of its own because `ammo` is declared as an object, then 3 for `idx`. They have
    // to be matched by name, not by place.
    const auto record = ReadStream<OwnedWeapons::SaveItems>(weapon, 7).value();
    EXPECT_EQ(std::tie(record.idx, record.modelKey, record.ammo), std::make_tuple(3, "arms@QK", 90));
    // Asked for as a soldier, the same stream must give nothing, not a half-filled record.
    EXPECT_FALSE(ReadStream<OwnedSoldiers::SaveItems>(weapon, 7));

    // An array nested in place, pairs that share a layout and a text.
    const std::string index =
        Class(4, 1, "System.Collections.Generic.Dictionary`2[...]", {"Comparer", "KeyValuePairs"}) + Codes({2, 2, 10}) +
        ObjectArray(2, 2) + Class(4, -3, "Pair", {"key", "value"}) + Codes({0, 1, 8}) + Int(5) + String(4, "abc") +
        Codes({1}) + Int(-5) + Int(-3) + Int(2) + Reference(4);
    using Index = std::map<int, std::string>;
    // The second pair is object -5, which borrows the member layout of object -3 and refers back
    // to text 4. Both keys therefore get "abc", and the map puts 2 before 5.
    EXPECT_EQ(ReadStream<Index>(index), (Index{{2, "abc"}, {5, "abc"}}));

    // A list with spare capacity, whose element has a missing text.
    const std::string log = Library(2, "Other") + Class(5, 1, "Duskhold.PurchasedItems+SaveItems", {"list"}) +
                            Codes({2}) + Int(2) + Reference(3) +
                            Class(4, 3, "System.Collections.Generic.List`1[...]", {"_items", "_size"}) +
                            Codes({5, 0, 8}) + Reference(4) + Int(1) + ObjectArray(4, 4) + Reference(5) +
                            Codes({13, 3}) + Class(5, 5, "Duskhold.PurchasedItems+SaveItems+Item", {"index", "etc1"}) +
                            Codes({0, 1, 8}) + Int(2) + Int(8) + Codes({10});
    // The array has four places, one filled and three covered by a single run of nulls, while
    // `_size` is 1. Only the first element counts, and its null text must not stop it from being
    // read.
    EXPECT_THAT(ReadStream<PurchasedItems::SaveItems>(log).value().list,
                testing::ElementsAre(testing::Field(&PurchasedItems::Item::index, 8)));
}

TEST(SaveFormat, TheCipherNamesItsMissingArgumentAndFailsQuietlyOnTheWayBack) {
    const std::string key(32, 'k');
    const std::string iv(16, 'i');
    EXPECT_THAT([&] { Cryption1::AESEncrypt1("", key, iv); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("plainText")));
    EXPECT_THAT([&] { Cryption1::AESEncrypt1("a", "", iv); }, ThrowsMessage<std::invalid_argument>(HasSubstr("Key")));
    // Encrypting throws on a missing argument, but decrypting answers a wrong key or broken Base64
    // with an empty text, so a caller has to look at the result.
    EXPECT_EQ(Cryption1::AESDecrypt1(Cryption1::AESEncrypt1("a", key, iv), std::string(32, 'x'), iv), "");
    EXPECT_EQ(Cryption1::AESDecrypt1("not Base64", key, iv), "");
    EXPECT_EQ(Cryption1::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(SaveFormat, XmlTablesNest) {
    Xml1::Items table;
    Xml1::SetItems(table, "<r><a>1 &amp; 2</a><b><c>x</c><d><e>y</e><f>z</f></d></b><g><h>w</h></g></r>");
    table.Add("empty", Xml1::Items());
    table.SetString1("a", "<3");
    // The element `b` comes out as `_Row_`, while `d`, one level deeper, keeps its name. `g` has a
    // single child and shrinks to that child's text, the empty table leaves no element, and `<` is
    // escaped again.
    EXPECT_EQ(Xml1::GetXml1(table),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><a>&lt;3</a>"
              "<_Row_><c>x</c><d><e>y</e><f>z</f></d></_Row_><g>w</g></root>");
}

// Runs the name table with a known key. The model "Pi-4 B" is reduced to `pi4b` and filled up on
// the left with the pad letter to nine characters. With 11 before and 12 after it, this makes the
// 32 characters of `kKey`.
class NameTable : public DataTest {
protected:
    NameTable() : DataTest({.deviceModel = "Pi-4 B"}) {
        Settings::Merge(
            {{"saveTable",
              {{"keyPrefix", "PPPPPPPPPPP"}, {"keySuffix", "SSSSSSSSSSSS"}, {"padLetter", "z"}, {"iv", kIv}}}});
    }

    // Takes the layers off from the outside in: Base64, the binary record around one text, then
    // the cipher.
    static std::string StoredXml(const std::string& key = kKey) {
        const std::string bytes = Base64::Decode(Preferences::GetString(kEntry)).value();
        return Cryption1::AESDecrypt1(Nrbf::Read(bytes).text, key, kIv);
    }

    // Puts the same layers on in reverse order. It seals with `kKey`, so the game can read the
    // table only while the fixture's device model is set.
    static void StoreXml(const std::string& xml) {
        Preferences::SetString(kEntry, SerialData1::ObjectToStringSerialize(Cryption1::AESEncrypt1(xml, kKey, kIv)));
    }

    static constexpr const char* kEntry = "dqm47gb076ay961iver4";
    static constexpr const char* kKey = "PPPPPPPPPPPzzzzzpi4bSSSSSSSSSSSS";
    static constexpr const char* kIv = "IIIIIIIIIIIIIIII";
    // The key and iv for the record files, kept in the table itself under these two element names.
    // A table without them is refused.
    const std::string keyAndIv =
        "<asdfas>" + std::string(32, 'k') + "</asdfas><hrsgha>" + std::string(16, 'i') + "</hrsgha>";
};

TEST_F(NameTable, AFirstStartWritesTheTableAndTheRecordInTheirLayers) {
    Device::model = "A Very Long Model-2000";
    Start();
    // A long model is cut to the last nine of its letters and digits: "averylongmodel2000" leaves
    // "model2000".
    const std::string xml = StoredXml("PPPPPPPPPPPmodel2000SSSSSSSSSSSS");
    EXPECT_THAT(
        xml,
        testing::MatchesRegex(
            R"(<\?xml version="1.0" encoding="UTF-8"\?><root><asdfas>\w{32}</asdfas><hrsgha>\w{16}</hrsgha>)"
            R"(<basicData>\w{10}</basicData><ownedWeapons>\w{10}</ownedWeapons><equipedWeapons>\w{10}</equipedWeapons>)"
            R"(<ownedSoldiers>\w{10}</ownedSoldiers><bestDonePhase>\w{10}</bestDonePhase>)"
            R"(<purchasedItems>\w{10}</purchasedItems></root>)"));

    Xml1::Items table;
    Xml1::SetItems(table, xml);
    // A save file holds raw bytes, where the preference holds Base64 text. Inside is a cipher
    // text, opened with the table's own key and iv, and below it the record once more in Base64.
    const std::string outer = Nrbf::Read(ReadFolder().at(table.GetString1("basicData"))).text;
    const std::string inner = Cryption1::AESDecrypt1(outer, table.GetString1("asdfas"), table.GetString1("hrsgha"));
    const Nrbf::Value record = Nrbf::Read(Base64::Decode(inner).value());
    EXPECT_EQ(record.type.name, "Duskhold.PersistentData+BasicSaveItems");
    EXPECT_EQ(record.items.size(), 35u);
    EXPECT_EQ(record.FindMember("money")->number, 15000);
    EXPECT_EQ(record.FindMember("installDate")->kind, Nrbf::Value::Kind::Null);
}

TEST_F(NameTable, NamesDrawnForMissingEntriesAreKept) {
    // One name is empty, one is given and the others are absent. The first start has to fill the
    // gaps and store them without touching the given name.
    StoreXml("<root>" + keyAndIv + "<basicData/><purchasedItems>log</purchasedItems></root>");
    Start();
    Start();
    // The second start must find the record of the first under the name drawn for it. With another
    // new name the count would begin again.
    EXPECT_EQ(PersistentData::s_c1, 2);
    EXPECT_THAT(StoredXml(), HasSubstr("<purchasedItems>log<"));
}

TEST_F(NameTable, ATableThatCannotBeReadIsReportedAndNoFileChanges) {
    Start();
    const Folder sound = ReadFolder();
    // The harms go from the outside in: the file, the entry, the XML, a missing key, and a name
    // that leads out of the folder. The change of model stands last, since restoring the folder
    // brings back files but not the model.
    const std::function<void()> harms[] = {
        [&] { Files::Write(sandbox / "preferences.json", "{ broken"); },
        [&] { Preferences::SetString(kEntry, "not a table"); },
        [&] { StoreXml("<root><asdfas>"); },
        [&] { StoreXml("<root><basicData>keyless</basicData></root>"); },
        [&] { StoreXml("<root>" + keyAndIv + "<basicData>../outside</basicData></root>"); },
        [&] { Device::model = "Another Phone"; },
    };
    for (const auto& harm : harms) {
        RestoreFolder(sound);
        harm();
        // Read after the harm, because the harmed state is what has to survive both the refused
        // start and the save that follows it.
        const Folder before = ReadFolder();
        EXPECT_EQ(TryStart(), "Wrong Saved Data!\nRemove Saved data.");
        PersistentData::SaveBasicData();  // as the exit popup's button does
        EXPECT_EQ(ReadFolder(), before);
    }
}

}  // namespace
}  // namespace dusk

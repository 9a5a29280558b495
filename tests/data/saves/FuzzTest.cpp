/*
 * Damages saved data at random and checks that reading it ends in one of two ways: with a value,
 * or with a refusal that keeps the damaged bytes. `FuzzRecord` does this for single records, below
 * and above the layers that a file puts around them, and the second test does it for the name
 * table in the preferences. Both random streams start from the same fixed number, so a failing
 * round can be repeated.
 */
#include "data/DataTest.h"
#include "data/player/BasicSaveItems.h"
#include "data/saves/Cryption1.h"
#include "platform/core/Settings.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/Abuse.h"

namespace dusk {
namespace {

using Fuzz = DataTest;

// Half the damage is to the record's own bytes, half to its file, which wraps and enciphers them. A file that is
// refused is kept aside as it was.
template <class Record>
void FuzzRecord(const Record& record) {
    // Taken out of Base64 so that the damage falls on the record itself. The even rounds wrap the
    // damaged bytes again before they are read.
    const std::string bytes = Base64::Decode(SerialData1::ObjectToStringSerialize(record)).value();
    const std::string name = "fuzzRecord";
    const std::filesystem::path path = SerialData1::saveDir / name, aside = path.string() + ".damaged";
    SerialData1& service = *PersistentData::serialData;
    service.EncFile(name, record);
    const std::string file = Files::Read(path).value();

    RandomStream random(1);
    int read = 0;
    for (int round = 0; round < Rounds(3000); ++round) {
        if (round % 2 == 0) {
            // The value is not looked at. This branch asks only that reading ends in a result and
            // does not throw.
            read += SerialData1::Deserialize<Record>(Base64::Encode(Mutated(bytes, random))).has_value();
            continue;
        }
        const std::string damaged = Mutated(file, random);
        Files::Write(path, damaged);
        if (service.DecFile<Record>(name)) {
            ++read;
        } else {
            ASSERT_EQ(Files::Read(aside), damaged);
            // Removed so that the next refusal has to make a copy of its own.
            Files::Delete(aside);
        }
    }
    EXPECT_GT(read, 0) << "some of the damage is only to values";
    // At least one round must have been refused, or the check of the copy kept aside would never
    // have run.
    EXPECT_LT(read, Rounds(3000));
}

TEST_F(Fuzz, ADamagedRecordIsReadOrRefused) {
    Start();
    // Three shapes of record go through: the basic data, a single weapon, and a map from index to
    // file name.
    FuzzRecord(PersistentData::GetSaveItems());
    FuzzRecord(OwnedWeapons::GetSaveItems(*Buy("arms@QK")));
    FuzzRecord(weapons().Files);
}

TEST_F(Fuzz, ADamagedNameTableIsReadOrRefusedAndNamesNoOtherPath) {
    Device::model = "abcdefghi";  // which goes into the key as it is
    Start();
    // The model is nine lower-case letters long, so nothing is padded, cut or dropped and the
    // plain join gives the game's own key. The check on `xml` below fails if the two ever differ.
    const std::string key =
        Settings::Text("saveTable.keyPrefix") + Device::model + Settings::Text("saveTable.keySuffix");
    const std::string iv = Settings::Text("saveTable.iv");
    const std::string file = Files::Read(sandbox / "preferences.json").value();
    const auto cipherText =
        SerialData1::Deserialize<std::string>(Preferences::GetString(SerialData1::kTablePreference));
    const std::string xml = Cryption1::AESDecrypt1(cipherText.value(), key, iv);
    ASSERT_NE(xml, "");

    RandomStream random(1);
    int read = 0;
    for (int round = 0; round < Rounds(400); ++round) {
        // Both the file and what is under the cipher.
        const std::string sealed = Cryption1::AESEncrypt1(Mutated(xml, random), key, iv);
        // One round in four damages the preferences file as a whole. The others damage the XML and
        // seal it again with the right key, so that the damage gets past the cipher and reaches
        // the code that reads the table.
        const std::string damaged = round % 4 == 0 ? Mutated(file, random)
                                                   : std::string("{\"") + SerialData1::kTablePreference + "\": \"" +
                                                         SerialData1::ObjectToStringSerialize(sealed) + "\"}";
        Files::Write(sandbox / "preferences.json", damaged);
        try {
            service().SetSaveFileTable();
            // A table that is accepted must name a plain file, never a path that leads elsewhere.
            ASSERT_TRUE(SerialData1::IsFileName(service().saveFileTable.basicData));
            ++read;
        } catch (const std::exception& error) {
            ASSERT_STREQ(error.what(), SerialData1::kWrongSavedData);
            // A refused table stays as it was, with no newly drawn one written over it.
            ASSERT_EQ(Files::Read(sandbox / "preferences.json"), damaged);
        }
    }
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace dusk

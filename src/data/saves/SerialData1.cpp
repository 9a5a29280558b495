/*
 * Stores records as enciphered files and looks after the table with their names, data key and IV.
 * Start-up reads the table or draws what it lacks, and only then has the service a key. A record
 * is encoded, turned into Base64, enciphered and wrapped as one text before it is written; reading
 * undoes these steps in reverse. A table that fails leaves key and names empty and its message in
 * tableError_, while a record that fails is moved aside.
 */
#include "data/saves/SerialData1.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "data/saves/Cryption1.h"
#include "data/saves/Functions1.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Settings.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace dusk {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890";

constexpr const char* kDataKeyEntry = "asdfas";
constexpr const char* kDataIvEntry = "hrsgha";
constexpr size_t kKeyLength = 32;
constexpr size_t kIvLength = 16;
constexpr size_t kModelLength = 9;

struct NameEntry {
    const char* key;
    std::string SerialData1::SaveFileNameTable::*name;
};

constexpr NameEntry kNameEntries[] = {
    {"basicData", &SerialData1::SaveFileNameTable::basicData},
    {"ownedWeapons", &SerialData1::SaveFileNameTable::ownedWeapons},
    {"equipedWeapons", &SerialData1::SaveFileNameTable::equipedWeapons},
    {"ownedSoldiers", &SerialData1::SaveFileNameTable::ownedSoldiers},
    {"bestDonePhase", &SerialData1::SaveFileNameTable::bestDonePhase},
    {"purchasedItems", &SerialData1::SaveFileNameTable::purchasedItems},
};

// A wrong length is a fault of the settings and not of the player's data, hence FatalError, which
// Wake passes on instead of logging.
std::string TableSetting(const std::string& name, size_t length) {
    std::string value = Settings::Text("saveTable." + name);
    if (value.size() != length) {
        throw FatalError(fmt::format("The setting saveTable.{} must have {} characters", name, length));
    }
    return value;
}

std::string TableKey() {
    std::string model = Functions1::RemoveSpecialChars(Device::model);
    for (char& c : model) c = static_cast<char>(std::tolower(c));
    // Nine pad letters go in front and the last nine characters are used, so the length is fixed
    // for any model. A cleaned model of 6 characters keeps 3 pad letters before it; one of 12
    // loses its first 3.
    const std::string padded = std::string(kModelLength, TableSetting("padLetter", 1)[0]) + model;
    // 11 + 9 + 12 gives the 32 characters of a key. A change to any of these settings makes a
    // table stored earlier unreadable.
    return TableSetting("keyPrefix", 11) + padded.substr(padded.size() - kModelLength) + TableSetting("keySuffix", 12);
}

std::string TableIv() { return TableSetting("iv", kIvLength); }

Xml1::Items ParseTable(const std::string& stored, const std::string& key, const std::string& iv) {
    const std::string cipherText = SerialData1::Deserialize<std::string>(stored).value_or("");
    const std::string xml = Cryption1::AESDecrypt1(cipherText, key, iv);
    if (xml.empty()) throw std::runtime_error("it does not decipher");

    Xml1::Items table;
    Xml1::SetItems(table, xml);
    // A stored table without a full key and IV is refused rather than completed, because files
    // written under the old key could not be read with a new one.
    if (table.GetString1(kDataKeyEntry).size() != kKeyLength || table.GetString1(kDataIvEntry).size() != kIvLength) {
        throw std::runtime_error("it has no data key");
    }
    for (const NameEntry& entry : kNameEntries) {
        const std::string name = table.GetString1(entry.key);
        // An empty name passes, since DrawMissingEntries fills it in later. Any other name becomes
        // a path under saveDir and must fit the alphabet.
        if (!name.empty() && !SerialData1::IsFileName(name)) throw std::runtime_error("it holds a bad file name");
    }
    return table;
}

std::filesystem::path PathOf(const std::string& fileName) {
    if (!SerialData1::IsFileName(fileName)) throw std::invalid_argument("A save file's name is letters and digits");
    return SerialData1::saveDir / fileName;
}

// An earlier damaged copy may be the more valuable one, so it is never replaced.
void KeepAside(const std::filesystem::path& path) {
    std::error_code error;
    std::string aside = path.string() + ".damaged";
    // Tries "x.damaged", then "x.2.damaged", "x.3.damaged" and so on until a name is free. An
    // error in exists() counts as free and ends the loop.
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.{}.damaged", path.string(), number);
    }
    std::filesystem::rename(path, aside, error);
    if (error)
        return Log::Warning(
            fmt::format("Cannot keep the damaged save file {} aside: {}", path.string(), error.message()));
    Log::Warning(fmt::format("A save file could not be read and is kept as {}", aside));
}

}  // namespace

void SerialData1::Wake() {
    // Set before the table is read, because the warning in ReadTable names this directory.
    saveDir = Paths::DataDir();
    try {
        SetSaveFileTable();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(error.what());  // start-up meets it again in RequireTable, and shows it to the player
    }
}

void SerialData1::SetSaveFileTable() {
    // Everything is emptied first, so a failure further down cannot leave the key or names of an
    // earlier table in use.
    fileNames.clear();
    saveFileTable = {};
    m_key_code.clear();
    iVector.clear();
    tableError_.clear();
    try {
        Xml1::Items table = ReadTable();
        // New entries are stored before the members take them over. If storing throws, the key
        // stays empty and no record is written under a key that was not kept.
        if (DrawMissingEntries(table)) SaveFileTable(table, kTablePreference, TableKey(), TableIv());

        m_key_code = table.GetString1(kDataKeyEntry);
        iVector = table.GetString1(kDataIvEntry);
        for (const NameEntry& entry : kNameEntries) saveFileTable.*entry.name = table.GetString1(entry.key);
    } catch (const std::exception& error) {
        // Wake does not pass this exception on unless it is fatal, so the message is kept for
        // RequireTable.
        tableError_ = error.what();
        throw;
    }
}

// Empty on the first start.
Xml1::Items SerialData1::ReadTable() {
    // Built outside the try block, so that a FatalError about the settings is not turned into the
    // message about wrong saved data.
    const std::string key = TableKey();
    const std::string iv = TableIv();
    try {
        // Only a missing preference counts as a first start. One that is there but unreadable
        // throws below, so no new key is drawn over it.
        if (!Preferences::HasKey(kTablePreference)) return {};
        Xml1::Items table = ParseTable(Preferences::GetString(kTablePreference), key, iv);
        // Names already in use must be known before new ones are drawn, or a missing entry could
        // get the name of another record.
        for (const NameEntry& entry : kNameEntries) Remember(table.GetString1(entry.key));
        return table;
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The save-file table in {} cannot be read: {}", saveDir.string(), error.what()));
        // The log has the exact cause; the caller gets the fixed text that is meant for the
        // player.
        throw std::runtime_error(kWrongSavedData);
    }
}

bool SerialData1::DrawMissingEntries(Xml1::Items& table) {
    bool isChanged = false;
    const auto drawIfMissing = [&](const char* key, int length) {
        // Entries that exist stay as they are, so a table that lacks one name gets just that name
        // and the other records keep their files.
        if (!table.GetString1(key).empty()) return;
        table.SetString1(key, GetRandomFilename(length));
        isChanged = true;
    };
    drawIfMissing(kDataKeyEntry, kKeyLength);
    drawIfMissing(kDataIvEntry, kIvLength);
    for (const NameEntry& entry : kNameEntries) drawIfMissing(entry.key, kFileNameLength);
    return isChanged;
}

void SerialData1::SaveFileTable(const Xml1::Items& data, const std::string& playerPrefsKey, std::string_view key_code,
                                std::string_view iVector) {
    // The layers are XML, cipher, then Base64 of the serialised text. ParseTable takes them off in
    // the opposite order, so both must change together.
    const std::string cipherText = Cryption1::AESEncrypt1(Xml1::GetXml1(data), key_code, iVector);
    Preferences::SetString(playerPrefsKey, ObjectToStringSerialize(cipherText));
}

void SerialData1::RequireTable() const {
    if (!tableError_.empty()) throw std::runtime_error(tableError_);
}

// Draws until the result is not in fileNames, then adds it, so that two records do not share a
// file.
std::string SerialData1::GetRandomFilename(int length) {
    std::string name = GetRandomString(length);
    while (std::ranges::find(fileNames, name) != fileNames.end()) name = GetRandomString(length);
    fileNames.push_back(name);
    return name;
}

std::string SerialData1::GetRandomString(int length) {
    std::string text;
    while (std::ssize(text) < length) {
        // Six bits, drawn again when they point past the alphabet, keep every character equally likely.
        const size_t position = Crypto::Entropy(1)[0] & 0x3F;
        // The alphabet has 62 characters and the mask gives 0 to 63, so just 62 and 63 are drawn
        // again. A remainder instead would make the first two letters twice as likely.
        if (position < kAlphabet.size()) text += kAlphabet[position];
    }
    return text;
}

bool SerialData1::IsFileName(std::string_view name) {
    return !name.empty() && name.find_first_not_of(kAlphabet) == std::string_view::npos;
}

void SerialData1::Delete(const std::string& fileName) {
    // Once forgotten, the name may be drawn again.
    std::erase(fileNames, fileName);
    Files::Delete(PathOf(fileName));
}

std::string SerialData1::AES_Encode(std::string_view PlainText) const {
    return Cryption1::AESEncrypt1(PlainText, m_key_code, iVector);
}

std::string SerialData1::AES_Decode(std::string_view PlainText) const {
    return Cryption1::AESDecrypt1(PlainText, m_key_code, iVector);
}

std::string SerialData1::ToBase64(const Nrbf::Value& value) { return Base64::Encode(Nrbf::Write(value)); }

Nrbf::Value SerialData1::FromBase64(std::string_view text) { return Nrbf::Read(Base64::Decode(text).value_or("")); }

void SerialData1::Remember(const std::string& fileName) {
    if (std::ranges::find(fileNames, fileName) == fileNames.end()) fileNames.push_back(fileName);
}

void SerialData1::WriteFile(const std::string& fileName, const std::string& text) {
    // Remembered before writing, so a name given by the caller is not drawn for something else,
    // even if the write fails.
    Remember(fileName);
    Files::Write(PathOf(fileName), Nrbf::Write(Nrbf::Value::Text(text)));
}

void SerialData1::ReadFile(const std::string& fileName, const std::function<bool(const std::string&)>& accept) {
    // An empty name is what saveFileTable holds after a failed table. It reads as no record here,
    // where PathOf would throw, and no file is moved aside for want of a key.
    if (!IsFileName(fileName)) return;
    Remember(fileName);

    const std::filesystem::path path = PathOf(fileName);
    try {
        const std::optional<std::string> bytes = Files::Read(path);
        // A missing file is no damage: it gives no bytes and is left at that. When accept refuses
        // the text, the file exists but does not decode, and is moved out of the way of the next
        // write.
        if (bytes && !accept(Nrbf::Read(*bytes).text)) KeepAside(path);
    } catch (const std::runtime_error&) {
        KeepAside(path);
    }
}

}  // namespace dusk

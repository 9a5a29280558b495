#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/saves/RecordCodec.h"
#include "data/saves/Xml1.h"
#include "platform/scene/Component.h"

namespace dusk {

// The save-file service. Each record is one enciphered file under a random name; the names and the data key are in a
// table in the preferences, itself enciphered under a key built from the device model.
class SerialData1 : public Component {
public:
    struct SaveFileNameTable {
        std::string basicData;
        std::string ownedWeapons;
        std::string equipedWeapons;
        std::string ownedSoldiers;
        std::string bestDonePhase;
        std::string purchasedItems;
    };

    static constexpr const char* kTablePreference = "dqm47gb076ay961iver4";
    static constexpr const char* kWrongSavedData = "Wrong Saved Data!\nRemove Saved data.";
    static constexpr int kFileNameLength = 10;

    static inline std::filesystem::path saveDir;

    SaveFileNameTable saveFileTable;
    std::string m_key_code;
    std::string iVector;
    std::vector<std::string> fileNames;  // every name met in this run

    void Wake() override;

    // Reads or creates the name table. A table that cannot be read throws kWrongSavedData and leaves the service
    // without a key, so that it changes no file.
    void SetSaveFileTable();
    static void SaveFileTable(const Xml1::Items& data, const std::string& playerPrefsKey, std::string_view key_code,
                              std::string_view iVector);

    // Throws what SetSaveFileTable threw, if it failed.
    void RequireTable() const;

    std::string GetRandomFilename(int length);
    static std::string GetRandomString(int length);

    // Letters and digits only: no other name is ever made into a path.
    static bool IsFileName(std::string_view name);

    // Replaces the file atomically. Failures are thrown.
    template <class T>
    void EncFile(const std::string& fileName, const T& obj) {
        WriteFile(fileName, EncString(obj));
    }

    // None when the file is missing or unreadable; an unreadable one is kept aside as "<name>.damaged".
    template <class T>
    std::optional<T> DecFile(const std::string& fileName) {
        std::optional<T> record;
        ReadFile(fileName, [&](const std::string& text) {
            record = DecString<T>(text);
            return record.has_value();
        });
        return record;
    }

    void Delete(const std::string& fileName);

    template <class T>
    std::string EncString(const T& obj) const {
        return AES_Encode(ObjectToStringSerialize(obj));
    }

    template <class T>
    std::optional<T> DecString(std::string_view str) const {
        return Deserialize<T>(AES_Decode(str));
    }

    template <class T>
    static std::string ObjectToStringSerialize(const T& obj) {
        return ToBase64(RecordCodec::Encode(obj));
    }

    // None unless the text is the Base64 of a serialised T.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text) {
        try {
            T record{};
            RecordCodec::Decode(FromBase64(text), record);
            return record;
        } catch (const std::runtime_error&) {
            return std::nullopt;
        }
    }

    std::string AES_Encode(std::string_view PlainText) const;
    std::string AES_Decode(std::string_view PlainText) const;

private:
    static std::string ToBase64(const Nrbf::Value& value);
    static Nrbf::Value FromBase64(std::string_view text);

    Xml1::Items ReadTable();
    bool DrawMissingEntries(Xml1::Items& table);
    void Remember(const std::string& fileName);
    void WriteFile(const std::string& fileName, const std::string& text);
    void ReadFile(const std::string& fileName, const std::function<bool(const std::string&)>& accept);

    std::string tableError_;
};

}  // namespace dusk

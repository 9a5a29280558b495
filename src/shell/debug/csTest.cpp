#include "shell/debug/csTest.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Nrbf.h"
#include "platform/storage/Preferences.h"

namespace dusk {
namespace {

using Nrbf::Value;

constexpr const char* kPreference = "HighScore";
const Nrbf::TypeName kEntryType{"csTest+ScoreEntry", "Duskhold"};

std::vector<csTest::ScoreEntry> Decode(const std::string& text) {
    std::vector<csTest::ScoreEntry> entries;
    const Value list = Nrbf::Read(Base64::Decode(text).value_or(""));
    for (const Value& entry : list.items) {
        const Value* name = entry.FindMember("name");
        const Value* score = entry.FindMember("score");
        if (!name || !score) throw std::runtime_error("an entry lacks its name or its score");
        entries.push_back({name->text, Saturate(score->number)});
    }
    return entries;
}

}  // namespace

void csTest::Start() {
    try {
        if (Preferences::HasKey(kPreference)) highScores = Decode(Preferences::GetString(kPreference));
    } catch (const std::exception& error) {
        Log::Warning(std::string("the stored scores cannot be read: ") + error.what());
    }
}

void csTest::SaveScores() const {
    Value list = Value::Array(kEntryType);
    for (const auto& [name, score] : highScores) {
        Value& entry = list.items.emplace_back(Value::Object(kEntryType));
        entry.AddMember("name", Value::Text(name));
        entry.AddMember("score", Value::Integer(score));
    }
    Preferences::SetString(kPreference, Base64::Encode(Nrbf::Write(list)));
}

}  // namespace dusk

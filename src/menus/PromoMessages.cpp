/*
 * Builds the enciphered form that asks for a code to be paid, and reads the reply. Each direction
 * has its own 32-character secret, which is scrambled with seeds from the settings for the journey
 * and cut by Splice into a key and an iv. ReadGrant therefore has to unscramble "r2" before it can
 * decipher "r1", and then deciphers each amount inside that once more.
 */
#include "menus/PromoMessages.h"

#include <nlohmann/json.hpp>

#include "data/saves/Cryption1.h"
#include "data/saves/Functions1.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"

namespace dusk::promo {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kSecretLength = 32;

std::vector<int> Seeds(std::string_view setting) { return Settings::Value(setting).get<std::vector<int>>(); }

// The characters of the secret from `from` up to `to`, with a setting's text let in before `split`.
std::string Splice(const std::string& secret, size_t from, size_t split, size_t to, std::string_view infixSetting) {
    // With from 0, split 15 and to 22 this gives characters 0 to 14, the infix, then 15 to 21: 22
    // characters of the secret plus the infix.
    return secret.substr(from, split - from) + Settings::Text(infixSetting) + secret.substr(split, to - split);
}

Json ToJson(const auto& value) { return value; }
// An absent text is sent as an empty one, so the field is still there.
Json ToJson(const std::optional<std::string>& text) { return text.value_or(""); }

// Empty unless the text is a JSON object with a text of that name.
std::string Member(const std::string& text, const char* name) {
    // With exceptions off, bad JSON gives a discarded value, in which find reaches end() just as
    // it does in a non-object.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

}  // namespace

FormFields GetPostData(Request sData) {
    Json request = {{"gpId", sData.gpId}, {"uuid", sData.uuid}, {"code1", sData.code1}, {"mode1", sData.mode1}};
    // The reference holds as long as nothing more is added to request, since an ordered_json
    // object may move its members when it grows.
    Json& record = request["basicData"];
    sData.basicData.VisitMembers([&](const char* name, const auto& member) { record[name] = ToJson(member); });
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    const std::string text = request.dump(-1, ' ', false, Json::error_handler_t::replace);

    const std::string secret = Functions1::GetRandomString(kSecretLength);
    const std::string key = Splice(secret, 0, 15, 22, "promo.requestKeyInfix");
    const std::string iv = Splice(secret, 22, 28, 32, "promo.requestIvInfix");
    return {{"d1", Cryption1::AESEncrypt1(text, key, iv)},
            {"d2", Functions1::TrasX1(secret, Seeds("promo.requestScrambleSeeds"))}};
}

std::string ReadVerdict(const std::string& answer) { return Member(answer, "r1"); }

std::optional<Grant> ReadGrant(const std::string& answer) {
    const std::string verdict = ReadVerdict(answer);
    if (verdict == "0") return std::nullopt;

    const std::string scrambled = Member(answer, "r2");
    // The cuts below run up to character 32, so a missing or shorter "r2" is turned away first.
    if (scrambled.size() != kSecretLength) throw std::runtime_error("The answer has no key");
    std::vector<int> seeds = Seeds("promo.answerScrambleSeeds");
    const std::string secret = Functions1::DTrasX1(scrambled, seeds);
    const std::string key = Splice(secret, 0, 12, 20, "promo.answerKeyInfix");
    const std::string iv = Splice(secret, 20, 27, 32, "promo.answerIvInfix");

    const std::string amounts = Cryption1::AESDecrypt1(verdict, key, iv);
    const auto readAmount = [&](const char* name) {
        // Text that is no number becomes -1 and so fails the same test as a negative amount.
        const int amount = ParseInt(Cryption1::AESDecrypt1(Member(amounts, name), key, iv)).value_or(-1);
        if (amount < 0) throw std::runtime_error("The answer has no proper amount");
        return amount;
    };
    return Grant{.gold = readAmount("a1"), .money = readAmount("a2")};
}

}  // namespace dusk::promo

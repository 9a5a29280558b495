/*
 * Wraps the raw AES and MD5 bytes of Crypto in printable text. Encryption checks its arguments and
 * throws, while decryption turns a failure of either the Base64 or the AES step into an empty
 * text.
 */
#include "data/saves/Cryption1.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/storage/Base64.h"
#include "platform/storage/Crypto.h"

namespace dusk {
namespace {

void RequireText(std::string_view text, const char* name) {
    if (text.empty()) throw std::invalid_argument(fmt::format("{} must not be empty", name));
}

}  // namespace

std::string Cryption1::AESEncrypt1(std::string_view plainText, std::string_view strKey, std::string_view strIV) {
    RequireText(plainText, "plainText");
    RequireText(strKey, "Key");
    RequireText(strIV, "IV");
    return Base64::Encode(Crypto::AesEncrypt(plainText, strKey, strIV));
}

std::string Cryption1::AESDecrypt1(std::string_view strCipherText, std::string_view strKey, std::string_view strIV) {
    const std::optional<std::string> cipher = Base64::Decode(strCipherText);
    // AESEncrypt1 refuses an empty plain text, so an empty result for a text it made means
    // failure.
    return cipher ? Crypto::AesDecrypt(*cipher, strKey, strIV).value_or("") : "";
}

std::string Cryption1::GetMd5Hash(std::string_view input) {
    std::string digits;
    // The cast keeps bytes from 0x80 up from printing as negative numbers where char is signed.
    for (const char byte : Crypto::Md5(input)) digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return digits;
}

}  // namespace dusk

/*
 * Converts between raw bytes and Base64 with OpenSSL's block functions. Decode strips white space
 * and checks the shape first, because the library is laxer about padding.
 */
#include "platform/storage/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace dusk::Base64 {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Encode(std::string_view bytes) {
    // Each started group of three bytes takes four digits: 3 bytes give 4, 4 bytes give 8.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, IsSpace);

    // OpenSSL takes "=" anywhere and decodes it as zero bits, so the shape is checked and the padding cut here.
    const auto paddingStart = std::find_if_not(digits.begin(), digits.end(), IsDigit);
    const std::string_view padding(paddingStart, digits.end());
    // Whatever follows the first non-digit must be exactly the padding, so "T=QQ" is refused, as
    // is "TQ=" for its length.
    if (digits.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "==")) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                    reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    // "TQ==" decodes to three bytes, and cutting two for the padding leaves "M".
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace dusk::Base64

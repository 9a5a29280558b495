#pragma once

#include <string>
#include <string_view>

namespace dusk {

// AES over texts: keys and IVs are ASCII, cipher texts are Base64.
class Cryption1 {
public:
    // Throws std::invalid_argument naming the argument that is empty.
    static std::string AESEncrypt1(std::string_view plainText, std::string_view strKey, std::string_view strIV);

    // Any failure gives the empty text.
    static std::string AESDecrypt1(std::string_view strCipherText, std::string_view strKey, std::string_view strIV);

    // 32 lowercase hexadecimal digits.
    static std::string GetMd5Hash(std::string_view input);
};

}  // namespace dusk

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every string here holds raw bytes.
namespace dusk::Crypto {

// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes and the IV 16; any other size throws
// std::invalid_argument when enciphering and gives none, like bad padding, when deciphering.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// The 16-byte digest.
std::string Md5(std::string_view bytes);

// Unpredictable bytes from the system, whatever the game's seed.
std::string Entropy(size_t count);

}  // namespace dusk::Crypto

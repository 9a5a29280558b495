/*
 * Wraps OpenSSL's AES, MD5 and random bytes in functions on strings. Both AES directions share
 * RunAes, which gives none on failure; AesEncrypt turns that into an exception, while AesDecrypt
 * passes it on. Md5 and Entropy throw when the library fails.
 */
#include "platform/storage/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace dusk::Crypto {
namespace {

constexpr size_t kBlockSize = 16;
constexpr size_t kMd5Size = 16;

// The values are the ones EVP_CipherInit_ex takes for its direction argument, so they must not be
// renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Input(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// The key's length alone chooses the AES variant; null marks a length that AES does not have. The
// ciphers belong to OpenSSL and are not freed.
const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view iv) {
    const EVP_CIPHER* cipher = CipherFor(key);
    // Checked here because OpenSSL takes bare pointers and would read past a key or IV that is too
    // short.
    if (!cipher || iv.size() != kBlockSize) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes of plain text become 32,
    // and 16 bytes also become 32.
    std::string output(input.size() + kBlockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The steps must run in this order, and && stops at the first failure. When deciphering, the
    // final step checks the padding, and fails too if the input is not whole blocks.
    const bool succeeded =
        context &&
        EVP_CipherInit_ex(context.get(), cipher, nullptr, Input(key), Input(iv), static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), Output(output), &bodySize, Input(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Output(output) + bodySize, &tailSize);
    if (!succeeded) return std::nullopt;

    // Trims to what was written. Deciphering those 32 bytes gives 16 from the update and 4 from
    // the final step, 20 in all.
    output.resize(static_cast<size_t>(bodySize) + static_cast<size_t>(tailSize));
    return output;
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    std::optional<std::string> cipher = RunAes(Direction::Encrypt, plain, key, iv);
    if (!cipher) throw std::invalid_argument("AES needs a key of 16, 24 or 32 bytes and an IV of 16");
    return std::move(*cipher);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Decrypt, cipher, key, iv);
}

std::string Md5(std::string_view bytes) {
    std::string digest(kMd5Size, '\0');
    // The digest's length is fixed, so the size that OpenSSL could report is not asked for.
    if (!EVP_Digest(bytes.data(), bytes.size(), Output(digest), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

std::string Entropy(size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes signals failure with 0 or -1, hence the comparison with 1. Throwing keeps a
    // string of zeros from passing as random.
    if (RAND_bytes(Output(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("No source of entropy");
    return bytes;
}

}  // namespace dusk::Crypto

/*
 * Exercises the storage helpers on real files in temporary folders and on fixed inputs. The file
 * and preference tests read the bytes back from disk after a failure, to prove that the old
 * content survived. The Base64, Crypto and Xml tests compare known answers and pin down how bad
 * input is reported: as an empty optional by the decoders, as an exception by the XML parser and
 * by encryption.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/core/Paths.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Xml.h"
#include "support/Sandbox.h"

namespace dusk {
namespace {

TEST(Files, AFullDiskLeavesTheOldContentAndNoLitter) {
    const TempDir folder;
    const std::string path = folder / "record";
    // The explicit length keeps the zero byte and what follows it: 3 + 1 + 7 = 11.
    const std::string old("old\0content", 11);
    EXPECT_EQ(Files::Read(path), std::nullopt);
    Files::Write(path, old);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    // Going over the size limit raises SIGXFSZ, which by default ends the process; ignored, it
    // lets the write fail with an error that can be thrown.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::Write(path, std::string(5000, 'x')), std::system_error);
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Files::Read(path), old);
    Files::Delete(path);
    // Deleting a file that is already gone must not throw.
    Files::Delete(path);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(Preferences, KeepsTextsAndIntegersAndNeverOverwritesAFileItCannotRead) {
    const TempDir folder;
    Paths::SetDataDir(folder.path());
    EXPECT_FALSE(Preferences::HasKey("name"));
    Preferences::SetString("name", "\"황혼\"");
    Preferences::SetInt("count", -3);
    EXPECT_TRUE(Preferences::HasKey("name"));
    EXPECT_EQ(Preferences::GetString("name"), "\"황혼\"");
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    // The key exists but holds a text, so the caller's fallback is returned.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);

    // Balanced brackets, but 100,000 levels deep: the nesting alone must cause the refusal.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& broken : std::vector<std::string>{"", "{\"name\":", "[1]", deep}) {
        Files::Write(folder / "preferences.json", broken);
        EXPECT_THROW(Preferences::HasKey("name"), std::runtime_error);
        EXPECT_THROW(Preferences::SetInt("count", 1), std::runtime_error);
        // SetInt must fail before it writes, or the unreadable file would be replaced.
        EXPECT_EQ(Files::Read(folder / "preferences.json"), broken);
    }
}

TEST(Base64, FollowsRfc4648) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Line breaks inside the text are skipped, while the missing, surplus or early padding and the
    // foreign character below are refused.
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), "foobar");
    for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*"})
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
}

TEST(Crypto, AesGivesTheKnownAnswer) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::string iv = "fedcba9876543210";
    const std::string cipher = Crypto::AesEncrypt("Hold until dawn.", key, iv);
    EXPECT_EQ(Base64::Encode(cipher), "64PnolhRedp/P9F5BaWafpD1h1DKjCO3UBoMFy/I2c8=");
    EXPECT_EQ(Crypto::AesDecrypt(cipher, key, iv), "Hold until dawn.");
    // Without its first byte the cipher is 31 bytes long, which is no whole number of 16-byte
    // blocks.
    EXPECT_EQ(Crypto::AesDecrypt(cipher.substr(1), key, iv), std::nullopt);
    EXPECT_EQ(Crypto::AesDecrypt(cipher, "short", iv), std::nullopt);
    EXPECT_THROW(Crypto::AesEncrypt("text", key, "short"), std::invalid_argument);
}

TEST(Xml, RefusesMalformedAndBottomlessDocuments) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    for (int i = 0; i < 100000; ++i) deep += "</a>";
    // The last document is well formed and is refused for its depth alone.
    for (const std::string& bad : std::vector<std::string>{"", "words", "<a><b></a>", deep}) {
        EXPECT_THROW(Xml::Parse(bad), std::runtime_error);
    }
}

}  // namespace
}  // namespace dusk

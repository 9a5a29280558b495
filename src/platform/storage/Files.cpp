/*
 * Reads, replaces and deletes whole files through POSIX calls, throwing std::system_error on
 * failure. Write never changes the target in place: it fills and syncs a temporary file, renames
 * it over the target, then syncs the folder. Descriptor closes each file on every way out,
 * exceptions included.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace dusk::Files {
namespace {

// Owns one open file. Copying is ruled out because two owners would close the same number twice. A
// failed open leaves errno for the caller, who must test IsOpen first.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) ::close(number_);
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

[[noreturn]] void Fail(const char* action, const std::filesystem::path& path) {
    // Saved first, since building the message may itself change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string("Cannot ") + action + " " + path.string());
}

void WriteAndSync(const std::filesystem::path& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) Fail("write", path);
    // One write may take only part of the content: if 4096 of 10000 bytes go out, 5904 remain for
    // the next round. A call interrupted by a signal is tried again.
    while (!content.empty()) {
        const ssize_t written = ::write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    // The content must be on the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    if (::fsync(file.Number()) != 0) Fail("write", path);
}

// Keeps successive replacements in order across a power cut. Some file systems cannot sync a folder, and the
// replacement has happened by now, so a failure is not reported.
void SyncFolderOf(const std::filesystem::path& path) {
    const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) ::fsync(folder.Number());
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!file.IsOpen()) Fail("read", path);

    std::string content;
    char buffer[16384];
    // Zero means the end of the file and stops the loop; -1 enters the body, where an interruption
    // is retried and anything else thrown.
    while (const ssize_t count = ::read(file.Number(), buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) content.append(buffer, static_cast<size_t>(count));
    }
    return content;
}

void Write(const std::filesystem::path& path, std::string_view content) {
    // Beside the target, so that both are on one file system, as rename requires.
    const std::filesystem::path temporary = path.string() + ".tmp";
    try {
        WriteAndSync(temporary, content);
        // rename swaps the file in one step, so a reader finds either the old content or the new,
        // whole.
        if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

void Delete(const std::filesystem::path& path) {
    // A file that is already gone counts as deleted.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

}  // namespace dusk::Files

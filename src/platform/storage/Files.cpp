/*
 * Reads and writes whole files so that a failed write leaves the old contents in place. System
 * calls go through a replaceable FileOperations object, whose methods report failure by a negative
 * result and errno, as the system does; the messages are built from that errno, so the code keeps
 * it intact until then. A write goes to a temporary file, is synced, and takes the real name by a
 * rename. Relative names for the game's data are resolved against one folder shared by the whole
 * process.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/core/Log.h"

namespace oakhallow {
namespace {

std::string currentDataFolder = ".";
FileOperations realOperations;
FileOperations* operations = &realOperations;

/// Closes the file on every way out.
class OpenFile {
public:
    explicit OpenFile(int handle) : handle_(handle) {}
    ~OpenFile() {
        // Closing may change errno, which the caller still needs for its message after an early
        // return.
        const int error = errno;
        close();
        errno = error;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return handle_ >= 0; }
    int handle() const { return handle_; }
    // The handle is given up before the result is known, so the destructor does not close it again
    // after an explicit close. With nothing open it reports success.
    bool close() { return handle_ < 0 || operations->close(std::exchange(handle_, -1)) == 0; }

private:
    int handle_;
};

bool writeAndSync(const std::string& path, std::string_view bytes) {
    OpenFile file(operations->openToWrite(path));
    if (!file) return false;
    while (!bytes.empty()) {
        // A write may take only part of the bytes: if 4096 of 10000 are written, the remaining
        // 5904 go round again. An interrupted call takes none and is repeated.
        const long written = operations->write(file.handle(), bytes);
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Syncing comes before the caller's rename, so that the real name does not come to stand for
    // contents that never reached the disk. Closing can report a late write error, so its result
    // counts too.
    return operations->sync(file.handle()) == 0 && file.close();
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is in place either way.
void syncFolder(const std::string& folder) {
    const OpenFile file(operations->openToRead(folder));
    if (file) operations->sync(file.handle());
}

std::string folderOf(const std::string& path) {
    // "save.txt" has no parent and gives ".", while "data/save.txt" gives "data".
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

/// Logs why, unless the caller has asked to be told.
void tellWhy(std::string why, std::string* whyNot) {
    if (whyNot) {
        *whyNot = std::move(why);
    } else {
        logError("{}", why);
    }
}

// Returns nullopt so that a reader can log and give up in one statement.
std::nullopt_t cannotRead(const std::string& path, const char* reason) {
    logError("Cannot read {}: {}", path, reason);
    return std::nullopt;
}

}  // namespace

int FileOperations::openToRead(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }

int FileOperations::openToWrite(const std::string& path) {
    // O_TRUNC clears what an interrupted write left behind. O_NOFOLLOW makes the call fail if the
    // last part of the path is a symbolic link, instead of writing to its target.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
}

long FileOperations::read(int file, char* buffer, std::size_t size) { return ::read(file, buffer, size); }
long FileOperations::write(int file, std::string_view bytes) { return ::write(file, bytes.data(), bytes.size()); }
int FileOperations::sync(int file) { return ::fsync(file); }
int FileOperations::close(int file) { return ::close(file); }
int FileOperations::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}
int FileOperations::remove(const std::string& path) { return ::unlink(path.c_str()); }

int FileOperations::makeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Puts the library's error where callers look for it, as with the other operations. Folders
    // that already exist are no error.
    errno = error.value();
    return error ? -1 : 0;
}

// Null brings the real operations back. Only the pointer is kept, so a replacement must outlive
// its use.
void setFileOperations(FileOperations* replacement) { operations = replacement ? replacement : &realOperations; }

void setDataFolder(std::string folder) { currentDataFolder = std::move(folder); }

const std::string& dataFolder() { return currentDataFolder; }

std::string dataPath(std::string_view name) {
    // Joining a path with an absolute one drops the folder in front. Without its slash,
    // "/save.txt" in the folder "data" becomes "data/save.txt".
    if (name.starts_with('/')) name.remove_prefix(1);
    return (std::filesystem::path(currentDataFolder) / name).string();
}

std::optional<std::string> whyFolderIsUnusable(const std::string& folder) {
    std::error_code error;
    // Asked first for the sake of a clearer message than the one makeFolders would lead to.
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        return fmt::format("{} is a file, not a folder", folder);
    }
    if (operations->makeFolders(folder) != 0) {
        return fmt::format("the folder {} cannot be made: {}", folder, std::strerror(errno));
    }
    return std::nullopt;
}

std::optional<std::string> whyNothingCanBeWrittenIn(const std::string& folder) {
    const std::string trial = (std::filesystem::path(folder) / ".oakhallow-trial").string();
    OpenFile file(operations->openToWrite(trial));
    // Closed before it is removed, since an error may show only on closing. On success the trial
    // file is gone again.
    if (!file || !file.close()) return fmt::format("nothing can be written in {}: {}", folder, std::strerror(errno));
    operations->remove(trial);
    return std::nullopt;
}

bool fileExists(const std::string& path) {
    // What cannot even be looked at is taken to be there, so that nobody writes over it.
    std::error_code ignored;
    // The link itself is examined, not its target, so a link that leads nowhere also counts as
    // existing.
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    // A missing file gives nothing without a log entry; the failures below are logged.
    if (!fileExists(path)) return std::nullopt;
    const OpenFile file(operations->openToRead(path));
    if (!file) return cannotRead(path, std::strerror(errno));

    std::string bytes;
    std::array<char, 16384> buffer;
    // A count of zero is the end of the file and ends the loop. A negative one keeps it going, and
    // is retried if the call was merely interrupted.
    while (const long count = operations->read(file.handle(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) return cannotRead(path, std::strerror(errno));
        if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
        // Checked after each piece, so an endless file is given up at most one buffer past the
        // limit. A file of exactly maxBytes is accepted.
        if (bytes.size() > maxBytes) return cannotRead(path, "the file is too long");
    }
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* whyNot) {
    const std::string folder = folderOf(path);
    // It lies in the same folder, and so on the same file system, as a rename needs in order to
    // replace the old file in one step.
    const std::string temporary = path + ".tmp";
    if (operations->makeFolders(folder) == 0 && writeAndSync(temporary, bytes) &&
        operations->rename(temporary, path) == 0) {
        syncFolder(folder);
        return true;
    }
    // The message is built before the temporary file is removed, because removing it may change
    // errno.
    tellWhy(fmt::format("Cannot write {}: {}", path, std::strerror(errno)), whyNot);
    operations->remove(temporary);
    return false;
}

std::optional<std::string> moveFileAside(const std::string& path, std::string* whyNot) {
    constexpr int maxNames = 1000;
    // If all the names are taken, no rename is tried, and this is the reason that gets told.
    errno = EEXIST;
    for (int number = 1; number <= maxNames; ++number) {
        std::string aside = path + ".bad" + (number > 1 ? std::to_string(number) : "");
        // A rename would replace an earlier file, so taken names are skipped: with "save.bad"
        // there, "save" moves to "save.bad2".
        if (fileExists(aside)) continue;
        if (operations->rename(path, aside) == 0) return aside;
        // A failed rename is not retried under other names, and its errno goes into the message.
        break;
    }
    tellWhy(fmt::format("Cannot move {} aside: {}", path, std::strerror(errno)), whyNot);
    return std::nullopt;
}

}  // namespace oakhallow

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace oakhallow {

/// The folder that holds the save file and the castle pictures. The app sets it before the first scene.
void setDataFolder(std::string folder);
const std::string& dataFolder();

/// A path within the data folder; the name may start with a slash.
std::string dataPath(std::string_view name);

bool fileExists(const std::string& path);

/// Why the folder cannot be one for files, as when it is a file itself. It is made if need be; nothing when it is one.
std::optional<std::string> whyFolderIsUnusable(const std::string& folder);
/// Why no file can be written in the folder, as when it is read-only; nothing when one can.
std::optional<std::string> whyNothingCanBeWrittenIn(const std::string& folder);

/// The file's bytes. Nothing when it is missing, and (with a log line) when it is unreadable or longer than the limit.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes);

/// Replaces the file, making its folder if need be. Whatever fails, and whenever the process dies, the path holds
/// either all of the old bytes or all of the new. A failure is logged, or told to `whyNot` when one is given.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* whyNot = nullptr);

/// Renames the file to the first free name of path + ".bad", ".bad2", ... and returns that name. A failure is logged,
/// or told to `whyNot` when one is given.
std::optional<std::string> moveFileAside(const std::string& path, std::string* whyNot = nullptr);

/// The system calls behind the functions above; tests derive from it to make them fail. Each answers as its POSIX
/// namesake does: negative, with errno set, on failure.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    virtual int openToRead(const std::string& path);
    virtual int openToWrite(const std::string& path);
    virtual long read(int file, char* buffer, std::size_t size);
    virtual long write(int file, std::string_view bytes);
    virtual int sync(int file);
    virtual int close(int file);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int remove(const std::string& path);
    virtual int makeFolders(const std::string& path);
};

/// Routes all file access through these operations, which the caller keeps alive; null restores the real ones.
void setFileOperations(FileOperations* operations);

}  // namespace oakhallow

#pragma once

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <string>

#include "platform/storage/Files.h"

namespace oakhallow {

/// The real file operations, except for those that a test picks to fail. In force for as long as it lives.
class FailingFiles : public FileOperations {
public:
    int failingCall = -1;          ///< Counted from 0, over all operations.
    std::string failingOperation;  ///< Every call of this one fails.
    int calls = 0;
    std::string lastFailed;

    FailingFiles() { setFileOperations(this); }
    ~FailingFiles() override { setFileOperations(nullptr); }

    int openToRead(const std::string& path) override { return fails("open") ? -1 : Real::openToRead(path); }
    int openToWrite(const std::string& path) override { return fails("create") ? -1 : Real::openToWrite(path); }
    long read(int file, char* buffer, std::size_t size) override {
        return fails("read") ? -1 : Real::read(file, buffer, size);
    }
    /// Takes only some of the bytes, as a real disk may.
    long write(int file, std::string_view bytes) override {
        return fails("write") ? -1 : Real::write(file, bytes.substr(0, 4000));
    }
    int sync(int file) override { return fails("sync") ? -1 : Real::sync(file); }
    int close(int file) override { return Real::close(file) != 0 || fails("close") ? -1 : 0; }
    int rename(const std::string& from, const std::string& to) override {
        return fails("rename") ? -1 : Real::rename(from, to);
    }
    int makeFolders(const std::string& path) override { return fails("folders") ? -1 : Real::makeFolders(path); }

private:
    using Real = FileOperations;

    bool fails(const std::string& operation) {
        const std::scoped_lock lock(mutex_);  // The castle's picture is written on a thread of its own.
        if (calls++ != failingCall && operation != failingOperation) return false;
        lastFailed = operation;
        errno = EIO;
        return true;
    }

    std::mutex mutex_;
};

/// While `readOnly` holds, nothing in the folder can be made, written, renamed or removed, as on a read-only disk; what
/// is there can still be read. In force for as long as it lives.
class ReadOnlyFolder : public FileOperations {
public:
    std::atomic<bool> readOnly = true;

    explicit ReadOnlyFolder(const std::string& folder) : folder_(folder + "/") { setFileOperations(this); }
    ~ReadOnlyFolder() override { setFileOperations(nullptr); }

    int openToWrite(const std::string& path) override { return refuses(path) ? -1 : Real::openToWrite(path); }
    int rename(const std::string& from, const std::string& to) override {
        return refuses(from) || refuses(to) ? -1 : Real::rename(from, to);
    }
    int remove(const std::string& path) override { return refuses(path) ? -1 : Real::remove(path); }
    int makeFolders(const std::string& path) override {
        return !std::filesystem::is_directory(path) && refuses(path + "/") ? -1 : Real::makeFolders(path);
    }

private:
    using Real = FileOperations;

    bool refuses(const std::string& path) {
        if (!readOnly || !path.starts_with(folder_)) return false;
        errno = EROFS;
        return true;
    }

    std::string folder_;
};

}  // namespace oakhallow

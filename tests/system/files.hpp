// Folders and files for tests.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace vesk {

/// A new folder, removed with all that is in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/// Works in another folder for as long as it lives.
class WorkingIn {
public:
    explicit WorkingIn(const std::string& folder) { std::filesystem::current_path(folder); }
    ~WorkingIn() { std::filesystem::current_path(before_); }
    WorkingIn(const WorkingIn&) = delete;
    WorkingIn& operator=(const WorkingIn&) = delete;

private:
    std::filesystem::path before_ = std::filesystem::current_path();
};

/// For as long as it lives, writing stops after a file's first 50 bytes, as on a disk that runs full.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
};

/// Names the files made in a folder from the moment it is made, in the order they were made.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /// Waits for the next one; "" only after a patience that a working program never needs.
    std::string next_made();

private:
    int descriptor_;
    std::string unread_;
};

std::string contents(const std::string& path);
/// Makes the missing folders too.
void put(const std::string& path, std::string_view bytes);
std::string fixture(const std::string& name);
std::ptrdiff_t entries_in(const std::string& folder);

}  // namespace vesk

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

std::string contents(const std::string& path);
/// Makes the missing folders too.
void put(const std::string& path, std::string_view bytes);
std::string fixture(const std::string& name);
std::ptrdiff_t entries_in(const std::string& folder);

}  // namespace vesk

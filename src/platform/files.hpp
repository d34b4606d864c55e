// Files, read and written whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "core/result.hpp"

namespace vesk {

bool file_exists(const std::string& path);
/// True only when it is certain that nothing has this name: not for a broken link, nor inside a closed folder.
bool file_is_absent(const std::string& path);
/// Creates missing parents too.
bool make_dir(const std::string& path);
bool rename_file(const std::string& from, const std::string& to);

/// The bytes of an ordinary file, or the system's words for why not.
Result<std::string> file_read(const std::string& path, std::size_t max_bytes);

struct WriteOptions {
    bool keep_existing = false;  ///< fail with `file_exists` rather than replace, also against another process
    bool owner_only = false;
};

/// Writes the file whole or not at all, and reports success only once it is on the disk.
std::error_code file_write(const std::string& path, std::string_view bytes, WriteOptions options = {});

/// Removes from the folder the drafts that `file_write` leaves when the program is killed during a write: files of
/// its naming alone, never a link, and none that a running program is still writing.
void remove_drafts(const std::string& folder);

/// "" when the file cannot be read.
std::string file_read_hex(const std::string& path);
bool file_write_hex(const std::string& path, std::string_view hex);

}  // namespace vesk

// Whole-file reads for content and tools: a missing file, a folder or an oversized file is reported as
// a value with the reason, never thrown, so a loader can log it in its own words and fall back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Nothing the game reads is anywhere near this; a bigger file is a wrong path or a broken export, and
// reading it whole would only stall the frame that asked.
inline constexpr std::size_t kMaxFileReadBytes = std::size_t(64) << 20;

enum class FileReadError {
    None,
    Missing,     // no such file (or the path is empty)
    Folder,      // the path names a folder
    NotAFile,    // a device, pipe or socket: reading one could block or never end
    TooLarge,    // above the cap asked for
    Unreadable,  // exists, but opening or reading it failed (permissions, I/O error)
};

template <class T>
struct FileRead {
    std::optional<T> data;  // none when the read failed
    FileReadError error = FileReadError::None;
    std::string message;  // why, with the path, when the read failed

    explicit operator bool() const { return data.has_value(); }
    T& operator*() { return *data; }
    const T& operator*() const { return *data; }
    T* operator->() { return &*data; }
    const T* operator->() const { return &*data; }
};

FileRead<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxFileReadBytes);
// The text of `file` into `out`, for loaders that only log a miss; false, `out` left as it was, when the
// read failed.
bool ReadTextInto(const std::filesystem::path& file, std::string& out);
FileRead<std::vector<std::uint8_t>> ReadBinaryFile(const std::filesystem::path& file,
                                                   std::size_t maxBytes = kMaxFileReadBytes);

}  // namespace eng

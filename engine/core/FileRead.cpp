/*
 * Loads a whole file into a string or a byte vector through one shared template. The path is
 * checked with filesystem queries that report through an error code, then the file is read in one
 * block sized from its reported length. If the length turns out different by then, the result is
 * trimmed or extended. Failures leave through Fail, which sets no data, so a result tests true
 * only after a complete pass.
 */
#include "engine/core/FileRead.h"

#include <fstream>
#include <new>
#include <system_error>
#include <utility>

namespace eng {

namespace {

template <class T>
FileRead<T> Fail(FileReadError error, const std::filesystem::path& file, const std::string& why) {
    FileRead<T> r;
    r.error = error;
    r.message = file.string() + ": " + why;
    return r;
}

template <class T>
FileRead<T> ReadWhole(const std::filesystem::path& file, std::size_t maxBytes) {
    if (file.empty()) return Fail<T>(FileReadError::Missing, file, "no file named");
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Tested before ec, because status() may set ec for a missing file too; the other order could
    // report it as Unreadable.
    if (status.type() == std::filesystem::file_type::not_found)
        return Fail<T>(FileReadError::Missing, file, "no such file");
    if (ec) return Fail<T>(FileReadError::Unreadable, file, ec.message());
    if (status.type() == std::filesystem::file_type::directory)
        return Fail<T>(FileReadError::Folder, file, "is a folder, not a file");
    if (status.type() != std::filesystem::file_type::regular)
        return Fail<T>(FileReadError::NotAFile, file, "is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Fail<T>(FileReadError::Unreadable, file, ec.message());
    auto tooLarge = [&](std::uintmax_t seen) {
        return Fail<T>(FileReadError::TooLarge, file,
                       "too large (" + std::to_string(seen) + " bytes, at most " + std::to_string(maxBytes) + ")");
    };
    // Checked before anything is allocated; a file of exactly maxBytes passes.
    if (size > maxBytes) return tooLarge(size);

    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail<T>(FileReadError::Unreadable, file, "cannot be opened");
    try {
        T out;
        out.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        if (got < out.size()) {
            // Shrank while we read: keep what is there.
            out.resize(got);
        } else {
            // Grew while we read: take the rest, still under the cap.
            char chunk[4096];
            // A short last chunk makes read() fail yet still delivers bytes, hence the gcount()
            // test: 5000 extra bytes arrive as 4096, then 904, then 0 ends the loop.
            while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
                const std::size_t n = static_cast<std::size_t>(in.gcount());
                if (out.size() + n > maxBytes) return tooLarge(out.size() + n);
                out.insert(out.end(), chunk, chunk + n);
            }
        }
        // Only bad() counts as failure here, since reaching the end normally sets the eof and fail
        // bits.
        if (in.bad()) return Fail<T>(FileReadError::Unreadable, file, "read failed");
        FileRead<T> r;
        r.data = std::move(out);
        return r;
    } catch (const std::bad_alloc&) {
        return Fail<T>(FileReadError::Unreadable, file, "not enough memory to read it");
    }
}

}  // namespace

FileRead<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
    return ReadWhole<std::string>(file, maxBytes);
}

FileRead<std::vector<std::uint8_t>> ReadBinaryFile(const std::filesystem::path& file, std::size_t maxBytes) {
    return ReadWhole<std::vector<std::uint8_t>>(file, maxBytes);
}

// Uses the default cap, 64 << 20 = 67108864 bytes; the error and its message are dropped.
bool ReadTextInto(const std::filesystem::path& file, std::string& out) {
    auto text = ReadTextFile(file);
    if (!text) return false;
    out = std::move(*text);
    return true;
}

}  // namespace eng

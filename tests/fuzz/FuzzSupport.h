// Shared bits of the fuzz targets: a quiet log and the input as text.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace fuzz {

// Log lines are still built (their code is part of what runs) but not printed: a fuzzer prints millions.
inline void QuietLog() {
    eng::Log::SetConsole(false);
    eng::Log::SetEnabled(true);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Splits the input at each `separator`: how one input carries several files.
inline std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return parts;
}

// A fresh folder of this process's own, for readers that only read files.
inline std::filesystem::path ScratchFolder(std::string_view name) {
    const char* tmp = std::getenv("TMPDIR");
    std::filesystem::path folder = std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
                                   ("zot-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    return folder;
}

// The scratch folder of this fuzz target (one per program), made on the first call.
inline const std::filesystem::path& TargetFolder(std::string_view name) {
    static const std::filesystem::path folder = ScratchFolder(name);
    return folder;
}

// Removes what an input left in a scratch folder, keeping the folder.
inline void EmptyFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

// Replaces a file's contents with the input.
inline bool WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

}  // namespace fuzz

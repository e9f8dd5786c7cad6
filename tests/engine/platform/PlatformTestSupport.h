// Small fixtures for the platform tests: a scratch folder removed afterwards and a log recorder.
#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platformtest {

// These helpers give a test its own empty folder, whole-file access to the bytes in it, and a
// recorder that collects log lines while the console is silent. Both classes set up in the
// constructor and undo it in the destructor, so the scope a test puts them in decides when the
// folder goes and which lines are captured.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zot-platform-XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer, so pattern has to be writable and
        // holds the real path afterwards.
        char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form does not throw for file system errors, which a destructor must not
        // do.
        std::filesystem::remove_all(path_, ec);
    }
    // Two copies would both delete the same folder, the first while the other was still using it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // The file is replaced as a whole and closed on return, so a store opened next sees all of it.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Records every log line while alive and keeps the console quiet.
class LogRecorder {
public:
    LogRecorder() {
        eng::Log::SetConsole(false);
        token_ = eng::Log::Subscribe(
            [this](const std::string& message, const std::string&, eng::LogType type) {
                lines.push_back(message);
                types.push_back(type);
            },
            true);
    }
    ~LogRecorder() {
        // The callback holds this, so it has to be gone before the vectors are destroyed.
        eng::Log::Unsubscribe(token_);
        eng::Log::SetConsole(true);
    }
    int Count(eng::LogType type) const {
        int n = 0;
        for (auto t : types) n += t == type ? 1 : 0;
        return n;
    }
    bool Contains(const std::string& piece) const {
        for (const auto& line : lines)
            if (line.find(piece) != std::string::npos) return true;
        return false;
    }

    // Entry i here belongs to entry i in types.
    std::vector<std::string> lines;
    std::vector<eng::LogType> types;

private:
    eng::Log::Token token_ = 0;
};

}  // namespace platformtest

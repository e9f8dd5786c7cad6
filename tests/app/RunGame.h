// Runs the built game headless over the test content and collects what it prints.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace apptest {

// This checkout's built game, its playthrough driver and its content folder (AppPaths.cpp: only that file
// is compiled with their absolute paths, so every other file's command line is the same in every checkout).
const char* ZotExecutable();
const char* PlaythroughExecutable();
const char* ContentDir();

// The text as one word for the shell, whatever it holds.
inline std::string ShellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs the game with `args` as written on a shell command line (file names quoted by the caller) over
// the content folder `content`, and appends what it prints, output and errors together, to `output`.
// Returns the exit code, -1 when it did not exit normally. Saves go to `data`, never to the user's own
// save folder. `executable` is zot, or a program on its run loop that takes its command line
// (zot_playthrough).
inline int RunGame(const std::string& args, const std::filesystem::path& data, std::string& output,
                   const std::filesystem::path& content = apptest::ContentDir(),
                   const std::string& executable = apptest::ZotExecutable()) {
    const std::string cmd =
        "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ZOT_CONTENT_DIR=" + ShellQuote(content.string()) +
        " ZOT_DATA_DIR=" + ShellQuote(data.string()) + " " + ShellQuote(executable) + " " + args + " 2>&1";
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) output.append(buf, n);
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The input script `name` the app tests play (tests/content/input/scripts).
inline std::string InputScript(const std::string& name) {
    return (testpaths::SourceDir() / "content" / "input" / "scripts" / name).string();
}

struct GameRun {
    int code = -1;
    std::string output;
};

// The same with one argument a word, each passed as it is.
inline GameRun RunGame(const std::vector<std::string>& args, const std::filesystem::path& data,
                       const std::filesystem::path& content = apptest::ContentDir()) {
    std::string line;
    for (const std::string& a : args) line += (line.empty() ? "" : " ") + ShellQuote(a);
    GameRun r;
    r.code = RunGame(line, data, r.output, content);
    return r;
}

}  // namespace apptest

// Runs the built game headless over the test content and collects what it prints.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace apptest {

// Saves go to `data`, never to the user's own save folder.
inline int RunGame(const std::string& args, const std::filesystem::path& data, std::string& output) {
    const std::string cmd = "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ZOT_CONTENT_DIR=\"" +
                            std::string(ZOT_TEST_CONTENT_DIR) + "\" ZOT_DATA_DIR=\"" + data.string() + "\" \"" +
                            ZOT_EXECUTABLE + "\" " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) output += buf;
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace apptest

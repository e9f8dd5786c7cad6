// The zot executable: parses the command line and runs the game's frame loop.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--version") { std::printf("zot %s\n", ZOT_VERSION); return 0; }
    }
    return 0;
}

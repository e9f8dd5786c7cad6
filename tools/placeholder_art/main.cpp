// placeholder_art LIST.json OUTPUT_FOLDER: draws the list's stand-in art (see PlaceholderArt.cpp for
// what it draws and the list's format).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "PlaceholderArt.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) == "--help") {
        std::printf("usage: placeholder_art LIST.json OUTPUT_FOLDER\n");
        return argc == 2 ? 0 : 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "placeholder_art: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return placeholder::DrawList(ss.str(), argv[1], argv[2]);
}

// Input scripts (the --input file): the script reader over the shipped input set-up, then a few frames
// so that the lines of the first frames are applied.
#include "FuzzSupport.h"

#include <sstream>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Application.h"

namespace {

std::string ReadContent(const std::string& name) {
    std::ifstream in(eng::Application::DataPath() / "input" / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped service and map files, read once: the set-up is rebuilt from them for every input.
struct Shipped {
    std::string service = ReadContent("input.json");
    std::vector<std::pair<std::string, std::string>> maps = {{"keyboard", ReadContent("keyboard.json")},
                                                             {"mouse", ReadContent("mouse.json")},
                                                             {"gamepad", ReadContent("gamepad.json")},
                                                             {"joystick", ReadContent("joystick.json")}};
};

const Shipped& Files() {
    static const Shipped files;
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    Files();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Input::InitializeFromText(Files().service, Files().maps);
    eng::Input::LoadScriptText(fuzz::Text(data, size), "fuzz script");
    for (std::uint64_t frame = 0; frame < 8; ++frame) {
        eng::Input::BeginFrame(frame);
        eng::Input::Update(1.0f / 60.0f);
    }
    eng::Input::Shutdown();
    return 0;
}

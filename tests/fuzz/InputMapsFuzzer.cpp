// Input maps: the service file and the four map files (keyboard, mouse, gamepad, joystick), one input
// carrying them in that order separated by lines of "=====", then the players and devices built on them.
#include "FuzzSupport.h"

#include <utility>
#include <vector>

#include "engine/input/Input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const kinds[] = {"keyboard", "mouse", "gamepad", "joystick"};
    const std::vector<std::string> parts = fuzz::Split(fuzz::Text(data, size), "\n=====\n");
    std::vector<std::pair<std::string, std::string>> maps;
    for (std::size_t i = 1; i < parts.size() && i <= 4; ++i) maps.emplace_back(kinds[i - 1], parts[i]);
    eng::Input::InitializeFromText(parts[0], maps);
    eng::Input::ConnectVirtualPad("Fuzz Pad");
    eng::Input::Update(1.0f / 60.0f);
    eng::Input::Shutdown();
    return 0;
}

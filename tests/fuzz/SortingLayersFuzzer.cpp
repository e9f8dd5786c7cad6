// Sorting layers: the content list is read from render/sorting_layers.json under the content root, so
// the input is written there in a content folder of the fuzzer's own.
#include "FuzzSupport.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"

namespace {
std::filesystem::path& File() {
    static std::filesystem::path file = [] {
        const std::filesystem::path root = fuzz::ScratchFolder("sorting");
        std::filesystem::create_directories(root / "render");
        eng::Application::SetDataPath(root);
        return root / "render" / "sorting_layers.json";
    }();
    return file;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    File();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::WriteFile(File(), fuzz::Text(data, size))) return 0;
    eng::SortingLayers::Reload();
    for (const std::string& name : eng::SortingLayers::Names()) eng::SortingLayers::IndexOf(name);
    return 0;
}

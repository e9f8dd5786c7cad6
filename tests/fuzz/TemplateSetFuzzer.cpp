// Template sets: one input carries a scene and up to sixteen template files, separated by lines of
// "=====", written as "FZ/T0" ... "FZ/T15" into a content folder of the target's own; the scene is then
// built as the scene checker builds it, following its instances into the templates and theirs into
// each other. Templates that place each other in a circle, too deep, or over and over must give an
// error, never a hang, unbounded recursion or all the memory.
#include "FuzzSupport.h"

#include "engine/core/ContentPath.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace {

constexpr std::size_t kMaxTemplates = 16;
// Well below the game's cap, so that a set asking for millions of objects is cut in milliseconds.
constexpr int kMaxObjects = 2000;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = fuzz::ScratchFolder("template_set");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::Split(fuzz::Text(data, size), "\n=====\n");
    const std::filesystem::path resources = Folder() / "resources" / "FZ";
    std::error_code ec;
    std::filesystem::remove_all(resources, ec);
    std::filesystem::create_directories(resources, ec);
    for (std::size_t i = 1; i < parts.size() && i <= kMaxTemplates; ++i)
        fuzz::WriteFile(resources / ("T" + std::to_string(i - 1) + ".json"), parts[i]);

    eng::ContentPath::SetRoot(Folder());
    eng::Resources::ClearCache();  // the files changed under the same folder
    eng::SceneLoader::SetMaxObjectsPerLoad(kMaxObjects);
    eng::Json scene = eng::Json::parse(parts[0].begin(), parts[0].end(), nullptr, false);
    if (!scene.is_discarded()) eng::SceneLoader::Check(scene, "fuzz scene", false);
    eng::World::ResetForTests();
    return 0;
}

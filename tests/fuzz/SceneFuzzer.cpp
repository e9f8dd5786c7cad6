// Scene and template files: the JSON text, then the loader's build of it into a scratch scene, as the
// scene checker does. A document with a "root" object is a template, anything else a scene.
#include "FuzzSupport.h"

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    eng::Json doc = eng::Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return 0;
    if (doc.is_object() && doc.contains("root") && doc["root"].is_object())
        eng::SceneLoader::Check(doc["root"], "fuzz template", true);
    else eng::SceneLoader::Check(doc, "fuzz scene", false);
    eng::World::ResetForTests();
    return 0;
}

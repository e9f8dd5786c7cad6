// Scenes as the game runs them: the document is built into a fresh active scene, which wakes, and the
// world then runs it for a few frames, so that the level logic, boss fights and minigames a scene holds
// read their fields, find (or miss) their partners and start. The seeds are the shipped scenes.
#include "FuzzSupport.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "game/fx/ZotShaders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    zot::RegisterShaders();
    eng::AudioSettings settings;
    settings.output = eng::AudioOutputKind::Recording;
    eng::Audio::Init(settings);
    eng::Input::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    eng::Json doc = eng::Json::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_object() || doc.contains("root")) return 0;
    eng::World::ResetForTests();
    eng::Scene* scene = eng::World::CreateScene("FuzzScene");
    eng::World::SetActiveScene(scene);
    eng::SceneLoader::LoadInto(scene, doc, "fuzz scene");
    for (int frame = 0; frame < 12; ++frame) eng::World::Frame(1.0f / 30.0f);
    eng::World::ResetForTests();
    eng::Audio::ClearRecording();
    return 0;
}

// Sound banks (content/audio/banks, the jukebox's included): the bank is read from the input, then every
// event and snapshot it names is started, moved, given its parameters and mixed for a few audio passes,
// as the game plays them; the bank is unloaded after each input.
#include "FuzzSupport.h"

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    eng::AudioSettings settings;
    settings.output = eng::AudioOutputKind::Recording;
    eng::Audio::Init(settings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (!eng::Audio::LoadBankFromText("Fuzz", text)) return 0;
    std::vector<std::string> paths;
    std::vector<std::string> parameters;
    const eng::Json doc = eng::Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_object()) {
        for (const char* kind : {"events", "snapshots"}) {
            auto it = doc.find(kind);
            if (it == doc.end() || !it->is_object()) continue;
            for (auto e = it->begin(); e != it->end(); ++e) {
                paths.push_back(e.key());
                if (e->is_object() && e->contains("parameters") && (*e)["parameters"].is_object())
                    for (auto p = (*e)["parameters"].begin(); p != (*e)["parameters"].end(); ++p)
                        parameters.push_back(p.key());
            }
        }
        if (auto g = doc.find("globalParameters"); g != doc.end() && g->is_object())
            for (auto p = g->begin(); p != g->end(); ++p) eng::Audio::SetGlobalParameter(p.key(), 1.5f);
    }
    std::vector<eng::AudioInstance> playing;
    for (std::size_t i = 0; i < paths.size() && i < 64; ++i) {
        eng::AudioInstance instance = eng::Audio::CreateInstance(paths[i]);
        instance.Set3DAttributes({float(i), 0, 0});
        for (const std::string& p : parameters) instance.SetParameter(p, float(i % 5));
        instance.Start();
        instance.length();
        playing.push_back(instance);
    }
    for (int frame = 0; frame < 4; ++frame) {
        eng::Audio::Update(1.0f / 30.0f);
        for (eng::AudioInstance& instance : playing) instance.GetPlaybackState();
    }
    for (eng::AudioInstance& instance : playing) instance.Stop(eng::AudioStopMode::Immediate);
    eng::Audio::Update(1.0f / 30.0f);
    eng::Audio::UnloadBank("Fuzz");
    eng::Audio::ClearRecording();
    return 0;
}

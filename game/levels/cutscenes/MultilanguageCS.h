// Cutscene copies per voice-over language. MultilanguageCS switches whole sets of logic-item cutscenes
// when the level wakes, so that the logic graph finds the copy of the player's language under the
// default copy's name; MultilanguageCutsceneSelector picks and begins one copy on demand for scripted
// cutscenes outside the graph.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class Cutscene;

class MultilanguageCS : public eng::Component {
public:
    struct LocalizedCS {
        eng::Ref<Cutscene> DEFAULT;
        eng::Ref<Cutscene> ITA;
        eng::Ref<Cutscene> ENG;
        eng::Ref<Cutscene> GER;
        eng::Ref<Cutscene> ESP;
    };
    std::vector<LocalizedCS> locliazedCS;

    // Runs before any Start, so the logic graph gathers the chosen copies.
    void Awake() override;
    void Apply(int voiceLanguage);

private:
    bool applied_ = false;
};

class MultilanguageCutsceneSelector : public eng::Component {
public:
    eng::Ref<Cutscene> cutscene_ITA;  // also the fallback for a language without its own copy
    eng::Ref<Cutscene> cutscene_GER;
    eng::Ref<Cutscene> cutscene_ENG;
    eng::Ref<Cutscene> cutscene_SPA;

    Cutscene* GetCutscene();
    void PlayCutscene();
};

// The player's voice-over language (ENG 0, ITA 1, GER 2, SPA 3); ENG without options.
int VoiceOverLanguage();

}  // namespace zot

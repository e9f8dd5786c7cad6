#include "game/levels/cutscenes/MultilanguageCS.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/save/Options.h"

namespace zot {

namespace {

enum Voice { ENG = 0, ITA = 1, GER = 2, SPA = 3 };

void SetObjectActive(Cutscene* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

std::string WithoutAll(std::string name, const std::string& piece) {
    for (std::size_t at = name.find(piece); at != std::string::npos; at = name.find(piece))
        name.erase(at, piece.size());
    return name;
}

}  // namespace

int VoiceOverLanguage() {
    Options* o = Options::instance();
    return o && o->language_voiceover ? o->language_voiceover->valueInt : ENG;
}

void MultilanguageCS::Awake() { Apply(VoiceOverLanguage()); }

void MultilanguageCS::Apply(int voiceLanguage) {
    if (applied_) return;
    applied_ = true;
    for (const LocalizedCS& e : locliazedCS) {
        SetObjectActive(e.ITA.Get(), false);
        SetObjectActive(e.GER.Get(), false);
        SetObjectActive(e.ESP.Get(), false);
        SetObjectActive(e.ENG.Get(), false);
    }
    eng::Ref<Cutscene> LocalizedCS::*copy = nullptr;
    std::string suffix;
    switch (voiceLanguage) {
        case ENG: copy = &LocalizedCS::ENG, suffix = "_ENG"; break;
        case ITA: copy = &LocalizedCS::ITA, suffix = "_ITA"; break;
        case GER: copy = &LocalizedCS::GER, suffix = "_GER"; break;
        case SPA: copy = &LocalizedCS::ESP, suffix = "_ESP"; break;
        default: return;
    }
    for (const LocalizedCS& e : locliazedCS) {
        Cutscene* chosen = (e.*copy).Get();
        if (!chosen) continue;
        SetObjectActive(e.DEFAULT.Get(), false);
        SetObjectActive(chosen, true);
        chosen->gameObject()->SetName(WithoutAll(chosen->gameObject()->name(), suffix));
    }
}

Cutscene* MultilanguageCutsceneSelector::GetCutscene() {
    for (Cutscene* c : {cutscene_ITA.Get(), cutscene_GER.Get(), cutscene_ENG.Get(), cutscene_SPA.Get()})
        SetObjectActive(c, false);
    Cutscene* chosen = cutscene_ITA.Get();
    switch (VoiceOverLanguage()) {
        case ENG:
            if (cutscene_ENG != nullptr) chosen = cutscene_ENG.Get();
            break;
        case GER:
            if (cutscene_GER != nullptr) chosen = cutscene_GER.Get();
            break;
        case SPA:
            if (cutscene_SPA != nullptr) chosen = cutscene_SPA.Get();
            break;
        default: break;
    }
    SetObjectActive(chosen, true);
    return chosen;
}

void MultilanguageCutsceneSelector::PlayCutscene() {
    if (Cutscene* c = GetCutscene()) c->Begin();
}

static const auto kRegEntry = eng::RegisterRecord<MultilanguageCS::LocalizedCS>("MultilanguageCS.LocalizedCS")
                                  .Field("DEFAULT", &MultilanguageCS::LocalizedCS::DEFAULT)
                                  .Field("ITA", &MultilanguageCS::LocalizedCS::ITA)
                                  .Field("ENG", &MultilanguageCS::LocalizedCS::ENG)
                                  .Field("GER", &MultilanguageCS::LocalizedCS::GER)
                                  .Field("ESP", &MultilanguageCS::LocalizedCS::ESP);
static const auto kRegCS = eng::Register<MultilanguageCS, eng::Component>("MultilanguageCS")
                               .Field("locliazedCS", &MultilanguageCS::locliazedCS);
static const auto kRegSelector =
    eng::Register<MultilanguageCutsceneSelector, eng::Component>("MultilanguageCutsceneSelector")
        .Field("cutscene_ITA", &MultilanguageCutsceneSelector::cutscene_ITA)
        .Field("cutscene_GER", &MultilanguageCutsceneSelector::cutscene_GER)
        .Field("cutscene_ENG", &MultilanguageCutsceneSelector::cutscene_ENG)
        .Field("cutscene_SPA", &MultilanguageCutsceneSelector::cutscene_SPA)
        .Method("PlayCutscene", &MultilanguageCutsceneSelector::PlayCutscene);

}  // namespace zot

// Cut-scene copies per voice-over language: the level's sets switch to the copy of the player's language
// under the default's name, the selector begins the right copy (Italian when a language has none), and a
// follower keeps to its character.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/cutscenes/MultilanguageCS.h"
#include "game/levels/cutscenes/TalkToCharacter.h"
#include "game/save/Options.h"
#include "support/EngineFixture.h"

namespace {

using zot::Cutscene;

enum Voice { ENG = 0, ITA = 1, GER = 2, SPA = 3 };

class Languages : public test::EngineFixture {
protected:
    static void Voice(int v) { zot::Options::instance()->language_voiceover->valueInt = v; }
    static Cutscene* Copy(const std::string& name) { return eng::GameObject::Create(name)->AddComponent<Cutscene>(); }
};

TEST_F(Languages, TheLanguagesCopyTakesTheDefaultsNameAndAMissingCopyLeavesTheDefault) {
    struct Case {
        int voice;
        const char* active;  // the object that ends up on
        const char* name;    // and its name
    };
    const Case cases[] = {{ENG, "eng", "CS_INTRO_TALK"}, {ITA, "ita", "CS_INTRO"}, {SPA, "default", "CS_INTRO"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        Voice(c.voice);
        Cutscene* def = Copy("CS_INTRO");
        Cutscene* ita = Copy("CS_INTRO_ITA");
        // The suffix goes wherever it stands in the name.
        Cutscene* eng = Copy("CS_INTRO_ENG_TALK_ENG");
        eng::GameObject* go = eng::GameObject::Create("Languages");
        go->SetActive(false);
        auto* ml = go->AddComponent<zot::MultilanguageCS>();
        ml->locliazedCS.push_back({def, ita, eng, nullptr, nullptr});
        go->SetActive(true);
        Cutscene* on = std::string(c.active) == "eng" ? eng : std::string(c.active) == "ita" ? ita : def;
        for (Cutscene* cs : {def, ita, eng})
            EXPECT_EQ(cs->gameObject()->activeSelf(), cs == on) << cs->gameObject()->name();
        EXPECT_EQ(on->gameObject()->name(), c.name);
        for (Cutscene* cs : {def, ita, eng}) eng::Destroy(cs->gameObject());
        eng::Destroy(go);
        Step();
    }
}

TEST_F(Languages, SelectorFallsBackToItalianAndBeginsTheCopy) {
    eng::GameObject* go = eng::GameObject::Create("Selector");
    auto* sel = go->AddComponent<zot::MultilanguageCutsceneSelector>();
    sel->cutscene_ITA = Copy("CS_ITA");
    sel->cutscene_ENG = Copy("CS_ENG");
    struct Case {
        int voice;
        Cutscene* chosen;
    };
    for (const Case& c :
         {Case{GER, sel->cutscene_ITA.Get()}, Case{ENG, sel->cutscene_ENG.Get()}, Case{SPA, sel->cutscene_ITA.Get()}}) {
        Voice(c.voice);
        EXPECT_EQ(sel->GetCutscene(), c.chosen);
        EXPECT_TRUE(c.chosen->gameObject()->activeSelf());
        for (Cutscene* other : {sel->cutscene_ITA.Get(), sel->cutscene_ENG.Get()}) {
            if (other != c.chosen) {
                EXPECT_FALSE(other->gameObject()->activeSelf());
            }
        }
    }
    Voice(GER);
    sel->PlayCutscene();  // no director: the Italian copy begins and ends at once
    EXPECT_EQ(Cutscene::currentCutscene(), nullptr);
}

TEST_F(Languages, FollowerSitsJustInFrontOfItsCharacter) {
    eng::Transform* hero = eng::GameObject::Create("Hero")->transform();
    auto* talk = eng::GameObject::Create("Talk")->AddComponent<zot::TalkToCharacter>();
    talk->character = hero;
    hero->SetPosition({3, 1, 2});
    Step();
    test::ExpectVec3(talk->transform()->position(), {3, 1, 1.999f}, 1e-5f);
}

}  // namespace

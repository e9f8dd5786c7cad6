// The typed inscription: the Italian text whatever the language, the confirm prompt only past fifty
// characters, a key held in the first two seconds ignored, the end raised once, and a second showing
// typing again but ending at once on a held key (its clock keeps running).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/text/TextMesh.h"
#include "game/localization/Localization.h"
#include "game/ui/screens/LumrandText.h"
#include "support/EngineFixture.h"
#include "support/HeldKey.h"

namespace {

using zot::Localization;

std::string Table(const std::string& text) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LocalizationDictionary>\n  <Sentence "
           "ID=\"INSCRIPTION_LUMRAND\">" +
           text + "</Sentence>\n</LocalizationDictionary>\n";
}

class Inscription : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        Localization::Empty();
    }
    void TearDown() override {
        test::HoldKey(false);
        Localization::Empty();
        eng::Input::Shutdown();
        EngineFixture::TearDown();
    }
    zot::LumrandText* Make(const std::string& italian) {
        EXPECT_TRUE(Localization::LoadDictionary("eng", Table("English words")));
        EXPECT_TRUE(Localization::LoadDictionary("ita", Table(italian)));
        EXPECT_TRUE(Localization::SetLanguage("eng"));
        eng::GameObject* go = eng::GameObject::Create("Lumrand");
        go->SetActive(false);
        auto* l = go->AddComponent<zot::LumrandText>();
        l->text = go->AddComponent<eng::TextMesh>();
        prompt = eng::GameObject::Create("Confirm", go->transform());
        prompt->SetActive(false);
        l->confirmButton = prompt;
        l->OnEnd.Add([this] { ++ended; });
        go->SetActive(true);
        return l;
    }
    eng::GameObject* prompt = nullptr;
    int ended = 0;
};

TEST_F(Inscription, ItTypesTheItalianTextAndShowsThePromptPastFiftyCharacters) {
    for (const int length : {40, 51}) {
        const std::string italian = std::string(static_cast<std::size_t>(length - 1), 'a') + "\xC3\xA8";  // ends in è
        zot::LumrandText* l = Make(italian);
        Step(60 * 2);
        EXPECT_EQ(l->text->text(), italian) << "typed whole, the accented letter too";
        EXPECT_EQ(prompt->activeSelf(), length > 50) << length;
        EXPECT_EQ(Localization::currentLangID(), "eng") << "the language is given back";
        eng::Destroy(l->gameObject());
        Step(1);
    }
}

TEST_F(Inscription, AKeyEndsItOnlyAfterTwoSecondsAndAShowingAgainEndsAtOnce) {
    zot::LumrandText* l = Make("Qui giace");
    test::HoldKey(true);
    Step(60);
    EXPECT_TRUE(l->gameObject()->activeSelf()) << "held in the first two seconds";
    Step(70);
    EXPECT_FALSE(l->gameObject()->activeSelf());
    EXPECT_EQ(ended, 1);
    l->OnEnd.Add([this] { ended += 10; });  // listeners were cleared by the end; a new one hears the next
    l->gameObject()->SetActive(true);
    Step(1);
    EXPECT_FALSE(l->gameObject()->activeSelf()) << "its clock kept running, so the held key ends it at once";
    EXPECT_EQ(ended, 11);
}

}  // namespace

/*
 * Types the inscription from a routine started on each enable while Update counts time beside it,
 * so a key press can end the screen before the sentence is complete.
 */
#include "game/ui/screens/LumrandText.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/TextMesh.h"
#include "game/localization/Localization.h"

namespace zot {
namespace {

// Bytes of the UTF-8 character that starts with `lead`, so that an accented letter is typed whole.
std::size_t CharLength(unsigned char lead) {
    // Tests run from the highest lead byte down: 0xC3, which starts an accented "è", gives 2 and
    // an ASCII byte gives 1. The result is never 0, so the typing loop always moves on.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void LumrandText::OnEnable() {
    if (text) text->SetText("");
    StartRoutine(TypeRoutine());
}

eng::Routine LumrandText::TypeRoutine() {
    eng::Ref<LumrandText> self(this);
    const std::string language = Localization::currentLangID();
    // No co_await stands between the two switches, so the player's language is back before the
    // routine first yields.
    Localization::SetLanguage("ita", false);
    const std::string sentence = Localization::GetSentence("INSCRIPTION_LUMRAND");
    if (!language.empty()) Localization::SetLanguage(language, false);
    std::string typed;
    int count = 0;
    for (std::size_t i = 0; i < sentence.size();) {
        const std::size_t n = CharLength(static_cast<unsigned char>(sentence[i]));
        typed += sentence.substr(i, n);
        i += n;
        ++count;
        // The component may be gone after the wait below: the locals live in the routine, but
        // members must not be touched before this check.
        if (!self) co_return;
        if (text) text->SetText(typed);
        if (count > 50 && confirmButton && !confirmButton->activeSelf()) confirmButton->SetActive(true);
        co_await eng::Seconds(eng::Random::Float(0.001f, 0.01f));
    }
}

void LumrandText::Update() {
    time += eng::Time::Delta();
    if (eng::Input::AnyKey() && time > 2.0f) End();
}

void LumrandText::End() {
    // Listeners are dropped once told, so a later End does not call them again.
    OnEnd.Raise();
    OnEnd.Clear();
    gameObject()->SetActive(false);
}

static const auto kReg = eng::Register<LumrandText, eng::Component>("LumrandText")
                             .Field("text", &LumrandText::text)
                             .Field("confirmButton", &LumrandText::confirmButton)
                             .Method("End", &LumrandText::End);

}  // namespace zot

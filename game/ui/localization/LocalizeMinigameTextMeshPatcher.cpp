// Instruction texts of in-level minigames.
#include "game/ui/localization/LocalizeMinigameTextMeshPatcher.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Strings.h"
#include "engine/text/TextMesh.h"
#include "game/core/Game.h"
#include "game/localization/Localization.h"
#include "game/minigames/base/Minigame.h"
#include "game/ui/localization/LocalizeTextMesh.h"

namespace zot {
namespace {

const auto kReg = eng::Register<LocalizeMinigameTextMeshPatcher, eng::Component>("LocalizeMinigameTextMeshPatcher")
                      .Field("myMinigame", &LocalizeMinigameTextMeshPatcher::myMinigame)
                      .Field("patchWithID", &LocalizeMinigameTextMeshPatcher::patchWithID)
                      .Field("textMeshToPatch", &LocalizeMinigameTextMeshPatcher::textMeshToPatch)
                      .Field("ifStoryMode_1P", &LocalizeMinigameTextMeshPatcher::ifStoryMode_1P)
                      .Field("ifStoryMode_2P", &LocalizeMinigameTextMeshPatcher::ifStoryMode_2P)
                      .Field("MobileActionToPatch", &LocalizeMinigameTextMeshPatcher::MobileActionToPatch)
                      .Field("MobileActionPatched", &LocalizeMinigameTextMeshPatcher::MobileActionPatched);

}  // namespace

// Changes only the sentence ID. The text component reads it when its own Start calls UpdateText;
// an ID written after that would not show until the next update.
void LocalizeMinigameTextMeshPatcher::Awake() {
    // Runs before any text component starts, so the text shows the patched sentence from the first.
    Minigame* minigame = myMinigame.Get();
    if (!minigame) minigame = Minigame::currentMinigame.Get();
    // Party games keep their own sentence. With no minigame found at all, the player count below
    // still decides.
    if (minigame && minigame->IsPartyGame) return;
    const int humans = Localization::GetPlayerCount_HUMAN();
    // The counts must match exactly: with both flags set, one or two humans switch the sentence,
    // while zero or three leave it alone.
    if ((ifStoryMode_1P && humans == 1) || (ifStoryMode_2P && humans == 2)) {
        if (LocalizeTextMesh* text = textMeshToPatch.Get()) {
            text->sentenceID = patchWithID;
            patched_ = true;
        }
    }
}

// Works on the text already on the mesh, not on the sentence ID. Either string left empty turns
// the swap off, so this cannot be used to simply delete a glyph.
void LocalizeMinigameTextMeshPatcher::Start() {
    const bool touchPlay = Game::TouchPlay();
    if (!touchPlay || MobileActionToPatch.empty() || MobileActionPatched.empty()) return;
    for (eng::TextMesh* t : gameObject()->GetComponents<eng::TextMesh>()) {
        // Plain meshes are passed over, and the break below ends the search at the first rich one,
        // whether or not it held the glyph.
        if (!t->richText()) continue;
        std::string text = t->text();
        eng::ReplaceAll(text, MobileActionToPatch, MobileActionPatched);
        t->SetText(text);
        break;
    }
}

}  // namespace zot

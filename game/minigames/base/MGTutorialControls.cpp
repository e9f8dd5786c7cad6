/*
 * Prepares the control blocks on the tutorial card. The manager's coroutine picks the blocks for a
 * party or a level, hands each its sentence id and switches it on. Each block, in its own Start,
 * looks up its player slot, chooses between its human and computer parts and darkens itself for a
 * computer seat.
 */
#include "game/minigames/base/MGTutorialControls.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/base/Minigame.h"
#include "game/ui/localization/LocalizeTextMesh.h"

namespace zot {

namespace {
constexpr float kDim = 0.666f;
// Alpha is scaled along with the colour, so a dimmed part also turns more see-through: alpha 1
// becomes 0.666.
eng::Color Scaled(const eng::Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
}  // namespace

void MGTutorialControls::Start() {
    // The clamp turns a playerID outside the slots into the nearest valid one. The pointer refers
    // to PlayerManager's slot; the block does not own it.
    _player = &PlayerManager::player(std::clamp(playerID, 0, PlayerManager::kSlots - 1));
    const bool cpu = _player->isCPU();
    // Both lists are set in either case, so parts left on in the scene for the other kind of seat
    // are switched off.
    for (auto& o : toActivateIfCPU) SetActive(o, cpu);
    for (auto& o : toActivateIfHUMAN) SetActive(o, !cpu);
    if (!cpu) return;
    // A computer seat reads as a greyed-out block.
    for (eng::SpriteRendererBase* s : gameObject()->GetComponentsInChildren<eng::SpriteRendererBase>(true)) {
        const eng::Color c = s->color();
        // Sliced sprites drop to a third of their colour but become fully opaque, so a channel of
        // 0.9 ends at 0.3 with alpha 1. Other sprites are scaled by kDim, alpha included. Both
        // work from the current colour, so a second pass would darken the block further.
        if (dynamic_cast<eng::SlicedSprite*>(s)) s->SetColor({c.r / 3, c.g / 3, c.b / 3, 1});
        else s->SetColor(Scaled(c, kDim));
    }
    for (eng::TextMesh* t : gameObject()->GetComponentsInChildren<eng::TextMesh>(true))
        t->SetColor(Scaled(t->color(), kDim));
}

void MGTutorialControls_Manager::Start() { StartRoutine(Show_CR()); }

eng::Routine MGTutorialControls_Manager::Show_CR() {
    // The blocks are set up two frames after the card opens.
    co_await eng::Seconds(0.0f);
    co_await eng::Seconds(0.0f);
    auto show = [](MGTutorialControls* block, const std::string& sentence) {
        if (!block) return;
        // The sentence id goes in before the block is switched on, so the text component already
        // holds it when it becomes active.
        if (LocalizeTextMesh* text = block->localizedControls.Get()) text->sentenceID = sentence;
        block->gameObject()->SetActive(true);
    };
    // Read after the two waits, not before. Without a current minigame the level's two blocks are
    // shown.
    Minigame* mg = Minigame::currentMinigame.Get();
    if (mg && mg->IsPartyGame) {
        for (auto& block : partyGamePlayerControls) show(block.Get(), pgPlayerControlsID);
    } else {
        show(storyModePlayerOneControls.Get(), smPlayerOneControlsID);
        show(storyModePlayerTwoControls.Get(), smPlayerTwoControlsID);
    }
}

using MTC = MGTutorialControls;
using MTM = MGTutorialControls_Manager;
static const auto kReg = eng::Register<MTC, eng::Component>("MGTutorialControls")
                             .Field("playerID", &MTC::playerID)
                             .Field("localizedControls", &MTC::localizedControls)
                             .Field("toActivateIfHUMAN", &MTC::toActivateIfHUMAN)
                             .Field("toActivateIfCPU", &MTC::toActivateIfCPU);
// The two sentence ids for a level and the one shared by the party blocks come in through these
// fields; the code has no default text for them.
static const auto kRegManager = eng::Register<MTM, eng::Component>("MGTutorialControls_Manager")
                                    .Field("pgPlayerControlsID", &MTM::pgPlayerControlsID)
                                    .Field("partyGamePlayerControls", &MTM::partyGamePlayerControls)
                                    .Field("smPlayerOneControlsID", &MTM::smPlayerOneControlsID)
                                    .Field("smPlayerTwoControlsID", &MTM::smPlayerTwoControlsID)
                                    .Field("storyModePlayerOneControls", &MTM::storyModePlayerOneControls)
                                    .Field("storyModePlayerTwoControls", &MTM::storyModePlayerTwoControls);

}  // namespace zot

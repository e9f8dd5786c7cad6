#include "game/devtools/EnableCheatsConsoles.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "game/devtools/Cheats.h"
#include "game/minigames/base/Minigame.h"

namespace zot {

namespace {

// Any action of the player going down counts as a button: its maps bind only its own keys, so the
// second player on a shared keyboard cannot break the first player's sequence.
bool AnyActionDown(const eng::InputPlayer& p) {
    const int n = static_cast<int>(eng::Input::Actions().size());
    for (int a = 0; a < n; ++a)
        if (p.GetButtonDown(a)) return true;
    return false;
}

}  // namespace

void EnableCheatsConsoles::Awake() {
    // The menu loaded again brings a fresh copy; the kept one already does the work, so the newcomer
    // goes before it can answer a chord a second time.
    if (EnableCheatsConsoles* k = kept_.Get(); k && k != this) {
        eng::Destroy(gameObject());
        return;
    }
    if (currentStep != STEPS::CHEATS_ENABLED)
        if (eng::GameObject* label = CheatLabel.Get()) label->SetActive(false);
}

void EnableCheatsConsoles::Update() {
    if (EnableCheatsConsoles* k = kept_.Get(); k && k != this) return;
    if (!eng::Input::IsReady()) return;
    if (Cheats::enabled) {
        // Once the cheats are on the sequence is not watched any more.
        if (Cheats::PadChord("Attack1", "Grab"))
            if (Minigame* running = Minigame::currentMinigame.Get()) running->EndMinigame();
        return;
    }
    if (const eng::InputPlayer* first = eng::Input::Player(0)) WatchSequence(*first);
}

// The sequence on the first player's keys: Grab, Grab, Powerup, Switch, Powerup, Switch, then Run and
// Grab held together (Y Y U Tab U Tab, then Left Shift with Y).
void EnableCheatsConsoles::WatchSequence(const eng::InputPlayer& p) {
    switch (currentStep) {
        case STEPS::STEP0: Advance(p, "Grab"); break;
        case STEPS::STEP1: Advance(p, "Grab"); break;
        case STEPS::STEP2: Advance(p, "Powerup"); break;
        case STEPS::STEP3: Advance(p, "Switch"); break;
        case STEPS::STEP4: Advance(p, "Powerup"); break;
        case STEPS::STEP5: Advance(p, "Switch"); break;
        case STEPS::STEP6:
            // Holding the first of the two keys must not undo the sequence, so only the fighting
            // buttons and the pause start it again here.
            if (p.GetButton("Run") && p.GetButton("Grab")) EnableCheats();
            else if (p.GetButtonDown("Attack0") || p.GetButtonDown("Attack1") || p.GetButtonDown("Block") ||
                     p.GetButtonDown("OpenMenu"))
                currentStep = STEPS::STEP0;
            break;
        case STEPS::CHEATS_ENABLED: break;
    }
}

// The expected press is tested first: another button going down in the same frame does not spoil it.
void EnableCheatsConsoles::Advance(const eng::InputPlayer& p, const char* expected) {
    if (p.GetButtonDown(expected)) currentStep = static_cast<STEPS>(static_cast<int>(currentStep) + 1);
    else if (AnyActionDown(p)) currentStep = STEPS::STEP0;
}

void EnableCheatsConsoles::EnableCheats() {
    Cheats::enabled = true;
    eng::Log::Info("CHEATS ENABLED");
    if (eng::GameObject* label = CheatLabel.Get()) label->SetActive(true);
    currentStep = STEPS::CHEATS_ENABLED;
    // Detached first, so the object goes to the top of the scene without the engine's warning.
    transform()->SetParent(nullptr);
    eng::KeepAcrossLoads(gameObject());
    kept_ = this;
}

static const bool kEnums =
    (eng::RegisterEnum<EnableCheatsConsoles::STEPS>("EnableCheatsConsoles.STEPS",
                                                    {{"STEP0", EnableCheatsConsoles::STEPS::STEP0},
                                                     {"STEP1", EnableCheatsConsoles::STEPS::STEP1},
                                                     {"STEP2", EnableCheatsConsoles::STEPS::STEP2},
                                                     {"STEP3", EnableCheatsConsoles::STEPS::STEP3},
                                                     {"STEP4", EnableCheatsConsoles::STEPS::STEP4},
                                                     {"STEP5", EnableCheatsConsoles::STEPS::STEP5},
                                                     {"STEP6", EnableCheatsConsoles::STEPS::STEP6},
                                                     {"CHEATS_ENABLED", EnableCheatsConsoles::STEPS::CHEATS_ENABLED}}),
     true);

static const auto kReg = eng::Register<EnableCheatsConsoles, eng::Component>("EnableCheatsConsoles")
                             .Field("CheatLabel", &EnableCheatsConsoles::CheatLabel)
                             .Field("currentStep", &EnableCheatsConsoles::currentStep);

}  // namespace zot

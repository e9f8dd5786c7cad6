/*
 * Moves the level through its phases and, in a second class, keeps track of door use. Update waits
 * in BUILDING1 until both heroes are high enough, then changes the phase, which also keeps the
 * switch from happening twice; SetRoofAI is called from outside.
 */
#include "game/levels/setpieces/bowling/LVL07_BOWLING_AI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Utils.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {

void LVL07_BOWLING_AI::Start() { SetActive(buiding1, true); }

void LVL07_BOWLING_AI::Update() {
    if (phase != PHASE::BUILDING1) return;
    Character* quab = Quab();
    Character* orvanel = Orvanel();
    if (!quab || !orvanel) return;
    // One hero below roofY is enough to wait; standing exactly at that height counts as arrived.
    if (quab->transform()->position().y < roofY || orvanel->transform()->position().y < roofY) return;
    SetActive(buiding1, false);
    phase = PHASE::ROOF_FIGHT;
    // Only a hero run by the computer gets the "Main" chart.
    if (PlayerManager::IsQuabCPU()) CharacterCommander_CPU::PlugAIFromCurrentFolder(quab, "Main");
    if (PlayerManager::IsOrvanelCPU()) CharacterCommander_CPU::PlugAIFromCurrentFolder(orvanel, "Main");
}

void LVL07_BOWLING_AI::SetRoofAI() {
    // Leaving BUILDING1 also ends the height check in Update.
    phase = PHASE::BUILDING1_ROOF;
    SetActive(buiding1_roof, true);
}

void AIScriptDelegate_LVL07_Doors::Update() {
    for (const auto& ref : doors) {
        InteractiveItem* door = ref.Get();
        if (Character* user = door && door->IsInteracting() ? door->user() : nullptr)
            charDoors[eng::Ref<Character>(user)] = ref;
    }
}

using AI = LVL07_BOWLING_AI;
static const bool kRegPhase =
    (eng::RegisterEnum<AI::PHASE>("LVL07_BOWLING_AI.PHASE", {{"BUILDING1", AI::PHASE::BUILDING1},
                                                             {"ROOF_FIGHT", AI::PHASE::ROOF_FIGHT},
                                                             {"BUILDING1_ROOF", AI::PHASE::BUILDING1_ROOF}}),
     true);
static const auto kRegAI = eng::Register<AI, eng::Component>("LVL07_BOWLING_AI")
                               .Field("phase", &AI::phase)
                               .Field("buiding1", &AI::buiding1)
                               .Field("buiding1_roof", &AI::buiding1_roof)
                               .Field("roofY", &AI::roofY)
                               .Method("SetRoofAI", &AI::SetRoofAI);
// It registers no fields of its own: doors and charDoors come from the base class.
static const auto kRegDoors =
    eng::Register<AIScriptDelegate_LVL07_Doors, AIScriptDelegate_PortalItem>("AIScriptDelegate_LVL07_Doors");

}  // namespace zot

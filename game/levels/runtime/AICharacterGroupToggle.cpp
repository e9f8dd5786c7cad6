// The group toggle: follows the player slots every frame, writing the active state only on a change.
#include "game/levels/runtime/AICharacterGroupToggle.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {

// Asks PlayerManager afresh on each update and brings the container's own active flag into line
// with the answer. No earlier answer is stored, so a flag changed elsewhere is put right at the
// next update. The registrations at the end bind the enum's names and the two fields.
bool AICharacterGroupToggle::IsChosenHeroCPU() const {
    return character == CHARACTER::QUAB ? PlayerManager::IsQuabCPU() : PlayerManager::IsOrvanelCPU();
}

// With QUAB chosen and IsQuabCPU() turning true, an inactive group gets one SetActive(true); the
// next update finds both equal and writes nothing.
void AICharacterGroupToggle::Update() {
    eng::GameObject* group = groupContainer.Get();
    if (!group) return;
    const bool want = IsChosenHeroCPU();
    if (group->activeSelf() != want) group->SetActive(want);
}

namespace {

// The comma expression runs RegisterEnum for its effect and leaves true as the initialiser, so
// registration happens during static initialisation.
const bool kEnums = (eng::RegisterEnum<AICharacterGroupToggle::CHARACTER>(
                         "AICharacterGroupToggle.CHARACTER", {{"QUAB", AICharacterGroupToggle::CHARACTER::QUAB},
                                                              {"ORVANEL", AICharacterGroupToggle::CHARACTER::ORVANEL}}),
                     true);

const auto kRegGroup = eng::Register<AICharacterGroupToggle, eng::Component>("AICharacterGroupToggle")
                           .Field("character", &AICharacterGroupToggle::character)
                           .Field("groupContainer", &AICharacterGroupToggle::groupContainer);

}  // namespace

}  // namespace zot

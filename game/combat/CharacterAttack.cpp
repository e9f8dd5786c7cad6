#include "game/combat/CharacterAttack.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/combat/CharacterAttackManager.h"

namespace zot {

Character* CharacterAttack::character() const {
    CharacterAttackManager* m = GetComponentInParent<CharacterAttackManager>(true);
    return m ? m->character() : nullptr;
}

using Group = CharacterAttack::GROUP;
using Mode = CharacterAttack::Combo::EVALUATION_MODE;
using Limb = CharacterAttack::LIMB;
static const bool kRegEnums =
    (eng::RegisterEnum<Group>("CharacterAttack.GROUP", {{"ATTACK0", Group::ATTACK0},
                                                        {"ATTACK1", Group::ATTACK1},
                                                        {"COMBO0", Group::COMBO0},
                                                        {"ATTACK1_FALLBACK", Group::ATTACK1_FALLBACK}}),
     eng::RegisterEnum<Limb>("CharacterAttack.LIMB", {{"HAND_R", Limb::HAND_R},
                                                      {"HAND_L", Limb::HAND_L},
                                                      {"HAND_BOTH", Limb::HAND_BOTH},
                                                      {"FOOT_L", Limb::FOOT_L}}),
     eng::RegisterEnum<Mode>("CharacterAttack.Combo.EVALUATION_MODE", {{"AND", Mode::AND}, {"OR", Mode::OR}}), true);
static const auto kRegCombo = eng::RegisterRecord<CharacterAttack::Combo>("CharacterAttack.Combo")
                                  .Field("name", &CharacterAttack::Combo::name)
                                  .Field("comboEvaluationMode", &CharacterAttack::Combo::comboEvaluationMode)
                                  .Field("inputStates", &CharacterAttack::Combo::inputStates);
static const auto kReg = eng::Register<CharacterAttack, eng::Component>("CharacterAttack")
                             .Field("group", &CharacterAttack::group)
                             .Field("limb", &CharacterAttack::limb)
                             .Field("specialChargeNeeded", &CharacterAttack::specialChargeNeeded)
                             .Field("isBlockable", &CharacterAttack::isBlockable)
                             .Field("points", &CharacterAttack::points)
                             .Field("combo", &CharacterAttack::combo);

}  // namespace zot

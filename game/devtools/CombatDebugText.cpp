/*
 * Builds a label from a template, fills in its two texts and lets it rise and remove itself.
 * Create does the filling; Start then sets the tween and the timer that leads to Hide, so the
 * caller has nothing to clean up.
 */
#include "game/devtools/CombatDebugText.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

namespace {

// Default stream format: up to six significant digits and no trailing zeros, so 12.5 stays "12.5"
// and 100.0 becomes "100".
std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

// Shown as a change of health: damage of 12.5 reads "-12.5".
std::string CombatDebugText::DamageLine(float damage) { return Number(-damage); }

std::string CombatDebugText::HealthLine(float health, float maxHealth, float percentage, float itemDmgFlat) {
    // The limits affect the text only, and maxHealth is printed as it is: health -5 of 200 at -2.5
    // percent reads "0/200 ( 0% )".
    std::string line = Number(std::clamp(health, 0.0f, 1000.0f)) + "/" + Number(maxHealth) + " ( " +
                       Number(std::clamp(percentage, 0.0f, 2000.0f)) + "% )";
    if (itemDmgFlat > 0.0f) line += " +ITEM MELEE DMG FLAT:" + Number(itemDmgFlat);
    return line;
}

CombatDebugText* CombatDebugText::Create(Character* character, float damage, float itemDmgFlat) {
    if (!character) return nullptr;
    // Resources keep the template once loaded, for the rest of the run.
    const auto label = eng::Resources::Load<eng::Template>(kTemplate);
    if (!label) return nullptr;
    eng::GameObject* go =
        eng::Instantiate(label, character->transform()->position() + eng::Vec3(0, 3, 0), eng::Quat::identity());
    auto* text = go ? go->GetComponent<CombatDebugText>() : nullptr;
    if (!text) return nullptr;
    const CharacterStats* stats = character->stats.Get();
    if (eng::TextMesh* t = text->damageText.Get()) t->SetText(DamageLine(damage));
    // For a character without stats the health text stays as the template has it.
    if (eng::TextMesh* t = text->hpText.Get(); t && stats)
        t->SetText(HealthLine(stats->health, stats->maxHealth, stats->currentHPPercentage(), itemDmgFlat));
    return text;
}

void CombatDebugText::Start() {
    const float y = transform()->position().y;
    // Over a character at height 1 the label starts at 4 and reaches 8 after two seconds, then
    // rests there for the last half second.
    eng::Tweens::MoveY(transform(), y + 4.0f, 2.0f).SetEase(eng::Ease::OutQuad);
    // Hide is found by its name, so it must stay registered as a method below.
    Invoke("Hide", 2.5f);
}

void CombatDebugText::Hide() { eng::Destroy(gameObject()); }

static const auto kReg = eng::Register<CombatDebugText, eng::Component>("CombatDebugText")
                             .Field("damageText", &CombatDebugText::damageText)
                             .Field("hpText", &CombatDebugText::hpText)
                             .Method("Hide", &CombatDebugText::Hide);

}  // namespace zot

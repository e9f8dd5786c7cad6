/*
 * The sandbox runs a spawning routine next to its per-frame key check: each round counts the evil
 * commanders, and below the cap it picks a random template and spawn point and plugs a chart into
 * the new enemy. The routine holds a reference to the sandbox and ends once that is gone. The
 * second component drives one character by keys: a held key forces the charged attack and
 * postpones a delayed call, which later gives control back to the commander.
 */
#include "game/devtools/testscenes/SandBox.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/CharacterAttack_CHARGED.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/prompts/HintManager.h"

namespace zot {

// Only the part before the first slash is kept: "Wolf/Night/Patrol" gives "Wolf/Main". A name
// without a slash is kept whole, so "Wolf" gives "Wolf/Main" too.
std::string SandBox::MainChartOf(const std::string& configured) {
    return configured.substr(0, configured.find('/')) + "/Main";
}

void SandBox::Start() {
    if (autoSpawn) {
        if (LevelManager* level = LevelManager::instance())
            for (Character* hero : {level->quab.Get(), level->orvanel.Get()})
                if (hero && hero->stats != nullptr) hero->stats->health = hero->stats->maxHealth = 10000.0f;
        Game::RoutineHost(this)->StartRoutine(Spawning(eng::Ref<SandBox>(this)));
    }
    // This is set whether or not autoSpawn is on; the toggle is static, so OnDestroy has to set it
    // back.
    HintManager::toggle = false;
}

void SandBox::OnDestroy() { HintManager::toggle = true; }

eng::GameObject* SandBox::SpawnOne() {
    LevelManager* level = LevelManager::instance();
    // Both lists must hold something before the random picks below, which index straight into
    // them.
    if (!level || enemies.empty() || spawnPoints.empty()) return nullptr;
    // The count covers the level's evil commanders, not just the ones made here. With a cap of 15,
    // a count of 14 allows one more and 15 allows none.
    if (static_cast<int>(level->GetCommandersByFaction(Character::Faction::EVIL).size()) >= enemiesCap) return nullptr;
    // The upper bound is the list size, so the pick relies on Int leaving that bound out: three
    // entries give index 0, 1 or 2.
    const auto tpl = enemies[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(enemies.size())))].Get();
    eng::Transform* at =
        spawnPoints[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(spawnPoints.size())))].Get();
    // An empty entry costs only this round; Spawning picks again after its next wait.
    if (!tpl || !at) return nullptr;
    eng::GameObject* enemy = eng::Instantiate(tpl, at->position(), eng::Quat::identity());
    // Only a computer commander gets a chart; an enemy without one is still returned.
    if (auto* c = enemy ? enemy->GetComponent<Character>() : nullptr)
        if (auto* cpu = dynamic_cast<CharacterCommander_CPU*>(c->commander.Get()))
            cpu->PlugAI(MainChartOf(cpu->AI_FC_TemplateName));
    return enemy;
}

eng::Routine SandBox::Spawning(eng::Ref<SandBox> self) {
    // Forever while the sandbox lives; the controller hosts it, so it goes with the level.
    while (self != nullptr) {
        // The first enemy comes without a wait. spawnFrq is a pause in seconds, so 2 means one try
        // every two seconds, and a larger value spawns more slowly. The loop condition is tested
        // again after each wait, before self is used.
        self->SpawnOne();
        co_await eng::Seconds(self->spawnFrq);
    }
}

void SandBox::Update() {
    if (!eng::Keyboard::GetKeyUp(eng::KeyCode::B)) return;
    LevelManager* level = LevelManager::instance();
    Character* quab = level ? level->quab.Get() : nullptr;
    if (quab && quab->interactions != nullptr) quab->interactions->ThrowFirstItem(1.0f, quab->direction());
}

// The character's own charged attack (no set holds a dedicated one for this tester), made current.
CharacterAttack_CHARGED* TestVariZot2::ChargedAttackOf(Character* c) {
    // ATTACK1 is asked first, so it wins when both groups have a charged attack. The caller must
    // have checked that c->attacks is set.
    for (CharacterAttack::GROUP group : {CharacterAttack::GROUP::ATTACK1, CharacterAttack::GROUP::ATTACK0})
        if (auto* charged = dynamic_cast<CharacterAttack_CHARGED*>(c->attacks->GetChargedAttack(group))) return charged;
    return nullptr;
}

void TestVariZot2::Update() {
    Character* c = character.Get();
    if (!c || c->stateMachine == nullptr) return;
    if (eng::Keyboard::GetKey(eng::KeyCode::H) && c->attacks != nullptr) {
        if (c->commander != nullptr) c->commander->SetEnabled(false);
        if (CharacterAttack_CHARGED* charged = ChargedAttackOf(c)) {
            c->stateMachine->ChangeState<CharacterState_ATTACK0>();
            // GetKey is true for as long as H is held, so each frame cancels the pending call and
            // sets a new one. The delay therefore counts from the last frame with H down: a
            // maximum charge time of 2 s gives 1.5 s, and 0.3 s gives 0 because of the clamp.
            CancelInvoke("EndChargeAttack");
            Invoke("EndChargeAttack", std::max(0.0f, charged->maxChargeTimeToPerformAttack - 0.5f));
        }
    }
    if (eng::Keyboard::GetKey(eng::KeyCode::N)) c->stateMachine->ChangeState<CharacterState_IDLE>();
    // The skin goes to the level's quab, which need not be the character tested by H and N.
    if (eng::Keyboard::GetKey(eng::KeyCode::F))
        if (LevelManager* level = LevelManager::instance(); level && level->quab != nullptr)
            if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(level->quab->drawer.Get()))
                d->ChangeSkin(quabAfricaTemplate.Get());
}

void TestVariZot2::EndChargeAttack() {
    Character* c = character.Get();
    if (!c || c->commander == nullptr) return;
    c->commander->SetEnabled(true);
    // Both buttons are put up because the charged attack may have come from either group.
    if (IInput* in = c->commander->input()) {
        in->state().attack0 = InputState::ButtonState::UP;
        in->state().attack1 = InputState::ButtonState::UP;
    }
}

// The scene name "auto" is a C++ keyword, so the member behind it has to be called autoSpawn.
static const auto kSandBox = eng::Register<SandBox, eng::Component>("SandBox")
                                 .Field("auto", &SandBox::autoSpawn)
                                 .Field("spawnFrq", &SandBox::spawnFrq)
                                 .Field("enemiesCap", &SandBox::enemiesCap)
                                 .Field("enemies", &SandBox::enemies)
                                 .Field("spawnPoints", &SandBox::spawnPoints)
                                 .Field("_testString", &SandBox::_testString);
// EndChargeAttack is registered under the name Update passes to Invoke and CancelInvoke; a rename
// must change all of them.
static const auto kVari = eng::Register<TestVariZot2, eng::Component>("TestVariZot2")
                              .Field("character", &TestVariZot2::character)
                              .Field("quabAfricaTemplate", &TestVariZot2::quabAfricaTemplate)
                              .Method("EndChargeAttack", &TestVariZot2::EndChargeAttack);

}  // namespace zot

/*
 * Keeps the commanders in one list of all and one list per faction, and finds or creates the
 * single manager that holds them. AddCommander and RemoveCommander update both lists together,
 * using the faction the character has at that moment. Awake and OnDestroy keep the stored instance
 * in step with the component's life.
 */
#include "game/core/LevelManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/characters/CharacterCommander.h"
#include "game/combat/Director.h"

namespace zot {
namespace {

// Also sweeps out references that have become null, so removing one commander tidies up after
// others.
void Erase(LevelManager::CommanderList& list, const CharacterCommander* comm) {
    std::erase_if(list, [comm](const eng::Ref<CharacterCommander>& r) { return r.Get() == comm || r == nullptr; });
}

}  // namespace

bool LevelManager::exists() { return instance_ != nullptr; }

LevelManager* LevelManager::instance() {
    LevelManager* lm = instance_.Get();
    if (!lm) lm = eng::World::FindFirst<LevelManager>();
    if (!lm) lm = eng::GameObject::Create("_LEVELMANAGER")->AddComponent<LevelManager>();
    instance_ = lm;
    Director::instance();
    return lm;
}

void LevelManager::AddCommander(CharacterCommander* comm) {
    if (!comm) return;
    // Run before character() is read, since the faction list depends on it. A commander without a
    // character enters the main list only.
    comm->CheckCharacter();
    if (HasCommander(comm)) return;
    commanders_.emplace_back(comm);
    if (Character* c = comm->character()) byFaction_[c->faction].emplace_back(comm);
}

void LevelManager::RemoveCommander(CharacterCommander* comm) {
    if (!comm) return;
    comm->CheckCharacter();
    Erase(commanders_, comm);
    if (Character* c = comm->character()) Erase(byFaction_[c->faction], comm);
}

bool LevelManager::HasCommander(const CharacterCommander* comm) const {
    return comm && std::any_of(commanders_.begin(), commanders_.end(),
                               [comm](const eng::Ref<CharacterCommander>& r) { return r.Get() == comm; });
}

Character* LevelManager::GetFriend(Character* character) const {
    // A null character gets quab, even when quab itself is unset.
    return character && character == quab.Get() ? orvanel.Get() : quab.Get();
}

void LevelManager::Awake() { instance_ = this; }
void LevelManager::OnDestroy() {
    // A manager that is no longer the stored one must not clear its successor.
    if (instance_.Get() == this) instance_ = nullptr;
}

static const auto kReg = eng::Register<LevelManager, eng::Component>("LevelManager")
                             .Order(110)
                             .Field("quab", &LevelManager::quab)
                             .Field("orvanel", &LevelManager::orvanel);

}  // namespace zot

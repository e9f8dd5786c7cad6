// A level with both heroes placed and a level manager bound to them, the way a level scene carries them,
// stepped frame by frame. The player slots start empty unless a test joins them before `Build`.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameLevel.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"

namespace test {

class HeroesLevel : public CharacterLevel {
protected:
    void SetUp() override {
        CharacterLevel::SetUp();
        eng::Input::Initialize();
    }

    // Places the heroes, then the level manager (its set-up binds the slots), and runs two frames so
    // every commander has started.
    void Build() {
        quab = Spawn(quabTemplate, {-2, 0, 0});
        orvanel = Spawn("Characters/HERO_ORVANEL", {2, 0, 0});
        ASSERT_TRUE(quab && orvanel);
        NameLikeTheLevels(quab, orvanel);
        eng::GameObject* go = eng::GameObject::Create("_LEVEL");
        go->SetActive(false);  // its set-up waits until the scene references are in
        lm = go->AddComponent<zot::LevelManager>();
        lm->quab = quab;
        lm->orvanel = orvanel;
        go->SetActive(true);
        Step(2);
    }

    // Level scenes name their heroes "Quab" and "Orvanel"; their attack records are filed under those names.
    static void NameLikeTheLevels(zot::Character* heavy, zot::Character* agile) {
        heavy->gameObject()->SetName("Quab");
        agile->gameObject()->SetName("Orvanel");
    }

    template <class T>
    static T* CommanderOf(zot::Character* c) {
        return dynamic_cast<T*>(c->commander.Get());
    }
    static zot::Player& Slot(int id) { return zot::PlayerManager::player(id); }

    // Tests of the generic combat machinery can stand a plainer fighter in the heavy hero's place.
    const char* quabTemplate = "Characters/HERO_QUAB";
    zot::Character* quab = nullptr;
    zot::Character* orvanel = nullptr;
    zot::LevelManager* lm = nullptr;
};

}  // namespace test

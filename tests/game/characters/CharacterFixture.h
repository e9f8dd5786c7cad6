// A level with characters built from the test templates, stepped frame by frame the way the game runs.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameLevel.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/levels/runtime/LevelManager.h"
#include "support/EngineFixture.h"

namespace test {

class CharacterLevel : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(level.Load());
    }

    // A character from a template, placed at `position`, not yet started (its parts start next frame).
    zot::Character* Spawn(const std::string& templatePath, const eng::Vec3& position = {}) {
        auto t = eng::Resources::Load<eng::Template>(templatePath);
        if (!t) return nullptr;
        eng::GameObject* go = eng::Instantiate(t, position, eng::Quat{});
        return go ? go->GetComponent<zot::Character>() : nullptr;
    }
    zot::Character* Hero(const eng::Vec3& p = {}) { return Spawn("Characters/TEST_Brawler", p); }
    zot::Character* Thug(const eng::Vec3& p = {}) { return Spawn("Characters/TEST_Thug", p); }

    static zot::InputState& Source(zot::Character* c) { return c->commander->input()->state(); }
    static zot::CharacterState* State(zot::Character* c) { return c->currentState(); }

    GameLevel level;
};

// Counts the order of hooks of the traced test states.
struct Trace {
    static inline std::vector<std::string> calls;
};

}  // namespace test

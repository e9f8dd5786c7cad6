// Both heroes on a floor with an enemy whose body item throwers copy (kept switched off) and an item
// template for them to throw.
#pragma once

#include "game/enemies/thrower/EnemyThrower.h"
#include "game/items/ItemsLevel.h"

namespace test {

class ThrowersLevel : public ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
        thug = Spawn("Characters/ENEMY_BASE", {30, 0, 5});
        ASSERT_TRUE(thug);
        thug->gameObject()->SetActive(false);  // only its body is copied
        fruit = Make("Fruit", {0, -50, 0});
        fruit->gameObject()->SetActive(false);
    }
    // A thrower on an object left switched off, for the caller to set up and switch on.
    zot::EnemyThrower* NewThrower(const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create("Thrower");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* t = go->AddComponent<zot::EnemyThrower>();
        t->templateEnemy = thug;
        t->pickables.emplace_back(fruit);
        return t;
    }
    zot::Character* thug = nullptr;
    zot::PickableItem* fruit = nullptr;
};

}  // namespace test

/*
 * Holds a dish's direction combo and its pictures, in two roles: Init sets it up as an offer on
 * the cart, InitForEating as the plate a seat eats from. Both clear the old state, create one
 * arrow per step and then derive the sprite names from the difficulty. When an offer is taken,
 * EmptyPlate sends the food to its target and leaves the plate on the cart until Clean fetches it.
 * EmptyPlate and Clean use the names and start position that Init stored, so Init has to run
 * first.
 */
#include "game/minigames/binge/MGBinge_Food.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/base/MGPlayer.h"
#include "game/minigames/binge/MGBinge.h"

namespace zot {

using AD = MG_Multiplayer_Arrow::ArrowDirection;

MG_Multiplayer_Arrow::ArrowDirection MGBinge_Food::GetParsedDirection(ButtonType b) {
    switch (b) {
        case ButtonType::LEFT: return AD::LEFT;
        case ButtonType::UP: return AD::UP;
        case ButtonType::DOWN: return AD::DOWN;
        default: return AD::RIGHT;
    }
}

// Cuts the bare food name out of a sprite name: "tier03_soup-stage01" becomes "soup-stage01" and
// then "soup". This lets a name be rebuilt from a sprite that already carries a tier or stage. A
// name without an underscore comes back whole.
std::string MGBinge_Food::FoodId(const std::string& spriteName) {
    const std::size_t us = spriteName.find('_');
    if (us == std::string::npos) return spriteName;
    std::string id = spriteName.substr(us + 1);
    const std::size_t us2 = id.find('_');
    if (us2 != std::string::npos) id = id.substr(0, us2);
    const std::size_t hy = id.find('-');
    if (hy != std::string::npos) id = id.substr(0, hy);
    return id;
}

// Creates the arrow for one step and records its direction. If the template or marker is missing,
// nothing is recorded, so arrows and directions stay equal in number.
MG_Multiplayer_Arrow* MGBinge_Food::AddArrow(int step, int n, ButtonType dir) {
    MGBinge* contest = MGBinge::instance.Get();
    MG_Multiplayer_Arrow* tpl = contest ? contest->multiplayerArrowTemplate.Get() : nullptr;
    eng::ToolkitSprite* marker = buttonSpriteRenderer.Get();
    if (!tpl || !marker) return nullptr;
    eng::GameObject* go = eng::Instantiate(tpl->gameObject(), marker->transform()->parent());
    auto* arrow = go ? go->GetComponent<MG_Multiplayer_Arrow>() : nullptr;
    if (!arrow) return nullptr;
    multiArrowsList.emplace_back(arrow);
    go->transform()->SetLocalPosition(marker->transform()->localPosition());
    // Integer division sets the middle: 5 steps lie at -2 to 2 spacings from the marker, 4 steps
    // at -2 to 1. With n = 0 the arrow stays on the marker.
    if (n > 0)
        go->transform()->Translate(eng::Vec3(ARROW_SPACING * static_cast<float>(step - n / 2), 0, 0),
                                   eng::Space::World);
    // The insert position is capped at the list's size, so a step after one that failed is
    // appended rather than placed past the end.
    ButtonTypes.insert(ButtonTypes.begin() + std::min<std::size_t>(static_cast<std::size_t>(step), ButtonTypes.size()),
                       dir);
    arrow->SetArrowDirection(GetParsedDirection(dir));
    return arrow;
}

// The caller fixes the first direction and the rest are random, repeats included. Arrows are all
// shown at once, unlike those of a plate being eaten.
void MGBinge_Food::Init(int n, int firstButton) {
    Clear();
    difficulty = n;
    for (int i = 0; i < n; ++i) {
        const auto dir = static_cast<ButtonType>(i == 0 ? firstButton : eng::Random::Int(0, 4));
        if (MG_Multiplayer_Arrow* a = AddArrow(i, n, dir)) a->gameObject()->SetActive(true);
    }
    InitGfx();
}

void MGBinge_Food::InitForEating(int n, int firstButton, MGPlayer* player) {
    Clear();
    difficulty = n;
    for (int i = 0; i < n; ++i) {
        const auto dir = static_cast<ButtonType>(i == 0 ? firstButton : eng::Random::Int(0, 4));
        MG_Multiplayer_Arrow* a = AddArrow(i, 0, dir);  // every step of a plate sits on the one spot
        if (!a) continue;
        a->transform()->SetLocalScale(a->transform()->localScale() * 1.5f);
        a->selectedByPlayers.emplace_back(player);
        // Only the first step starts visible, since all of them share one place and would cover
        // each other.
        a->gameObject()->SetActive(i == 0);
        if (i == 0) {
            eng::Tween punch =
                eng::Tweens::PunchScale(a->transform(), eng::Vec3(1.666f, 1.666f, 1.666f), 0.666f, 1, 0.666f);
            const Player* p = player ? player->GetPlayer() : nullptr;
            // Only a human's arrow gets the loop setting; for other seats the punch keeps the
            // tween's default.
            if (p && p->isHuman()) punch.SetLoops(-1);
        }
    }
    InitGfxforEating();
}

void MGBinge_Food::Clear() {
    for (auto& a : multiArrowsList)
        if (a.Get()) eng::Destroy(a->gameObject());
    multiArrowsList.clear();
    ButtonTypes.clear();
    if (eng::ToolkitSprite* f = foodSprite.Get()) {
        f->gameObject()->SetActive(false);
        // EmptyPlate may have left the food under the cart's root, so it is brought back here with
        // its world position kept.
        f->transform()->SetParent(transform(), true);
    }
}

void MGBinge_Food::InitGfx() {
    if (eng::ToolkitSprite* f = foodSprite.Get()) {
        // A flight still under way is finished before the position is read; otherwise a point
        // halfway would be stored as the food's resting place. Showing the sprite comes afterwards
        // because the flight's end hides it.
        if (_tween) _tween.Finish();
        _foodStartPos = f->transform()->localPosition();
        f->gameObject()->SetActive(true);
        const std::string id = FoodId(f->CurrentSpriteName());
        // Combo lengths 2 to 5 become "tier01" to "tier04".
        _foodName = "tier0" + std::to_string(difficulty - 1) + "_" + id;
        _plateName = _foodName + "-plate";
        f->SetSprite(_foodName);
    }
    if (eng::ToolkitSprite* p = plateSprite.Get()) {
        // The plate gets its picture now but stays hidden until EmptyPlate shows it.
        p->gameObject()->SetActive(false);
        p->SetSprite(_plateName);
    }
}

void MGBinge_Food::InitGfxforEating() {
    eng::ToolkitSprite* f = foodSprite.Get();
    if (!f) return;
    const std::string id = FoodId(f->CurrentSpriteName());
    _foodName = "tier0" + std::to_string(difficulty - 1) + "_" + id;
    f->SetSprite(_foodName + "-stage01");
    eng::Ref<MGBinge_Food> self(this);
    // Clear has hidden the food, and it reappears only after this short delay, already showing its
    // first eating stage.
    eng::Tweens::Wait(0.2f).SetOwner(self).OnComplete([self] {
        if (self != nullptr) self->InitGfxForEatingCR();
    });
}

void MGBinge_Food::InitGfxForEatingCR() { SetActive(foodSprite, true); }

// Switching this object off would hide its children too, so food and plate are moved under the
// cart's root, where they can still be seen. Without a root they stay under the inactive dish.
void MGBinge_Food::EmptyPlate(const eng::Vec3& target) {
    gameObject()->SetActive(false);
    MGBinge* contest = MGBinge::instance.Get();
    eng::GameObject* root = contest ? contest->foodRoot.Get() : nullptr;
    if (eng::ToolkitSprite* f = foodSprite.Get()) {
        if (root) f->transform()->SetParent(root->transform(), true);
        f->gameObject()->SetActive(true);
        f->SetSprite(_foodName + "-stage01");
        eng::Ref<MGBinge_Food> self(this);
        _tween = eng::Tweens::Move(f->transform(), target, 0.25f).OnComplete([self] {
            // After the flight the food goes back under its dish, hidden, with its uneaten sprite
            // and at its stored position, ready for the next Init.
            if (self == nullptr) return;
            eng::ToolkitSprite* fs = self->foodSprite.Get();
            if (!fs) return;
            fs->gameObject()->SetActive(false);
            fs->transform()->SetParent(self->transform(), false);
            fs->SetSprite(self->_foodName);
            fs->transform()->SetLocalPosition(self->_foodStartPos);
        });
    }
    if (eng::ToolkitSprite* p = plateSprite.Get()) {
        // Set while the plate is still a child of the dish, because the start position is local to
        // it; the parent change that follows keeps the resulting world position.
        p->transform()->SetLocalPosition(_foodStartPos);
        if (root) p->transform()->SetParent(root->transform(), true);
        p->gameObject()->SetActive(true);
    }
}

// Undoes EmptyPlate for the plate. The contest calls it for every dish, including ones nobody
// took, whose plate is already hidden and is simply put at the start position.
void MGBinge_Food::Clean() {
    eng::ToolkitSprite* p = plateSprite.Get();
    if (!p) return;
    p->gameObject()->SetActive(false);
    p->transform()->SetParent(transform(), false);
    p->transform()->SetLocalPosition(_foodStartPos);
}

void MGBinge_Food::ConsumeFood(int stage) {
    // The stage is clamped to 1 to 3, so 0 shows "-stage01" and 5 shows "-stage03".
    if (eng::ToolkitSprite* f = foodSprite.Get())
        f->SetSprite(_foodName + "-stage0" + std::to_string(std::clamp(stage, 1, 3)));
}

// The comma expression runs the registration during static initialisation and gives the constant
// the value true.
static const bool kEnums = (eng::RegisterEnum<MGBinge_Food::ButtonType>("MGBinge_Food.ButtonType",
                                                                        {{"LEFT", MGBinge_Food::ButtonType::LEFT},
                                                                         {"UP", MGBinge_Food::ButtonType::UP},
                                                                         {"DOWN", MGBinge_Food::ButtonType::DOWN},
                                                                         {"RIGHT", MGBinge_Food::ButtonType::RIGHT}}),
                            true);
static const auto kReg = eng::Register<MGBinge_Food, eng::Component>("MGBinge_Food")
                             .Field("foodText", &MGBinge_Food::foodText)
                             .Field("difficulty", &MGBinge_Food::difficulty)
                             .Field("buttonSpriteRenderer", &MGBinge_Food::buttonSpriteRenderer)
                             .Field("foodSprite", &MGBinge_Food::foodSprite)
                             .Field("plateSprite", &MGBinge_Food::plateSprite);

}  // namespace zot

/*
 * Runs the contest as a series of courses. The intro seats the eaters and rolls in the first cart;
 * after that MyUpdate feeds each seat's direction to its player and, once the last offered dish
 * has left chosenFoods, starts the routine that swaps the cart. maxDishCourses counts down with
 * each cart that leaves, and the contest ends when it reaches zero. Dishes and eaters find the
 * contest through the static instance, which therefore has to be set before any of them is
 * initialised.
 */
#include "game/minigames/binge/MGBinge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/minigames/base/MGPlayerUI.h"
#include "game/minigames/base/MG_Multiplayer_Arrow.h"
#include "game/minigames/binge/MGBinge_Character.h"
#include "game/minigames/binge/MGBinge_Food.h"
#include "game/minigames/binge/MGBinge_Player.h"
#include "game/pools/ShuffleList.h"
#include "game/ui/touch/MobileMGInput.h"

namespace zot {

void MGBinge::MyAwake() {
    Minigame::MyAwake();
    instance = this;
}

void MGBinge::MyStart() {
    Minigame::MyStart();
    const eng::Vec3 here = transform()->position();
    // Without a music event the instance stays as it was constructed, while the ambience starts
    // regardless.
    if (!musicEvent.empty()) _musicEventInstance = AudioManager::PlayEvent(musicEvent, here, 1.0f);
    _ambientEventIstance = AudioManager::PlayEvent("event:/Minigames/Binge/Amb", here, 1.0f);
    if (Game::TouchPlay())
        for (auto& ui : playerUIList)
            if (ui.Get()) ui->transform()->SetPosition(ui->transform()->position() + mobilePlayersOffset);
}

void MGBinge::MyOnDestroy() {
    _musicEventInstance.Stop(eng::AudioStopMode::Immediate);
    _musicEventInstance.Release();
    _ambientEventIstance.Stop(eng::AudioStopMode::Immediate);
    _ambientEventIstance.Release();
    // Cleared only if it still points here, so a contest that has already taken over the instance
    // keeps it.
    if (instance.Get() == this) instance = nullptr;
}

eng::Routine MGBinge::IntroCutscene_CR() {
    InitMinigame();
    co_await eng::Seconds(STEP);
}

// The contest keeps the base's end: a pause, then the results with every seat.
eng::Routine MGBinge::OnMinigameEnd_ZephrunFixEverything_CR() {
    return Minigame::OnMinigameEnd_ZephrunFixEverything_CR();
}

eng::Routine MGBinge::OnMinigameEnd_ShowResults() { return Minigame::OnMinigameEnd_ShowResults(); }

// The order matters: InitUI has to fill the icon row before LoadNewDishes, whose delayed CartInSfx
// takes the first icon off it.
void MGBinge::InitMinigame() {
    InitUI();
    LoadNewDishes();
    for (auto& seat : playerList) {
        MGBinge_Player* p = seat.Get();
        const Player* record = p ? p->GetPlayer() : nullptr;
        if (record && record->isCPU()) p->isCPU = true;
    }
    for (auto& ch : characterList) {
        MGBinge_Character* c = ch.Get();
        if (!c) continue;
        // The first occupied seat with the eater's hero kind takes it, and only x is copied from
        // the seat. An eater without such a seat is neither moved nor initialised.
        for (auto& seat : playerList) {
            MGBinge_Player* p = seat.Get();
            if (!p || !p->GetPlayer() || p->GetCharacter() != c->characterType) continue;
            c->transform()->SetPosition(eng::Vec3(p->transform()->position().x, 0, 0));
            p->character = c;
            c->InitCharacter();
            c->InitColorForPartyGame(p);
            break;
        }
    }
    AudioManager::PlayOneShot("event:/Minigames/Binge/GameStart");
}

// Centres slots on the template's position using the current maxDishCourses. With 8 courses and an
// offset of 1.333, slot 0 lies at -5.332 and slot 4 at 0. The count falls by one per course, so
// the same k gives a different place later on.
eng::Vec3 MGBinge::IconPosition(int k) const {
    return _iconStart +
           eng::Vec3(uiIconsOffset * (static_cast<float>(k) - static_cast<float>(maxDishCourses) * 0.5f), 0, 0);
}

void MGBinge::InitUI() {
    eng::ToolkitSprite* tpl = dishCoursesIcon.Get();
    if (!tpl) return;
    _iconStart = tpl->transform()->position();
    for (int i = 0; i < maxDishCourses; ++i) {
        // The clones alone enter the list, one per course; the template serves just as a model and
        // as the origin of the row.
        eng::GameObject* go = eng::Instantiate(tpl->gameObject(), tpl->transform()->parent());
        if (!go) continue;
        go->transform()->SetPosition(IconPosition(i));
        go->SetActive(true);
        remaningDishCoursesIconList.emplace_back(go->GetComponent<eng::ToolkitSprite>());
    }
}

// Deals one course: moves the cart aside, picks distinct dishes, gives each a combo and slides the
// cart to the origin. Slot positions are read after the cart has been moved, so slots that travel
// with it give dish positions at the cart's starting place.
void MGBinge::LoadNewDishes() {
    eng::GameObject* cart = foodRoot.Get();
    if (cart) cart->transform()->SetPosition(cart->transform()->position() - eng::Vec3(CART_SHIFT, 0, 0));
    chosenFoods.clear();
    // Shuffling lengths 2 to 5 gives the dishes of a course different combo lengths, in a new
    // order over the slots each time.
    ShuffleList::Shuffle(difficultyList);
    // The smallest count wins, so no list is read past its end. The 4 is the number of directions,
    // because the index below doubles as the dish's first direction.
    const int dishes = std::min({dishToChoose, static_cast<int>(foodList.size()),
                                 static_cast<int>(foodPositions.size()), static_cast<int>(difficultyList.size()), 4});
    for (int index = 0; index < dishes; ++index) {
        MGBinge_Food* dish = nullptr;
        // The scene holds more dishes than a course needs, so this draw ends.
        while (!dish) {
            // Empty entries and dishes already chosen are drawn again, which keeps a course free
            // of duplicates.
            MGBinge_Food* f =
                foodList[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(foodList.size())))].Get();
            if (f && std::none_of(chosenFoods.begin(), chosenFoods.end(), [f](const auto& c) { return c.Get() == f; }))
                dish = f;
        }
        chosenFoods.emplace_back(dish);
        if (eng::GameObject* slot = foodPositions[static_cast<std::size_t>(index)].Get())
            dish->transform()->SetPosition(slot->transform()->position() +
                                           eng::Vec3(0, eng::Random::Float(-0.1666f, 0.1666f), 0));
        // Passing the index as the first button makes each dish of the course start with a
        // different direction, so one press is enough to tell which dish is meant.
        dish->Init(difficultyList[static_cast<std::size_t>(index)], index);
    }
    // Every dish is visited, not just the chosen ones, so dishes left over from the previous
    // course are switched off and reused ones come back on.
    for (auto& f : foodList) {
        if (!f.Get()) continue;
        const bool chosen =
            std::any_of(chosenFoods.begin(), chosenFoods.end(), [&f](const auto& c) { return c.Get() == f.Get(); });
        f->gameObject()->SetActive(chosen);
    }
    ToggleReflex(true);
    // The callbacks hold a Ref and test it, since the tweens may finish after the contest has been
    // destroyed.
    eng::Ref<MGBinge> self(this);
    if (cart)
        eng::Tweens::Move(cart->transform(), eng::Vec3(0, 0, 0), CART_TIME)
            .SetEase(eng::Ease::InOutSine)
            .OnComplete([self] {
                if (self != nullptr) self->ToggleReflex(false);
            });
    eng::Tweens::Wait(STEP).SetOwner(self).OnComplete([self] {
        if (self != nullptr) self->CartInSfx();
    });
}

void MGBinge::CartInSfx() {
    AudioManager::PlayOneShot("event:/Minigames/Binge/CartIn");
    RemoveOneDishFromUI();
}

// Takes the front icon out of the list at once and lets it fade, grow and destroy itself on its
// own; a later call thus never picks the same icon again.
void MGBinge::RemoveOneDishFromUI() {
    if (remaningDishCoursesIconList.empty()) return;
    eng::Ref<eng::ToolkitSprite> icon = remaningDishCoursesIconList.front();
    remaningDishCoursesIconList.erase(remaningDishCoursesIconList.begin());
    if (eng::ToolkitSprite* s = icon.Get()) {
        if (s->transform()->childCount() > 0) s->transform()->GetChild(0)->gameObject()->SetActive(false);
        eng::Tweens::MemberAlpha(s, &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor, 0.0f, 0.333f);
        eng::Ref<eng::GameObject> go(s->gameObject());
        eng::Tweens::Scale(s->transform(), 2.666f, 0.333f).OnComplete([go] {
            if (go != nullptr) eng::Destroy(go.Get());
        });
    }
    // The +1 centres what is left. In the first course 7 icons remain while maxDishCourses is
    // still 8, so they take slots 1 to 7, which are offsets -3 to 3 around the middle.
    for (std::size_t k = 0; k < remaningDishCoursesIconList.size(); ++k)
        if (eng::ToolkitSprite* s = remaningDishCoursesIconList[k].Get())
            eng::Tweens::Move(s->transform(), IconPosition(static_cast<int>(k) + 1), STEP);
}

void MGBinge::ToggleReflex(bool on) {
    eng::SpriteAnimator* r = tableReflex.Get();
    if (!r) return;
    if (on) r->Play();
    else r->Stop();
}

// Plates are taken back only when the cart's move has ended, so they stay on it while it rolls
// away.
void MGBinge::UnloadOldDishes() {
    ToggleReflex(true);
    eng::Ref<MGBinge> self(this);
    if (eng::GameObject* cart = foodRoot.Get())
        eng::Tweens::MoveX(cart->transform(), -CART_SHIFT, CART_TIME).SetEase(eng::Ease::InOutSine).OnComplete([self] {
            if (self == nullptr) return;
            self->ToggleReflex(false);
            self->CleanDishes();
        });
    AudioManager::PlayOneShot("event:/Minigames/Binge/CartOut");
}

void MGBinge::CleanDishes() {
    for (auto& f : foodList)
        if (f.Get()) f->Clean();
}

void MGBinge::UnloadAndReloadDishes() { StartRoutine(UnloadAndReloadDishes_CR()); }

// Swaps one course for the next, or ends the contest after the last. Each wait is followed by a
// test of self, because the contest may be gone when the routine resumes and its members must not
// be touched then.
eng::Routine MGBinge::UnloadAndReloadDishes_CR() {
    eng::Ref<MGBinge> self(this);
    // Set before the first wait: chosenFoods stays empty until the reload, and MyUpdate would
    // otherwise start another swap every frame.
    isChangingDishes = true;
    UnloadOldDishes();
    co_await eng::Seconds(CART_TIME);
    if (self == nullptr) co_return;
    // Counts the course just finished. Starting from 8, the first seven swaps bring a new cart;
    // the eighth reaches 0, waits 4.666 seconds and ends the contest, leaving isChangingDishes
    // set.
    maxDishCourses -= 1;
    if (maxDishCourses > 0) {
        LoadNewDishes();
        co_await eng::Seconds(CART_TIME);
        if (self == nullptr) co_return;
        isChangingDishes = false;
        co_return;
    }
    co_await eng::Seconds(4.666f);
    if (self == nullptr) co_return;
    EndMinigame();
    AudioManager::PlayOneShot("event:/Minigames/Binge/GameEnd");
}

void MGBinge::MyUpdate() {
    if (!IsRunning()) return;
    // Input runs before the empty test, so a grab that takes the last dish starts the swap in the
    // same frame.
    Update_SELECT_DISH();
    if (chosenFoods.empty() && !isChangingDishes && maxDishCourses > 0) StartRoutine(UnloadAndReloadDishes_CR());
}

// For example, (0.3, 0.6) gives UP, while (0.4, 0.2) gives -1 without counting as rest. A perfect
// diagonal such as (0.7, 0.7) gives -1 and does count as rest, just like (0, 0).
int MGBinge::DirectionOf(float x, float y, bool& atRest) {
    using BT = MGBinge_Food::ButtonType;
    atRest = std::fabs(x) == std::fabs(y);
    if (std::fabs(x) > std::fabs(y)) {
        if (x > 0.5f) return static_cast<int>(BT::RIGHT);
        if (x < -0.5f) return static_cast<int>(BT::LEFT);
    } else if (std::fabs(y) > std::fabs(x)) {
        if (y > 0.5f) return static_cast<int>(BT::UP);
        if (y < -0.5f) return static_cast<int>(BT::DOWN);
    }
    return -1;
}

void MGBinge::Update_SELECT_DISH() {
    using PS = MGBinge_Player::PlayerState;
    for (auto& seat : playerList) {
        MGBinge_Player* p = seat.Get();
        const Player* record = p ? p->GetPlayer() : nullptr;
        if (!record) continue;
        if (record->isCPU()) {
            p->Update_SELECT_CPU();
            continue;
        }
        const eng::InputPlayer* input = p->GetInputPlayer();
        // The touch stick takes precedence over the pad. With neither, x is 0, and y is whatever
        // the player's own GetAxisY returns.
        MobileMGInput* touch = Minigame::TouchInput();
        const float x = touch ? touch->Stick().x : input ? input->GetAxis("AxisX") : 0.0f;
        const float y = touch ? touch->Stick().y : p->GetAxisY("AxisY");
        bool atRest = false;
        const int d = DirectionOf(x, y, atRest);
        if (atRest) p->lastButtonPressedTime = 0;
        // A held stick passes this point every frame, so the same direction reaches the player
        // repeatedly; nothing here filters the repeats.
        if (d < 0) continue;
        const auto dir = static_cast<MGBinge_Food::ButtonType>(d);
        if (p->state == PS::IDLE) {
            const auto offered = chosenFoods;  // a grab changes the list
            // Only the first step of a dish's combo is compared. A dish whose arrows could not be
            // made has an empty combo and cannot be grabbed.
            for (auto& f : offered)
                if (f.Get() && !f->ButtonTypes.empty() && f->ButtonTypes.front() == dir) p->SelectFood(f.Get());
        } else if (p->state == PS::SELECTING) {
            p->Select_InputPressed(dir);
        } else {
            p->Eat_InputPressed(dir);
        }
    }
}

// maxDishCourses, uiIconsOffset and difficultyList are not registered here, so they start from the
// values in the header.
static const auto kReg = eng::Register<MGBinge, Minigame>("MGBinge")
                             .Field("playerList", &MGBinge::playerList)
                             .Field("playerUIList", &MGBinge::playerUIList)
                             .Field("characterList", &MGBinge::characterList)
                             .Field("foodList", &MGBinge::foodList)
                             .Field("dishToChoose", &MGBinge::dishToChoose)
                             .Field("foodRoot", &MGBinge::foodRoot)
                             .Field("foodPositions", &MGBinge::foodPositions)
                             .Field("multiplayerArrowTemplate", &MGBinge::multiplayerArrowTemplate)
                             .Field("tableReflex", &MGBinge::tableReflex)
                             .Field("dishCoursesIcon", &MGBinge::dishCoursesIcon)
                             .Field("mobilePlayersOffset", &MGBinge::mobilePlayersOffset);

}  // namespace zot

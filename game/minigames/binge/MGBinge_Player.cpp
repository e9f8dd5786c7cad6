/*
 * Runs a seat as a loop of three states: idle, selecting a dish of the cart, eating from its own
 * plate, then idle again. The computer's moves go through SelectFood, Select_InputPressed and
 * Eat_InputPressed, so the repeat lock binds them too. iSelection serves both combos but counts
 * differently: while selecting it is the last step entered, while eating it is the next step due.
 * The marks a seat leaves on a dish's arrows tell who is after that dish, and they have to be
 * released whenever a selection ends.
 */
#include "game/minigames/binge/MGBinge_Player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "game/audio/AudioManager.h"
#include "game/core/Utils.h"
#include "game/core/platform/Achievements.h"
#include "game/localization/Localization.h"
#include "game/minigames/base/MG_Multiplayer_Arrow.h"
#include "game/minigames/binge/MGBinge.h"
#include "game/minigames/binge/MGBinge_Character.h"
#include "game/save/Options.h"

namespace zot {

namespace {
bool Changing() {
    const MGBinge* c = MGBinge::instance.Get();
    return c && c->isChangingDishes;
}
}  // namespace

// Outside a party game the difficulty option sets how long the computer waits between presses:
// index 2 gives 0.444 to 0.666 s, index 0 gives 0.999 to 2.666 s, and other values or missing
// options the middle range. In a party game both fields keep the values they had.
void MGBinge_Player::Start() {
    cpuTimer = 0;
    const MGBinge* contest = MGBinge::instance.Get();
    if (contest && !contest->IsPartyGame) {
        const Options* o = Options::instance();
        switch (o ? o->difficultyIndex() : 1) {
            case 2: minimumReactionTime = 0.444f, maximumReactionTime = 0.666f; break;
            case 0: minimumReactionTime = 0.999f, maximumReactionTime = 2.666f; break;
            default: minimumReactionTime = 0.666f, maximumReactionTime = 1.666f; break;
        }
    }
    cpuTime = eng::Random::Float(1.666f, 2.666f);
    // One counter per seat in playerList order, this seat included, since the playerID overload
    // below uses the id as an index into this list.
    achievementStealedFoodList.clear();
    if (contest)
        for (const auto& seat : contest->playerList) achievementStealedFoodList.emplace_back(seat.Get(), 0);
}

// Only the same direction within 0.666 s is refused; a different one passes at once. A refused
// press leaves the stored time alone, so it doesn't extend the lock. The release methods set the
// time to 0, which lets a combo such as LEFT, LEFT be tapped quickly.
bool MGBinge_Player::Accept(ButtonType direction) {
    const double now = eng::Time::Now();
    if (direction == lastButtonPressed && now - lastButtonPressedTime < REPEAT_LOCK) return false;
    lastButtonPressed = direction;
    lastButtonPressedTime = now;
    return true;
}

MGBinge_Player::ButtonType MGBinge_Player::NextButton() const {
    const MGBinge_Food* dish = selectedFood.Get();
    if (!dish || iSelection < 0 || iSelection >= static_cast<int>(dish->ButtonTypes.size())) return ButtonType::LEFT;
    return dish->ButtonTypes[static_cast<std::size_t>(iSelection)];
}

// Grabbing counts as the first step: the dish's first direction goes through Accept, so a second
// step in the same direction is already under the lock.
void MGBinge_Player::SelectFood(MGBinge_Food* dish) {
    if (!dish || dish->ButtonTypes.empty() || Changing()) return;
    if (!Accept(dish->ButtonTypes.front())) return;
    selectedFood = dish;
    iSelection = 0;
    if (MG_Multiplayer_Arrow* a = dish->multiArrowsList.empty() ? nullptr : dish->multiArrowsList.front().Get()) {
        a->selectedByPlayers.emplace_back(this);
        buttonPressedList.emplace_back(a);
    }
    state = PlayerState::SELECTING;
}

// Returns false only when the next step is wrong or missing; a press ignored by the lock or during
// a dish change returns true and leaves the combo as it is. For a dish of three steps iSelection
// goes 0, 1, 2, and 2 + 1 equals the size, so the second press here completes it.
bool MGBinge_Player::Select_InputPressed(ButtonType direction) {
    if (Changing() || !Accept(direction)) return true;
    MGBinge_Food* dish = selectedFood.Get();
    const int next = iSelection + 1;
    if (!dish || next >= static_cast<int>(dish->ButtonTypes.size()) ||
        dish->ButtonTypes[static_cast<std::size_t>(next)] != direction) {
        SelectionFailed();
        return false;
    }
    iSelection = next;
    if (next < static_cast<int>(dish->multiArrowsList.size()))
        if (MG_Multiplayer_Arrow* a = dish->multiArrowsList[static_cast<std::size_t>(next)].Get()) {
            a->selectedByPlayers.emplace_back(this);
            buttonPressedList.emplace_back(a);
        }
    if (static_cast<int>(dish->ButtonTypes.size()) == iSelection + 1) SelectionCompleted();
    AudioManager::PlayOneShot("event:/Minigames/Binge/ComboFeedback_Positive");
    return true;
}

// Takes this seat off the arrows it marked and leaves the other seats' marks; arrows that no
// longer exist are skipped.
void MGBinge_Player::ReleaseMarks() {
    for (auto& a : buttonPressedList) {
        if (!a.Get()) continue;
        auto& sel = a->selectedByPlayers;
        sel.erase(
            std::remove_if(sel.begin(), sel.end(), [this](const eng::Ref<MGPlayer>& p) { return p.Get() == this; }),
            sel.end());
    }
    buttonPressedList.clear();
}

// A wrong step costs no points here, unlike in Eat_InputPressed, but the seat loses the dish and
// has to begin a combo anew.
void MGBinge_Player::SelectionFailed() {
    ReleaseMarks();
    selectedFood = nullptr;
    state = PlayerState::IDLE;
    iSelection = 0;
    AudioManager::PlayOneShot("event:/Minigames/Binge/ComboFeedback_Negative");
}

// Counts are per robbed seat, not a total: 2 from one seat and 2 from another unlock nothing, 3
// from one seat do.
void MGBinge_Player::CheckStealAchievement() const {
    for (const auto& e : achievementStealedFoodList)
        if (e.stealedCount == 3) {
            Achievements::UnlockAchievement("ACHIEVEMENT_25");
            return;
        }
}

void MGBinge_Player::AchievementAddStealedFood(MGBinge_Player* seat) {
    if (!seat || seat == this) return;
    for (auto& e : achievementStealedFoodList)
        if (e.stealedFromPlayer.Get() == seat) {
            ++e.stealedCount;
            break;
        }
    CheckStealAchievement();
}

void MGBinge_Player::AchievementAddStealedFood(int playerID) {
    if (playerID == id || playerID < 0 || playerID >= static_cast<int>(achievementStealedFoodList.size())) return;
    ++achievementStealedFoodList[static_cast<std::size_t>(playerID)].stealedCount;
    CheckStealAchievement();
}

// The order matters: rivals are counted while the marks still stand, then the marks go, the dish
// flies off and its look and difficulty pass to the seat's plate. Rivals are read from the first
// arrow because SelectFood marks it when a seat begins the combo.
void MGBinge_Player::SelectionCompleted() {
    MGBinge_Food* dish = selectedFood.Get();
    if (!isCPU && !buttonPressedList.empty())
        if (MG_Multiplayer_Arrow* first = buttonPressedList.front().Get()) {
            const auto seats = first->selectedByPlayers;  // a copy: counting must not see this seat's release
            for (const auto& s : seats) AchievementAddStealedFood(dynamic_cast<MGBinge_Player*>(s.Get()));
        }
    ReleaseMarks();
    iSelection = 0;
    if (!dish) return;
    MGBinge_Food* plate = foodToEat.Get();
    eng::Vec3 target = transform()->position();
    if (plate && plate->foodSprite.Get()) target = plate->foodSprite->transform()->position();
    const int n = dish->difficulty;
    dish->EmptyPlate(target);
    if (MGBinge* contest = MGBinge::instance.Get()) {
        auto& chosen = contest->chosenFoods;
        chosen.erase(std::remove_if(chosen.begin(), chosen.end(),
                                    [dish](const eng::Ref<MGBinge_Food>& f) { return f.Get() == dish; }),
                     chosen.end());
    }
    // The grab pays the dish's difficulty at once, say 4 points for a 4, and each right bite later
    // adds 1.
    AddPts(n);
    if (plate) {
        if (plate->foodText.Get() && dish->foodText.Get()) plate->foodText->SetText(dish->foodText->text());
        plate->difficulty = n;
        if (plate->foodSprite.Get() && dish->foodSprite.Get())
            plate->foodSprite->SetSprite(dish->foodSprite->collection(), dish->foodSprite->spriteId());
        plate->InitForEating(n, eng::Random::Int(0, 4), this);
    }
    StartEatingFood();
    state = PlayerState::EATING;
    selectedFood = nullptr;
    AudioManager::PlayOneShot("event:/Minigames/Binge/GetFood");
}

void MGBinge_Player::StartEatingFood() {
    iSelection = 0;
    if (MGBinge_Character* c = character.Get()) c->StartEating();
}

// A wrong direction costs a point but not the combo: iSelection stays, so the same step is asked
// again. A refused repeat or a missing plate returns true and changes nothing.
bool MGBinge_Player::Eat_InputPressed(ButtonType direction) {
    if (!Accept(direction)) return true;
    MGBinge_Food* plate = foodToEat.Get();
    if (!plate) return true;
    const int n = static_cast<int>(plate->ButtonTypes.size());
    if (iSelection >= n || plate->ButtonTypes[static_cast<std::size_t>(iSelection)] != direction) {
        AddPts(-1);
        EatFailed();
        return false;
    }
    if (iSelection < static_cast<int>(plate->multiArrowsList.size()))
        SetActive(plate->multiArrowsList[static_cast<std::size_t>(iSelection)], false);
    ++iSelection;
    AddPts(1);
    // The last bite returns here, since EatCompleted has cleared the plate that the lines below
    // would still work on.
    if (iSelection == n) {
        EatCompleted();
        return true;
    }
    if (iSelection < static_cast<int>(plate->multiArrowsList.size()))
        if (MG_Multiplayer_Arrow* a = plate->multiArrowsList[static_cast<std::size_t>(iSelection)].Get()) {
            a->gameObject()->SetActive(true);
            eng::Tweens::PunchScale(a->transform(), eng::Vec3(0.999f, 0.999f, 0.999f), 0.333f, 1, 0.333f);
        }
    AudioManager::PlayOneShot("event:/Minigames/Binge/Eat");
    // The stage below is the eaten share in quarters plus 0.3. With n = 8 the first bite gives 1 /
    // 2 + 0.3 = 0.8, so stage 1; without the 0.3 it would be 0.5, which rounds to 0. With n = 4,
    // bites 1 to 3 give stages 1 to 3.
    if (MGBinge_Character* c = character.Get()) c->Bite();
    // Nearest stage, halves to the even one.
    plate->ConsumeFood(
        static_cast<int>(std::nearbyint(static_cast<float>(iSelection) / (static_cast<float>(n) * 0.25f) + 0.3f)));
    return true;
}

void MGBinge_Player::EatFailed() {
    MGBinge_Food* plate = foodToEat.Get();
    if (plate && iSelection < static_cast<int>(plate->multiArrowsList.size()))
        if (MG_Multiplayer_Arrow* a = plate->multiArrowsList[static_cast<std::size_t>(iSelection)].Get())
            eng::Tweens::ShakePosition(a->transform(), 0.3666f, 0.1f, 45, 90);
    AudioManager::PlayOneShot("event:/Minigames/Binge/Eat");
    AudioManager::PlayOneShot("event:/Minigames/Binge/ComboFeedback_Negative");
}

void MGBinge_Player::EatCompleted() {
    if (MGBinge_Food* plate = foodToEat.Get()) {
        if (plate->foodText.Get()) plate->foodText->SetText(Localization::GetSentence(EMPTY_PLATE));
        plate->Clear();
    }
    ReleaseMarks();
    iSelection = 0;
    state = PlayerState::IDLE;
    if (MGBinge_Character* c = character.Get()) c->FinishEating();
    selectedFood = nullptr;
}

// The score doesn't drop below 0: at 0 a loss of 1 leaves 0, though the popup still shows -1.
// Without a label the score changes all the same and only the display is skipped.
void MGBinge_Player::AddPts(int pts) {
    score = std::max(0, score + pts);
    eng::TextMesh* label = ptsText.Get();
    if (!label) return;
    label->SetText(std::to_string(score) + "pts");
    eng::Transform* parent = label->transform()->parent();
    eng::GameObject* go = eng::Instantiate(label->gameObject(), parent);
    auto* pop = go ? go->GetComponent<eng::TextMesh>() : nullptr;
    if (!pop) return;
    const bool gain = pts >= 0;
    // The popup starts 0.666 above the label; a gain rises to 1.332 above it, a loss sinks back to
    // the label's height.
    go->transform()->SetPosition(label->transform()->position() + eng::Vec3(0, 0.666f, 0));
    pop->SetColor(gain ? eng::Color{0, 1, 0, 1} : eng::Color{1, 0, 0, 1});
    go->transform()->SetLocalScale(go->transform()->localScale() * 0.666f);
    pop->SetText((gain ? "+" : "-") + std::to_string(std::abs(pts)));
    eng::Tweens::MoveY(go->transform(), go->transform()->position().y + (gain ? 0.666f : -0.666f), 0.666f);
    // The popup can be gone before the fade ends, so the callback holds a Ref and tests it.
    eng::Ref<eng::GameObject> ref(go);
    eng::Tweens::MemberAlpha(pop, &eng::TextMesh::color, &eng::TextMesh::SetColor, 0.0f, 0.666f).OnComplete([ref] {
        if (ref != nullptr) eng::Destroy(ref.Get(), 0.1f);
    });
}

// Makes one move per wait and then draws a new wait, even when the move was refused, so a
// direction blocked by the repeat lock is tried again next time. isCPU isn't tested here; the
// caller has to pick the seats.
void MGBinge_Player::Update_SELECT_CPU() {
    cpuTimer += eng::Time::Delta();
    if (cpuTimer <= cpuTime) return;
    if (state == PlayerState::EATING) {
        const MGBinge_Food* plate = foodToEat.Get();
        if (plate && iSelection < static_cast<int>(plate->ButtonTypes.size()))
            Eat_InputPressed(plate->ButtonTypes[static_cast<std::size_t>(iSelection)]);
    } else if (state == PlayerState::SELECTING) {
        const MGBinge_Food* dish = selectedFood.Get();
        if (dish && iSelection + 1 < static_cast<int>(dish->ButtonTypes.size()))
            Select_InputPressed(dish->ButtonTypes[static_cast<std::size_t>(iSelection + 1)]);
    } else if (MGBinge* contest = MGBinge::instance.Get(); contest && !contest->chosenFoods.empty()) {
        const int k = eng::Random::Int(0, static_cast<int>(contest->chosenFoods.size()));
        SelectFood(contest->chosenFoods[static_cast<std::size_t>(k)].Get());
    }
    cpuTimer = 0;
    cpuTime = eng::Random::Float(minimumReactionTime, maximumReactionTime);
}

// Drops a selection whose dish has been switched off, without the failure sound, so the seat is
// free to choose another.
void MGBinge_Player::Update() {
    if (const Minigame* mg = Minigame::currentMinigame.Get(); mg && mg->IsPaused()) return;
    if (state != PlayerState::SELECTING) return;
    const MGBinge_Food* dish = selectedFood.Get();
    if (!dish || dish->gameObject()->activeSelf()) return;
    ReleaseMarks();
    state = PlayerState::IDLE;
    selectedFood = nullptr;
    iSelection = 0;
}

void MGBinge_Player::Win() {
    if (MGBinge_Character* c = character.Get()) c->Win();
}
void MGBinge_Player::Lose() {
    if (MGBinge_Character* c = character.Get()) c->Lose();
}

static const auto kReg = eng::Register<MGBinge_Player, MGPlayer>("MGBinge_Player")
                             .Field("foodToEat", &MGBinge_Player::foodToEat)
                             .Field("ptsText", &MGBinge_Player::ptsText)
                             .Field("minimumReactionTime", &MGBinge_Player::minimumReactionTime)
                             .Field("maximumReactionTime", &MGBinge_Player::maximumReactionTime);

}  // namespace zot

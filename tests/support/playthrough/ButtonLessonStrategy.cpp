// How the village's button lessons are played: the player of the hero a lesson waits for presses the
// button its prompt names, anew every other frame, until the lesson moves on; everyone else keeps still.
// The hero-switch card in between is answered by the driver's card play.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/tutorials/LVL01_VILLAGE_Tutorial01.h"
#include "game/levels/tutorials/LVL01_VILLAGE_Tutorial02.h"
#include "tests/support/playthrough/FindComponents.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {

namespace {

using SwitchLesson = zot::LVL01_VILLAGE_Tutorial01;
using BlockLesson = zot::LVL01_VILLAGE_Tutorial02;

// The hero a lesson waits for and the button he has to press.
struct Wait {
    const zot::Character* hero = nullptr;
    bool Keys::*button = nullptr;
};

// The lessons running now, the first of each kind, found in one look over the world.
struct Running {
    const SwitchLesson* switchLesson = nullptr;
    const BlockLesson* blockLesson = nullptr;
};

Running RunningLessons() {
    Running out;
    for (zot::VillageButtonTutorial* l : playthrough::FindAll<zot::VillageButtonTutorial>()) {
        if (!l->gameObject()->activeInHierarchy() || l->ended()) continue;
        if (auto* lesson = dynamic_cast<const SwitchLesson*>(l); lesson && !out.switchLesson) out.switchLesson = lesson;
        if (auto* lesson = dynamic_cast<const BlockLesson*>(l); lesson && !out.blockLesson) out.blockLesson = lesson;
    }
    return out;
}

Wait WaitOf(const SwitchLesson& lesson, const zot::LevelManager& lm) {
    using TS = SwitchLesson::TUTORIAL_STATE;
    switch (lesson._state) {
        case TS::HIT_QUAB: return {lm.quab.Get(), &Keys::attack0};
        case TS::HIT_ORVANEL: return {lm.orvanel.Get(), &Keys::attack0};
        case TS::HIT_ORVANEL2: return {lm.orvanel.Get(), &Keys::attack1};
        case TS::HIT_QUAB2: return {lm.quab.Get(), &Keys::attack1};
        default: return {};
    }
}

Wait WaitOf(const BlockLesson& lesson, const zot::LevelManager& lm) {
    using TS = BlockLesson::TUTORIAL_STATE;
    switch (lesson._state) {
        case TS::DODGE_ORVANEL: return {lm.orvanel.Get(), &Keys::block};
        case TS::AUTOFIST_QUAB: return {lm.quab.Get(), &Keys::block};
        default: return {};
    }
}

class ButtonLessonStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "ButtonLesson"; }

    bool Applies(const Situation&) const override {
        const Running running = RunningLessons();
        return running.switchLesson || running.blockLesson;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (!zot::LevelManager::exists()) return;
        const zot::LevelManager& lm = *zot::LevelManager::instance();
        Wait wait;
        const Running running = RunningLessons();
        if (running.switchLesson) wait = WaitOf(*running.switchLesson, lm);
        else if (running.blockLesson) wait = WaitOf(*running.blockLesson, lm);
        if (wait.hero && seat.hero.character == wait.hero) keys.*wait.button = (s.frame % 2) == 0;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<ButtonLessonStrategy>(); });

}  // namespace

}  // namespace playthrough

// How the village's block lesson is played: the player of the hero the lesson waits for presses block,
// anew every other frame, until the lesson moves on; everyone else keeps still.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/tutorials/LVL01_VILLAGE_Tutorial02.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {

namespace {

using Lesson = zot::LVL01_VILLAGE_Tutorial02;

class ButtonLessonStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "ButtonLesson"; }

    bool Applies(const Situation&) const override { return Running() != nullptr; }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const Lesson* lesson = Running();
        if (!lesson || !zot::LevelManager::exists()) return;
        zot::LevelManager* lm = zot::LevelManager::instance();
        const zot::Character* waitsFor = lesson->_state == Lesson::TUTORIAL_STATE::DODGE_ORVANEL   ? lm->orvanel.Get()
                                         : lesson->_state == Lesson::TUTORIAL_STATE::AUTOFIST_QUAB ? lm->quab.Get()
                                                                                                   : nullptr;
        if (waitsFor && seat.hero.character == waitsFor) keys.block = (s.frame % 2) == 0;
    }

private:
    static const Lesson* Running() {
        for (Lesson* l : eng::World::FindAll<Lesson>())
            if (l->gameObject()->activeInHierarchy() && !l->ended()) return l;
        return nullptr;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<ButtonLessonStrategy>(); });

}  // namespace

}  // namespace playthrough

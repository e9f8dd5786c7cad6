// The step-by-step button lessons of the first levels: each step stops both heroes, shows a button prompt
// over the hero who has to act, waits for one press of that button on his own controls, then plays a
// short cutscene and goes on. This base holds what every lesson shares: the freeze, the prompt, the
// press, the cutscenes it waits for and the hand-over to the level logic at its end.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace zot {

class Character;
class Cutscene;
class LogicItem;

class ButtonTutorial : public eng::Component {
public:
    eng::TemplateRef hudButtonHint;     // the prompt; a template without a HUDButtonHint shows none
    eng::Ref<eng::GameObject> _hintGO;  // the prompt of the current step
    eng::Ref<LogicItem> FromLogicItem;  // the item that started the lesson (may be none)
    eng::Ref<LogicItem> GoOnEndTutorial;

    // The heavy and the agile hero of the level.
    static Character* Quab();
    static Character* Orvanel();
    static bool IsHuman(const Character* hero);
    static bool IsComputer(const Character* hero);
    // A press of `action` by the hero's player in this very frame: the action going down on his input
    // player, or his touch button going down when touch is the input. Read while his input source is off,
    // so it works on a frozen hero; a hero no human drives never presses.
    static bool Pressed(const Character* hero, std::string_view action, std::string_view touchButton);
    // Both heroes stop where they are, out of their players' hands, for the lesson to talk.
    static void Freeze(bool lockJoining);
    // Heroes still stopped by the lesson get their players' hands back, once no cutscene holds them.
    static void Unfreeze();
    // The commander registers again and a human one gets an input source when it has none.
    static void Reinitialize(Character* hero);
    // Whether the player may use the ordinary switch action.
    static void AllowSwitching(bool on);

    // The lesson has handed over; it does nothing more.
    bool ended() const { return _ended; }

    void OnDestroy() override;

protected:
    bool _ended = false;
    void ShowPrompt(Character* hero, std::string_view action, const eng::Vec3& offset);
    void DestroyPrompt();
    // A step that waits for the hero's press: (the heroes stopped,) his commander set up again, the prompt.
    void PromptStep(Character* hero, bool freeze, std::string_view action, const eng::Vec3& offset);
    // A step that plays a cutscene once the prompt has gone.
    void CutsceneStep(Cutscene* cutscene, std::function<void()> then);
    // Plays the cutscene and calls `then` once when it ends; with no cutscene or one without a timeline,
    // `then` runs at once.
    void Play(Cutscene* cutscene, std::function<void()> then);
    // Every end listener of the lesson's cutscenes goes, as the lesson ends or goes away.
    void ForgetCutscenes();
    virtual std::vector<Cutscene*> Cutscenes() const = 0;

private:
    struct Waiting {
        eng::Ref<Cutscene> cutscene;
        eng::EventToken token = 0;
    };
    std::vector<Waiting> waiting_;
};

// The village's lessons also keep the hero the single player started with, to give him back at the end,
// switch on the enemies they held back, and hand over by the name of the next logic item.
class VillageButtonTutorial : public ButtonTutorial {
public:
    std::vector<eng::Ref<Character>> enemies;  // switched on when the lesson ends
    eng::Ref<Character> _startingCharacter;

protected:
    // Unless both heroes have human players: the agile hero when the heavy one is the computer's, else
    // the heavy hero.
    void RecordStartingHero();
    // The lesson's end: listeners gone, the held-back enemies on, the starting hero given back, then the
    // level logic goes on to GoOnEndTutorial.
    void HandOver(bool keepEnemiesOnDeath);
    virtual void AfterGivingBack() {}
};

}  // namespace zot

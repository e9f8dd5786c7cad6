/*
 * Plays the scene that turns the tied pair back into two separate heroes. Untie freezes the pair
 * in the cutscene state and starts UntieCR, which fades the lights, plays the untying, splits the
 * pair, places both heroes and moves the level on to the next cutscene before calling AfterSplit.
 * AfterSplit does the clean-up and is also registered by name, so it can run without the sequence;
 * _afterCutscene tells it which case it is in. A second component poses the tied characters and
 * switches them between the cutscene and idle states.
 */
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_UntiePlayers.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEmitter.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/heroes/tied/DoubleCharactersManager.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Alarm.h"

namespace zot {

using Self = LVL09_MILITARYBASE_UntiePlayers;

// Both places lie on the side the pair faces, the agile one further out. For a pair at x 10 facing
// left, heavy lands at 10 minus kHeavyOffset and agile another kAgileOffset to the left.
void Self::SplitPlaces(const eng::Vec3& tiedAt, float facingX, eng::Vec3& heavy, eng::Vec3& agile) {
    heavy = tiedAt + eng::Vec3{kHeavyOffset * facingX, 0, 0};
    agile = heavy + eng::Vec3{kAgileOffset * facingX, 0, 0};
}

void Self::Untie() {
    if (ActivatorByAttack* a = activator.Get()) {
        // Only the activator component is destroyed, so the pair cannot be untied twice; its
        // object is remembered because UntieCR switches it off at the end.
        trigger = a->gameObject();
        eng::Destroy(a);
    }
    activator = nullptr;
    if (Character* c = character.Get())
        if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_CUTSCENE>();
    StartRoutine(UntieCR(this));
}

// Each wait may outlive this component, so the reference is tested after every one. The waits add
// up to 2.5 seconds plus kFadeTime before the last step at the end of the frame.
eng::Routine Self::UntieCR(eng::Ref<Self> self) {
    if (!self) co_return;
    if (eng::SpriteAnimator* a = self->aliendevice.Get()) a->Play("aliendevice_fall");
    if (!self->sound.empty()) AudioManager::PlayEvent(self->sound, self->transform()->position());
    co_await Game::WaitForSecondsWithPause(1.0f);
    if (!self) co_return;
    // Both curves are read over 0 to 1 whatever kFadeTime is, so they shape the fade and the
    // constant sets its length. The callback tests the reference itself, since it runs on frames
    // of its own.
    eng::Tweens::Virtual(0.0f, 1.0f, kFadeTime, [self](float t) {
        if (!self) return;
        if (eng::SpriteRendererBase* d = self->dark.Get()) d->SetColor({1, 1, 1, self->darkAlphaCurve.Evaluate(t)});
        if (eng::SpriteRendererBase* s = self->spotlight.Get())
            s->SetColor({1, 1, 1, self->spotlightAlphaCurve.Evaluate(t)});
    }).SetOwner(eng::Ref<eng::Object>(self.Get()));
    co_await Game::WaitForSecondsWithPause(kFadeTime);
    if (!self) co_return;
    if (self->dark) SetActive(self->dark->gameObject(), false);
    if (eng::SpriteAnimator* a = self->animator.Get()) a->Play("untie");
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self) co_return;
    Character* tied = self->character.Get();
    // Place and facing are read before Split, so they describe the pair as it stood while tied.
    // Without a tied character this object's position and a facing to the right are used.
    const eng::Vec3 at = tied ? tied->transform()->position() : self->transform()->position();
    const float facing = tied && tied->direction().x < 0.0f ? -1.0f : 1.0f;
    if (DoubleCharactersManager* m = self->doubleCharacter.Get()) m->Split();
    eng::Vec3 heavy, agile;
    SplitPlaces(at, facing, heavy, agile);
    if (Character* q = Quab()) q->transform()->SetPosition(heavy);
    if (Character* o = Orvanel()) o->transform()->SetPosition(agile);
    co_await Game::WaitForSecondsWithPause(1.0f);
    if (!self) co_return;
    // The cutscene is found by the name of its object, so renaming that object has to go together
    // with the level logic's own step name.
    if (LevelLogic* logic = LevelLogic::Instance(); logic && self->CS) logic->GoTo(self->CS->gameObject()->name());
    // Set before AfterSplit runs, so that it leaves the music alone on this path.
    self->_afterCutscene = true;
    // AfterSplit waits for the end of the frame in which the level logic was told to move on.
    co_await eng::EndOfFrame;
    if (!self) co_return;
    SetActive(self->trigger, false);
    self->AfterSplit();
}

// The pair's object is hidden first, yet its character is still read below, because hiding it does
// not destroy it.
void Self::AfterSplit() {
    Character* tied = character.Get();
    if (tied) tied->gameObject()->SetActive(false);
    if (LVL09_MILITARYBASE_Alarm* a = LVL09_MILITARYBASE_Alarm::instance()) a->DisableAlarm();
    OnAfterSplit.Raise();
    if (eng::SpriteRendererBase* g = area03Ground.Get()) g->SetColor({1, 1, 1, 1});
    // The music changes here only when the split was not reached through UntieCR.
    if (!_afterCutscene)
        if (Game* g = Game::existing()) g->StartRoutine(MusicCR(this));
    CharacterCommander* commander = tied ? tied->commander.Get() : nullptr;
    // The tied pair's input is switched off too, so the hidden character no longer takes commands;
    // a missing character, commander or input is passed over.
    if (IInput* in = commander ? commander->input() : nullptr) in->SetActive(false);
}

// The parameter passes through 1 for a moment before it settles on 2; without the short wait the
// second value would replace the first at once.
eng::Routine Self::MusicCR(eng::Ref<Self> self) {
    if (!self) co_return;
    self->SetMusicParam(1.0f);
    co_await Game::WaitForSecondsWithPause(0.02f);
    if (self) self->SetMusicParam(2.0f);
}

void Self::SetMusicParam(float value) {
    eng::Log::Info("------------------- set Music Fase " + std::to_string(value));
    // Without an emitter of its own the level's music takes the phase.
    if (SoundEmitter* e = levelMusic.Get()) e->SetParameter("Fase", value);
    else AudioManager::SetMusicParam("Fase", value);
}

void LVL09_MILITARYBASE_SetTiedToCutsceneAtStart::ForceToCutsceneState() {
    if (Character* c = TiedCharacter.Get())
        if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_CUTSCENE>();
    if (auto* own = gameObject()->GetComponent<eng::SpriteAnimator>()) own->Play("idle_seat");
    // The object's own animator was already started above, so the loop skips it and starts only
    // those on the children.
    for (eng::SpriteAnimator* a : gameObject()->GetComponentsInChildren<eng::SpriteAnimator>())
        if (a->gameObject() != gameObject()) a->Play("idle_seat");
}

// Changes the state alone; the seated clips started by ForceToCutsceneState are not touched here.
void LVL09_MILITARYBASE_SetTiedToCutsceneAtStart::ForceToIdleState() {
    if (Character* c = TiedCharacter.Get())
        if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
}

// The character, the curves and the cutscene are registered fields, while trigger and
// _afterCutscene are left out because they are filled in while the sequence runs.
static const auto kRegUntie = eng::Register<Self, eng::Component>("LVL09_MILITARYBASE_UntiePlayers")
                                  .Field("CS", &Self::CS)
                                  .Field("doubleCharacter", &Self::doubleCharacter)
                                  .Field("character", &Self::character)
                                  .Field("animator", &Self::animator)
                                  .Field("sound", &Self::sound)
                                  .Field("spotlight", &Self::spotlight)
                                  .Field("spotlightAlphaCurve", &Self::spotlightAlphaCurve)
                                  .Field("dark", &Self::dark)
                                  .Field("darkAlphaCurve", &Self::darkAlphaCurve)
                                  .Field("aliendevice", &Self::aliendevice)
                                  .Field("activator", &Self::activator)
                                  .Field("levelMusic", &Self::levelMusic)
                                  .Field("OnAfterSplit", &Self::OnAfterSplit)
                                  .Field("area03Ground", &Self::area03Ground)
                                  .Method("Untie", &Self::Untie)
                                  .Method("AfterSplit", &Self::AfterSplit)
                                  .Method("SetMusicParam", &Self::SetMusicParam);
using Seat = LVL09_MILITARYBASE_SetTiedToCutsceneAtStart;
// Both switches are registered by name, so they can be called without a direct reference to this
// class.
static const auto kRegSeat = eng::Register<Seat, eng::Component>("LVL09_MILITARYBASE_SetTiedToCutsceneAtStart")
                                 .Field("TiedCharacter", &Seat::TiedCharacter)
                                 .Method("ForceToCutsceneState", &Seat::ForceToCutsceneState)
                                 .Method("ForceToIdleState", &Seat::ForceToIdleState);

}  // namespace zot

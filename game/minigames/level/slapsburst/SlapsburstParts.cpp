/*
 * Moves heroes in and out of a slap brawl, shows its controls and stages its knock-outs, through
 * free functions that keep no state of their own. A hero goes in by StepUp and LockIntoGame and
 * comes out by BackToPlay, which undoes what those two switched. PunchBothOut starts one
 * PunchOutRoutine per hero, and the game adds its own part through the PunchOut callbacks. The
 * drawers that ThrowFigure returns are what FlashAndRemove takes. Heroes, figures and games may
 * vanish during a wait, so the timed sequences hold refs and look them up again afterwards.
 */
#include "game/minigames/level/slapsburst/SlapsburstParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/base/InGameMinigame.h"
#include "game/minigames/base/MinigameTrigger.h"
#include "game/props/Placement.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/HUDButtonMG.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileMoveButtons.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"
#include "game/ui/touch/MultiTouchButton.h"

namespace zot::slapsburst {

Character* QuabHero() { return LevelManager::exists() ? LevelManager::instance()->quab.Get() : nullptr; }
Character* OrvanelHero() { return LevelManager::exists() ? LevelManager::instance()->orvanel.Get() : nullptr; }

// Read off the commander's type at the moment of the call, so the answer changes as soon as the
// hero gets another commander; do not keep it across frames.
bool IsHuman(const Character* hero) {
    return hero && hero->commander && dynamic_cast<const CharacterCommander_PLAYER*>(hero->commander.Get());
}
bool IsCpu(const Character* hero) {
    return hero && hero->commander && dynamic_cast<const CharacterCommander_CPU*>(hero->commander.Get());
}
bool EitherHeroCpu() { return IsCpu(QuabHero()) || IsCpu(OrvanelHero()); }

// An empty event is silence, not an error: a PunchOut whose `punches` were left unset still runs,
// just without sound. The instance is released at once because nothing here stops or moves the
// sound later.
void PlayAt(std::string_view event, const eng::Vec3& position) {
    if (event.empty()) return;
    eng::AudioInstance sound = AudioManager::PlayEvent(event, position, 1.0f);
    sound.Release();
}

void Play(Character* hero, std::int32_t animation) {
    if (CharacterDrawer* d = hero ? hero->drawer.Get() : nullptr) d->PlayAnimation(animation, 0.0f, 0.0f);
}

void MoveLinear(eng::Transform* t, const eng::Vec3& to, float duration) {
    if (t) eng::Tweens::Move(t, to, duration).SetEase(eng::Ease::Linear);
}

// The game is set on the state that ChangeState returns, so it is known only after the change;
// without a state returned nothing is linked.
void LockIntoGame(Character* hero, LMinigame* game) {
    if (hero && hero->stateMachine)
        if (auto* st = hero->stateMachine->ChangeState<CharacterState_MINIGAME>()) st->minigame = game;
}

void KeepInView(Character* hero, bool keep) {
    if (auto* clamp = hero ? hero->GetComponent<ClampInCameraArea>() : nullptr) clamp->SetEnabled(keep);
}

// `after` runs with or without a camera, at once when there is none, so a caller may hang a needed
// step on it. The camera is held by ref because it can be gone when the shake ends.
void ShakeGameCamera(float strength, bool snap, std::function<void()> after) {
    CameraManager* cm = CameraManager::existing();
    if (!cm) {
        if (after) after();
        return;
    }
    eng::Ref<CameraManager> ref(cm);
    cm->Shake(0.5f, strength, 10, 90.0f, snap, [ref, after = std::move(after)] {
        if (CameraManager* c = ref.Get()) c->ResetChildCameraPosition();
        if (after) after();
    });
}

eng::Transform* ZoneOrPartnersZone(const InGameMinigame& game, Character* hero) {
    if (MinigameTrigger* zone = game.EnteredBy(hero)) return zone->transform();
    Character* partner = LevelManager::exists() ? LevelManager::instance()->GetFriend(hero) : nullptr;
    if (MinigameTrigger* zone = game.EnteredBy(partner)) return zone->transform();
    return nullptr;
}

void TouchIgnoresHud(bool ignore) {
    if (MobileInputManager* touch = MobileInputManager::instance()) touch->IgnoreHUDvisibility = ignore;
}

// All four pad prompts are needed, even for the touch layout: with one missing nothing is shown.
// The touch branch serves every case but two human heroes, so also one human beside a computer
// hero.
void ShowSlapPrompts(const SlapPrompts& p) {
    if (!p.a1 || !p.b1 || !p.a2 || !p.b2) return;
    p.a1->action = p.a2->action = HUDButtonMG::Action::Attack0;
    p.b1->action = p.b2->action = HUDButtonMG::Action::Attack1;
    Character* quab = QuabHero();
    Character* orvanel = OrvanelHero();
    if (IsHuman(quab) && IsHuman(orvanel)) {
        auto show = [](HUDButtonMG* b, int frame, Character* hero) {
            b->startFrame = frame;
            b->character = hero;
            b->Show();
        };
        show(p.a1, 0, quab);
        show(p.b1, 1, quab);
        show(p.a2, 0, orvanel);
        show(p.b2, 1, orvanel);
        return;
    }
    if (p.mobile) p.mobile->SetActive(true);
    MobileInputManager* touch = MobileInputManager::instance();
    if (!touch || !p.blue || !p.green) return;
    touch->IgnoreHUDvisibility = true;
    if (MobileMoveButtons* arrows = touch->mobileMoveButtons.Get()) arrows->SetVisible(false);
    // The slap buttons grow to two and a half times their width and height, for a finger hammering at
    // them (our touch buttons are sized in the HUD's pixels, so a size of 2.5 would be a speck).
    for (const char* name : {"Fire1", "Fire3"}) {
        MobileMultiTouchButtons* set = touch->mobileMultiTouchButtons.Get();
        if (MultiTouchButton* b = set ? set->Find(name) : nullptr) {
            // Only width and height grow: a start size of 100 x 80 x 1 becomes 250 x 200 x 1.
            // HideSlapPrompts puts the size back and unlinks the button, so the two lists of names
            // must stay alike.
            const eng::Vec3 s = b->startColliderSize;
            touch->SetColliderSize(name, {2.5f * s.x, 2.5f * s.y, s.z});
        }
    }
    touch->LinkButtonToObject("Fire1", p.blue, {0, 0, 0});
    touch->LinkButtonToObject("Fire3", p.green, {0, -15, 0});
}

// Takes missing prompts one by one, unlike ShowSlapPrompts. IgnoreHUDvisibility is left as it was
// set there; TouchIgnoresHud(false), which BackToPlay calls, clears it.
void HideSlapPrompts(const SlapPrompts& p, bool padBack) {
    for (HUDButtonMG* b : {p.a1, p.b1, p.a2, p.b2})
        if (b) b->Hide();
    if (p.mobile) p.mobile->SetActive(false);
    MobileInputManager* touch = MobileInputManager::instance();
    if (!touch) return;
    for (const char* button : {"Fire1", "Fire3"}) {
        touch->ResetColliderSize(button);
        touch->UnlinkButton(button);
    }
    if (padBack) {
        touch->ShowVirtualPad();
        touch->ShowMultiTouchButtons();
    }
}

// Null comes back when there is no figure, no copy or no drawer in the copy; in the last case the
// copy still flies, but the caller has no handle to remove it by.
CharacterDrawer* ThrowFigure(eng::GameObject* figure, eng::Transform* parent, const eng::Vec3& at,
                             const std::vector<std::string>& clips, const eng::Vec3& impulse) {
    if (!figure) return nullptr;
    eng::GameObject* copy = eng::Instantiate(figure, parent);
    if (!copy) return nullptr;
    copy->transform()->SetPosition(at + eng::Random::InSphere());
    // Random::Int leaves out its upper bound, so this is 0 or 1 and half the copies are mirrored.
    // The scale is replaced, not multiplied: a figure's own scale does not survive.
    copy->transform()->SetLocalScale({eng::Random::Int(0, 2) == 0 ? -1.0f : 1.0f, 1.0f, 1.0f});
    copy->SetActive(true);
    CharacterDrawer* drawer = copy->GetComponentInChildren<CharacterDrawer>(true);
    if (drawer) {
        drawer->Initialize();
        // With no clips Int(0, 0) would have no valid index to give, so the figure flies without
        // an animation of its own.
        if (!clips.empty())
            drawer->PlayCutsceneAnimation(
                clips[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(clips.size())))]);
    }
    if (eng::RigidBody* body = copy->GetComponent<eng::RigidBody>()) body->AddForce(impulse, eng::ForceMode::Impulse);
    return drawer;
}

void ToggleFigures(const std::vector<eng::Ref<CharacterDrawer>>& figures, bool on) {
    for (const auto& f : figures)
        if (CharacterDrawer* d = f.Get()) d->Toggle(on);
}

// The list is taken by value because the routine outlives the call that started it. Timeline:
// hidden at 2.0 s, shown at 2.1, then from 2.2 five blinks of 0.1 s, and gone at about 2.7 s plus
// pauses.
eng::Routine FlashAndRemove(std::vector<eng::Ref<CharacterDrawer>> figures, bool parentObject) {
    co_await Game::WaitForSecondsWithPause(2.0f);
    ToggleFigures(figures, false);
    co_await Game::WaitForSecondsWithPause(0.1f);
    ToggleFigures(figures, true);
    co_await Game::WaitForSecondsWithPause(0.1f);
    for (int i = 0; i < 5; ++i) {
        ToggleFigures(figures, false);
        co_await Game::WaitForSecondsWithPause(0.05f);
        ToggleFigures(figures, true);
        co_await Game::WaitForSecondsWithPause(0.05f);
    }
    ToggleFigures(figures, false);
    co_await Game::StopOnPause{};
    for (const auto& f : figures) {
        CharacterDrawer* d = f.Get();
        if (!d) continue;
        eng::Transform* parent = d->transform()->parent();
        // A drawer without a parent is destroyed by its own object even when `parentObject` is
        // set.
        eng::Destroy(parentObject && parent ? parent->gameObject() : d->gameObject());
    }
}

void PayPoints(float pointsQuab, float pointsOrvanel) {
    auto pay = [](Character* hero, float points) {
        if (points > 0.0f && hero && hero->stats) hero->stats->points.AddPoint(points);
    };
    pay(QuabHero(), pointsQuab);
    pay(OrvanelHero(), pointsOrvanel);
}

// `steps` is called once per hero, so each routine owns its callbacks and strings. The routines
// run on Game and not on the minigame, which is passed as a ref so that they can notice its end.
void PunchBothOut(eng::Object* game, const std::function<PunchOut()>& steps) {
    if (!Game::exists()) return;
    for (Character* hero : {QuabHero(), OrvanelHero()})
        if (hero) Game::instance()->StartRoutine(PunchOutRoutine(eng::Ref<eng::Object>(game), hero, steps()));
}

// Ends what StepUp and LockIntoGame began. The touch flag is shared by both heroes, so the first
// one back clears it for the two.
void BackToPlay(Character* hero) {
    if (!hero) return;
    if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_IDLE>();
    hero->ToggleNavMeshAgent(true);
    hero->ToggleIgnorable(false);
    KeepInView(hero, true);
    TouchIgnoresHud(false);
}

// The hero must not be null here, unlike in BackToPlay. His agent goes off before the move, which
// drives the transform directly, and stays off until BackToPlay.
void StepUp(Character* hero, const eng::Vec3& to) {
    hero->ToggleIgnorable(true);
    Play(hero, CharacterAnimation::WALK);
    hero->ToggleNavMeshAgent(false);
    MoveLinear(hero->transform(), to, 1.0f);
}

void GruntHit(const eng::Vec3& at) {
    constexpr const char* GRUNT = "event:/ENEMIES/GENERAL GUYS/GRUNT/EnemyGrunt";
    PlayAt(GRUNT, at);
    // Without a camera the second grunt follows at once, since ShakeGameCamera then runs its
    // callback straight away.
    if (eng::Random::Int(0, 10) == 0) ShakeGameCamera(1.0f, false, [at] { PlayAt(GRUNT, at); });
}

void ShowHud(bool show) {
    if (HUDManager* hud = HUDManager::instance()) show ? hud->Show() : hud->Hide();
}

// `run` is only borrowed for the call. If it is a coroutine lambda, its captures live in the
// lambda and not in the routine, so whatever is needed after the first wait has to be a parameter
// or a local copy.
void ForNeededHeroes(const InGameMinigame& game, const std::function<eng::Routine(Character*)>& run) {
    if (!Game::exists()) return;
    if (game.isQuabNeeded && QuabHero()) Game::instance()->StartRoutine(run(QuabHero()));
    if (game.isOrvanelNeeded && OrvanelHero()) Game::instance()->StartRoutine(run(OrvanelHero()));
}

// From z 10 with the zone at z 0 the goal is z 4, six units off, so he ends at z 8; closer than 2
// units he lands on the goal itself. Without a zone he stays where he is.
eng::Vec3 StepBackTowards(Character* hero, eng::Transform* zone) {
    const eng::Vec3 from = hero->GetPosition();
    if (!zone) return from;
    return eng::Vec3::MoveTowards(from, zone->position() + eng::Vec3{0, 0, 4}, 2.0f);
}

// Blows sound at 0.1, 0.2, 0.3 and 0.4 s, the damage falls with the last, he gets up at 3.4, fades
// from 3.9 and is back at 4.4 s, pauses aside.
eng::Routine PunchOutRoutine(eng::Ref<eng::Object> game, eng::Ref<Character> heroRef, PunchOut steps) {
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    // Fetches the hero anew as well as testing him, so it has to follow every wait: `hero`, which
    // `sound` and the steps below use, may dangle until then.
    auto alive = [&] { return game && (hero = heroRef.Get()) != nullptr; };
    auto sound = [&](int i) {
        PlayAt(steps.punches[static_cast<std::size_t>(i)], steps.soundAt ? steps.soundAt() : hero->GetPosition());
    };
    if (steps.onBegin) steps.onBegin(hero);
    if (HUDManager* hud = HUDManager::instance()) hud->Show();
    co_await Game::WaitForSecondsWithPause(0.1f);
    if (!alive()) co_return;

    if (CharacterDrawer* d = hero->drawer.Get(); d && steps.fades) {
        if (steps.hides) d->Toggle(true);
        d->FadeIn();
    }
    Play(hero, CharacterAnimation::STUNNED);
    const eng::Vec3 p = hero->GetPosition();
    const eng::Vec3 knocked =
        steps.knockedTo ? steps.knockedTo(hero)
                        : eng::Vec3{p.x + eng::Random::Float(-2.0f, 2.0f), p.y, p.z - eng::Random::Float(1.5f, 2.5f)};
    MoveLinear(hero->transform(), knocked, 0.5f);
    if (steps.onMove) steps.onMove(hero);
    sound(0);
    co_await Game::WaitForSecondsWithPause(0.1f);
    if (!alive()) co_return;
    sound(1);
    co_await Game::WaitForSecondsWithPause(0.1f);
    if (!alive()) co_return;
    sound(2);
    co_await Game::WaitForSecondsWithPause(0.1f);
    if (!alive()) co_return;
    sound(1);
    sound(0);
    if (CharacterStats* stats = hero->stats.Get()) stats->ApplyDamage(stats->maxHealth * 0.25f, nullptr);
    co_await Game::WaitForSecondsWithPause(3.0f);
    if (!alive()) co_return;

    Play(hero, CharacterAnimation::WALK);
    hero->ToggleNavMeshAgent(false);
    // `walkTo` is asked only now, so it can measure from where he lies after the knock. Without it
    // he walks on the spot for the second.
    MoveLinear(hero->transform(), steps.walkTo ? steps.walkTo(hero) : hero->GetPosition(), 1.0f);
    if (steps.onMove) steps.onMove(hero);
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!alive()) co_return;
    if (CharacterDrawer* d = hero->drawer.Get(); d && steps.fades) d->FadeOut();
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!alive()) co_return;
    if (CharacterDrawer* d = hero->drawer.Get(); d && steps.hides) d->Toggle(false);
    Play(hero, CharacterAnimation::IDLE);
    // Comes last, once he stands idle: the game may take him into another state here and open its
    // input again.
    if (steps.onBack) steps.onBack(hero);
}

}  // namespace zot::slapsburst

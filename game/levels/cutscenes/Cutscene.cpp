/*
 * Runs a cutscene from the moment it takes the heroes over until it hands them back.
 * LCutscene::Execute calls Begin, which collects the heroes from the level, starts Prepare on the
 * Game object and a PlaceActor routine for every secondary actor not yet at its mark. Prepare
 * steers the heroes until everybody stands in place or the wait for actors runs out, then plays
 * the timeline and sets _directorPlay. From then on Update passes game pauses to the director and
 * calls End shortly before the last frame. Begin and End share quab_, orvanel_, _heroesTaken and
 * the static currentCutscene_, so a change to one usually needs its counterpart in the other.
 */
#include "game/levels/cutscenes/Cutscene.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/Director.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/ZotVARS.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/props/Placement.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/HUDSubTitlesBG.h"

namespace zot {

namespace {

// The small helpers here accept a null character and then do nothing, which lets the callers pass
// quab_.Get() or otherPlayer.Get() without a check of their own.
void SetNavAgent(Character* c, bool on) {
    if (c) c->ToggleNavMeshAgent(on);
}

void SetClamp(Character* c, bool on) {
    if (!c) return;
    if (auto* clamp = c->gameObject()->GetComponent<ClampInCameraArea>()) clamp->SetEnabled(on);
}

void ToIdle(Character* c) {
    if (CharacterStateMachine* m = c ? c->stateMachine.Get() : nullptr) m->ChangeState<CharacterState_IDLE>();
}

void ToCutscene(Character* c) {
    if (CharacterStateMachine* m = c ? c->stateMachine.Get() : nullptr) m->ChangeState<CharacterState_CUTSCENE>();
}

// An enabled nav agent is warped along with the transform so that the two agree on the position; a
// disabled or missing agent is passed over.
void PlaceOn(Character* c, const eng::Vec3& p) {
    if (!c) return;
    if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) agent->Warp(p);
    c->transform()->SetPosition(p);
}

// Puts the named clip into the given animation slot first and then plays that slot, so an arrival
// clip, for example, goes through IDLE.
void PlayNamed(Character* c, CharacterDrawer::AnimationId anim, const std::string& clip) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    d->SetAnimationClipName(anim, clip, false);
    d->PlayAnimation(anim, 0.0f, 0.0f);
}

}  // namespace

// The combat Director asks through this function whether a cutscene is on. The lambda reads the
// static mark at each call, so it needs no renewal when another cutscene begins. A function
// already installed is kept. Both Awake and Begin call this, so the order in which they run does
// not matter.
void Cutscene::InstallDirectorHook() {
    if (!Director::isCutscenePlaying) Director::isCutscenePlaying = [] { return currentCutscene_ != nullptr; };
}

void Cutscene::Awake() {
    InstallDirectorHook();
    if (director == nullptr) director = GetComponent<eng::TimelineDirector>();
}

void Cutscene::Begin() {
    InstallDirectorHook();
    currentCutscene_ = this;
    // Without a director End runs before _heroesTaken is set, so it touches neither heroes, HUD
    // nor music: it unlocks joining, clears the mark and raises OnEnd.
    if (director == nullptr) {
        End();
        return;
    }
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (lm) {
        lm->canPlayerJoinOrLeave = false;
        quab_ = lm->quab;
        orvanel_ = lm->orvanel;
    }
    // End gives back the heroes, camera, HUD, music and time scale only while this flag is set,
    // and clears it, so a second End does not repeat that part.
    _heroesTaken = quab_ != nullptr && orvanel_ != nullptr;
    // A hero without a mark gets his own transform as the mark. Prepare reads the position once
    // into targets, so the mark does not travel along with him.
    if (startQuabPosition == nullptr && quab_ != nullptr) startQuabPosition = quab_->transform();
    if (startOrvanelPosition == nullptr && orvanel_ != nullptr) startOrvanelPosition = orvanel_->transform();
    if (!director->HasTimeline()) {
        // Left waiting, the level would stay locked for good: say so and give it back at once.
        eng::Log::Warning("Missing timeline");
        End();
        return;
    }
    // Keeps Update idle until Prepare has started the timeline; otherwise a director left at its
    // end by an earlier run could end this one at once.
    _directorPlay = false;
    // A hero at or below zero health would enter the cutscene dead, so he gets 10 health before
    // his state is changed.
    for (Character* hero : {quab_.Get(), orvanel_.Get()}) {
        CharacterStats* s = hero ? hero->stats.Get() : nullptr;
        if (s && s->health <= 0.0f) s->health = 10.0f;
    }
    // Has to come before ToIdle: the drop recognises a dragged item by the INTERACT state, which
    // ToIdle replaces.
    DropDraggableItem(quab_.Get());
    ToIdle(quab_.Get());
    ToIdle(orvanel_.Get());
    ToCutscene(otherPlayer.Get());
    if (HideUIOnStart) {
        if (HUDManager* hud = HUDManager::instance()) hud->Hide();
    }
    // Prepare runs on the Game object and not on this component, so it can outlive the cutscene
    // and checks its own reference after its waits. It also waits before it looks at the secondary
    // actors, which leaves time for the start time and flags below to be set.
    if (Game* game = Game::instance()) game->StartRoutine(Prepare());
    if (!actorsToPlace.empty()) {
        _startTimeoutActorsToPlace = eng::Time::UnscaledNow();
        // Runs parallel to actorsToPlace: the entry at an index holds that actor's walk speed from
        // before PlaceActor changed it, for ActorArrived to restore.
        keptWalkSpeeds_.assign(actorsToPlace.size(), 0.0f);
        for (int i = 0; i < static_cast<int>(actorsToPlace.size()); ++i) {
            ActorToPlace& a = actorsToPlace[static_cast<std::size_t>(i)];
            a.destinationOK = false;
            Character* c = a.character.Get();
            // The squared distance is compared, so 0.5 means about 0.71 units. An actor 0.6 away
            // (0.36 squared) counts as placed and stays where he is, while Prepare would still
            // walk a hero over that distance.
            if (c && a.target != nullptr && (c->GetPosition() - a.target->position()).SqrLength() < 0.5f) {
                a.destinationOK = true;
                SetNavAgent(c, false);
            } else {
                StartRoutine(PlaceActor(i));
            }
        }
    }
    if (musicParamOnBegin != -1)
        AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::CutScene, static_cast<float>(musicParamOnBegin));
}

// True when no actor is awaited, when all have arrived, or when the timeout has passed. The clock
// is unscaled, so slow motion does not stretch the wait: begun at 100.0, it gives up once the time
// is past 110.0. This also releases the cutscene from an entry without a character, whose flag is
// not set by anyone.
bool Cutscene::AllSecondaryActorsPlaced() const {
    if (actorsToPlace.empty()) return true;
    if (eng::Time::UnscaledNow() - _startTimeoutActorsToPlace > ACTORS_TIMEOUT) return true;
    for (const ActorToPlace& a : actorsToPlace)
        if (!a.destinationOK) return false;
    return true;
}

eng::Routine Cutscene::Prepare() {
    eng::Ref<Cutscene> self(this);
    SetNavAgent(quab_.Get(), true);
    SetNavAgent(orvanel_.Get(), true);
    co_await Game::StopOnPause{};
    co_await eng::Seconds(0.01f);
    if (self == nullptr) co_return;
    // Cleared here and then recomputed on every pass of the placing loop. SetAllActorPlaced
    // therefore cuts the placing short only when it is called during one of the loop's waits, just
    // before the condition is tested again.
    areAllActorPlaced = false;
    // These plain pointers are used only up to the placing loop, with no wait in between. The loop
    // fetches the heroes again on every pass, since one may vanish while it waits.
    Character* heroes[2] = {quab_.Get(), orvanel_.Get()};
    const bool cpu[2] = {PlayerManager::IsQuabCPU(), PlayerManager::IsOrvanelCPU()};
    eng::Vec3 targets[2];
    eng::Ref<eng::Transform> marks[2] = {startQuabPosition, startOrvanelPosition};
    for (int i = 0; i < 2; ++i) {
        Character* h = heroes[i];
        if (!h) continue;
        // The hero's own "Main": an AI area may have left him on one of its common charts, whose folder has
        // no "Main".
        if (cpu[i] && dynamic_cast<CharacterCommander_CPU*>(h->commander.Get()))
            CharacterCommander_CPU::PlugAIFromCurrentFolder(h, "Main");
        // The player's own input goes off first; from here the loop below writes the move and look
        // vectors in his place.
        SetInputActive(h, false);
        if (h->interactions != nullptr) h->interactions->lookInAir = false;
    }
    for (int i = 0; i < 2; ++i) {
        Character* h = heroes[i];
        if (!h) continue;
        if (DropItemsOnStart && h->interactions != nullptr) h->interactions->DropAllItems(1.0f);
    }
    if (DropItemsOnStart) DropDraggableItem(quab_.Get());
    for (int i = 0; i < 2; ++i) {
        Character* h = heroes[i];
        if (!h) continue;
        // The camera clamp would hold a hero inside the current area and could keep him from a
        // mark outside it. End switches it on again when the camera is given back.
        SetClamp(h, false);
        FallbackCharacterStateToIdle(h);
        SetNavAgent(h, false);
        const eng::Vec3 mark = marks[i] != nullptr ? marks[i]->position() : h->GetPosition();
        targets[i] = Utils::GetNavMeshPoint(mark, 10.0f);
    }

    // One pass per frame. Secondary actors set the starting value, and any hero still on his way
    // turns it back to false, so the loop ends on the first pass in which both groups are ready.
    while (self != nullptr && !areAllActorPlaced) {
        areAllActorPlaced = AllSecondaryActorsPlaced();
        // Warped heroes are put on their marks again on every pass, so they hold still there while
        // secondary actors are still walking.
        if (quabAndOrvanelIntroType == QuabAndOrvanelIntroType::WARP) {
            for (int i = 0; i < 2; ++i) PlaceOn(i == 0 ? quab_.Get() : orvanel_.Get(), targets[i]);
        } else {
            for (int i = 0; i < 2; ++i) {
                Character* h = i == 0 ? quab_.Get() : orvanel_.Get();
                if (!h) continue;
                InputState* in = InputStateOf(h);
                // Within half a unit the hero is snapped onto the mark and his input is zeroed.
                // Left as it was, the last move vector would carry him on past it.
                if ((h->GetPosition() - targets[i]).Length() < 0.5f) {
                    if (in) {
                        in->moveVector = {};
                        in->lookVector = {};
                    }
                    PlaceOn(h, targets[i]);
                    continue;
                }
                areAllActorPlaced = false;
                SetInputActive(h, false);
                bool found = false;
                // Only the first corner of the path is steered for. The path is computed anew each
                // frame, so the next corner takes over once this one is reached.
                eng::Vec3 corner = Utils::GetFirstPathNode(found, h->GetPosition(), targets[i]);
                if (!found) {
                    // Nowhere to walk: the mark is all that matters.
                    PlaceOn(h, targets[i]);
                    corner = targets[i];
                }
                const eng::Vec3 v = GetMoveVector(h, corner);
                if (in) {
                    in->moveVector = v;
                    in->lookVector = v;
                }
                if (CharacterState* s = h->currentState(); s && v.SqrLength() > 0.0f) s->ForceDirection(v);
                Utils::SetCharacterMovementEndPoint(h, corner);
            }
        }
        co_await Game::StopOnPause{};
        co_await eng::EndOfFrame;
    }
    if (self == nullptr) co_return;

    // The area is remembered before the camera is set free; End returns to it if following the
    // heroes leaves the camera without one.
    if (CameraManager* cm = CameraManager::existing()) {
        previousArea = cm->GetArea();
        cm->SetFree();
    }
    if (director != nullptr) director->Play();
    for (Character* h : {quab_.Get(), orvanel_.Get()}) {
        if (InputState* in = InputStateOf(h)) {
            in->moveVector = {};
            in->lookVector = {};
        }
        SetNavAgent(h, false);
        ToCutscene(h);
    }
    // The director gets half a second to get going before Update starts to watch it. Pauses and
    // the end of the timeline are not acted on until _directorPlay is set.
    co_await Game::StopOnPause{};
    co_await eng::Seconds(0.5f);
    if (self == nullptr) co_return;
    transform()->SetParent(nullptr, true);
    _directorPlay = true;
}

// Besides returning a direction, this moves the character: he is first put on the nav mesh point
// near him, so the vector runs from one mesh point to another. A null character gives a zero
// vector.
eng::Vec3 Cutscene::GetMoveVector(Character* character, const eng::Vec3& target) {
    if (!character) return {};
    const eng::Vec3 here = Utils::GetNavMeshPoint(character->GetPosition(), 1.0f);
    PlaceOn(character, here);
    const eng::Vec3 p = Utils::GetNavMeshPoint(target, 1.0f);
    const eng::Vec3 v = p - here;
    CharacterStats* s = character->stats.Get();
    const float speed = s ? s->walkSpeedValue() : 0.0f;
    if ((v * (eng::Time::Delta() * speed)).Length() > v.Length()) {
        PlaceOn(character, p);
        return {};
    }
    return v.Normalized();
}

// Brings one secondary actor to his mark: he is stood up if dead, then walked there at the entry's
// speed, and ActorArrived finishes the job. The entry is addressed by index, not by a reference
// kept across the waits.
eng::Routine Cutscene::PlaceActor(int index) {
    eng::Ref<Cutscene> self(this);
    co_await Game::StopOnPause{};
    co_await eng::EndOfFrame;
    if (self == nullptr || index >= static_cast<int>(actorsToPlace.size())) co_return;
    Character* c = actorsToPlace[static_cast<std::size_t>(index)].character.Get();
    if (!c) co_return;
    // The actor can be destroyed while the routine waits for him to stand up, so he is held by a
    // checked reference and tested after those waits.
    eng::Ref<Character> actor(c);
    if (CharacterStats* s = c->stats.Get()) {
        keptWalkSpeeds_[static_cast<std::size_t>(index)] = s->walkSpeed;
        s->walkSpeed = actorsToPlace[static_cast<std::size_t>(index)].speed;
    }
    bool stoodUp = false;
    // A dead actor lies still for waitBeforeStandup and then gets standupAnimTime for the clip.
    // With the defaults of 2.0 and 1.0 he starts walking about three seconds after the routine
    // began, which uses up part of the ten-second limit.
    if (dynamic_cast<CharacterState_DEAD*>(c->currentState())) {
        co_await Game::StopOnPause{};
        co_await eng::Seconds(actorsToPlace[static_cast<std::size_t>(index)].waitBeforeStandup);
        if (self == nullptr || actor == nullptr) co_return;
        PlayNamed(actor.Get(), CharacterAnimation::STAND_UP,
                  actorsToPlace[static_cast<std::size_t>(index)].standupAnimation);
        co_await Game::StopOnPause{};
        co_await eng::Seconds(actorsToPlace[static_cast<std::size_t>(index)].standupAnimTime);
        if (self == nullptr || actor == nullptr) co_return;
        if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(actor->drawer.Get())) d->enableSyncDirection = true;
        stoodUp = true;
    }
    const ActorToPlace& a = actorsToPlace[static_cast<std::size_t>(index)];
    // An entry without a target walks to where the actor already stands, so he still passes
    // through the arrival step.
    const eng::Vec3 target = a.target != nullptr ? a.target->position() : actor->GetPosition();
    eng::Ref<Cutscene> owner(this);
    CharacterState_CUTSCENE::MoveCharacterTo(
        actor.Get(), target,
        [owner, index, stoodUp](Character*) {
            if (Cutscene* cs = owner.Get()) cs->ActorArrived(index, stoodUp);
        },
        a.walkAnimation, true);
}

// Undoes what PlaceActor changed, the walk speed and, for an actor who had to stand up, the
// direction sync, then marks the entry as placed and holds the actor in the cutscene state. An
// arrival after the timeout is handled in the same way.
void Cutscene::ActorArrived(int index, bool stoodUp) {
    if (index >= static_cast<int>(actorsToPlace.size())) return;
    ActorToPlace& a = actorsToPlace[static_cast<std::size_t>(index)];
    Character* c = a.character.Get();
    if (!c) return;
    if (stoodUp) {
        if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(c->drawer.Get())) d->enableSyncDirection = false;
    }
    if (!a.endAnimation.empty()) PlayNamed(c, CharacterAnimation::IDLE, a.endAnimation);
    a.destinationOK = true;
    if (CharacterStats* s = c->stats.Get()) s->walkSpeed = keptWalkSpeeds_[static_cast<std::size_t>(index)];
    SetNavAgent(c, false);
    ToCutscene(c);
}

void Cutscene::Update() {
    if (!_directorPlay || director == nullptr) return;
    eng::TimelineDirector* d = director.Get();
    // The director's state is compared as well as the game's, so Pause and Resume are called once
    // per change and not on every frame.
    if (Game::isPaused() && d->state() == eng::DirectorState::Playing) {
        d->Pause();
        eng::Log::Warning(" ********************** TIMELINE PAUSE");
    } else if (!Game::isPaused() && d->state() == eng::DirectorState::Paused) {
        d->Resume();
        eng::Log::Warning(" ********************** TIMELINE RESUME");
    }
    // With a timeline of 12 s the cutscene ends on the first frame past 11.8 s. The flag is
    // cleared before End, so the following frames, which are also past that point, do not end it
    // again.
    if (d->time() > d->duration() - END_MARGIN) {
        _directorPlay = false;
        End();
    }
}

void Cutscene::End() {
    // Leaving the logic item can destroy this cutscene, so its own reference is tested before any
    // member is used again.
    eng::Ref<Cutscene> self(this);
    if (LevelManager::exists()) LevelManager::instance()->canPlayerJoinOrLeave = true;
    if (_heroesTaken) {
        // Cleared before anything outside is called, so an End that comes back in through one of
        // those calls skips this block.
        _heroesTaken = false;
        Character* q = quab_.Get();
        Character* o = orvanel_.Get();
        if (setCameraBackToPreviousStateOnEnd) {
            if (CameraManager* cm = CameraManager::existing()) {
                std::vector<eng::Ref<eng::Transform>> targets;
                if (q) targets.emplace_back(q->transform());
                if (o) targets.emplace_back(o->transform());
                cm->FollowObjects(targets, 1.0f);
                if (cm->GetArea() == nullptr) cm->SetArea(previousArea.Get());
            }
            SetClamp(q, true);
            SetClamp(o, true);
        }
        // With this option off, the heroes keep both their input switched off and their cutscene
        // state after the end.
        if (setActorsToIdleStateOnEnd) {
            SetInputActive(q, true);
            SetInputActive(o, true);
            ToIdle(q);
            ToIdle(o);
            ToIdle(otherPlayer.Get());
        }
        SetNavAgent(q, true);
        SetNavAgent(o, true);
        eng::Time::SetScale(ZotVARS::timeScaleBase);
        if (HideUIOnStart) {
            if (HUDManager* hud = HUDManager::instance()) hud->Show();
        }
        // The end music value goes first: the next item may set its own, which must stand.
        if (musicParamOnEnd != -1)
            AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::CutScene, static_cast<float>(musicParamOnEnd));
        if (auto* item = GetComponent<LCutscene>()) item->OnEndCutscene();
        if (self == nullptr) return;
        onCutsceneEnd.Invoke();
    }
    // Secondary actors go back to idle whatever the options say, and also when the heroes were
    // never taken.
    for (ActorToPlace& a : actorsToPlace) ToIdle(a.character.Get());
    // A cutscene begun by our own exit is the one playing now; it must keep its mark.
    if (currentCutscene_ == this) currentCutscene_ = nullptr;
    OnEnd.Raise(this);
}

// Works only on a character in the INTERACT state who holds an item. The item's class is looked up
// by its registered name, so that name must stay as it is.
void Cutscene::DropDraggableItem(Character* character) {
    auto* s = character ? dynamic_cast<CharacterState_INTERACT*>(character->currentState()) : nullptr;
    if (!s || s->item == nullptr) return;
    if (eng::Registry::IsA(*s->item.Get(), "DraggableItem")) s->item->EndCharacterInteraction();
}

// Only a character caught in the middle of a throw is sent to idle; other states are left alone.
void Cutscene::FallbackCharacterStateToIdle(Character* character) {
    if (character && dynamic_cast<CharacterState_THROW*>(character->currentState())) ToIdle(character);
}

// ---- the logic item ----

void LCutscene::Execute() {
    LogicItem::Execute();
    cutscene = GetComponent<Cutscene>();
    if (cutscene != nullptr) cutscene->Begin();
}

// Called by Cutscene::End, after the end music is set and before onCutsceneEnd is invoked. The
// next item is therefore entered before the scene's own end events run.
void LCutscene::OnEndCutscene() {
    Leave(GoOnCutsceneEnd, ": GoOnCutsceneEnd->");
    if (HUDManager* hud = HUDManager::instance()) {
        if (auto* bg = dynamic_cast<HUDSubTitlesBG*>(hud->subTitlesBG.Get())) bg->Hide();
    }
}

void LCutscene::DebugInfo() const {
    eng::Log::Info("--->" + gameObject()->name() + ":  IsEnabled: " + (isEnabled ? "true" : "false"));
}

// Hands out pointers to the item's own strings, so they are good only as long as the item lives.
void LCutscene::LinksToCheck(std::vector<const std::string*>& out) const {
    out.push_back(&GoOnEnable);
    out.push_back(&GoOnCutsceneEnd);
}

// The comma expression registers the reset while statics are initialised and yields true merely to
// give the constant a value. The reset clears the mark, so a new run does not start with a
// cutscene playing.
static const bool kResetRegistered = (eng::Statics::Register([] { Cutscene::ResetStatics(); }), true);

// destinationOK is not registered: it is working state that Begin sets afresh for every actor.
static const auto kRegActor = eng::RegisterRecord<Cutscene::ActorToPlace>("Cutscene.ActorToPlace")
                                  .Field("character", &Cutscene::ActorToPlace::character)
                                  .Field("target", &Cutscene::ActorToPlace::target)
                                  .Field("waitBeforeStandup", &Cutscene::ActorToPlace::waitBeforeStandup)
                                  .Field("standupAnimation", &Cutscene::ActorToPlace::standupAnimation)
                                  .Field("standupAnimTime", &Cutscene::ActorToPlace::standupAnimTime)
                                  .Field("walkAnimation", &Cutscene::ActorToPlace::walkAnimation)
                                  .Field("endAnimation", &Cutscene::ActorToPlace::endAnimation)
                                  .Field("speed", &Cutscene::ActorToPlace::speed);

// Begin, End and SetAllActorPlaced are registered as methods so that they can be called by name.
// OnEnd is not registered and is there for code only.
static const auto kRegCutscene =
    eng::Register<Cutscene, eng::Component>("Cutscene")
        .Field("director", &Cutscene::director)
        .Field("startQuabPosition", &Cutscene::startQuabPosition)
        .Field("startOrvanelPosition", &Cutscene::startOrvanelPosition)
        .Field("quabAndOrvanelIntroType", &Cutscene::quabAndOrvanelIntroType)
        .Field("actorsToPlace", &Cutscene::actorsToPlace)
        .Field("otherPlayer", &Cutscene::otherPlayer)
        .Field("onCutsceneEnd", &Cutscene::onCutsceneEnd)
        .Field("DropItemsOnStart", &Cutscene::DropItemsOnStart)
        .Field("HideUIOnStart", &Cutscene::HideUIOnStart)
        .Field("musicParamOnBegin", &Cutscene::musicParamOnBegin)
        .Field("musicParamOnEnd", &Cutscene::musicParamOnEnd)
        .Field("setActorsToIdleStateOnEnd", &Cutscene::setActorsToIdleStateOnEnd)
        .Field("setCameraBackToPreviousStateOnEnd", &Cutscene::setCameraBackToPreviousStateOnEnd)
        .Method("Begin", &Cutscene::Begin)
        .Method("End", &Cutscene::End)
        .Method("SetAllActorPlaced", &Cutscene::SetAllActorPlaced);

static const auto kRegItem = eng::Register<LCutscene, LogicItem>("LCutscene")
                                 .Field("GoOnCutsceneEnd", &LCutscene::GoOnCutsceneEnd)
                                 .Method("OnEndCutscene", &LCutscene::OnEndCutscene);

}  // namespace zot

/*
 * Runs the fight from start to exit: it sends enemies in waves, watches them fall, then seats both
 * heroes on bikes. Execute switches the set on and starts two spawn routines, which fill the two
 * spawned lists while isSpawning holds. Update clears that flag once the boss's bike is lost,
 * prunes the lists and, when the boss is down and both are empty, starts one lift routine per
 * hero. The routines run on Game rather than on this object, so they hold it through a Ref and
 * test that Ref after their waits. The lift routine that finishes second calls EndMinigame.
 */
#include "game/levels/setpieces/airport/MG_AIRPORT_BOSS.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/devtools/StateDump.h"
#include "game/levels/setpieces/airport/LVL_AIRPORT_Motorbike.h"
#include "game/props/Placement.h"
#include "game/save/Options.h"

namespace zot {

namespace {
// Out of the fight: gone, without health, or dead (the heavier enemies fall dead with health left). A rider
// still on its bike has never been switched on, so its parts are not bound to it yet: its stats are read
// from its children then.
bool Down(const Character* c) {
    if (!c) return true;
    // The state is tested before the health, so an enemy in the dead state counts as down whatever
    // its health says. With no current state the cast gives null and the health decides.
    if (dynamic_cast<const CharacterState_DEAD*>(c->currentState())) return true;
    const CharacterStats* s = c->stats ? c->stats.Get() : c->GetComponentInChildren<CharacterStats>(true);
    // A character with no stats to be found counts as down, so such an entry can't hold the fight
    // open.
    return !s || s->health <= 0.0f;
}

// 0 easy, 1 medium, 2 hard.
float Difficulty() { return static_cast<float>(Options::instance() ? Options::instance()->difficultyIndex() : 1); }
}  // namespace

void MG_AIRPORT_BOSS::Start() {
    LMinigame::Start();
    state = MinigameState::WAIT_FOR_PLAYERS;
}

// The state is set last, after the bikes are on and the routines are started. Until it is RUNNING,
// Update returns at once and neither prunes the lists nor tests for the win.
void MG_AIRPORT_BOSS::Execute() {
    LMinigame::Execute();
    for (auto& bike : Motorbikes) SetActive(bike, true);
    if (Game* game = Game::instance()) {
        game->StartRoutine(SpawnEnemy(this));
        game->StartRoutine(SpawnNormalEnemy(this));
    }
    for (auto& o : ToDisableList) SetActive(o, false);
    state = MinigameState::RUNNING;
}

// Makes one bike with its rider per round, the first five seconds after Execute. The flag
// isSpawning is read at the top of the loop, so a round already under way when it drops still
// finishes and adds its bike and rider to the lists.
eng::Routine MG_AIRPORT_BOSS::SpawnEnemy(eng::Ref<MG_AIRPORT_BOSS> self) {
    co_await eng::Seconds(5.0f);
    while (self != nullptr && self->isSpawning) {
        eng::GameObject* original = self->motorbikeTemplate.Get();
        // Without a template the routine logs once and ends for good; foot enemies still come from
        // the other routine.
        if (!original) {
            eng::Log::Error("MG_AIRPORT_BOSS: no motorbike template");
            co_return;
        }
        // The copy is made at the template's own place and under the same parent, so moving the
        // template moves the point where new bikes appear.
        eng::Ref<eng::GameObject> copy(eng::Instantiate(original, original->transform()->position(),
                                                        eng::Quat::identity(), original->transform()->parent()));
        co_await eng::Seconds(0.1f);
        co_await Game::StopOnPause{};
        // Both this object and the copy may have gone during the wait, so each is tested before
        // use.
        if (self == nullptr) co_return;
        if (copy != nullptr) {
            // The search takes in children that are switched off, since the copy is switched on
            // further down. Bike and rider go into separate lists: a wrecked bike leaves its own
            // list while its rider stays in the other and keeps the fight open until he is down.
            if (auto* bike = copy->GetComponentInChildren<LVL_AIRPORT_ENEMY_MOTORBIKE>(true))
                self->SpawnedMotorbikesTemplate.emplace_back(bike);
            if (auto* rider = copy->GetComponentInChildren<Character>(true))
                self->SpawnedEnemiesList.emplace_back(rider);
            copy->SetActive(true);
        }
        // Higher difficulty shortens the gap by 15 seconds a step: 45.5 to 55.5 seconds on easy,
        // 30.5 to 40.5 on medium, 15.5 to 25.5 on hard. A larger factor must keep the hard result
        // above zero.
        co_await eng::Seconds(eng::Random::Float(45.5f, 55.5f) - 15.0f * Difficulty());
        co_await Game::StopOnPause{};
    }
}

// Sends enemies on foot, with the same guards after its waits as the bike routine. The first is
// made after 2.5 seconds, so it comes before the first bike.
eng::Routine MG_AIRPORT_BOSS::SpawnNormalEnemy(eng::Ref<MG_AIRPORT_BOSS> self) {
    co_await eng::Seconds(2.5f);
    co_await Game::StopOnPause{};
    while (self != nullptr && self->isSpawning) {
        const auto tpl = self->normalEnemyTemplate.Get();
        const eng::GameObject* at = self->motorbikeTemplate.Get();
        if (!tpl) {
            eng::Log::Error("MG_AIRPORT_BOSS: no enemy template");
            co_return;
        }
        // This is just a place to be made at; the enemy is moved to its real starting point after
        // the short wait. If the bike template is missing, this object's position serves.
        const eng::Vec3 where = at ? at->transform()->position() : self->transform()->position();
        eng::GameObject* made = eng::Instantiate(tpl, where, eng::Quat::identity());
        eng::Ref<Character> enemy(made ? made->GetComponent<Character>() : nullptr);
        co_await eng::Seconds(0.1f);
        co_await Game::StopOnPause{};
        if (self == nullptr) co_return;
        if (enemy != nullptr) {
            enemy->transform()->SetParent(nullptr, true);
            // A draw of 1 puts the enemy 25 units to the +x side, otherwise it goes 25 units to
            // the other side. The distance is measured from this object, not from the bike
            // template or the camera.
            const float side = eng::Random::Int(0, 2) == 1 ? 25.0f : -25.0f;
            enemy->transform()->SetPosition(self->transform()->position() + eng::Vec3{side, 0.0f, 0.0f});
            self->SpawnedEnemiesList.push_back(enemy);
        }
        // The gap is 15.5 to 25.5 seconds on easy, 10.5 to 20.5 on medium and 5.5 to 15.5 on hard.
        co_await eng::Seconds(eng::Random::Float(15.5f, 25.5f) - 5.0f * Difficulty());
        co_await Game::StopOnPause{};
    }
}

void MG_AIRPORT_BOSS::Update() {
    if (state != MinigameState::RUNNING) return;
    // A boss bike that is already gone counts as wrecked. The flag is not raised again here, so
    // from this point the spawn loops end at their next test.
    if (isSpawning && (boss_motorbike == nullptr || boss_motorbike->hp <= 0.0f)) isSpawning = false;
    UpdateSpawnedEnemiesList();
    // The lists are pruned just before this test, so the call that removes the last entry can also
    // win the fight.
    if (FightWon()) {
        if (Game* game = Game::instance()) {
            game->StartRoutine(Orvanel_Lift_Moto(this));
            game->StartRoutine(Quab_Lift_Moto(this));
        }
        // Leaving RUNNING in the same call keeps the next Update from starting the two lift
        // routines a second time.
        state = MinigameState::END;
    }
}

bool MG_AIRPORT_BOSS::FightWon() const {
    // A boss already removed from the level is as down as a dead one.
    return Down(boss.Get()) && SpawnedEnemiesList.empty() && SpawnedMotorbikesTemplate.empty();
}

void MG_AIRPORT_BOSS::UpdateSpawnedEnemiesList() {
    // Erasing invalidates the iterator, so the loop stops after one removal and leaves the rest to
    // later calls. If three enemies fall in the same frame, the list is empty after the third
    // Update, and the win can come no sooner.
    for (auto it = SpawnedEnemiesList.begin(); it != SpawnedEnemiesList.end(); ++it) {
        if (Down(it->Get())) {
            SpawnedEnemiesList.erase(it);
            break;
        }
    }
    for (auto it = SpawnedMotorbikesTemplate.begin(); it != SpawnedMotorbikesTemplate.end(); ++it) {
        const LVL_AIRPORT_ENEMY_MOTORBIKE* bike = it->Get();
        if (!bike) {
            eng::Log::Info("Ucciso perché era una nullità");
        } else if (bike->hp <= 0.0f) {
            eng::Log::Info("Ucciso perché era morto");
            StateDump::NoteMilestone("bike wrecked");
        } else {
            // A bike with hp left skips the erase below, which is therefore reached just for a
            // missing or wrecked one.
            continue;
        }
        SpawnedMotorbikesTemplate.erase(it);
        break;
    }
}

// Changes the state solely when the character is in THROW; in another state, or without a state
// machine, it is left as it is.
void MG_AIRPORT_BOSS::FallbackCharacterStateToIdle(Character* character) {
    if (!character || !character->stateMachine) return;
    if (dynamic_cast<CharacterState_THROW*>(character->currentState()))
        character->stateMachine->ChangeState<CharacterState_IDLE>();
}

// Called by the second hero to be ready, and also registered by name below. The state is set
// before the success exit is raised, and the component switches itself off last.
void MG_AIRPORT_BOSS::EndMinigame() {
    state = MinigameState::END;
    OnSuccess();
    DisableLogicItem();
    SetEnabled(false);
}

eng::Routine MG_AIRPORT_BOSS::Orvanel_Lift_Moto(eng::Ref<MG_AIRPORT_BOSS> self) {
    return LiftMoto(self, Rider::ORVANEL);
}
eng::Routine MG_AIRPORT_BOSS::Quab_Lift_Moto(eng::Ref<MG_AIRPORT_BOSS> self) { return LiftMoto(self, Rider::QUAB); }

// Takes one hero from the fight to his bike: frees his hands, walks him to the picture, swaps the
// drawers and plays the lift. A missing hero skips the walk, yet the routine still runs through
// and sets his ready flag, so the level can go on without him.
eng::Routine MG_AIRPORT_BOSS::LiftMoto(eng::Ref<MG_AIRPORT_BOSS> self, Rider who) {
    if (self == nullptr) co_return;
    const bool orvanel = who == Rider::ORVANEL;
    eng::Ref<Character> hero(orvanel ? Orvanel() : Quab());
    eng::Ref<CharacterDrawer> parked = orvanel ? self->orvanel_enemy_bike : self->quab_enemy_bike;
    eng::Ref<CharacterDrawer> picture = orvanel ? self->orvanel_biker_drawer : self->quab_biker_drawer;
    const eng::Vec3 offset = orvanel ? self->orvanelMotoOffset : self->quabMotoOffset;
    const char* const label = orvanel ? "orvanel_biker_drawer" : "quab_biker_drawer";

    if (hero != nullptr) {
        // A hero knocked out in the fight is stood up to ride: with no health he would leave the level
        // standing at none. He gets up with a little, as a cutscene stands him up.
        if (CharacterStats* stats = hero->stats.Get(); stats && stats->health <= 0.0f) stats->health = 10.0f;
        if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_IDLE>();
        // This routine doesn't switch the input back on. The walk below steers the hero by writing
        // the move and look vectors into this same input's state.
        if (IInput* in = hero->commander ? hero->commander->input() : nullptr) in->SetActive(false);
        if (CharacterInteractions* hands = hero->interactions.Get()) {
            hands->lookInAir = false;
            hands->DropAllItems(1.0f);
        }
        if (auto* clamp = hero->GetComponent<ClampInCameraArea>()) clamp->SetEnabled(false);
        // The hero was put in idle before his items were dropped; this second check catches him if
        // he is in THROW by now.
        FallbackCharacterStateToIdle(hero.Get());
    }
    co_await eng::Seconds(0.1f);
    co_await Game::StopOnPause{};
    if (self == nullptr) co_return;

    // The picture is placed before the walk because the hero walks towards it. It stays hidden and
    // is mirrored until he arrives: a scale x of 1 becomes -1, the value the turn test near the
    // end looks for. Without a parked bike the offset is added to the picture's own position.
    if (CharacterDrawer* p = picture.Get()) {
        p->Toggle(false);
        const eng::Vec3 s = p->transform()->localScale();
        p->transform()->SetLocalScale({-s.x, 1.0f, 1.0f});
        const eng::Vec3 base = parked != nullptr ? parked->transform()->position() : p->transform()->position();
        p->transform()->SetPosition(base + offset);
    }

    float walked = 0.0f;
    while (hero != nullptr && picture != nullptr) {
        eng::Vec3 to = picture->transform()->position() - hero->transform()->position();
        // Height is left out of the distance, so a picture drawn higher or lower than the hero's
        // feet can't keep him from arriving.
        to.y = 0.0f;
        if (to.Length() <= kMountDistance) break;
        // Arrival is tested first, so the hero is put on the spot only if he is still too far away
        // when the time runs out.
        if (walked > kMaxWalkTime) {
            hero->transform()->SetPosition(picture->transform()->position());
            break;
        }
        if (IInput* in = hero->commander ? hero->commander->input() : nullptr) {
            in->state().moveVector = to.Normalized();
            in->state().lookVector = to.Normalized();
        }
        co_await Game::StopOnPause{};
        co_await eng::EndOfFrame;
        walked += Game::deltaTime();
    }
    if (self == nullptr) co_return;
    if (hero != nullptr) {
        // Without this the last direction of the walk would stay in the input state.
        if (IInput* in = hero->commander ? hero->commander->input() : nullptr) in->state().moveVector = {};
        if (CharacterDrawer* d = hero->drawer.Get()) d->Toggle(false);
    }
    // The swap: the hero's own drawer and the parked bike are hidden and the picture that shows
    // both appears in their place. The hero himself is not switched off here, just his drawer.
    if (CharacterDrawer* d = parked.Get()) d->Toggle(false);
    if (CharacterDrawer* p = picture.Get()) {
        p->Toggle(true);
        p->PlayCutsceneAnimation("lift");
    }

    if (orvanel) {
        // The loop works on its own Ref to the animator, so it needs nothing from this object
        // while it waits; this object is tested once the loop ends.
        eng::Ref<eng::SpriteAnimator> anim = self->orvanel_biker_animator;
        // A lift clip that stopped short of its seventh frame would hold the hero forever.
        while (anim != nullptr && anim->currentFrame() < 7 && anim->IsPlaying("lift")) {
            co_await Game::StopOnPause{};
            co_await eng::EndOfFrame;
        }
        if (self == nullptr) co_return;
        if (anim != nullptr)
            if (auto* r = anim->gameObject()->GetComponent<eng::Renderer>()) r->SetSortingOrder(1);
        co_await eng::Seconds(1.65f);
        co_await Game::StopOnPause{};
    } else {
        // Quab's lift is timed by the clock alone, with no wait for a frame and no change of
        // sorting order.
        co_await eng::Seconds(1.5f);
        co_await Game::StopOnPause{};
    }
    if (self == nullptr) co_return;

    if (CharacterDrawer* p = picture.Get()) {
        const float sx = p->transform()->localScale().x;
        eng::Log::Info(std::string(label) + " scale x: " + std::to_string(sx));
        StateDump::NoteMilestone(orvanel ? "Orvanel on his bike" : "Quab on his bike");
        // The comparison is exact and holds when the scale x was 1 before the mirroring. The steps
        // of 2.0 and 1.4 equal what the plain and the fat bike return from TurnStep; a local x of
        // 5 becomes 3 for Orvanel and 3.6 for Quab.
        if (sx == -1.0f) {
            eng::Vec3 lp = p->transform()->localPosition();
            lp.x -= orvanel ? 2.0f : 1.4f;
            p->transform()->SetLocalPosition(lp);
            p->PlayCutsceneAnimation("turn");
        }
    }
    // The two routines take different times and may end in either order, so each sets its own flag
    // and then tests both.
    if (orvanel) self->isOrvanelReady = true;
    else self->isQuabReady = true;
    if (self->isOrvanelReady && self->isQuabReady) self->EndMinigame();
}

// The spawned lists, the ready flags, isSpawning and the state are not registered; they start from
// their defaults in the header.
static const auto kReg = eng::Register<MG_AIRPORT_BOSS, LMinigame>("MG_AIRPORT_BOSS")
                             .Field("ToDisableList", &MG_AIRPORT_BOSS::ToDisableList)
                             .Field("Motorbikes", &MG_AIRPORT_BOSS::Motorbikes)
                             .Field("motorbikeTemplate", &MG_AIRPORT_BOSS::motorbikeTemplate)
                             .Field("normalEnemyTemplate", &MG_AIRPORT_BOSS::normalEnemyTemplate)
                             .Field("orvanel_enemy_bike", &MG_AIRPORT_BOSS::orvanel_enemy_bike)
                             .Field("quab_enemy_bike", &MG_AIRPORT_BOSS::quab_enemy_bike)
                             .Field("boss_motorbike", &MG_AIRPORT_BOSS::boss_motorbike)
                             .Field("boss", &MG_AIRPORT_BOSS::boss)
                             .Field("orvanel_biker_drawer", &MG_AIRPORT_BOSS::orvanel_biker_drawer)
                             .Field("orvanel_biker_animator", &MG_AIRPORT_BOSS::orvanel_biker_animator)
                             .Field("orvanelMotoOffset", &MG_AIRPORT_BOSS::orvanelMotoOffset)
                             .Field("quab_biker_drawer", &MG_AIRPORT_BOSS::quab_biker_drawer)
                             .Field("quabMotoOffset", &MG_AIRPORT_BOSS::quabMotoOffset)
                             .Method("EndMinigame", &MG_AIRPORT_BOSS::EndMinigame);

}  // namespace zot

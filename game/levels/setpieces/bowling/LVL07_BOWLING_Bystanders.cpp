/*
 * Runs two looping routines, one per character, that wait on timers and pick clips through Play.
 * The bartender's loop works out his status from the level's current logic item, then ShowParts
 * switches the matching objects on before a clip is chosen. The pool player's loop sends his agent
 * to a spot, waits for him to stop, then idles or plays a shot. His LateUpdate runs beside that
 * loop and shares the agent, the picture's scale and the cue with it: it turns him while he moves
 * and holds the cue to his hand while the cue is active.
 */
#include "game/levels/setpieces/bowling/LVL07_BOWLING_Bystanders.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Utils.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LevelLogic.h"

namespace zot {

namespace {
// An unset or destroyed animator makes this a no-op, so the routines keep their timing even when a
// picture is absent.
void Play(const eng::Ref<eng::SpriteAnimator>& a, const char* clip) {
    if (eng::SpriteAnimator* anim = a.Get()) anim->Play(clip);
}
}  // namespace

// ---- LVL07_BOWLING_Bartender ----

void LVL07_BOWLING_Bartender::Start() {
    // The hero may not exist yet at this point; CheckCR looks again on later passes while the
    // reference is empty.
    if (Character* q = Quab()) quab = q->transform();
    StartRoutine(CheckCR(this));
}

// The two animators sit on separate objects and are shown in turn: the look-out picture with the
// legs for LOOKOUT, the counter picture otherwise, with the hands added for HIDDEN. IDLE shows
// neither hands nor legs.
void LVL07_BOWLING_Bartender::ShowParts() {
    SetActive(hands, status == STATUS::HIDDEN);
    SetActive(legs, status == STATUS::LOOKOUT);
    if (animator) SetActive(animator->gameObject(), status != STATUS::LOOKOUT);
    if (animatorLookOut) SetActive(animatorLookOut->gameObject(), status == STATUS::LOOKOUT);
}

// The routine holds a Ref and tests it again after a wait, because the component can be destroyed
// while the routine sleeps. Waits that lead straight back to the loop head are covered by the loop
// condition.
eng::Routine LVL07_BOWLING_Bartender::CheckCR(eng::Ref<LVL07_BOWLING_Bartender> self) {
    using S = STATUS;
    while (self) {
        co_await eng::EndOfFrame;
        if (!self) co_return;
        bool refresh = false;
        LevelLogic* logic = LevelLogic::Instance();
        const bool fight = logic && dynamic_cast<LEnemyGroup*>(logic->currentLogicItem()) != nullptr;
        // A fight refreshes on every pass, since the pose is drawn anew each time. Outside a fight
        // a refresh needs a change: the fight has just ended, or the hero has crossed to the other
        // side.
        if (fight) {
            refresh = true;
            if (self->status == S::IDLE) self->status = S::HIDDEN;
        } else if (self->status != S::IDLE) {
            self->status = S::IDLE;
            refresh = true;
        }
        if (!self->quab)
            if (Character* q = Quab()) self->quab = q->transform();
        if (eng::Transform* q = self->quab.Get()) {
            // An equal x counts as not to the left. With the bartender at x 10, a hero at 9 gives
            // false, while 10 or 11 gives true.
            const bool flip = !(self->transform()->position().x > q->position().x);
            if (flip != self->headFlip) {
                self->headFlip = flip;
                refresh = true;
            }
        }
        if (!refresh) {
            co_await eng::Seconds(1.0f);
            continue;
        }
        self->ShowParts();
        if (self->status == S::IDLE) {
            // Coming up from the counter plays the turn clip first. A mere change of head side
            // while already idle skips it and goes straight to the other idle clip.
            if (!self->_fromIdle) {
                Play(self->animator, "Bartender_hide_intro-outro");
                co_await eng::Seconds(kTurnTime);
                if (!self) co_return;
            }
            Play(self->animator, self->headFlip ? "Bartender_idle" : "Bartender_idleFlipHead");
            self->_fromIdle = true;
            co_await eng::Seconds(1.0f);
            continue;
        }
        if (self->status == S::LOOKOUT) {
            Play(self->animatorLookOut, self->headFlip ? "Bartender_lookOutside_lookR" : "Bartender_lookOutside_lookL");
        } else {
            // The duck clip belongs to the first hidden pose of a fight; later hidden poses find
            // _fromIdle false and go directly to the looking clip.
            if (self->_fromIdle) {
                Play(self->animator, "Bartender_hide_intro-outro");
                co_await eng::Seconds(kTurnTime);
                if (!self) co_return;
            }
            Play(self->animator, self->headFlip ? "Bartender_hide_LookR" : "Bartender_hide_LookL");
        }
        co_await eng::Seconds(1.0f);
        if (!self) co_return;
        // The next pose is drawn halfway through the current one and shown on the next pass, so a
        // fight pose lasts about two seconds. If the fight ends in between, the next pass
        // overrides the draw with IDLE.
        self->status = eng::Random::Float(0.0f, 1.0f) > 0.5f ? S::HIDDEN : S::LOOKOUT;
        self->_fromIdle = false;
        co_await eng::Seconds(1.0f);
    }
}

// ---- LVL07_BOWLING_PoolPlayer ----

int LVL07_BOWLING_PoolPlayer::NextPosition(int draw) { return std::clamp(draw, 0, kPositions - 1); }

void LVL07_BOWLING_PoolPlayer::Start() {
    // He is a flat picture that faces left or right by its scale: an agent turning him towards where he
    // walks would show him edge-on.
    if (eng::NavAgent* a = agent.Get()) a->SetAngularSpeed(0.0f);
    SetActive(stick, true);
    // The upper bound is exclusive, so this gives 0 to 5. As lastPos starts at -1, the first pass
    // of ActionCR walks to whichever spot is drawn.
    currentPos = eng::Random::Int(0, kPositions);
    _drawer = GetComponentInChildren<CharacterDrawer>(true);
    StartRoutine(ActionCR(this));
}

// Without an animator he counts as facing right.
float LVL07_BOWLING_PoolPlayer::facing() const {
    return animator && animator->transform()->localScale().x < 0.0f ? -1.0f : 1.0f;
}

// Keeps the size of the scale and changes its sign: -1.5 with sign 1 becomes 1.5. A zero scale is
// taken as 1, or the picture would stay flat and have no side.
void LVL07_BOWLING_PoolPlayer::Face(float sign) {
    eng::SpriteAnimator* a = animator.Get();
    if (!a) return;
    eng::Vec3 s = a->transform()->localScale();
    s.x = sign * std::fabs(s.x == 0.0f ? 1.0f : s.x);
    a->transform()->SetLocalScale(s);
}

eng::Routine LVL07_BOWLING_PoolPlayer::ActionCR(eng::Ref<LVL07_BOWLING_PoolPlayer> self) {
    while (self) {
        const int at = std::clamp(self->currentPos, 0, kPositions - 1);
        // A spot drawn twice in a row is drawn again at once: he never waits where he already stands.
        if (self->lastPos != at) {
            self->lastPos = at;
            Play(self->animator, "PoolPlayer_walk");
            // With fewer than six spots set, or an empty one, no destination is given and he goes
            // through the spot's idle or shot where he stands.
            eng::Transform* spot =
                at < static_cast<int>(self->poolPositions.size()) ? self->poolPositions[at].Get() : nullptr;
            if (eng::NavAgent* agent = self->agent.Get(); agent && spot) agent->SetDestination(spot->position());
            // Gives the agent time to gather speed. Tested at once, its velocity could still be
            // zero and the walk would count as finished.
            co_await eng::Seconds(0.2f);
            // Height is left out of the test. A lost agent or a destroyed player also ends the
            // wait, which is why self is tested right after it.
            co_await eng::While([self] {
                eng::NavAgent* agent = self ? self->agent.Get() : nullptr;
                if (!agent) return false;
                const eng::Vec3 v = agent->velocity();
                return v.x != 0.0f || v.z != 0.0f;
            });
            if (!self) co_return;
            Play(self->animator, "PoolPlayer_idle");
            const bool shot = at == 0 || at == kPositions - 1;
            if (at == 3 || at == 4) Play(self->animator, "PoolPlayer_idleBack");
            // He faces right at spots 0, 1 and 3, left at 2, 4 and 5. LateUpdate leaves this alone
            // while the agent has no sideways speed.
            self->Face(at == 0 || at == 1 || at == 3 ? 1.0f : -1.0f);
            co_await eng::Seconds(at == 0 ? 1.0f : at == 5 ? 2.0f : 4.0f);
            if (!self) co_return;
            if (shot) {
                SetActive(self->stick, false);
                Play(self->animator, "PoolPlayer_play_intro");
                co_await eng::Seconds(0.25f);
                if (!self) co_return;
                Play(self->animator, "PoolPlayer_play1");
                // The draw is 0 to 4 whole strokes plus about half a stroke. A draw of 2 waits 2 x
                // 0.83333 + 0.41666 = 2.08332 seconds.
                co_await eng::Seconds(static_cast<float>(eng::Random::Int(0, 5)) * kShotFrame + 0.41666f);
                if (!self) co_return;
                Play(self->animator, "PoolPlayer_play2");
                co_await eng::Seconds(eng::Random::Float(0.5f, 3.0f));
                if (!self) co_return;
                Play(self->animator, "PoolPlayer_play_outro");
                co_await eng::Seconds(0.25f);
                if (!self) co_return;
                SetActive(self->stick, true);
                Play(self->animator, "PoolPlayer_idle");
                co_await eng::Seconds(1.0f);
                if (!self) co_return;
            }
        }
        // The upper bound 8 is exclusive. A draw of -1 becomes spot 0 and 6 becomes spot 5.
        self->currentPos = NextPosition(eng::Random::Int(-2, 8));
    }
}

// An inactive cue is left where it was, so it is placed afresh once ActionCR shows it again after
// a shot. With no drawer or hand point, the offset and angle stay zero and the cue is set from the
// base position.
void LVL07_BOWLING_PoolPlayer::LateUpdate() {
    eng::NavAgent* a = agent.Get();
    if (a && a->velocity().x != 0.0f) Face(a->velocity().x > 0.0f ? 1.0f : -1.0f);
    eng::GameObject* cue = stick.Get();
    if (!cue || !cue->activeSelf()) return;
    const eng::Vec3 base = a ? a->transform()->position() : transform()->position();
    eng::Vec3 offset{0, 0, 0};
    float angle = 0.0f;
    if (CharacterDrawer* d = _drawer.Get()) {
        eng::Vec3 hand;
        if (auto point = d->GetHandPosition(0, hand)) {
            // The drawer's hand point is already on the mirrored picture: only the depth is ours to add.
            offset = hand - d->transform()->position();
            offset.z += point->behind ? 0.1f : -0.1f;
            angle = point->angle;
        }
    }
    const float side = facing();
    cue->transform()->SetPosition(base + offset);
    // The angle is mirrored with the picture: a hand angle of 30 gives 150 when he faces right and
    // 210 when he faces left.
    cue->transform()->SetEulerAngles({0.0f, 0.0f, (side < 0.0f ? angle : -angle) + 180.0f});
    // Shifts the cue one unit against its own up direction, so the rotation has to be set first.
    // At hand angle 0 the cue is turned by 180 degrees, its up points down, and the shift raises
    // it.
    cue->transform()->SetPosition(cue->transform()->position() - cue->transform()->up());
}

using Bartender = LVL07_BOWLING_Bartender;
// The comma expression yields true for the constant, so the registration runs as part of its
// initialisation.
static const bool kRegStatus =
    (eng::RegisterEnum<Bartender::STATUS>("LVL07_BOWLING_Bartender.STATUS", {{"IDLE", Bartender::STATUS::IDLE},
                                                                             {"HIDDEN", Bartender::STATUS::HIDDEN},
                                                                             {"LOOKOUT", Bartender::STATUS::LOOKOUT}}),
     true);
// status, headFlip, _fromIdle and quab are not registered: they are running state and begin from
// their in-class values.
static const auto kRegBartender = eng::Register<Bartender, eng::Component>("LVL07_BOWLING_Bartender")
                                      .Field("animator", &Bartender::animator)
                                      .Field("animatorLookOut", &Bartender::animatorLookOut)
                                      .Field("hands", &Bartender::hands)
                                      .Field("legs", &Bartender::legs);

using PoolPlayer = LVL07_BOWLING_PoolPlayer;
static const auto kRegPool = eng::Register<PoolPlayer, eng::Component>("LVL07_BOWLING_PoolPlayer")
                                 .Field("poolPositions", &PoolPlayer::poolPositions)
                                 .Field("animator", &PoolPlayer::animator)
                                 .Field("agent", &PoolPlayer::agent)
                                 .Field("stick", &PoolPlayer::stick);

}  // namespace zot

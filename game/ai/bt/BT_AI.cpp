// The behaviour-tree AI's frame and its character nodes.
#include "game/ai/bt/BT_AI.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/Nav.h"
#include "engine/render/DebugDraw.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/characters/Character.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot::ZBT {

using nodeutil::BookedSlot;
using nodeutil::OwnerOf;

InputState& BT_AI::Exec(AIContext& context) {
    if (!_initialized) {
        _initialized = true;
        Init();
    }
    if (bt) bt->Exec(context);
    return context.inputState;
}

RESULT BT_Node::Exec(BTContext& context) {
    aiContext = AIContext::Wrap(&context);
    if (!aiContext) {
        _currentContext = &context;
        return RESULT::FAILURE;
    }
    return NODE::Exec(context);
}

// ---- slots ----

RESULT SEARCH_NEAREST_SLOT::Search(CharacterSlot* skip) {
    Character* c = character();
    if (!c) return RESULT::FAILURE;
    CharacterSlot* slot = BookedSlot(c);
    if (slot && slot->state() == CharacterSlot::State::FULL) {
        aiContext->debugStr += "ABSFULL";
        return slot->type == type ? RESULT::SUCCESS : RESULT::FAILURE;
    }
    if (!LevelManager::exists()) return RESULT::FAILURE;
    CharacterSlot* found = LevelManager::instance()->GetNearestOppositeFreeSlot(c, type, skip);
    if (!found) return RESULT::FAILURE;
    found->Book(c);
    return RESULT::SUCCESS;
}

RESULT SEARCH_NEAREST_SLOT::Do() { return Search(nullptr); }

RESULT SEARCH_RANDOM_SLOT_RANGED::Do() { return Search(BookedSlot(character())); }

RESULT IS_ON_SLOT::Do() {
    CharacterSlot* s = BookedSlot(character());
    return s && s->state() == CharacterSlot::State::FULL ? RESULT::SUCCESS : RESULT::FAILURE;
}

// ---- moving and attacking ----

eng::Vec3 MOVE_TO_TARGET::SteerTarget(Character& c, CharacterSlot& slot) {
    const eng::Vec3 C = c.GetPosition();
    const eng::Vec3 S = slot.GetPosition();
    eng::Vec3 target = S;
    eng::NavPath path;
    if (eng::Nav::CalculatePath(C, S, path) && path.cornerCount() >= 2) target = path.corners[1];
    if (Character* o = slot.owner()) {
        const eng::Vec3 O = o->GetPosition();
        const float e = eng::Vec3::Distance(C, O);
        const float f = eng::Vec3::Distance(S, O) / 1.5f;
        // Too close to the owner: come round on the character's own side instead of bumping into it.
        if (e < f) target.z += 3.0f * (f - e) * (C.z >= O.z ? 1.0f : -1.0f);
    }
    return target;
}

void MOVE_TO_TARGET::SteerTo(Character& c, CharacterSlot& slot, InputState& pad) {
    const eng::Vec3 target = SteerTarget(c, slot);
    eng::DebugDraw::Line(target, target + eng::Vec3{0, 1, 0}, eng::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    // The pad steers on the ground: a path corner a little above or below the feet must not slow the walk.
    pad.moveVector = Flat(target - c.GetPosition()).Normalized();
}

RESULT MOVE_TO_TARGET::Do() {
    Character* c = character();
    CharacterSlot* slot = BookedSlot(c);
    if (!slot) return RESULT::FAILURE;
    aiContext->debugStr += "-->" + slot->ToString();
    SteerTo(*c, *slot, aiContext->inputState);
    return slot->state() == CharacterSlot::State::FULL ? RESULT::SUCCESS : RESULT::RUNNING;
}

RESULT ATTACK_TARGET::Do() {
    Character* c = character();
    Character* o = OwnerOf(BookedSlot(c));
    // Nobody to attack: let the tree look for a slot again.
    if (!o) return RESULT::FAILURE;
    InputState& pad = aiContext->inputState;
    const eng::Vec3 away = c->GetPosition() - o->GetPosition();
    // A nudge towards the owner turns the character to face it.
    pad.moveVector = away.Normalized() * -0.02f;
    pad.attack0 = InputState::ButtonState::DOWN;
    return away.Length() > kReach ? RESULT::FAILURE : RESULT::RUNNING;
}

// ---- waiting and chance ----

RESULT IDLE::Do() {
    const float t = _time + eng::Time::Delta();
    if (t > _maxTime) {
        _time = 0.0f;
        return RESULT::SUCCESS;
    }
    _time = t;
    return RESULT::RUNNING;
}

RESULT PROBABILITY::Do() {
    const auto p = paramList.empty() ? std::nullopt : paramList.front().number();
    return Decide(p.value_or(0.0), eng::Random::Int(0, 1000)) ? RESULT::SUCCESS : RESULT::FAILURE;
}

}  // namespace zot::ZBT

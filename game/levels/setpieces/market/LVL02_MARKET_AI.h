// The market's climbing section, played by the computer partner: the second hero breaks the platform in
// his way (from whichever side he stands on), climbs onto it and up the short ladder, and hits the activator that lets the long ladder down;
// the first hero walks to the long ladder once it is down and climbs it. Each route is an instance of its
// own, placed with its first phase, and switches its parent object off when the route is done.
#pragma once

#include <cstdint>

#include "engine/core/math/Vector.h"
#include "game/ai/delegates/AIScriptDelegate.h"

namespace zot {

class ActivatorByAttack;
class ActivatorByAttack_TelescopingLadder;
class LadderItem;

class LVL02_MARKET_AI : public AIScriptDelegate {
public:
    enum class PHASE : std::int32_t {
        REACH_BREAKABLE_PLATFORM = 0,
        O_CLIMB_PLATFORM = 1,
        O_CLIMB_LADDER = 2,
        O_UNLOCK_LONG_LADDER = 3,
        Q_REACH_LADDER = 4,
        Q_CLIMB_LADDER = 5,
    };
    // A blow about every this many seconds: fast enough to break things, slow enough to land each one.
    static constexpr float kAttackCooldown = 0.4f;
    // Within this much of the short ladder's foot in depth, and not past it by more, the partner walks
    // straight on into it.
    static constexpr float kFootTolerance = 0.5f;

    PHASE phase = PHASE::REACH_BREAKABLE_PLATFORM;
    eng::Ref<ActivatorByAttack> breakablePlatform;
    float breakablePlatformOffsetX = 3.0f;  // the partner stops this far before the platform to hit it
    eng::Ref<ActivatorByAttack_TelescopingLadder> ladderActivator;
    eng::Ref<LadderItem> longLadder;  // its roof marks the top
    // The ladder the platform opens: the partner walks to its foot to take it, whatever depth the fight
    // left him at. Without one he walks straight on.
    eng::Ref<LadderItem> shortLadder;
    float _t = 0.0f;  // attack cooldown

    // Always 0: the script never hands the partner back by its answer, only by switching itself off.
    int ProcessAIPhase(AIContext& context);
    bool ProcessAI(AIContext& context) override;

private:
    void AttackWithCooldown(AIContext& context, const eng::Vec3& facing);
    // The stick that takes the partner from `pos` into the short ladder.
    eng::Vec3 TowardsShortLadder(const eng::Vec3& pos) const;
    void Done();
};

}  // namespace zot

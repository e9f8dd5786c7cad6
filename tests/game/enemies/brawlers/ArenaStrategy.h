// How a player fights the arena's brawler families, which the driver's general play does not know: step
// out of the line of a charge across the screen, and hit a guarding boxer in the back, where his guard
// does not hold, instead of punching into his parries. All of it is read from what a player sees: a
// charger is seen on his run by how far he goes from one frame to the next.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace test {

class ArenaStrategy : public playthrough::PlaythroughStrategy {
public:
    std::string name() const override { return "ArenaBrawlers"; }
    bool Applies(const playthrough::Situation& s) const override;
    void Decide(const playthrough::Situation& s, const playthrough::Seat& seat, playthrough::Rng& rng,
                playthrough::Keys& keys) override;
    void LevelBegunAgain() override { tracks_.clear(); }

private:
    // A brawler in his charge move: where he was seen last, and the way he runs once he is on his run.
    struct Track {
        eng::Vec3 at;
        eng::Vec3 heading;
        bool running = false;
    };
    // Brings the chargers seen up to this frame, once a frame.
    void Watch(const playthrough::Situation& s) const;
    bool ThreatTo(const playthrough::Situation& s, const eng::Vec3& at) const;
    static const playthrough::Fighter* GuardNear(const playthrough::Situation& s, const eng::Vec3& at);

    mutable std::map<std::uint64_t, Track> tracks_;
    mutable long watchedAt_ = -1;
};

}  // namespace test

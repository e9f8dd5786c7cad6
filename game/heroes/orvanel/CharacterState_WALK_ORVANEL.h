// The agile hero's walk: the heroes' walk and run phases, plus dropping from ledges (a human presses
// grab at the prompt, a computer hero drops at once).
#pragma once

#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/heroes/shared/HeroWalk.h"

namespace zot {

class CharacterState_WALK_ORVANEL : public CharacterState_WALK {
public:
    using STATE = HeroWalk::STATE;
    // A drop below this is a step he walks down; above the upper one he does not jump.
    static constexpr float MIN_LEDGE_DROP = 2.0f;
    static constexpr float MAX_LEDGE_DROP = 8.0f;

    // Set while a human agile hero walks toward a ledge he could drop from: the grab prompt shows.
    static inline bool showFallDownHint = false;

    void Begin() override;
    void Update() override;
    void End() override;

    static std::string GetDefaultWalkAnimName(Character* c, const eng::Vec3& dir);

    STATE phase() const { return _walk._state; }
    float speed() const { return _walk._speed; }

protected:
    // True when the hero dropped off a ledge (the state has changed).
    bool ListenLedge(const eng::Vec3& v);

    HeroWalk _walk;
};

}  // namespace zot

// The western's bridge crossing, played in normal control: the heavy hero drags a barrel below the broken
// bridge, the agile hero climbs onto it, jumps to the beam above, swings along it and drops off on the
// far side; the crossing is done once he is past the far bank. A computer-driven hero gets a flowchart
// of its own for the crossing, built from the two nodes below.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ai/AINode.h"
#include "game/levels/logic/LMinigame.h"

namespace zot {

class ClimbableElement;
class DraggableItem;
class MOVETO_OBJECT;

class Minigame_WESTERNBRIDGE : public LMinigame {
public:
    static constexpr float kFarBankX = 64.0f;

    static Minigame_WESTERNBRIDGE* instance() { return instance_.Get(); }

    eng::Ref<DraggableItem> draggableItem;
    eng::Ref<Character> _quab, _orvanel;
    eng::Ref<ClimbableElement> climbableBarrel;

    void Enter() override;
    void OnSuccess() override;
    void Update() override;
    void OnDestroy() override;

    void SyncAIs();
    void InitAI(Character* character);
    void hOnPlayersChanged(int mode);
    void UpdateOrvanelAI() {}

    // The barrel stands in place below the gap.
    bool BarrelInPlace() const;
    static bool InPlace(const eng::Vec3& barrelLocal) { return barrelLocal.x > 3.0f && barrelLocal.z > -1.2f; }
    bool succeeded() const { return _succeeded; }

private:
    static inline eng::Ref<Minigame_WESTERNBRIDGE> instance_;
    bool _succeeded = false;
    eng::EventToken _playersChangedToken = 0;
};

class MG_QUAB_WESTERNBRIDGE : public ZFC::YesNo {
public:
    enum class QUAB_AI_STATE : std::int32_t { MOVE_TO_BARREL = 0, DRAG_BARREL = 1, IDLE = 2 };

    QUAB_AI_STATE _state = QUAB_AI_STATE::MOVE_TO_BARREL;
    std::unique_ptr<MOVETO_OBJECT> _moveToBARREL, _moveToTARGETwithBARREL;

    MG_QUAB_WESTERNBRIDGE();
    ~MG_QUAB_WESTERNBRIDGE() override;
    void Initialize() override;
    void Do() override;
};

class MG_ORVANEL_WESTERNBRIDGE : public ZFC::YesNo {
public:
    enum class ORVANEL_AI_STATE : std::int32_t {
        WAIT_BARREL = 0,
        MOVE_TO_BARREL = 1,
        JUMP_OVER_BARREL = 2,
        CLIMB = 3,
        FALL = 4,
        END = 5
    };

    ORVANEL_AI_STATE _state = ORVANEL_AI_STATE::WAIT_BARREL;
    std::unique_ptr<MOVETO_OBJECT> _moveToBARREL;

    MG_ORVANEL_WESTERNBRIDGE();
    ~MG_ORVANEL_WESTERNBRIDGE() override;
    void Initialize() override;
    void Do() override;
};

}  // namespace zot

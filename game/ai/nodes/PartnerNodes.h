// Nodes of the computer partner and of item use: walking to scene objects and to the partner hero,
// finding and taking pickable items, power-ups and breakables, and helping the partner (devices, scripted
// behaviours, revival, stunned enemies). MOVETO_OBJECT is also the walking engine that device behaviours,
// scripted delegates and boss fights drive from code: they set its target and distances, Exec it every
// frame and read `reached`.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/ai/AINode.h"

namespace zot {

class Character;
class ClimbableElement;
class InteractiveItem;

// ---- object and partner movement ----

// NO until the character is near the target; YES when it is within one walk step (or `maxDist`) of the
// next corner of its path. `reached` tells about the target itself, so a bent path can answer YES at a
// corner while `reached` is still false.
class MOVETO_OBJECT : public ZFC::YesNo {
public:
    std::string objectName;
    float maxDist = 1.5f;
    eng::Ref<eng::GameObject> _objectReference;
    bool debugLogEnabled = false;
    float runDistance = 6.0f;
    float runTime = 0.0f;
    eng::Ref<ClimbableElement> climbable;
    eng::Vec3 _dist{0, 0, 0};
    bool reached = false;
    bool lastValidPath = false;

    void Do() override;
    void SetObject(eng::GameObject* obj) { _objectReference = obj; }
    eng::Vec3 distVector() const { return _dist; }
    // Snaps the character onto the target when it stands within 0.2 of it on the ground plane.
    bool IsNextToTarget();
};

class LOOKAT_OBJECT : public ZFC::YesNo {
public:
    std::string objectName;
    eng::Ref<eng::GameObject> _objectReference;
    void Do() override;
    void SetObject(eng::GameObject* obj) { _objectReference = obj; }
};

// Keeps near the partner hero (or walks to a minigame trigger the character may enter); YES once close.
class MOVETO_FRIEND : public ZFC::YesNo {
public:
    float range = 8.0f;
    eng::Ref<eng::GameObject> _objectReference;
    eng::Ref<Character> _friendCharacter;
    std::string objectName;  // bound from the chart, not read
    void Do() override;
};

class MOVEAWAY_FROM_FRIEND : public ZFC::YesNo {
public:
    eng::Ref<eng::GameObject> _objectReference;
    float _maxDist = 6.0f;
    void Do() override;
};

// ---- items, power-ups and breakables ----

class SEARCH_PICKABLEITEM : public ZFC::YesNo {
public:
    float maxDistance = 100.0f;
    bool avoidPowerupsAlways = false;
    bool avoidPowerupsOnlyIfConsumed = false;
    bool avoidPowerupsForEnemies = false;  // bound from the chart, not read
    void Do() override;
};

// The partner takes a power-up only while it is the more hurt of the two and the partner is not in danger.
class SEARCH_POWERUP : public ZFC::YesNo {
public:
    float maxDistance = 100.0f;
    void Do() override;
};

class MOVETO_PICKABLEITEM : public ZFC::YesNo {
public:
    float pickableDistance = 0.015f;
    bool useNavMeshPositionAsTarget = false;
    bool reached = false;  // the item is within grab reach
    void Do() override;
};

class GRAB_PICKABLEITEM : public ZFC::Task {
public:
    void Do() override;
};

// Search, walk and grab in one frame; its own answer is always NO.
class SEARCH_POWERUP_AND_GRAB_IT : public ZFC::YesNo {
public:
    SEARCH_POWERUP search;
    MOVETO_PICKABLEITEM move;
    GRAB_PICKABLEITEM pick;
    void Do() override;

private:
    bool _built = false;
};

class SEARCH_BREAKABLEITEM : public ZFC::YesNo {
public:
    void Do() override;
};

class MOVETO_BREAKABLEEITEM : public ZFC::YesNo {
public:
    void Do() override;
};

class ATTACK_BREAKABLEITEM : public ZFC::Task {
public:
    void Do() override;
};

class _ARE_THERE_BREAKABLES_AROUND : public ZFC::YesNo {
public:
    void Do() override;
};

// ---- partner support ----

class HAVE_I_INTERACTIVE_ITEM_AROUND : public ZFC::YesNo {
public:
    void Do() override;

protected:
    eng::Ref<InteractiveItem> _interactive;
};

class HAVE_FRIEND_INTERACTIVE_ITEM_AROUND : public ZFC::YesNo {
public:
    void Do() override;
    virtual bool CheckHighPriority() { return true; }

protected:
    eng::Ref<InteractiveItem> _interactive;
};

class IS_FRIEND_INTERACTING_WITH_HIGH_PRIORITIY_ITEM : public HAVE_FRIEND_INTERACTIVE_ITEM_AROUND {
public:
    bool CheckHighPriority() override;
};

// YES while the device keeps the partner AI; a chart loops on YES and leaves on NO.
class INTERACTIVE_ITEM_DELEGATE_AI : public ZFC::YesNo {
public:
    void Do() override;
};

// YES while the handed-over scripted behaviour keeps the character; without one a hero goes back to
// its folder's "Main" chart.
class SCRIPT_DELEGATE_AI : public ZFC::YesNo {
public:
    void Do() override;
};

// NO while walking to the knocked-out partner and pressing grab beside him; YES when nobody needs help.
class RES_FRIEND : public ZFC::YesNo {
public:
    RES_FRIEND() { moveTask.range = 8.0f; }
    MOVETO_FRIEND moveTask;
    void Do() override;
};

// YES: nothing to do (or just grabbed); NO: on the way to a stunned enemy.
class SEARCH_AND_GRAB_STUNNED_ENEMIES : public ZFC::YesNo {
public:
    float distance = 0.0f;  // bound from the chart, not read
    eng::Ref<Character> _stunnedEnemy;
    std::unique_ptr<MOVETO_OBJECT> _moveToStunnedEnemy;
    void Do() override;
};

class MG_ORVANEL_LUNAPARKHORSES_NODE : public ZFC::YesNo {
public:
    MOVETO_OBJECT moveToCat;
    MOVETO_OBJECT moveToSwitch;
    bool _touchedTheSky = false;
    void Initialize() override;
    void Do() override;
};

}  // namespace zot

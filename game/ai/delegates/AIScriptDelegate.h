// Scripted behaviours that take over a computer-driven hero for as long as it uses a level device: an
// AI area hands one to the character's AI context, and the chart's SCRIPT_DELEGATE_AI node asks it once
// per frame whether to stay with it. A delegate acts only through the context: buttons and vectors of the
// virtual pad, and a MOVETO_OBJECT node of its own that walks the character to the device.
//
// A delegate whose device or target the level left unset (or whose device is gone) lets go: it answers
// false and writes nothing, so a wrongly wired level leaves the partner to its ordinary chart.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
}

namespace zot {

class AIContext;
class Character;
class InteractiveItem;
class MOVETO_OBJECT;

class IAIScriptDelegate {
public:
    virtual ~IAIScriptDelegate() = default;
    // One frame of the behaviour, acting through the context's pad; true keeps the chart on it.
    virtual bool ProcessAI(AIContext& context) = 0;
};

// The scene component the level's delegates derive from; on its own it lets go at once.
class AIScriptDelegate : public eng::Component, public IAIScriptDelegate {
public:
    bool ProcessAI(AIContext&) override { return false; }
    static bool IsQuab(const AIContext& context);
    static bool IsOrvanel(const AIContext& context);

    // Turns the character and the pad's look along x towards `target` (not at all when level with it).
    static void FaceAlongX(AIContext& context, const eng::Vec3& target);
    // One press this frame (the pad is cleared after every frame, so a press each frame is a new press).
    static void PressGrab(AIContext& context);
    static void PressAttack0(AIContext& context);
    static void ReleaseGrab(AIContext& context);
    // The object of a device's interaction point `index`; none when the device has no such point.
    static eng::GameObject* InteractionPoint(InteractiveItem* item, int index);

protected:
    // The delegate's walking node, made on first use with the given arrival distance and target; the
    // node keeps the target it was made with. Without a node or a target: none, nothing is walked.
    static MOVETO_OBJECT* WalkTo(std::unique_ptr<MOVETO_OBJECT>& node, AIContext& context, eng::GameObject* target,
                                 float maxDist, bool debugLog);
    // The "STATE = " line, written when the state differs from the last one written: a line every frame
    // would bury the rest of the log.
    void LogState(const std::string& line);

private:
    std::string _lastLoggedState;
};

}  // namespace zot

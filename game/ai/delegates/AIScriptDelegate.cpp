/*
 * Gives the scripted behaviours their common tools and lets an AI context hold one delegate
 * without being left with a dead pointer. The context stores the raw interface pointer together
 * with an object reference, and the getter compares the two before handing the delegate out. The
 * static helpers turn a decision into pad input or into one frame of walking, so a derived
 * ProcessAI mostly chains WalkTo with a press. WalkTo has to be called every frame of a walk,
 * since each call executes the node once.
 */
#include "game/ai/delegates/AIScriptDelegate.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/characters/Character.h"
#include "game/core/Utils.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

using BS = InputState::ButtonState;

void AIContext::SetScriptDelegate(IAIScriptDelegate* delegate) {
    scriptDelegate = delegate;
    // The interface itself carries no lifetime, so the cast looks for an engine object behind it.
    // The flag remembers that there was one: an empty reference then means "destroyed" for a
    // component, but "never had one" for a plain delegate.
    auto* object = dynamic_cast<eng::Object*>(delegate);
    scriptDelegateObject = object;
    scriptDelegateIsObject = object != nullptr;
}

IAIScriptDelegate* AIContext::GetScriptDelegate() const {
    if (!scriptDelegate) return nullptr;
    // A scene delegate may be destroyed with its level part while the context still names it.
    if (scriptDelegateIsObject && !scriptDelegateObject) return nullptr;
    return scriptDelegate;
}

namespace {

bool Is(const AIContext& context, eng::Ref<Character> LevelManager::*hero) {
    if (!LevelManager::exists()) return false;
    // Testing c first keeps a missing character from matching a hero reference that is empty too.
    Character* c = context.character();
    return c && c == (LevelManager::instance()->*hero).Get();
}

}  // namespace

bool AIScriptDelegate::IsQuab(const AIContext& context) { return Is(context, &LevelManager::quab); }
bool AIScriptDelegate::IsOrvanel(const AIContext& context) { return Is(context, &LevelManager::orvanel); }

void AIScriptDelegate::FaceAlongX(AIContext& context, const eng::Vec3& target) {
    Character* c = context.character();
    if (!c) return;
    const float dx = target.x - c->GetPosition().x;
    // Only the sign of dx counts: a character at x 8 with a target at x 5 gets {-1, 0, 0}. The
    // tolerance yields a zero vector when both share the same x.
    const eng::Vec3 dir = std::fabs(dx) <= 0.00001f ? eng::Vec3{0, 0, 0} : eng::Vec3{dx > 0 ? 1.0f : -1.0f, 0, 0};
    Utils::SetAIDirection(context, dir);
}

void AIScriptDelegate::PressGrab(AIContext& context) { context.inputState.grab = BS::DOWN; }
void AIScriptDelegate::PressAttack0(AIContext& context) { context.inputState.attack0 = BS::DOWN; }
void AIScriptDelegate::ReleaseGrab(AIContext& context) { context.inputState.grab = BS::UP; }

eng::GameObject* AIScriptDelegate::InteractionPoint(InteractiveItem* item, int index) {
    if (!item || index < 0 || static_cast<std::size_t>(index) >= item->interactionPoints.size()) return nullptr;
    eng::Transform* t = item->interactionPoints[static_cast<std::size_t>(index)].Get();
    return t ? t->gameObject() : nullptr;
}

MOVETO_OBJECT* AIScriptDelegate::WalkTo(std::unique_ptr<MOVETO_OBJECT>& node, AIContext& context,
                                        eng::GameObject* target, float maxDist, bool debugLog) {
    // Target, distance and log flag are read only while the node is being made; later calls may
    // pass other values without effect. To walk elsewhere, the owner must reset its node first.
    if (!node) {
        if (!target) return nullptr;
        node = std::make_unique<MOVETO_OBJECT>();
        node->maxDist = maxDist;
        node->debugLogEnabled = debugLog;
        node->SetObject(target);
    }
    // The target was destroyed under the node: nothing to walk to.
    if (!node->_objectReference) return nullptr;
    node->Exec(context);
    return node.get();
}

void AIScriptDelegate::LogState(const std::string& line) {
    if (line == _lastLoggedState) return;
    _lastLoggedState = line;
    eng::Log::Info("STATE = " + line, this);
}

static const auto kReg = eng::Register<AIScriptDelegate, eng::Component>("AIScriptDelegate");

}  // namespace zot

#include "game/ai/delegates/AIScriptDelegate.h"

#include "engine/core/Registry.h"
#include "game/ai/AI.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void AIContext::SetScriptDelegate(IAIScriptDelegate* delegate) {
    scriptDelegate = delegate;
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
    Character* c = context.character();
    return c && c == (LevelManager::instance()->*hero).Get();
}

}  // namespace

bool AIScriptDelegate::IsQuab(const AIContext& context) { return Is(context, &LevelManager::quab); }
bool AIScriptDelegate::IsOrvanel(const AIContext& context) { return Is(context, &LevelManager::orvanel); }

static const auto kReg = eng::Register<AIScriptDelegate, eng::Component>("AIScriptDelegate");

}  // namespace zot

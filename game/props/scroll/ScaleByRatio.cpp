// Aspect-ratio scaling: log the ratio, then scale and switch off within the bounds.
#include "game/props/scroll/ScaleByRatio.h"

#include <charconv>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/scene/Application.h"

namespace zot {

float ScaleByAspectRatio::ScreenAspectRatio() {
    const int h = eng::Application::ScreenHeight();
    // Cast before dividing: as whole numbers 1920 / 1080 would give 1 instead of 1.78.
    return h > 0 ? static_cast<float>(eng::Application::ScreenWidth()) / static_cast<float>(h) : 0.0f;
}

bool ScaleByAspectRatio::Apply(float ratio) {
    // Both bounds are inclusive. With the defaults 4:3 (1.33) passes, while 16:9 (1.78) is above
    // 1.6 and leaves the object untouched.
    if (ratio < greaterOrEqualThan || ratio > lowerOrEqualThan) return false;
    // Replaces the scale rather than multiplying it, so applying the rule twice gives the same
    // result.
    transform()->SetLocalScale(localScale);
    for (const eng::Ref<eng::Component>& ref : componentsToDisable)
        if (eng::Component* c = ref.Get()) c->SetEnabled(false);
    return true;
}

void ScaleByAspectRatio::Awake() {
    const float ratio = ScreenAspectRatio();
    char buf[32];
    // to_chars writes no terminating null, so the string below must end at res.ptr. 32 chars hold
    // the shortest form of any float.
    auto res = std::to_chars(buf, buf + sizeof buf, ratio);
    eng::Log::Info(" ASPECT RATIO = " + std::string(buf, res.ptr));
    Apply(ratio);
}

namespace {

const auto kRegScale = eng::Register<ScaleByAspectRatio, eng::Component>("ScaleByAspectRatio")
                           .Field("lowerOrEqualThan", &ScaleByAspectRatio::lowerOrEqualThan)
                           .Field("greaterOrEqualThan", &ScaleByAspectRatio::greaterOrEqualThan)
                           .Field("localScale", &ScaleByAspectRatio::localScale)
                           .Field("componentsToDisable", &ScaleByAspectRatio::componentsToDisable);

}  // namespace

}  // namespace zot

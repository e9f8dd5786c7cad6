// The level's registry of heroes, commanders and services. Only its presence flag is here so far.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class LevelManager : public eng::Component {
public:
    static bool exists();
    void Awake() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<LevelManager> instance_;
};

}  // namespace zot

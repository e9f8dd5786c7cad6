// The combat director: once per frame, after the input components and before the state machines, it
// hands every registered commander's input to its character. The move rules come with the combat system.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class Director : public eng::Component {
public:
    // Found in the scene, or made on a new object "_DIRECTOR".
    static Director* instance();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static inline eng::Ref<Director> instance_;
};

}  // namespace zot

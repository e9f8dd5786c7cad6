// Behaviours that decide how long a level object lives and where it lives in the hierarchy: destroyed
// on request or on a timer, kept across scene loads, or made a root of the scene.
#pragma once

#include "engine/core/Component.h"

namespace zot {

// Destroys its own object when a scene or animation event asks.
class GODestroyer : public eng::Component {
public:
    void DestroyGO();
};

// Destroys its object `timer` seconds after it starts. The wait runs on the game controller, so it
// outlives the object being switched off and stands still while the game is paused.
class SelfDestruction : public eng::Component {
public:
    float timer = 0.0f;

    void Start() override;
};

// Keeps its object (and children) when the next scene is loaded.
class DontMakeMeDestroyOnload : public eng::Component {
public:
    void Awake() override;
};

// Makes its object a root of the scene, keeping its world position.
class PutOnRootOnAwake : public eng::Component {
public:
    void Awake() override;
};

}  // namespace zot

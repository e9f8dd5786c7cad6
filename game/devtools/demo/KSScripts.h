// The showcase demo's small scene scripts. Each acts when its object is switched on or off (by a cutscene)
// or every frame:
//  - KSDesyncIdles: a crowd's animators start after a random delay, so that the crowd does not move in step;
//  - KSShadowDirection: a shadow leans with its owner's facing;
//  - KSShaker: shakes an object when switched on;
//  - KSSocketSync: keeps an object on a named anchor of a hero's current frame;
//  - KSTalker: a speech picture shown while the component is on;
//  - KSUomoPalla: a flight from start to end with a sideways arc;
//  - KSPowerupExplosion: a flash of the screen and the bloom that fades along a curve.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Curve.h"

namespace eng {
class BloomEffect;
class GameObject;
class Renderer;
class SpriteAnimator;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class KSDesyncIdles : public eng::Component {
public:
    float randomTime = 1.0f;
    eng::Ref<eng::SpriteAnimator> mainAnimator;
    std::vector<eng::Ref<eng::SpriteAnimator>> childernAnimators;

    void Start() override;
    void ActivateAnimators();
};

class KSShadowDirection : public eng::Component {
public:
    float angle = -30.0f;
    void Update() override;
};

class KSShaker : public eng::Component {
public:
    eng::Ref<eng::GameObject> shakeObj;
    float duration = 0.5f;
    float strength = 1.0f;
    int vibrato = 10;
    void OnEnable() override;
};

class KSSocketSync : public eng::Component {
public:
    std::string NameSocket = "Hand";
    eng::Ref<eng::SpriteAnimator> charanimator;
    eng::Ref<eng::GameObject> ObjToSync;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    bool behind = true;
    void Update() override;
};

class KSTalker : public eng::Component {
public:
    eng::Ref<eng::Renderer> TalkRenderer;
    void OnEnable() override;
    void OnDisable() override;
};

class KSUomoPalla : public eng::Component {
public:
    eng::Ref<eng::Transform> start;
    eng::Ref<eng::Transform> end;
    float time = 1.0f;
    float f = 3.0f;
    float _t = 0.0f;
    void OnEnable() override;
    void Update() override;
};

class KSPowerupExplosion : public eng::Component {
public:
    eng::Ref<eng::SpriteRendererBase> image;  // a picture over the whole view
    eng::Color baseColor{1.0f, 0.0f, 0.0f, 1.0f};
    eng::Curve AlphaCurve;
    eng::Ref<eng::BloomEffect> bloom;
    float speed = 1.0f;
    float _t = 0.0f;
    bool _show = false;
    float _startBloomIntensity = 0.0f;
    void OnEnable() override;
    void Show();
    void Update() override;
};

}  // namespace zot

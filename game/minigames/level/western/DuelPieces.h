// The pieces the western duel moves: one cross-sight per playing hero with its prompts and player
// labels, the target record, the ring of particles drawn around a target that can be hit, and the
// duel's tuning row per difficulty level.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/save/Options.h"

namespace eng {
class GameObject;
class ParticleSystem;
class SpriteAnimator;
class TextMesh;
class Transform;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class DuelTargetParticle;

class DuelCrossSight : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> crossShight;  // the image the duel moves, tints and switches
    eng::Ref<eng::SpriteAnimator> btn;         // gamepad-style prompt
    eng::Ref<eng::SpriteAnimator> key;         // keyboard-key prompt (arcade cabinet)
    eng::Ref<eng::TextMesh> text;              // the key's button name
    eng::Ref<eng::GameObject> player1label, player2label;
    eng::Tween twShoot;  // the running shot punch, or none

    void Awake() override;
    // A punch of the cross-sight's scale; a second shot restarts it from scale one instead of stacking.
    void ShootAnimation();
    // The punch lasts a quarter second of real time whatever the slow motion.
    static float ShootDuration(float timeScale) { return 0.25f * timeScale; }
};

struct DuelTarget {
    eng::Ref<eng::Transform> target;  // the aim point
    bool hit = false;
    bool onlyCoop = false;
    eng::Ref<eng::ToolkitSprite> enemySprite;  // tinted dark when hit
    bool isFakeTarget = false;                 // visited, never hit, never counted
    eng::Ref<DuelTargetParticle> duelTargetParticle;
};

class DuelTargetParticle : public eng::Component {
public:
    eng::Ref<eng::ParticleSystem> circle, top, right, bot, left;
    // The duel's record for this ring; the list it lives in is the duel's and stays put while it plays.
    DuelTarget* myDuelTarget = nullptr;

    void SetTarget(DuelTarget* target, float radius);
    void Update() override;
};

struct DuelDifficulty {
    bool enabled = false;
    OptionsEnum_DIFFICULTYLEVEL::DIFFICULTY_LEVELS difficulty = OptionsEnum_DIFFICULTYLEVEL::DIFFICULTY_LEVELS::EASY;
    int numBulletForPlayer = 3;
    float timeout = 20.0f;
    float crossSpeed = 4.0f;
    float precisionDistance = 0.7f;
    float damagOnFail = 20.0f;
};

}  // namespace zot

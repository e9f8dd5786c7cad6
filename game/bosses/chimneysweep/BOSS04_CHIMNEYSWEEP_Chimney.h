// One chimney of the roof. The sweep is seen only as this chimney's sprite while he is "inside": he pops
// up and sweeps his stick over four points around the chimney, puffs smoke and jumps out onto the roof
// (the fight then puts the real character where he landed), or is seen jumping back in.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/core/GameElements.h"

namespace eng {
class GameObject;
class ParticleSystem;
class SpriteAnimator;
struct SpriteClip;
class Transform;
}  // namespace eng

namespace zot {

class Character;

class BOSS04_CHIMNEYSWEEP_Chimney : public eng::Component, public IDamagerItem, public IGameElement {
public:
    static constexpr float HIT_CONE_DOT = 0.7666f;  // each stick point covers about 40 degrees either side

    float preSpawnTime = 2.0f;
    eng::Ref<eng::SpriteAnimator> chimneysweepAnimator;
    eng::Ref<eng::ParticleSystem> smokePuff;
    bool backOrFront = true;
    float side = 1.0f;
    eng::Vec3 _originalSpritePosition{0, 0, 0};
    eng::Ref<eng::GameObject> fg;
    eng::Ref<eng::Transform> spawnPoint;
    std::vector<eng::Ref<eng::Transform>> hitAreas;
    float hitRadius = 6.0f;
    eng::Vec3 _lastLandingPosition{0, 0, 0};

    const eng::Vec3& lastLandingPosition() const { return _lastLandingPosition; }

    void Start() override;
    void OnDestroy() override;

    void SpawnAndAttackAndHide();
    eng::Routine SpawnSmokeAndGoInsideArena(Character* character);
    void EnterInChimney(Character* character);
    // Calls off a jump in that `character` has begun but not yet made (the fight has put him back on the
    // roof meanwhile); one already made plays on.
    void CallOffEntering(Character* character);
    // One stick hit through hit point `index`; the characters struck, each once.
    int ProcessAttack(int index);

    float GetDamageValue() override { return 10.0f; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;

private:
    void hAnimationEvent(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frame);
    eng::Transform* Sprite() const;
    void ShowSprite(bool on) const;
    float FrontZ() const;
    void Play(const char* clip) const;
    void Sound(const char* event) const;
    static eng::Routine SpawnAndAttackAndHideCR(eng::Ref<BOSS04_CHIMNEYSWEEP_Chimney> self);
    static eng::Routine EnterInChimneyCR(eng::Ref<BOSS04_CHIMNEYSWEEP_Chimney> self, eng::Ref<Character> character);

    eng::EventToken _eventToken = 0;
    eng::Ref<Character> _entering;  // who has begun his jump in and not yet vanished
};

}  // namespace zot

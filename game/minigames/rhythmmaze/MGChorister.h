// A figure of the rhythm maze's choir (plain chorister, obstacle, moving chorister or a player's own
// figure) and its drawer: a stack of animated pieces (body, clothes, hair, beard, accessory, glow) that
// play one named animation in step, dressed at random when the figure first appears. The figure plays
// the reactions the game asks for; the drawer opens and closes the singing mouth on the choir's cues and
// keeps a beard moving with the mouth.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class SortGroup;
class SpriteAnimator;
}  // namespace eng

namespace zot {

// One piece of a drawer: an animator whose clips share a name prefix, and the piece's own colour.
struct MGChoristerClothing {
    eng::Ref<eng::SpriteAnimator> animator;
    eng::Color color = eng::Color::white();
    std::string animBase;       // the clip-name prefix: the default clip's name up to its last "_", plus "_"
    float idleBaseTime = 0.0f;  // where the idle clip stood when another animation cut in
    double offIdleTime = 0.0;   // the game time it was cut

    void Play(const std::string& anim, int frame);
    void SetColor(const eng::Color& c);
    void ResetColor();
    void SetLocalPosition(const eng::Vec3& p);
    // The prefix of an animator's clips, from its default clip ("A_B_C" gives "A_B_").
    static std::string ClipPrefix(const eng::SpriteAnimator* animator);
};

class MGChoristerDrawer : public eng::Component {
public:
    bool isMale = false;
    bool isAAA = false;                   // this man sings the "AAA" part (the right half of the choir)
    eng::Ref<eng::SpriteAnimator> main;   // the body
    eng::Ref<eng::SpriteAnimator> eyes;   // optional
    eng::Ref<eng::SpriteAnimator> mouth;  // optional: the singing mouth
    eng::Ref<eng::GameObject> singer;     // shown while the figure may sing (optional)
    std::vector<eng::Ref<eng::SpriteAnimator>> hairs, beards, topClothes, bottomClothes;  // one of each shows
    eng::Ref<eng::SpriteAnimator> accessory, glow;                                        // optional
    float colorVarInt = 0.0f;  // half-width of the random colour variation
    std::vector<eng::Color> hairColors, clothesColors, clothesSecondaryColors;
    std::vector<eng::Ref<MGChoristerDrawer>> linkedChoristers;  // repeat every animation of this one

    std::vector<MGChoristerClothing> Clothings;
    std::string _mouthAnim;
    int _beard = -1;  // index in Clothings of the beard piece, -1 without one
    std::string _song;
    float _songBaseTime = 0.0f;
    double _songOffTime = 0.0;

    void Start() override;
    void LateUpdate() override;

    void Init();
    void Play(const std::string& anim, int flip);
    void CanSing(bool toggle);
    void Sing(bool male, const std::string& anim, bool aaa);
    void SyncBeard();
    eng::Vec3 GetMouthPosition() const;
    void SetColor(const eng::Color& color);
    eng::Color RandomColorVar() const;
    eng::SpriteAnimator* SetRandomPiece(const std::vector<eng::Ref<eng::SpriteAnimator>>& pieces);
    bool initialized() const { return _initialized; }

private:
    void AddPiece(eng::SpriteAnimator* a, const eng::Color& c);
    bool _initialized = false;
};

class MGChorister : public eng::Component {
public:
    bool CAN_MOVE = true;  // false while a move or switch tweens it
    eng::Ref<MGChoristerDrawer> drawer;
    eng::Ref<eng::SortGroup> sorting;

    void Awake() override;

    void Idle();
    void DelayedIdle();
    void Dodge();
    void Error();
    void Taken(eng::Vec2 direction);
    void SwitchIntro(eng::Vec2 direction, bool stopSing, float xOffset);
    void SwitchOutro(eng::Vec2 direction, bool success, bool stopSing, float xOffset);
    void PlayBhbhHe(const std::string& anim);

    int sortingOrder() const;
    void SetSortingOrder(int order);
    // The clip name of the body now ("" without one).
    std::string CurrentBodyClip() const;

private:
    void StopSinging();
    void ShiftDrawer(float xOffset);
};

}  // namespace zot

/*
 * Turns the height of a card or hand above the table into the offset, size and opacity of a shadow
 * sprite. Awake moves the shadow out of its owner's branch of the hierarchy, and TakeRenderer
 * records the sprite's starting colour. Each Update then passes the subclass's Owner and
 * AlphaDivisor to Follow, which applies PlaceShadow in table units and writes the result back in
 * world space.
 */
#include "game/minigames/shuffle/MG3Cards_Shadows.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "game/minigames/shuffle/MG3Cards.h"
#include "game/minigames/shuffle/MG3Cards_Card.h"

namespace zot {

MG3CardsShadowPlacement PlaceShadow(const eng::Vec3& p, float startingAlpha, float alphaDivisor) {
    MG3CardsShadowPlacement out;
    eng::Vec3 pos{p.x, p.y, p.z + 0.2f};
    eng::Vec3 dir{-p.x, -p.y, 0.0f};
    const float len = dir.Length();
    // An owner at the very middle has no direction to push along, so a zero vector replaces a
    // division by almost zero.
    dir = len > 1e-5f ? dir / len : eng::Vec3{};
    // A lifted owner has a negative z, so the subtraction pushes along dir and down. From (3, 0,
    // -1.666) dir is (-1, 0, 0) and the factor is -1, which puts the shadow at x 2, y -1.
    pos -= (dir + eng::Vec3{0, -1, 0}) * (p.z / 1.666f);
    out.position = pos;
    out.scale = 1.0f / 1.9666f + pos.z / 10.0f;
    // At z -1.666 an alpha of 1 drops to about 0.64 with the card's divisor and 0.80 with the
    // hand's. The upper bound is raised to at least 0.0666 because std::clamp needs its bounds in
    // order.
    out.alpha = std::clamp(startingAlpha + p.z / alphaDivisor, 0.0666f, std::max(0.0666f, startingAlpha));
    return out;
}

// A null argument keeps the renderer set through the registered field. Call it before the first
// Follow, which overwrites the sprite's alpha with the faded one.
void MG3Cards_ShadowBase::TakeRenderer(eng::ToolkitSprite* renderer) {
    if (renderer) mySpriteRenderer = renderer;
    if (eng::ToolkitSprite* s = mySpriteRenderer.Get()) {
        myColor = s->color();
        startingAlpha = myColor.a;
    }
}

void MG3Cards_ShadowBase::Follow(eng::Transform* owner, float alphaDivisor) {
    if (!owner) return;
    // The table may be scaled to the screen: the rule works in its units.
    const MG3Cards* game = MG3Cards::instance.Get();
    eng::Transform* table = game ? game->transform() : nullptr;
    const eng::Vec3 p = table ? table->InverseTransformPoint(owner->position()) : owner->position();
    const MG3CardsShadowPlacement place = PlaceShadow(p, startingAlpha, alphaDivisor);
    shadowPos = table ? table->TransformPoint(place.position) : place.position;
    xyDirection = eng::Vec3{-p.x, -p.y, 0};
    transform()->SetPosition(shadowPos);
    transform()->SetLocalScale({place.scale, place.scale, place.scale});
    transform()->SetRotation(owner->rotation());
    SyncSprite();
    if (eng::ToolkitSprite* s = mySpriteRenderer.Get()) s->SetColor(myColor.WithAlpha(place.alpha));
}

void MG3Cards_ShadowBase::SyncSprite() {
    eng::ToolkitSprite* from = syncAnimation.Get();
    eng::ToolkitSprite* to = mySpriteRenderer.Get();
    if (!from || !to || from == to) return;
    if (from->spriteId() != to->spriteId() || from->collection() != to->collection())
        to->SetSprite(from->collection(), from->spriteId());
}

void MG3Cards_ShadowBase::Update() { Follow(Owner(), AlphaDivisor()); }

namespace {
eng::Transform* Ancestor(eng::Transform* t, int levels) {
    for (int i = 0; i < levels && t; ++i) t = t->parent();
    return t;
}
}  // namespace

void MG3Cards_CardShadow::Awake() {
    eng::Transform* grand = Ancestor(transform(), 2);
    // The card is looked up before SetParent, which changes the chain of ancestors this search
    // climbs.
    if (grand) mycard = grand->gameObject()->GetComponent<MG3Cards_Card>();
    if (eng::Transform* great = Ancestor(transform(), 3)) transform()->SetParent(great);
    TakeRenderer(gameObject()->GetComponent<eng::ToolkitSprite>());
}

eng::Transform* MG3Cards_CardShadow::Owner() const {
    const MG3Cards_Card* c = mycard.Get();
    return c ? c->transform() : nullptr;
}

void MG3Cards_HandShadow::Awake() {
    if (eng::Transform* great = Ancestor(transform(), 3)) transform()->SetParent(great);
    TakeRenderer(syncAnimation.Get() ? gameObject()->GetComponent<eng::ToolkitSprite>() : nullptr);
}

eng::Transform* MG3Cards_HandShadow::Owner() const {
    const eng::GameObject* h = myHand.Get();
    return h ? h->transform() : nullptr;
}

static const auto kRegBase = eng::Register<MG3Cards_ShadowBase, eng::Component>("MG3Cards_ShadowBase")
                                 .Field("mySpriteRenderer", &MG3Cards_ShadowBase::mySpriteRenderer)
                                 .Field("syncAnimation", &MG3Cards_ShadowBase::syncAnimation);
static const auto kRegCard = eng::Register<MG3Cards_CardShadow, MG3Cards_ShadowBase>("MG3Cards_CardShadow");
static const auto kRegHand = eng::Register<MG3Cards_HandShadow, MG3Cards_ShadowBase>("MG3Cards_HandShadow")
                                 .Field("myHand", &MG3Cards_HandShadow::myHand);

}  // namespace zot

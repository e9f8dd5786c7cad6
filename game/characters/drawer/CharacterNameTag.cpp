// The name plate: follows the drawer's sprite up and down, hides with its character, and keeps clear of
// the picture's edges, the HUD and the other plates.
#include "game/characters/drawer/CharacterNameTag.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"

namespace zot {

namespace {

std::vector<CharacterNameTag*>& Tags() {
    static std::vector<CharacterNameTag*> tags;
    return tags;
}

constexpr float kEdge = 0.01f;  // of the picture, kept free at its sides
constexpr float kGap = 0.006f;  // of the picture's height, between two plates

struct Placed {
    CharacterNameTag* tag;
    eng::Renderer* renderer;
    float x0, y0, x1, y1;  // viewport rectangle
};

}  // namespace

void CharacterNameTag::OnEnable() { Tags().push_back(this); }

void CharacterNameTag::OnDisable() { std::erase(Tags(), this); }

void CharacterNameTag::Start() { Follow(); }

void CharacterNameTag::LateUpdate() {
    if (_laidOutFrame == eng::Time::Frame()) return;
    LayOutAll();
}

void CharacterNameTag::LayOutAll() {
    const std::int64_t frame = eng::Time::Frame();
    std::vector<Placed> placed;
    CameraManager* cm = CameraManager::existing();
    eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    for (CharacterNameTag* t : Tags()) {
        t->_laidOutFrame = frame;
        t->Follow();
        if (!t->_shown || !cam) continue;
        eng::Renderer* r = t->GetComponent<eng::Renderer>();
        if (!r) continue;
        const eng::Bounds b = r->bounds();
        const eng::Vec3 lo = cam->WorldToViewportPoint(b.min()), hi = cam->WorldToViewportPoint(b.max());
        placed.push_back(
            {t, r, std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
    if (placed.empty()) return;
    // The plate lowest in the picture (the character nearest the front) keeps its place first.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.y0 < b.y0; });
    // The highest a plate may reach: lower where it comes under a corner panel's enemy bar.
    auto top = [](const Placed& p) {
        const bool corner = p.x0 < CORNER_WIDTH || p.x1 > 1.0f - CORNER_WIDTH;
        return 1.0f - (corner ? CORNER_BAND : HUD_BAND);
    };
    auto fit = [&](Placed& p) {
        const float w = p.x1 - p.x0, h = p.y1 - p.y0;
        const float x0 = std::clamp(p.x0, kEdge, std::max(kEdge, 1.0f - kEdge - w));
        p.x0 = x0;
        p.x1 = x0 + w;
        const float y0 = std::min(p.y0, top(p) - h);
        p = {p.tag, p.renderer, x0, y0, x0 + w, y0 + h};
    };
    auto overlaps = [](const Placed& a, const Placed& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 + kGap && b.y0 < a.y1 + kGap;
    };
    for (std::size_t i = 0; i < placed.size(); ++i) {
        Placed& p = placed[i];
        const Placed wanted = p;
        fit(p);
        // Clear of the plates already placed: above one that is in the way, or below it when above
        // would run into the HUD.
        for (int pass = 0; pass < 4; ++pass) {
            bool moved = false;
            for (std::size_t j = 0; j < i; ++j) {
                const Placed& q = placed[j];
                if (!overlaps(p, q)) continue;
                const float h = p.y1 - p.y0;
                float y0 = q.y1 + kGap;
                if (y0 + h > top(p)) y0 = q.y0 - kGap - h;
                p.y0 = y0;
                p.y1 = y0 + h;
                moved = true;
            }
            if (!moved) break;
        }
        const float dx = p.x0 - wanted.x0, dy = p.y0 - wanted.y0;
        if (dx == 0.0f && dy == 0.0f) continue;
        // Back into the world, along x and y only: the game camera looks down at the floor, so a step in
        // the picture is a longer one up the world.
        eng::Transform* tr = p.tag->transform();
        const eng::Vec3 at = tr->position();
        const eng::Vec3 v = cam->WorldToViewportPoint(at);
        const float perX = cam->WorldToViewportPoint(at + eng::Vec3{1, 0, 0}).x - v.x;
        const float perY = cam->WorldToViewportPoint(at + eng::Vec3{0, 1, 0}).y - v.y;
        if (std::abs(perX) < 1e-6f || std::abs(perY) < 1e-6f) continue;
        tr->SetPosition(at + eng::Vec3{dx / perX, dy / perY, 0.0f});
    }
}

void CharacterNameTag::Follow() {
    eng::Transform* self = transform();
    if (!_layoutPosition) _layoutPosition = self->localPosition();
    if (!character) character = GetComponentInParent<Character>();

    Character* c = character.Get();
    eng::ToolkitSprite* body = nullptr;
    if (c && c->drawer) body = c->drawer->GetMainSprite();
    const bool alive = c && c->isActiveAndEnabled() && !(c->stats && c->stats->IsDead());
    _shown = alive && body && body->isActiveAndEnabled();

    if (_shown) {
        // The layout height counts from the character's feet; the drawer's sprite leaves the feet in a
        // jump or a throw, and the plate goes with it.
        const eng::Transform* parent = self->parent();
        const float lift = body->transform()->position().y - (parent ? parent->position().y : 0.0f);
        eng::Vec3 at = *_layoutPosition;
        // A hero on the floor (floored or knocked out) lies there: left at a standing head's height the
        // plate would name whoever stands over him.
        if (dynamic_cast<CharacterState_STUNNED_PLAYER*>(c->currentState())) at.y *= LYING_HEIGHT;
        self->SetLocalPosition(at + eng::Vec3{0.0f, lift, 0.0f});
    }
    for (eng::Renderer* r : gameObject()->GetComponents<eng::Renderer>())
        if (r->enabled() != _shown) r->SetEnabled(_shown);
}

namespace {

// After the camera has moved for the frame, so the plates are laid out in the picture that is drawn.
const auto kReg = eng::Register<CharacterNameTag, eng::Component>("CharacterNameTag")
                      .Order(400)
                      .Field("character", &CharacterNameTag::character);

}  // namespace

}  // namespace zot

/*
 * A motorbike draws its colours when it is enabled and takes the lane it stands in. Each frame it
 * first checks its distance from the heroes' car and may hand itself to the spawner; otherwise the
 * inherited code picks the drawn direction, and the rider's sprites are changed to match. The
 * physics steps are the inherited ones.
 */
#include "game/vehicles/chase/Chase_Motorbike.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/vehicles/chase/Chase_NPC_Spawner.h"
#include "game/vehicles/chase/MG_Chase_Manager.h"

namespace zot {

namespace {

// One colour channel's bounds; a Palette holds three of them, in the order red, green, blue.
struct Range {
    float lo, hi;
};
using Palette = Range[3];

// Draws above 1 are cut to full strength: from the range 0.55 to 7, a draw of 3.2 becomes 1 and a
// draw of 0.8 stays.
eng::Color Draw(const Palette& p) {
    const float r = eng::Random::Float(p[0].lo, p[0].hi);
    const float g = eng::Random::Float(p[1].lo, p[1].hi);
    const float b = eng::Random::Float(p[2].lo, p[2].hi);
    return {std::min(r, 1.0f), std::min(g, 1.0f), std::min(b, 1.0f), 1.0f};
}

// The bounds 7 and 8 are wide on purpose: those channels mostly come out at full strength.
const Palette kBody[4] = {{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}},
                          {{0.9f, 1.0f}, {0.2f, 0.4f}, {0.2f, 0.4f}},
                          {{0.2f, 0.35f}, {0.75f, 1.0f}, {0.35f, 0.5f}},
                          {{0.1f, 0.2f}, {0.5f, 0.85f}, {0.9f, 1.0f}}};
// Laid out like the body's table: the first row has the same bounds for all channels, the next
// three lean toward red, green and blue. Each table's row is drawn separately, so bike, helmet and
// jacket need not match.
const Palette kHelmet[4] = {{{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}},
                            {{0.5f, 0.7f}, {0.1f, 0.2f}, {0.1f, 0.2f}},
                            {{0.0f, 0.25f}, {0.55f, 7.0f}, {0.25f, 0.3f}},
                            {{0.0f, 0.2f}, {0.3f, 0.45f}, {0.5f, 0.8f}}};
const Palette kJacket[4] = {{{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}},
                            {{0.5f, 7.0f}, {0.1f, 0.2f}, {0.1f, 0.2f}},
                            {{0.0f, 0.25f}, {0.75f, 1.0f}, {0.25f, 0.3f}},
                            {{0.0f, 0.2f}, {0.3f, 0.45f}, {0.5f, 8.0f}}};
// Used for both pants and shoes, with a separate draw for each; no channel falls below half
// strength.
const Palette kLight = {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}};

void Tint(const eng::Ref<eng::ToolkitSprite>& s, const eng::Color& c) {
    if (eng::ToolkitSprite* sprite = s.Get()) sprite->SetColor(c);
}

}  // namespace

void Chase_Motorbike::OnEnable() {
    // The seed is the whole second times 1000: at 12.7 s it is 12000. The draws below follow from
    // it in order, so adding or moving one changes the colours that come after it.
    eng::Random::Seed(static_cast<std::uint64_t>(std::floor(eng::Time::Now())) * 1000u);
    const eng::Color body = Draw(kBody[eng::Random::Int(0, 4)]);
    if (eng::SpriteRendererBase* s = spriteToColor.Get()) s->SetColor(body);
    const eng::Color helmet = Draw(kHelmet[eng::Random::Int(0, 4)]);
    Tint(bikerHelmet, helmet);
    const eng::Color jacket = Draw(kJacket[eng::Random::Int(0, 4)]);
    Tint(bikerJacket, jacket);
    const eng::Color pants = Draw(kLight);
    Tint(bikerPants, pants);
    const eng::Color shoes = Draw(kLight);
    Tint(bikerShoes, shoes);
    // The lane comes from the bike's position, so the bike has to be placed on the street before
    // it is activated, as the spawner does.
    UpdateNearestLane();
    myLane = nearestLane;
}

void Chase_Motorbike::Update() {
    if (GameState_PAUSE::IsUp()) return;
    MG_Chase_Manager* m = MG_Chase_Manager::Instance();
    eng::Transform* root = m ? m->CarRoot.Get() : nullptr;
    if (root && (root->position() - transform()->position()).Length() > 65.0f) {
        if (Chase_NPC_Spawner* spawner = Chase_NPC_Spawner::Instance()) {
            spawner->ReturnACar(this);
            // The spawner has just deactivated this object, so the frame's drawing is skipped.
            // Without a spawner the bike carries on however far away it is.
            return;
        }
    }
    // UpdateDirection moves lastDirection on when it changes the bike's sprites; comparing it with
    // the old value lets the rider's names be built only on a turn.
    const CarDirection before = lastDirection;
    UpdateDirection(false);
    if (lastDirection != before) {
        // The direction is the table index: LEFT01 is 1 and gives "_001-N", so the jacket's sprite
        // is the rider's stem followed by "_jacket_001-N".
        const std::string& suffix = carRotationSuffix02[static_cast<std::size_t>(lastDirection)];
        const auto set = [&](const eng::Ref<eng::ToolkitSprite>& part, const std::string& partSuffix) {
            if (eng::ToolkitSprite* s = part.Get()) s->SetSprite(bikerName + partSuffix + suffix);
        };
        set(bikerHelmet, bikerHelmet_suffix01);
        set(bikerJacket, bikerJacket_suffix01);
        set(bikerShoes, bikerShoes_suffix01);
        set(bikerPants, bikerPants_suffix01);
        set(bikerPrecolor, bikerPrecolor_suffix01);
    }
    AnimateWheels();
}

static const auto kReg = eng::Register<Chase_Motorbike, Chase_Car>("Chase_Motorbike")
                             .Field("bikerName", &Chase_Motorbike::bikerName)
                             .Field("bikerJacket", &Chase_Motorbike::bikerJacket)
                             .Field("bikerHelmet", &Chase_Motorbike::bikerHelmet)
                             .Field("bikerShoes", &Chase_Motorbike::bikerShoes)
                             .Field("bikerPants", &Chase_Motorbike::bikerPants)
                             .Field("bikerPrecolor", &Chase_Motorbike::bikerPrecolor);

}  // namespace zot

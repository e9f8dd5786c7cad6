/*
 * Sends carts from a start point to an end point on a repeating timer and reveals hidden figures
 * in them on request. The two paths meet in defeatedEnemyCount: revealing a figure raises it on a
 * cart, and StartTrack turns it into the rumble's intensity when that cart is launched. Both also
 * use iHorrorTrack, which a launch advances and a reveal only reads.
 */
#include "game/levels/setpieces/lunapark/HorrorHouse.h"

#include <cstddef>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace zot::LVL_LUNAPARK_HORRORHOUSE {

bool HorrorTrack::EnableEnemy() {
    // Figures gone with their objects are no longer there to show.
    std::erase_if(DisabledHorrorTrackEnemies, [](const eng::Ref<eng::ToolkitSprite>& s) { return !s; });
    if (DisabledHorrorTrackEnemies.empty()) return false;
    // The pick relies on Int leaving out its upper bound: with three hidden figures it must be 0,
    // 1 or 2.
    const std::size_t pick = std::size_t(eng::Random::Int(0, int(DisabledHorrorTrackEnemies.size())));
    eng::ToolkitSprite* figure = DisabledHorrorTrackEnemies[pick].Get();
    figure->gameObject()->SetActive(true);
    figure->SetEnabled(true);
    // Leaving the list keeps a figure from being picked twice, so the count below rises once per
    // figure.
    DisabledHorrorTrackEnemies.erase(DisabledHorrorTrackEnemies.begin() + std::ptrdiff_t(pick));
    ++defeatedEnemyCount;
    return true;
}

void HorrorHouse::Start() { InvokeRepeating("StartTrack", kFirstStart, kStartEvery); }

void HorrorHouse::StartTrack() {
    if (HorrorTraks.empty()) return;
    // The index is wrapped here, not after the increment, so between launches it may equal the
    // list's size; EnableEnemy allows for that too.
    if (iHorrorTrack >= int(HorrorTraks.size()) || iHorrorTrack < 0) iHorrorTrack = 0;
    HorrorTrack* cart = HorrorTraks[std::size_t(iHorrorTrack)].Get();
    // Advancing before the checks below means an empty slot costs one turn instead of blocking the
    // ride.
    ++iHorrorTrack;
    eng::Transform* from = horrorTraksStartPos.Get();
    eng::Transform* to = horrorTraksEndPos.Get();
    if (!cart || !from || !to) return;
    eng::Transform* t = cart->transform();
    // A glide lasts 30 s and launches come every 4 s, so with seven carts or fewer a cart is
    // called again after at most 28 s, still gliding. The old tween must end first or it would go
    // on moving the cart.
    eng::Tweens::KillFor(t);
    t->SetPosition(from->position());
    eng::Tweens::Move(t, to->position(), kGlide).SetEase(eng::Ease::OutCirc);
    // Two figures give an intensity of 3.5. It is read at launch, so a figure revealed during the
    // glide counts from the cart's next launch.
    PlayHorrorTrackEvent(float(cart->defeatedEnemyCount) * 1.75f, cart->gameObject());
}

void HorrorHouse::PlayHorrorTrackEvent(float intensity, eng::GameObject* cart) {
    if (!cart) return;
    eng::AudioInstance rumble = eng::Audio::CreateInstance(kRumble);
    rumble.Set3DAttributes(cart->transform()->position());
    // The rumble rides with the cart, with its body's speed when it has one.
    eng::Ref<eng::Transform> followed = cart->transform();
    eng::Ref<eng::RigidBody> body = cart->GetComponent<eng::RigidBody>();
    rumble.AttachTo([followed, body](eng::Vec3& position, eng::Vec3& velocity) {
        eng::Transform* t = followed.Get();
        if (!t) return false;
        position = t->position();
        if (eng::RigidBody* b = body.Get()) velocity = b->velocity();
        return true;
    });
    rumble.Start();
    rumble.SetParameter("Intensity", intensity);
    rumble.Release();
}

bool HorrorHouse::EnableEnemy() {
    const int n = int(HorrorTraks.size());
    // With three carts and the index at 2, the search goes 2, 0, 1. With no carts the loop never
    // runs, so the modulo by zero is not reached.
    const int first = iHorrorTrack >= n || iHorrorTrack < 0 ? 0 : iHorrorTrack;
    for (int k = 0; k < n; ++k)
        if (HorrorTrack* cart = HorrorTraks[std::size_t((first + k) % n)].Get(); cart && cart->EnableEnemy())
            return true;
    return false;
}

namespace {

const auto kTrack = eng::Register<HorrorTrack, eng::Component>("HorrorTrack")
                        .Field("DisabledHorrorTrackEnemies", &HorrorTrack::DisabledHorrorTrackEnemies)
                        .Field("defeatedEnemyCount", &HorrorTrack::defeatedEnemyCount);
const auto kHouse = eng::Register<HorrorHouse, eng::Component>("HorrorHouse")
                        .Field("horrorTraksStartPos", &HorrorHouse::horrorTraksStartPos)
                        .Field("horrorTraksEndPos", &HorrorHouse::horrorTraksEndPos)
                        .Field("HorrorTraks", &HorrorHouse::HorrorTraks)
                        .Field("iHorrorTrack", &HorrorHouse::iHorrorTrack)
                        .Method("StartTrack", &HorrorHouse::StartTrack)
                        .Method("EnableEnemy", &HorrorHouse::EnableEnemyByName);

}  // namespace

}  // namespace zot::LVL_LUNAPARK_HORRORHOUSE

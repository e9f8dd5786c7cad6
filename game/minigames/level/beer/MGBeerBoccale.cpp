/*
 * Keeps a mug's level in one of two modes, chosen by SPILLANDO: pouring, where Update raises the
 * level with time, and standing, where Bevi lowers it sip by sip. The last sip switches to pouring
 * and a full mug switches back. Both modes draw through SetLivello, which scales from the full-mug
 * measures that Awake stores, so Awake has to run before any level is set.
 */
#include "game/minigames/level/beer/MGBeerBoccale.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {

// Zero values mean that no measures were given; they are then read from the sprites, which must
// still show a full mug at this moment.
void MGBeerBoccale::Awake() {
    if (startYbirra == 0.0f && livelloBirra) startYbirra = livelloBirra->dimensions().y;
    if (startSchiuma == eng::Vec3{} && schiuma) startSchiuma = schiuma->transform()->position();
}

// The contest begins with an empty mug being filled. The sips are already counted as full, but
// Bevi refuses them until the pouring is over.
void MGBeerBoccale::Initialize() {
    D_bevuta = false;
    livelloSpillatura = 0.0f;
    sorsiRimanenti = sorsiTotali;
    StartPouring();
    numeroBoccali = 0;
}

void MGBeerBoccale::StartPouring() {
    SetActive(spillata, true);
    if (spillata) spillata->Play("spillatura_" + player);
    SPILLANDO = true;
}

void MGBeerBoccale::Update() {
    if (Game::isPaused()) return;
    // The request is cleared even when Bevi ignores it, so sips asked for during pouring do not
    // pile up. It is handled before the pouring step, so a sip that empties the mug shows the new
    // low level in the same frame.
    if (D_bevuta) {
        D_bevuta = false;
        Bevi();
    }
    if (!SPILLANDO) return;
    // At 0.4 mugs per second a fill takes 2.5 s. Passing 1 draws exactly 1, so the beer never
    // rises above the full height.
    livelloSpillatura += eng::Time::Delta() * velocitaSpillatura;
    if (livelloSpillatura > 1.0f) {
        livelloSpillatura = 0.0f;
        SetLivello(1.0f);
        SPILLANDO = false;
        if (spillata) spillata->Stop();
        SetActive(spillata, false);
    } else {
        SetLivello(livelloSpillatura);
    }
}

// With four sips in all the level goes to 0.75, 0.5 and 0.25; the fourth sip restores the count,
// starts the pouring and adds one to numeroBoccali.
void MGBeerBoccale::Bevi() {
    if (SPILLANDO) return;
    --sorsiRimanenti;
    if (sorsiRimanenti > 0) {
        // Both counts are cast, as whole-number division would give 0 for every partly full mug.
        SetLivello(static_cast<float>(sorsiRimanenti) / static_cast<float>(sorsiTotali));
        return;
    }
    sorsiRimanenti = sorsiTotali;
    livelloSpillatura = 0.0f;
    StartPouring();
    ++numeroBoccali;
    if (!soundSpillatrice.empty()) AudioManager::PlayOneShot(soundSpillatrice);
}

// Takes a level from 0 to 1. The foam follows the surface down by 2.2 units over the full range:
// at 0.75 it sits 0.55 below its full-mug position.
void MGBeerBoccale::SetLivello(float livello) {
    if (eng::SlicedSprite* beer = livelloBirra.Get())
        beer->SetDimensions({beer->dimensions().x, startYbirra * livello});
    if (schiuma) schiuma->transform()->SetPosition(startSchiuma - eng::Vec3{0, (1.0f - livello) * 2.2f, 0});
}

// Registers the measures and settings; the pouring state and the mug count are set by Initialize
// instead.
static const auto kReg = eng::Register<MGBeerBoccale, eng::Component>("MGBeerBoccale")
                             .Field("livelloBirra", &MGBeerBoccale::livelloBirra)
                             .Field("schiuma", &MGBeerBoccale::schiuma)
                             .Field("spillata", &MGBeerBoccale::spillata)
                             .Field("player", &MGBeerBoccale::player)
                             .Field("sorsiTotali", &MGBeerBoccale::sorsiTotali)
                             .Field("sorsiRimanenti", &MGBeerBoccale::sorsiRimanenti)
                             .Field("startYbirra", &MGBeerBoccale::startYbirra)
                             .Field("startSchiuma", &MGBeerBoccale::startSchiuma)
                             .Field("velocitaSpillatura", &MGBeerBoccale::velocitaSpillatura)
                             .Field("soundSpillatrice", &MGBeerBoccale::soundSpillatrice);

}  // namespace zot

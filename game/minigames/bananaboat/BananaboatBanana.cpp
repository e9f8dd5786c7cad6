/*
 * Moves one pile along its boat and turns a lasting lean into lost bananas. The boat drives it
 * each running frame: it passes in the balance to slide the pile, asks whether the pile is at its
 * low edge, and then feeds it the tilt. The tilt fills a timer, and when that passes its limit a
 * loss step follows, which may change the picture or switch the emptied pile off. Positions are
 * measured from startPos, taken in Awake.
 */
#include "game/minigames/bananaboat/BananaboatBanana.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/minigames/bananaboat/Bananaboat.h"
#include "game/minigames/bananaboat/MGBananaboat.h"
#include "game/save/Options.h"

namespace zot {

namespace {
// Zero counts as positive, so a level boat and a centred pile fall on the left side.
bool Positive(float v) { return v >= 0.0f; }
}  // namespace

// With maxMovement 4, a pile 2 to the left of its start gives 0.5 and one 4 to the right gives -1.
float BananaboatBanana::bananaBalance() const { return (startPos.x - transform()->localPosition().x) / maxMovement; }

bool BananaboatBanana::CanLooseBanana() const {
    const Bananaboat* boat = myBoat.Get();
    // An emptied pile has nothing left to drop: its count stays at zero.
    if (!boat || bananaQuantity <= 0) return false;
    const eng::Vec3 d = transform()->localPosition() - startPos;
    const double dist =
        std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y + static_cast<double>(d.z) * d.z);
    // The margin lets a pile count as at its edge slightly early: with maxMovement 4, once past
    // 3.866. The side test keeps a pile from dropping while the boat already leans the other way.
    return dist > static_cast<double>(maxMovement) * 0.9666 && Positive(bananaBalance()) == Positive(boat->balance);
}

void BananaboatBanana::Awake() {
    if (myBoat == nullptr) {
        eng::Transform* p = transform()->parent();
        eng::Transform* pp = p ? p->parent() : nullptr;
        if (pp) myBoat = pp->gameObject()->GetComponent<Bananaboat>();
    }
    if (Bananaboat* b = myBoat.Get()) {
        bool listed = false;
        // A pile listed twice would be moved and counted twice in a frame.
        for (const auto& r : b->BaNanaList) listed = listed || r.Get() == this;
        if (!listed) b->BaNanaList.emplace_back(this);
    }
    startPos = transform()->localPosition();
}

void BananaboatBanana::Start() {
    const float m = MGBananaboat::instance != nullptr ? MGBananaboat::instance->playerSpeedMultiplier : 6.666f;
    // Piles differ a little in speed: a multiplier of 6.666 gives 1.67 to 2, before difficulty
    // doubles or halves it outside the party.
    moveSpeed = eng::Random::Float(m * 0.25f, m / 3.333f);
    _sprite = gameObject()->GetComponent<eng::ToolkitSprite>();
    _bananaMaxQuantity = static_cast<float>(bananaQuantity);
    SetBananaEmission(0);
    const float M = _bananaMaxQuantity;
    bananaSpriteList = {"bananas group 6", "bananas group 5", "bananas group 4",
                        "bananas group 3", "bananas group 2", "bananas group 1"};
    // Each entry is the count below which its picture gives way to the next. A pile of 100 changes
    // at 83.3, 66.7, 50, 33.3 and 16.7; the final 0 is never compared.
    bananaSpriteThreashold = {M * 5 / 6, M * 4 / 6, M * 3 / 6, M * 2 / 6, M * 1 / 6, 0.0f};
    iCurrentBananaSprite = 0;
    const MGBananaboat* mg = MGBananaboat::instance.Get();
    if (mg && !mg->IsPartyGame) {
        const int level = Options::instance() ? Options::instance()->difficultyIndex() : 1;
        if (level == 2) moveSpeed *= 2.0f;
        else if (level == 0) moveSpeed *= 0.5f;
    }
}

void BananaboatBanana::OnDestroy() {
    bananaDragSfx.Stop(eng::AudioStopMode::Immediate);
    bananaDragSfx.Release();
}

void BananaboatBanana::UpdateBaNanaPos(float balance) {
    if (std::fabs(balance) > 0.1f) {
        const eng::Vec3 local = transform()->localPosition();
        tPostion = local;
        tPostion.x = std::clamp(local.x - balance * eng::Time::Delta() * moveSpeed, startPos.x - maxMovement,
                                startPos.x + maxMovement);
        const eng::Vec3 d = tPostion - local;
        // A pile held at its limit does not count as moving, so the rolling sound can play again
        // on the next slide.
        if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) {
            transform()->SetLocalPosition(tPostion);
            if (playSoundOnMove && !isMoving) {
                AudioManager::PlayOneShot("event:/Minigames/BananaBoat/BananaRolling");
                isMoving = true;
            }
            return;
        }
    }
    isMoving = false;
}

void BananaboatBanana::UpdateBananaParticle(float z) {
    SetBananaEmission(static_cast<int>(std::fabs(z)));
    SetBananaEmissionDirection(z);
    if (z != 0.0f && Positive(z) == Positive(bananaBalance())) LooseBananas(z);
}

void BananaboatBanana::LooseBananas(float z) {
    _bananaTimer += std::fabs(z) * eng::Time::Delta() * eng::Random::Float(0.666f, 1.222f);
    // At a tilt of 2.666 the timer gains about 2.5 per second, so with the 0.333 limit a banana
    // goes roughly every 0.13 seconds. At most one goes per call, however long the frame.
    if (_bananaTimer > loseBananaAfterTime) LoseStep(1);
}

void BananaboatBanana::ForceUpdateBananaParticle(float lostBananas) {
    if (lostBananas == 0.0f) return;
    if (eng::ParticleSystem* ps = bananaPS.Get()) ps->Emit(static_cast<int>(lostBananas / 10.0f));
    SetBananaEmissionDirection(bananaBalance() / 10.0f);
    ForceLooseBananas(static_cast<int>(lostBananas));
}

void BananaboatBanana::ForceLooseBananas(int quantity) {
    if (_bananaTimer > loseBananaAfterTime) LoseStep(quantity);
}

void BananaboatBanana::LoseStep(int n) {
    // Counts loss steps, not bananas: with the default of 10, every tenth step is heard.
    if (++_sfxLostBananasCounter >= sfxEveryLostBananas) {
        AudioManager::PlayOneShot("event:/Minigames/BananaBoat/BananaLost");
        _sfxLostBananasCounter = 0;
    }
    _bananaTimer = 0.0f;
    // Never below zero: the boat's total is the plain sum of its piles.
    bananaQuantity -= std::min(n, std::max(bananaQuantity, 0));
    if (bananaQuantity > 0) UpdateBananaSprite();
    else gameObject()->SetActive(false);
}

void BananaboatBanana::UpdateBananaSprite() {
    if (iCurrentBananaSprite + 1 >= static_cast<int>(bananaSpriteList.size())) return;
    if (bananaSpriteThreashold[static_cast<std::size_t>(iCurrentBananaSprite)] <= static_cast<float>(bananaQuantity))
        return;
    ++iCurrentBananaSprite;
    if (eng::ToolkitSprite* s = _sprite.Get())
        s->SetSprite(bananaSpriteList[static_cast<std::size_t>(iCurrentBananaSprite)]);
    // The index is at least 1 by now, so this never divides by 0. The bursts shrink from 22 at the
    // first change to 4 at the fifth.
    if (eng::ParticleSystem* ps = bananaPS.Get()) ps->Emit(22 / iCurrentBananaSprite);
}

void BananaboatBanana::SetBananaEmission(int n) {
    if (eng::ParticleSystem* ps = bananaPS.Get()) ps->emission.rateOverTime = static_cast<float>(n);
}

void BananaboatBanana::SetBananaEmissionDirection(float d) {
    if (eng::ParticleSystem* ps = bananaPS.Get()) {
        ps->forceOverLifetime.enabled = true;
        // The sign is turned round so that a positive tilt, to the left, pushes the drops left as
        // well.
        ps->forceOverLifetime.force.x = d * -6.666f;
    }
}

static const auto kReg = eng::Register<BananaboatBanana, eng::Component>("BananaboatBanana")
                             .Field("myBoat", &BananaboatBanana::myBoat)
                             .Field("maxMovement", &BananaboatBanana::maxMovement)
                             .Field("bananaPS", &BananaboatBanana::bananaPS)
                             .Field("bananaQuantity", &BananaboatBanana::bananaQuantity)
                             .Field("playSoundOnMove", &BananaboatBanana::playSoundOnMove)
                             .Field("loseBananaAfterTime", &BananaboatBanana::loseBananaAfterTime)
                             .Field("sfxEveryLostBananas", &BananaboatBanana::sfxEveryLostBananas);

}  // namespace zot

/*
 * Keeps the state of one strong box and shows it: opening lifts the lid and plays the sounds,
 * looting lowers a percentage in steps, and LateUpdate copies that percentage to the gauge while
 * the box is OPEN. UpdateTakeMoney has to be called once per frame, since it counts its cooldown
 * down by the frame time.
 */
#include "game/bosses/office/StrongBox.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/office/HUDStrongBox.h"
#include "game/camera/CameraManager.h"
#include "game/core/Utils.h"
#include "game/fx/ZotGFXS.h"

namespace zot {

eng::Vec3 StrongBox::GetPosition() { return transform()->position(); }

void StrongBox::Open() {
    // The looting delegate may call this on many frames in a row; the test lets the lid and the
    // sounds start once.
    if (state == STATE::OPEN) return;
    state = STATE::OPEN;
    if (eng::Transform* lid = cover.Get()) eng::Tweens::LocalMoveY(lid, COVER_OPEN_Y, 1.0f);
    if (!openSfx.empty()) AudioManager::PlayEvent(openSfx, GetPosition());
    if (HUDStrongBox* gauge = hud.Get()) gauge->ToggleBlink(false);
    AudioManager::PlayEvent("event:/Boss/Chinatown/Stronbox_Scroll", GetPosition());
}

void StrongBox::LateUpdate() {
    if (state != STATE::OPEN) return;
    HUDStrongBox* gauge = hud.Get();
    if (!gauge) return;
    if (!gauge->gameObject()->activeSelf()) gauge->gameObject()->SetActive(true);
    // A shaking camera would drag the gauge along with the picture: it keeps its last place instead.
    CameraManager* camera = CameraManager::existing();
    if (!camera || !camera->isShaking())
        gauge->transform()->SetPosition(ZotGFXS::GameWorldToScreenCamera(GetPosition() + hudOffset, 0.1f, 0.2f));
    // The gauge takes a fraction: 35 percent becomes 0.35.
    gauge->value = static_cast<float>(moneyPercentage) / 100.0f;
}

void StrongBox::UpdateTakeMoney(int moneyPercentageToTake, float cooldown) {
    _takeMoneyCooldown -= eng::Time::Delta();
    // The cooldown restarts from its full length. The percentage is not clamped, so taking 10 from
    // 5 leaves -5, which is why CheckEmpty tests for zero or less.
    if (_takeMoneyCooldown < 0.0f) {
        _takeMoneyCooldown = cooldown;
        moneyPercentage -= moneyPercentageToTake;
    }
    const int n = static_cast<int>(moneySprites.size());
    // Sprite i stays while its threshold lies below the percentage. With four sprites the
    // thresholds are 0, 25, 50 and 75, so at 50 percent the first two remain and at 0 none does.
    // An empty list never reaches the division.
    for (int i = 0; i < n; ++i) SetActive(moneySprites[static_cast<std::size_t>(i)], i * 100 / n < moneyPercentage);
}

void StrongBox::Done() {
    if (HUDStrongBox* gauge = hud.Get()) gauge->gameObject()->SetActive(false);
    // Leaving OPEN also stops LateUpdate, which would otherwise switch the gauge on again.
    state = STATE::DONE;
}

void StrongBox::ToggleBlink(bool toggle) {
    if (HUDStrongBox* gauge = hud.Get()) gauge->ToggleBlink(toggle);
}

// The comma expression runs the registration during static initialisation and leaves true as the
// value. It stands above the class registration, whose state field has this enum type.
static const bool kRegState =
    (eng::RegisterEnum<StrongBox::STATE>(
         "StrongBox.STATE",
         {{"CLOSE", StrongBox::STATE::CLOSE}, {"OPEN", StrongBox::STATE::OPEN}, {"DONE", StrongBox::STATE::DONE}}),
     true);

static const auto kReg = eng::Register<StrongBox, eng::Component>("StrongBox")
                             .Field("cover", &StrongBox::cover)
                             .Field("openSfx", &StrongBox::openSfx)
                             .Field("state", &StrongBox::state)
                             .Field("interactionPoint", &StrongBox::interactionPoint)
                             .Field("hud", &StrongBox::hud)
                             .Field("hudOffset", &StrongBox::hudOffset)
                             .Field("moneySprites", &StrongBox::moneySprites)
                             .Field("moneyPercentage", &StrongBox::moneyPercentage)
                             .Field("bossDirection", &StrongBox::bossDirection)
                             .Method("Open", &StrongBox::Open)
                             .Method("Done", &StrongBox::Done);

}  // namespace zot

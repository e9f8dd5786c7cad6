/*
 * Takes a power-up in a level from set-up to destruction. While it lies there, its drawer scales
 * with the camera zoom and LateUpdate shows an icon when the hero who cannot use it comes near.
 * Taking it puts a new Powerup into the character's reserve, ends the zoom subscription and starts
 * EndSequence, which plays the pick effect, waits for the custom clip to finish and then destroys
 * the item. The zoom token and its source are shared by Initialize and Unsubscribe and must change
 * together.
 */
#include "game/items/powerups/PowerupItem.h"

#include <memory>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/base/ItemDrawer.h"
#include "game/items/base/ZoomScale.h"
#include "game/items/powerups/CharacterPowerupManager.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

namespace {

constexpr float kIconDistance = 6.6666f;

// True gives quab and false gives orvanel. The result is null without a level manager or when that
// hero is not there, so callers must allow for null.
Character* Hero(bool heavy) {
    if (!LevelManager::exists()) return nullptr;
    LevelManager* lm = LevelManager::instance();
    return heavy ? lm->quab.Get() : lm->orvanel.Get();
}

void Show(eng::GameObject* icon, bool on) {
    if (icon) icon->SetActive(on);
}

}  // namespace

void PowerupItem::Initialize() {
    InteractiveItem::Initialize();
    CheckSubComponents();
    auto* d = dynamic_cast<ItemDrawer_DEFAULT*>(drawer.Get());
    if (!drawer) return;
    // Set before drawer->Initialize() so that the replacement is already in place when the drawer
    // sets itself up.
    if (d) d->replaceShader = "Zot/PowerupItem_LIT";
    drawer->Initialize();
    drawer->Flash(true);
    if (CameraManager* cm = CameraManager::existing()) {
        // The callback holds a bare this, so the source and token are kept to remove it before the
        // item goes away. The direct call that follows, with a duration of zero, gives the item
        // the scale of the current zoom without waiting for a change.
        _zoomSource = cm;
        _zoomToken = cm->OnZoomState.Add(
            [this](const CameraManager::ZoomState& z, float duration) { ZoomStateChanged(&z, duration); });
        ZoomStateChanged(cm->currentZoomState(), 0.0f);
    } else {
        ZoomStateChanged(nullptr, 0.0f);
    }
}

void PowerupItem::ZoomStateChanged(const CameraManager::ZoomState* zoom, float duration) {
    if (ItemDrawer* d = drawer.Get()) ScaleForZoom(d->transform(), zoom, duration, 1.25f);
}

// May run twice, once when the item is taken and again in OnDestroy; the cleared token and source
// make the second call do nothing.
void PowerupItem::Unsubscribe() {
    if (CameraManager* cm = _zoomSource.Get(); cm && _zoomToken) cm->OnZoomState.Remove(_zoomToken);
    _zoomToken = 0;
    _zoomSource = nullptr;
}

void PowerupItem::OnDestroy() {
    Unsubscribe();
    // Characters still in the area must forget the item before it goes, or they would keep it as
    // their nearby one.
    for (auto& ref : _charactersInArea)
        if (Character* c = ref.Get(); c && c->interactions) c->interactions->SetNearInteractiveItem(nullptr);
    InteractiveItem::OnDestroy();
}

// The null check on the character matters: Hero can return null too, and a null character would
// otherwise match a missing hero. With no character, the base class decides.
bool PowerupItem::CanInteract(Character* character) {
    // Speed is the agile hero's, strength the heavy hero's; the others serve both.
    if (powerupType == POWERUP_TYPE::SPEED && character && character == Hero(true)) return false;
    if (powerupType == POWERUP_TYPE::STRENGTH && character && character == Hero(false)) return false;
    return InteractiveItem::CanInteract(character);
}

void PowerupItem::BeginCharacterInteraction(Character* character) {
    InteractiveItem::BeginCharacterInteraction(character);
    if (!character) return;
    // The clip is started before EndSequence, which waits for CUSTOM to stop playing. Without a
    // clip name nothing is started here, so the sequence has no new clip to wait for.
    if (!characterAnimName.empty())
        if (CharacterState* s = character->currentState())
            s->PlayAnimationByName(static_cast<std::int32_t>(CharacterAnimation::CUSTOM), characterAnimName, 0.0f);
    std::shared_ptr<Powerup> p;
    switch (powerupType) {
        case POWERUP_TYPE::SPEED: p = std::make_shared<Powerup_Speed>(); break;
        case POWERUP_TYPE::STRENGTH: p = std::make_shared<Powerup_Strength>(); break;
        case POWERUP_TYPE::HP: p = std::make_shared<Powerup_SuperHealth>(); break;
        case POWERUP_TYPE::MANA: p = std::make_shared<Powerup_SuperMana>(); break;
    }
    if (p && character->stats) {
        p->duration = 20.0f;
        character->stats->powerups().Add(p);
    }
    // The zoom scale is dropped and the subscription ended before PickFX shrinks the drawer; a
    // zoom change during the shrink would otherwise set a scale of its own.
    if (ItemDrawer* d = drawer.Get()) d->transform()->SetLocalScale({1, 1, 1});
    Unsubscribe();
    // The game controller hosts the end so that it outlives the item.
    Game* g = Game::existing();
    if (g) g->StartRoutine(EndSequence(character));
    else StartRoutine(EndSequence(character));
}

// Hosted by the Game, this routine can resume after the item is gone. Past the first wait it
// therefore reaches the item through self, asked anew on each pass, and not through this.
eng::Routine PowerupItem::EndSequence(eng::Ref<Character> hero) {
    eng::Ref<PowerupItem> self = this;
    PickFX();
    while (true) {
        PowerupItem* item = self.Get();
        if (!item) co_return;
        Character* c = hero.Get();
        CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
        // A hero or drawer that has disappeared counts as a finished clip, so the item is still
        // removed.
        if (!d || !d->IsAnimationPlaying(CharacterAnimation::CUSTOM)) {
            item->EndCharacterInteraction();
            // Asked again because ending the interaction may already have destroyed the item.
            if ((item = self.Get())) item->Destroy();
            co_return;
        }
        co_await eng::EndOfFrame;
    }
}

// Two tweens run side by side: the drawer shrinks to 0.01, while a copy of its first child,
// attached to the item's own transform, grows to 1.5 and fades out. The card sound needs a copy
// with a sprite renderer; the whoosh plays in every case.
void PowerupItem::PickFX() {
    const eng::Vec3 at = transform()->position();
    if (ItemDrawer* d = drawer.Get()) {
        eng::Tweens::Scale(d->transform(), 0.01f, 0.2666f);
        if (d->transform()->childCount() > 0) {
            eng::GameObject* first = d->transform()->GetChild(0)->gameObject();
            eng::GameObject* copy = eng::Instantiate(first, transform());
            if (copy) {
                copy->transform()->SetLocalPosition({0, 10, -10});
                if (auto* s = copy->GetComponent<eng::SpriteRendererBase>()) {
                    if (eng::Material* m = s->material()) m->SetShader(eng::Shader::Resolve("Unlit/Zot_Env_Shadow"));
                    s->SetSortingOrder(200);
                    eng::Tweens::MemberAlpha(s, &eng::SpriteRendererBase::color, &eng::SpriteRendererBase::SetColor,
                                             0.0f, 0.266f);
                    eng::Tweens::Scale(copy->transform(), 1.5f, 0.266f);
                    AudioManager::PlayEvent("event:/Minigames/Gambling/TurnCards", at);
                }
            }
        }
    }
    AudioManager::PlayEvent("event:/Characters/Quab/Foley/Whooshes", at);
}

void PowerupItem::LateUpdate() {
    const eng::Vec3 at = transform()->position() + hintOffset;
    for (eng::GameObject* icon : {quabIcon.Get(), orvanelIcon.Get()})
        if (icon && icon->activeSelf()) icon->transform()->SetPosition(ZotGFXS::GameWorldToScreenCamera(at));
    auto near = [&](bool heavy) {
        Character* h = Hero(heavy);
        return h && eng::Vec3::Distance(h->GetPosition(), transform()->position()) < kIconDistance;
    };
    // The icon shown belongs to the hero who can take the item, and the distance measured is that
    // of the one who cannot: quab 6 units from a speed item brings up orvanel's icon, at 7 units
    // it is hidden.
    if (powerupType == POWERUP_TYPE::SPEED) Show(orvanelIcon.Get(), near(true));
    if (powerupType == POWERUP_TYPE::STRENGTH) Show(quabIcon.Get(), near(false));
}

// A hero refused while the partner used the item becomes a candidate again without leaving.
void PowerupItem::OnTriggerStay(eng::Collider* other) {
    if (colliderMeaning == COLLIDER_MEANING::AREA) EnterArea(other);
}

// Once the hero the item is meant for steps in, the icon pointing to that hero is hidden. Health
// and mana items have no such case, since either hero may take them.
void PowerupItem::OnCharacterEnter(Character* character) {
    if (!character) return;
    if (powerupType == POWERUP_TYPE::STRENGTH && character == Hero(true)) Show(quabIcon.Get(), false);
    if (powerupType == POWERUP_TYPE::SPEED && character == Hero(false)) Show(orvanelIcon.Get(), false);
}

void PowerupItem::OnCharacterExit(Character* character) {
    if (!character) return;
    if (powerupType == POWERUP_TYPE::STRENGTH && character == Hero(true)) Show(quabIcon.Get(), true);
    if (powerupType == POWERUP_TYPE::SPEED && character == Hero(false)) Show(orvanelIcon.Get(), true);
}

// The comma expression gives the constant its value, so the enum is registered during static
// initialization, ahead of the class registration below.
static const bool kRegEnum = (eng::RegisterEnum<PowerupItem::POWERUP_TYPE>(
                                  "PowerupItem.POWERUP_TYPE", {{"SPEED", PowerupItem::POWERUP_TYPE::SPEED},
                                                               {"STRENGTH", PowerupItem::POWERUP_TYPE::STRENGTH},
                                                               {"HP", PowerupItem::POWERUP_TYPE::HP},
                                                               {"MANA", PowerupItem::POWERUP_TYPE::MANA}}),
                              true);

static const auto kReg = eng::Register<PowerupItem, InteractiveItem>("PowerupItem")
                             .Field("powerupType", &PowerupItem::powerupType)
                             .Field("quabIcon", &PowerupItem::quabIcon)
                             .Field("orvanelIcon", &PowerupItem::orvanelIcon)
                             .Field("hintOffset", &PowerupItem::hintOffset)
                             .Field("characterAnimName", &PowerupItem::characterAnimName);

}  // namespace zot

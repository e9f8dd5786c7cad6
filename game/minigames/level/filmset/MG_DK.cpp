/*
 * Prepares the two heroes for the climb and undoes that afterwards. Start takes them from the
 * level manager, Execute saves and shrinks their radii, empties their hands and paints their
 * skins, and `end`, registered by name, restores the radii, shows the HUD and syncs the skins that
 * Execute kept. Execute therefore has to run first for `end` to have radii and skins to work on.
 * The helpers do nothing for a hero, drawer, agent or material that is missing.
 */
#include "game/minigames/level/filmset/MG_DK.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/drawer/CharacterDrawerUserDefinedSkinDecorator.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDManager.h"

namespace zot {
namespace {

CharacterDrawerUserDefinedSkinDecorator* SkinOf(Character* hero) {
    CharacterDrawer* d = hero ? hero->drawer.Get() : nullptr;
    return d ? d->gameObject()->GetComponentInChildren<CharacterDrawerUserDefinedSkinDecorator>(true) : nullptr;
}

void Paint(CharacterDrawerUserDefinedSkinDecorator* skin, const eng::Color& shirt, const eng::Color& trousers) {
    eng::Renderer* r = skin ? skin->mainSprite() : nullptr;
    eng::Material* m = r ? r->material() : nullptr;
    if (!m) return;
    m->SetColor("_ShirtColor", shirt);
    m->SetColor("_TrousersColor", trousers);
}

float RadiusOf(Character* hero) {
    eng::NavAgent* a = hero ? hero->navMeshAgent() : nullptr;
    return a ? a->radius() : 0.0f;
}

void SetRadius(Character* hero, float r) {
    if (eng::NavAgent* a = hero ? hero->navMeshAgent() : nullptr) a->SetRadius(r);
}

}  // namespace

void MG_DK::Start() {
    LMinigame::Start();
    if (LevelManager::exists()) {
        quab = LevelManager::instance()->quab;
        orvanel = LevelManager::instance()->orvanel;
    }
}

void MG_DK::Execute() {
    LMinigame::Execute();
    if (!isEnabled) return;
    // Saved on the first run only: a second pass would read back the 0.1 set below, and `end`
    // would then restore 0.1 instead of the real radius.
    if (!isInitialized) {
        quabRadius = RadiusOf(quab.Get());
        orvanelRadius = RadiusOf(orvanel.Get());
        SetRadius(quab.Get(), 0.1f);
        SetRadius(orvanel.Get(), 0.1f);
        isInitialized = true;
    }
    for (Character* hero : {quab.Get(), orvanel.Get()})
        if (hero && hero->interactions) hero->interactions->DropAllItems(1.0f);
    skinQuab = SkinOf(quab.Get());
    skinOrvanel = SkinOf(orvanel.Get());
    Paint(skinQuab.Get(), {0.35f, 0.03f, 0.03f, 1}, {0, 0, 0.9f, 1});
    Paint(skinOrvanel.Get(), {0, 1, 0, 1}, {0, 0, 1, 1});
}

void MG_DK::end() {
    if (LevelManager::exists()) LevelManager::instance()->canPlayerJoinOrLeave = true;
    // The saved radii start at 0, so without this test an `end` with no Execute before it would
    // shrink the heroes to nothing.
    if (isInitialized) {
        SetRadius(quab.Get(), quabRadius);
        SetRadius(orvanel.Get(), orvanelRadius);
    }
    if (HUDManager* hud = HUDManager::instance()) hud->Show();
    if (skinQuab) skinQuab->Sync();
    if (skinOrvanel) skinOrvanel->Sync();
}

static const auto kReg = eng::Register<MG_DK, LMinigame>("MG_DK").Method("end", &MG_DK::end);

}  // namespace zot

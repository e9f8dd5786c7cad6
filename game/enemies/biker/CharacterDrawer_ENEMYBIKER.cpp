/*
 * Tints the bike and its rider at set-up and later hands the rider's clothing colours to the enemy
 * who replaces him. Initialize stores the renderer that DumpSettingsToEnemyDrawer reads the
 * trousers from, so it has to run first. The dump copies the colours at once and starts
 * DressRider, which waits for the new enemy's layers, recolours them by object name and then
 * knocks him down.
 */
#include "game/enemies/biker/CharacterDrawer_ENEMYBIKER.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/core/Game.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"

namespace zot {
namespace {

// A missing renderer or material is skipped silently, so callers can pass the result of Get()
// unchecked.
void SetMaterialColor(eng::Renderer* r, const char* name, const eng::Color& c) {
    if (eng::Material* m = r ? r->material() : nullptr) m->SetColor(name, c);
}

// On the game controller: the biker is gone by the time it runs.
eng::Routine DressRider(eng::Ref<Character> rider, CharacterDrawer_ENEMYBIKER::ColorsToDump colors) {
    co_await eng::EndOfFrame;
    // A rider made this frame has his drawer set up (its layer list filled) by his first frame.
    for (int i = 0; i < 3; ++i) {
        // The rider is looked up again after each wait, because he may be gone by then.
        Character* c = rider.Get();
        auto* d = c ? dynamic_cast<CharacterDrawer_ENEMYBASE*>(c->drawer.Get()) : nullptr;
        // Stops waiting when there is no enemy drawer or its layers are there. After three empty
        // frames the routine goes on regardless: the colouring loop finds nothing, but the
        // knock-down still happens.
        if (!d || !d->renderers().empty()) break;
        co_await eng::NextFrame;
    }
    Character* c = rider.Get();
    auto* d = c ? dynamic_cast<CharacterDrawer_ENEMYBASE*>(c->drawer.Get()) : nullptr;
    // Without an enemy drawer the routine ends here, so the knock-down below is skipped too.
    if (!d) co_return;
    for (const auto& ref : d->renderers()) {
        eng::Renderer* r = ref.Get();
        if (!r) continue;
        // Layers are told apart by object name. Jacket and shirt take a sprite tint, while the
        // trousers are a shader colour on the main sprite; renaming one of these objects would
        // leave it in its own colour.
        const std::string& name = r->gameObject()->name();
        auto* sprite = dynamic_cast<eng::SpriteRendererBase*>(r);
        if (name == "JACKET" && sprite) sprite->SetColor(colors.jacket);
        if (name == "SHIRT" && sprite) sprite->SetColor(colors.shirt);
        if (name == "MainSprite") SetMaterialColor(r, "_TrousersColor", colors.trousers);
    }
    // Thrown off the bike: down for a moment, then up and fighting.
    if (CharacterStateMachine* m = c->stateMachine.Get())
        if (auto* s = m->ChangeState<CharacterState_STUNNED>()) {
            s->AddPushForce({0, 0.3f, 0}, -1.0f);
            // Cuts the time on the floor from the default 4.0 to 0.1. Another kind of stunned
            // state keeps its own timing.
            if (auto* e = dynamic_cast<CharacterState_STUNNED_ENEMY*>(s)) e->SetStunnedTime(0.1f);
        }
}

}  // namespace

eng::Color CharacterDrawer_ENEMYBIKER::RandomColor(const std::vector<eng::Color>& colors) {
    return CharacterDrawer_ENEMYBASE::RandomColor(colors);
}

void CharacterDrawer_ENEMYBIKER::Initialize() {
    CharacterDrawer_DEFAULT::Initialize();
    _bikeRenderer = bikeBody.Get();
    SetMaterialColor(_bikeRenderer.Get(), "_SkinColor", RandomColor(bikeBodyColors));
    // The trousers tint lives only in this renderer's material, and the drop reads it back from
    // there.
    _dummyRenderer = biker.Get();
    SetMaterialColor(_dummyRenderer.Get(), "_SkinColor", RandomColor(skinColors));
    SetMaterialColor(_dummyRenderer.Get(), "_TrousersColor", RandomColor(trousersColors));
    if (eng::ToolkitSprite* s = shirt.Get()) s->SetColor(RandomColor(shirtColors));
    if (eng::ToolkitSprite* s = jacket.Get()) s->SetColor(RandomColor(jacketColors));
    generateShadow = false;
}

void CharacterDrawer_ENEMYBIKER::DumpSettingsToEnemyDrawer(Character* otherCharacter) {
    if (!otherCharacter) return;
    // White stays in place for a layer that is missing, so all three colours are defined whatever
    // the biker is made of.
    ColorsToDump colors{eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 1}};
    if (eng::ToolkitSprite* s = jacket.Get()) colors.jacket = s->color();
    if (eng::ToolkitSprite* s = shirt.Get()) colors.shirt = s->color();
    if (eng::Renderer* r = _dummyRenderer.Get())
        if (eng::Material* m = r->material()) colors.trousers = m->GetColor("_TrousersColor");
    // The colours travel by value, so the routine no longer needs this drawer once it has started.
    Game::RoutineHost(this)->StartRoutine(DressRider(eng::Ref<Character>(otherCharacter), colors));
}

static const auto kReg =
    eng::Register<CharacterDrawer_ENEMYBIKER, CharacterDrawer_DEFAULT>("CharacterDrawer_ENEMYBIKER")
        .Field("bikeBody", &CharacterDrawer_ENEMYBIKER::bikeBody)
        .Field("bikeBodyColors", &CharacterDrawer_ENEMYBIKER::bikeBodyColors)
        .Field("biker", &CharacterDrawer_ENEMYBIKER::biker)
        .Field("skinColors", &CharacterDrawer_ENEMYBIKER::skinColors)
        .Field("trousersColors", &CharacterDrawer_ENEMYBIKER::trousersColors)
        .Field("shirt", &CharacterDrawer_ENEMYBIKER::shirt)
        .Field("shirtColors", &CharacterDrawer_ENEMYBIKER::shirtColors)
        .Field("jacket", &CharacterDrawer_ENEMYBIKER::jacket)
        .Field("jacketColors", &CharacterDrawer_ENEMYBIKER::jacketColors);

}  // namespace zot

/*
 * Pairs each character with the skin object at the same index and passes that object to the
 * character's drawer. Where both the drawer's object and the skin carry the decorator, the
 * drawer's one takes over the skin's colour set and is synced. One flag covers the whole run, so
 * once it is set a further call returns before touching a character.
 */
#include "game/characters/drawer/CharactersSkinsSwitcher.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/drawer/CharacterDrawerUserDefinedSkinDecorator.h"

namespace zot {

void CharactersSkinsSwitcher::SwitchSkin() {
    if (SkinChanged) return;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Character* c = characters[i].Get();
        // When `templates` is the shorter list the missing skins read as null: with three
        // characters and two templates, entry 2 is logged and skipped.
        eng::GameObject* skin = i < templates.size() ? templates[i].Get() : nullptr;
        auto* drawer = c ? dynamic_cast<CharacterDrawer_DEFAULT*>(c->drawer.Get()) : nullptr;
        if (!drawer || !skin) {
            eng::Log::Warning("CharactersSkinsSwitcher: entry " + std::to_string(i) + " has no drawer or no skin",
                              this);
            continue;
        }
        drawer->ChangeSkin(skin);
        auto* mine = drawer->gameObject()->GetComponent<CharacterDrawerUserDefinedSkinDecorator>();
        auto* theirs = skin->GetComponent<CharacterDrawerUserDefinedSkinDecorator>();
        if (mine && theirs) {
            mine->colorSetID = theirs->colorSetID;
            mine->Sync();
        }
    }
    // Set even when entries were skipped, so a later call does not retry them.
    SkinChanged = true;
}

static const auto kReg = eng::Register<CharactersSkinsSwitcher, eng::Component>("CharactersSkinsSwitcher")
                             .Field("characters", &CharactersSkinsSwitcher::characters)
                             .Field("templates", &CharactersSkinsSwitcher::templates)
                             .Field("SkinChanged", &CharactersSkinsSwitcher::SkinChanged)
                             .Method("SwitchSkin", &CharactersSkinsSwitcher::SwitchSkin);

}  // namespace zot

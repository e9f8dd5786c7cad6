/*
 * Fills in and switches the looks of the party menu's player panels. The join panel only writes
 * its label. The selection panel is given its player and colour through Init, then flips between
 * choosing and chosen through SetSelected, while a lock set on enabling is lifted in LateUpdate.
 */
#include "game/minigames/party/PartyGameMenuPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/localization/Localization.h"
#include "game/ui/prompts/MGButtonHint.h"

namespace zot {

void PartyGameMenu_Join::Init(int index) {
    // The index is stored from 0 but shown from 1, after the localized word for a player: index 2
    // ends in 3. The index is kept even when there is no text to write to.
    playerIndex = index;
    if (eng::TextMesh* t = playerText.Get())
        t->SetText(Localization::GetSentence("PARTY_PLAYER") + " " + std::to_string(playerIndex + 1));
}

void PartyGameMenu_SelectCharacter::OnEnable() {
    // Set again each time the panel is enabled, so a panel that is reopened starts locked too.
    inputLocked = true;
    if (MGButtonHint* b = selectButton.Get()) b->Initialize();
    if (MGButtonHint* b = cancelButton.Get()) b->Initialize();
}

// Code that reads input must test the flag before this runs; from then on the panel stays unlocked
// until it is next enabled.
void PartyGameMenu_SelectCharacter::LateUpdate() { inputLocked = false; }

// Ties the panel to one player: the id goes to both button hints and the colour to every listed
// sprite. Empty entries are skipped, so a panel may leave some unassigned.
void PartyGameMenu_SelectCharacter::Init(int id, const eng::Color& playerColor) {
    playerID = id;
    for (auto& r : spriteToColor)
        if (r.Get()) r->SetColor(playerColor);
    if (MGButtonHint* b = selectButton.Get()) b->SetPlayerIndex(id);
    if (MGButtonHint* b = cancelButton.Get()) b->SetPlayerIndex(id);
}

// Sets both looks in full from the one flag, so calling it twice with the same value changes
// nothing. Each pair of lists is opposite: what shows for a chosen hero is hidden while choosing,
// and the reverse. The first pair switches renderers only, the second whole objects.
void PartyGameMenu_SelectCharacter::SetSelected(bool on) {
    for (auto& r : EnabledOnSelected)
        if (r.Get()) r->SetEnabled(on);
    for (auto& r : EnabledOnSelecting)
        if (r.Get()) r->SetEnabled(!on);
    for (auto& o : SetActiveOnSelected)
        if (o.Get()) o->SetActive(on);
    for (auto& o : SetActiveOnSelecting)
        if (o.Get()) o->SetActive(!on);
    // The arrows belong to choosing, so their objects go off once a hero is chosen and return when
    // the choice is undone.
    if (leftArrowSprite.Get()) leftArrowSprite->gameObject()->SetActive(!on);
    if (rightArrowSprite.Get()) rightArrowSprite->gameObject()->SetActive(!on);
    // The input icon stays visible after the choice but fades to about two thirds opacity.
    if (eng::ToolkitSprite* s = inputSprite.Get()) s->SetColor({1, 1, 1, on ? 0.666f : 1.0f});
    isSelected = on;
}

void PartyGameMenu_SelectCharacter::SelectCharacter() { SetSelected(true); }
void PartyGameMenu_SelectCharacter::DeselectCharacter() { SetSelected(false); }

static const auto kRegJoin = eng::Register<PartyGameMenu_Join, eng::Component>("PartyGameMenu_Join")
                                 .Field("playerText", &PartyGameMenu_Join::playerText)
                                 .Field("playerIndex", &PartyGameMenu_Join::playerIndex);

using PSC = PartyGameMenu_SelectCharacter;
// The selected flag, the input lock and the hero are not registered as fields; the first two are
// set by the methods above.
static const auto kRegSelect = eng::Register<PSC, eng::Component>("PartyGameMenu_SelectCharacter")
                                   .Field("playerID", &PSC::playerID)
                                   .Field("playerText", &PSC::playerText)
                                   .Field("avatarSprite", &PSC::avatarSprite)
                                   .Field("characterSprite", &PSC::characterSprite)
                                   .Field("inputSprite", &PSC::inputSprite)
                                   .Field("leftArrowSprite", &PSC::leftArrowSprite)
                                   .Field("rightArrowSprite", &PSC::rightArrowSprite)
                                   .Field("characterName", &PSC::characterName)
                                   .Field("EnabledOnSelected", &PSC::EnabledOnSelected)
                                   .Field("EnabledOnSelecting", &PSC::EnabledOnSelecting)
                                   .Field("SetActiveOnSelected", &PSC::SetActiveOnSelected)
                                   .Field("SetActiveOnSelecting", &PSC::SetActiveOnSelecting)
                                   .Field("spriteToColor", &PSC::spriteToColor)
                                   .Field("selectButton", &PSC::selectButton)
                                   .Field("cancelButton", &PSC::cancelButton);

}  // namespace zot

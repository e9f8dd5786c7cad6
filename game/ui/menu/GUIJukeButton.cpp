/*
 * Makes one song row of the jukebox list, which selects and plays its song and wraps around as the
 * list scrolls. Setup fills in the row; after that LateUpdate compares its viewport height with a
 * band each frame, shows it inside and hides it outside. A row that leaves in the scrolling
 * direction's wake moves by the length of the whole list, so the rows go round in a loop.
 */
#include "game/ui/menu/GUIJukeButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/text/TextMesh.h"
#include "engine/text/UI.h"
#include "game/core/Game.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

// Without a Game this is false, so there hovering selects a row just as it does with a controller
// connected.
bool GUIJukeButton::TouchInLevel() {
    Game* game = Game::exists() ? Game::instance() : nullptr;
    return game && !game->controllerConnected;
}

void GUIJukeButton::Setup(JukeboxV2* jukebox, const JukeboxSong& song) {
    _jukeBox = jukebox;
    songData = song;
    SetText(song.title);
    musicEvent = song.musicEvent;
    if (eng::TextMesh* t = textMesh.Get()) t->SetSortingOrder(-2);
    // Hide and Show switch this collider, so it has to be on the object before Setup runs.
    _collider = gameObject()->GetComponent<eng::BoxCollider>();
}

eng::Bounds GUIJukeButton::GetBounds() const {
    eng::Bounds b = GUIButton::GetBounds();
    b.extents.x = 10.0f;  // a size of 20: the whole row, not just the title
    return b;
}

void GUIJukeButton::OnPointerEnter() {
    _mouseOver = true;
    // The list scrolls under a pointer left lying still: that selects nothing (it would close the options
    // panel and move the list again).
    if (!TouchInLevel() && eng::Pointer::moved()) GUIManager::instance()->SelectElement(this);
}

void GUIJukeButton::OnPointerUp() {
    // In touch play a row is selected on release over it, not on first contact.
    if (TouchInLevel() && _mouseOver) GUIManager::instance()->SelectElement(this);
    GUIButton::OnPointerUp();
}

void GUIJukeButton::Select() {
    GUIButton::Select();
    if (JukeboxV2* j = JukeboxV2::instance()) j->hOverMusicButton(this);
}

void GUIJukeButton::ConfirmDown() {
    GUIButton::ConfirmDown();
    if (JukeboxV2* j = JukeboxV2::instance()) j->PlaySong(this, musicEvent);
}

void GUIJukeButton::LateUpdate() {
    GUIButton::Update();
    const float y = GetVPPos().y;
    JukeboxV2* jukebox = JukeboxV2::instance();
    const float dir = jukebox ? jukebox->lastListDirY : 0.0f;
    const float jump = float(jukebox ? jukebox->songsList.size() : 0) * kSpacing;
    if (y >= kBandLow && y <= kBandHigh) {
        Show();
        return;
    }
    eng::Transform* t = transform();
    // With 12 songs, a row below the band moves up by 12 * kSpacing while dir is positive. One
    // full list length keeps the spacing to its neighbours intact.
    if (y < kBandLow && dir > 0.0f) {
        t->SetLocalPosition(t->localPosition() + eng::Vec3{0, jump, 0});
    } else if (y > kBandHigh && dir < 0.0f) {
        t->SetLocalPosition(t->localPosition() - eng::Vec3{0, jump, 0});
    }
    // This applies to a row that has just jumped too; Show brings it back on a later frame that
    // finds it inside the band.
    Hide();
}

void GUIJukeButton::Hide() {
    if (!_visible) return;
    if (eng::TextMesh* t = textMesh.Get()) t->gameObject()->SetActive(false);
    _visible = false;
    // The collider goes off together with the text, so a hidden row does not catch the pointer.
    if (eng::BoxCollider* c = _collider.Get()) c->SetEnabled(false);
}

void GUIJukeButton::Show() {
    if (_visible) return;
    if (eng::TextMesh* t = textMesh.Get()) t->gameObject()->SetActive(true);
    _visible = true;
    if (eng::BoxCollider* c = _collider.Get()) c->SetEnabled(true);
}

static const auto kReg = eng::Register<GUIJukeButton, GUIButton>("GUIJukeButton")
                             .Field("label", &GUIJukeButton::label)
                             .Field("musicEvent", &GUIJukeButton::musicEvent)
                             .Method("Hide", &GUIJukeButton::Hide)
                             .Method("Show", &GUIJukeButton::Show);

}  // namespace zot

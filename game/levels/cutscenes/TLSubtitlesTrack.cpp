/*
 * Shows and hides cutscene lines as the playhead enters and leaves their clips. A clip finds its
 * display when it is filled, asks it to show a line on entry, lets it move the balloon during the
 * clip, and hides the line by ID on exit. The display remembers the current ID, slot and speaker
 * between these calls, so Hide and UpdateBaloons act on whatever Show set last. Colour and fade
 * run as tweens tied to the text object, which lets a new line stop those of the line before.
 */
#include "game/levels/cutscenes/TLSubtitlesTrack.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/ZotCONSTS.h"
#include "game/localization/Localization.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/HUDSubTitlesBG.h"

namespace zot {

namespace {

// Subtitles count as off while the options or their subtitle setting do not exist yet.
bool SubtitlesOn() {
    Options* o = Options::instance();
    return o && o->subtitles && o->subtitles->boolValue();
}

// Gives null when there is no HUD or its band is of another type; callers then show the text
// without a band.
HUDSubTitlesBG* Band() {
    HUDManager* hud = HUDManager::instance();
    return hud ? dynamic_cast<HUDSubTitlesBG*>(hud->subTitlesBG.Get()) : nullptr;
}

// The callbacks hold a reference rather than the bare pointer, so a text destroyed during the
// tween is skipped instead of written to. The tween is owned by the text, which is how KillFor
// finds it.
eng::Tween ColorTween(eng::TextMesh* text, const eng::Color& to, float duration) {
    eng::Ref<eng::TextMesh> t(text);
    return eng::Tweens::To<eng::Color>(
        eng::Ref<eng::Object>(text), [t] { return t != nullptr ? t->color() : eng::Color::white(); },
        [t](const eng::Color& c) {
            if (t != nullptr) t->SetColor(c);
        },
        to, duration);
}

}  // namespace

void Zot2UISubtitles::Start() {
    HideAllTexts();
    InitColorsDictionary();
}

void Zot2UISubtitles::HideAllTexts() {
    // Clears both lists whatever UseBaloons says, so texts left switched on in the scene do not
    // show before the first line.
    for (auto* list : {&textSubtitles, &textBaloons})
        for (const auto& t : *list)
            if (t != nullptr) t->gameObject()->SetActive(false);
}

// Fills the table once. Keys must be in lower case, because ColorOf lowers the name before looking
// it up; a key with a capital would never match.
void Zot2UISubtitles::InitColorsDictionary() {
    if (!characterColors.empty()) return;
    const ZotCONSTS::Tables& k = ZotCONSTS::Get();
    characterColors = {{"quab", k.DCOLOR_QUAB},       {"orvanel", k.DCOLOR_ORVANEL}, {"friend1", k.DCOLOR_FRIEND1},
                       {"friend2", k.DCOLOR_FRIEND2}, {"enemy1", k.DCOLOR_ENEMY1},   {"enemy2", k.DCOLOR_ENEMY2},
                       {"enemy3", k.DCOLOR_ENEMY3}};
}

eng::Color Zot2UISubtitles::ColorOf(const std::string& character) {
    // Fills the table here too, so a line shown before Start still gets its colour.
    InitColorsDictionary();
    auto it = characterColors.find(eng::Lower(character));
    return it != characterColors.end() ? it->second : eng::Color::white();
}

// UseBaloons picks the list at each call, so it must not change while a line is up: Hide would
// look for the slot in the other list. An index out of range gives null.
eng::TextMesh* Zot2UISubtitles::Slot(int i) const {
    const auto& list = UseBaloons ? textBaloons : textSubtitles;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}

void Zot2UISubtitles::Show(const std::string& id, const std::string& character, eng::Transform* characterTransform,
                           int txtIndex) {
    // Leaves before any state changes, so the display still holds the line before as its current
    // one.
    if (!SubtitlesOn()) return;
    // Set before the slot is looked up, so even a line without a slot becomes the current one and
    // its own Hide is accepted.
    _currentId = id;
    charTransform = characterTransform;
    index = txtIndex;
    showing = true;
    eng::TextMesh* text = Slot(txtIndex);
    if (!text) {
        eng::Log::Warning("Subtitles: no text slot " + std::to_string(txtIndex));
        return;
    }
    // The slot may still be fading the line before out: left running, that fade would take the new line
    // down with it and switch its text off, so that it stayed unreadable to its end.
    eng::Tweens::KillFor(text);
    // The display's first line starts from white; later ones come up from transparent black.
    text->SetColor(_firstShow ? eng::Color::white() : eng::Color(0, 0, 0, 0));
    _firstShow = false;
    const eng::Color color = ColorOf(character);
    // A slowed-down scene must not slow the line's colour down with it, nor a scene slowed or frozen once
    // the line shows (a lesson card that opens under it): that left the line half tinted from transparent
    // black, too dark to read on the band, for as long as the card stayed.
    ColorTween(text, color, COLOR_TIME).SetClock(eng::TweenClock::Unscaled);
    text->SetText(Localization::instance().GetSentence(id));
    if (EnableFade) {
        // Made transparent before it is switched on, so the line does not flash at full strength
        // before the fade begins.
        text->SetAlpha(0.0f);
        text->gameObject()->SetActive(true);
        eng::Tweens::Alpha(
            eng::Ref<eng::Object>(text),
            [t = eng::Ref<eng::TextMesh>(text)] { return t != nullptr ? t->color() : eng::Color(); },
            [t = eng::Ref<eng::TextMesh>(text)](const eng::Color& c) {
                if (t != nullptr) t->SetColor(c);
            },
            1.0f, FADE_TIME);
    } else {
        text->gameObject()->SetActive(true);
    }
    if (HUDManager::instance()) {
        // The layout must be redone before lineCount is read, or the band would be sized for the
        // text that was there before.
        text->Relayout();
        if (HUDSubTitlesBG* band = Band()) band->Show(text->lineCount());
    }
}

// Takes down the current line, and ignores the call when another ID has taken its place. The ID is
// kept afterwards, so a second call with the same one passes the test again.
void Zot2UISubtitles::Hide(const std::string& id) {
    if (id != _currentId) return;
    // Stops UpdateBaloons at once, so a balloon stays in place while it fades.
    showing = false;
    eng::TextMesh* text = Slot(index);
    if (text && text->gameObject()->activeInHierarchy()) {
        if (EnableFade) {
            eng::Ref<eng::TextMesh> t(text);
            eng::Tweens::Alpha(
                eng::Ref<eng::Object>(text), [t] { return t != nullptr ? t->color() : eng::Color(); },
                [t](const eng::Color& c) {
                    if (t != nullptr) t->SetColor(c);
                },
                0.0f, FADE_TIME)
                .OnComplete([t] {
                    if (t == nullptr) return;
                    // The fade left the text transparent, so its colour is restored before it is
                    // switched off for its next use.
                    t->SetColor(eng::Color::white());
                    t->gameObject()->SetActive(false);
                });
        } else {
            text->gameObject()->SetActive(false);
        }
    }
    if (HUDManager::instance()) {
        // Runs even when the slot was missing or already inactive, so the band does not stay
        // behind without a line.
        if (HUDSubTitlesBG* band = Band()) band->Hide();
    }
}

void Zot2UISubtitles::UpdateBaloons() {
    // A line without a speaker leaves its balloon where it was last placed.
    if (!showing || !UseBaloons || charTransform == nullptr) return;
    if (eng::TextMesh* text = Slot(index)) text->transform()->SetPosition(charTransform->position() + baloonOffset);
}

// ---- clip ----

void TLSubtitlesPlayable::Fill(TLSubtitlesPlayableBehaviour& b, eng::TimelineGraph& graph, eng::GameObject*) {
    b.textId = textId;
    b.character = character;
    eng::GameObject* go = subs.empty() ? nullptr : graph.Resolve(subs);
    if (!go) {
        // Most scenes have one display; a clip that names none uses it.
        if (Zot2UISubtitles* any = eng::World::FindFirst<Zot2UISubtitles>(true)) go = any->gameObject();
    }
    // May still be null when the scene has no display; the behaviour tests for that before each
    // use.
    b.subs = go ? go->GetComponent<Zot2UISubtitles>() : nullptr;
}

void TLSubtitlesPlayableBehaviour::OnEnter() {
    // Raised only here, so a clip that was never entered does not try to hide a line.
    InPlayable = true;
    PlayEvent();
}

void TLSubtitlesPlayableBehaviour::PlayEvent() {
    if (subs == nullptr) return;
    eng::GameObject* speaker = targetObject();
    // Clips always use slot 0, so a newer line replaces the older one in the same text. With no
    // target object there is no speaker to follow.
    subs->Show(textId, character, speaker ? speaker->transform() : nullptr, 0);
}

void TLSubtitlesPlayableBehaviour::UpdateBehaviour(float time) {
    if (Inside(time)) {
        if (subs != nullptr) subs->UpdateBaloons();
    } else if (InPlayable) {
        InPlayable = false;
        OnExit();
    }
}

void TLSubtitlesPlayableBehaviour::OnExit() {
    if (subs != nullptr) subs->Hide(textId);
}

static const auto kRegDisplay = eng::Register<Zot2UISubtitles, eng::Component>("Zot2UISubtitles")
                                    .Field("UseBaloons", &Zot2UISubtitles::UseBaloons)
                                    .Field("EnableFade", &Zot2UISubtitles::EnableFade)
                                    .Field("textSubtitles", &Zot2UISubtitles::textSubtitles)
                                    .Field("textBaloons", &Zot2UISubtitles::textBaloons)
                                    .Field("baloonOffset", &Zot2UISubtitles::baloonOffset)
                                    .Method("HideAllTexts", &Zot2UISubtitles::HideAllTexts)
                                    .Method("Hide", &Zot2UISubtitles::Hide);
// The registered name has the same spelling as the class, double t included; keep the two alike.
static const auto kRegTrack = eng::Register<TLSubtittlesTrack, eng::TimelineTrack>("TLSubtittlesTrack");
static const auto kRegClip = eng::Register<TLSubtitlesPlayable, eng::TimelineClipAsset>("TLSubtitlesPlayable");

}  // namespace zot

/*
 * Plays the jukebox's songs and runs the screen around them: the scrolling song list, the running
 * caption, the options panel and the light. Start builds one button per song and plays a first
 * one; after that Update polls the song each frame, and RunPlayMode picks a successor when it has
 * ended. Every way of starting a song ends in PlaySong(const JukeboxSong&), which keeps the last
 * song, its index, its length and the caption in agreement. Keys and pads scroll the list by
 * moving the cursor, touch by dragging, and both only set `targetPosition`, which Update eases the
 * list towards.
 */
#include "game/ui/screens/JukeboxV2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/devtools/StateDump.h"
#include "game/fx/animation/RandomAnimationsPlayer.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/localization/Localization.h"
#include "game/save/Options.h"
#include "game/ui/menu/GUIJukeButton.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/menu/GUIOptionEnumButton.h"
#include "game/ui/screens/ShowcaseLevel.h"
#include "game/ui/screens/WishlistSplash.h"

namespace zot {
namespace {
// The reference lives inside a function so that it is built on first use, whatever order the
// static initialisers of different source files run in.
eng::Ref<JukeboxV2>& Current() {
    static eng::Ref<JukeboxV2> j;
    return j;
}
const bool kReset = (eng::Statics::Register([] { Current() = nullptr; }), true);

// The colour the level had before the jukebox lit it, put back when it goes.
eng::Color& AmbientBefore() {
    // Written by Start and read by OnDestroy.
    static eng::Color c;
    return c;
}

// A caption longer than 24 bytes is returned unchanged. A shorter one gets half of the free width
// in front, rounded down, and the rest behind, so an odd space goes to the end.
std::string PadCentred(const std::string& caption) {
    if (caption.size() > 24) return caption;
    const std::size_t left = caption.size() + (JukeboxV2::kCaptionWidth - caption.size()) / 2;
    std::string out = std::string(left - caption.size(), ' ') + caption;
    out.resize(JukeboxV2::kCaptionWidth, ' ');
    return out;
}

// Without options, or without a stored mode, the jukebox loops through the list.
OptionsEnum_JUKEBOXMODE::JUKEBOX_MODES ModeOf(const Options* o) {
    return o && o->jb_mode ? o->jb_mode->enumValue() : OptionsEnum_JUKEBOXMODE::JUKEBOX_MODES::JUKEBOXMODE_LOOPLIST;
}

}  // namespace

JukeboxV2* JukeboxV2::instance() { return Current().Get(); }

void JukeboxV2::Awake() {
    Current() = this;
    for (JukeboxSong& song : songsList) {
        if (song.title.size() <= kMaxTitleBytes) continue;
        // The cut starts at the limit and moves back while it points at a UTF-8 continuation byte.
        // If the limit falls on the second byte of a two-byte letter, the cut moves back by one
        // and the whole letter goes.
        std::size_t cut = kMaxTitleBytes;
        while (cut > 0 && (static_cast<unsigned char>(song.title[cut]) & 0xC0) == 0x80) --cut;  // whole characters
        // Logged before the resize, because the message gives the title's full length.
        eng::Log::Warning("The jukebox song title of " + std::to_string(song.title.size()) + " bytes (" +
                              song.musicEvent + ") is cut to " + std::to_string(cut),
                          this);
        song.title.resize(cut);
    }
}

// The ambient colour is put back only by the jukebox that is still the current one. One that a
// newer instance has replaced must not reset the light under it.
void JukeboxV2::OnDestroy() {
    if (currentSong_.IsValid()) currentSong_.Stop(eng::AudioStopMode::Immediate);
    if (Current().Get() == this) {
        Current() = nullptr;
        eng::Lighting::SetAmbient(AmbientBefore());
    }
}

// Touch play means that a game exists and has no controller connected. Without a game the answer
// is false.
bool JukeboxV2::touchMode() const {
    const Game* g = Game::existing();
    return g && !g->controllerConnected;
}

bool JukeboxV2::optionsOpen() const {
    const eng::GameObject* panel = optionsContainer.Get();
    return panel && panel->activeSelf();
}

void JukeboxV2::Start() {
    // Saved before anything else, and before the early return: Update overwrites the ambient light
    // every frame, and OnDestroy puts this value back.
    AmbientBefore() = eng::Lighting::ambient();
    GUIManager::EnableMenuInputs();
    if (!ShowcaseLevel::Begin(switcher.Get(), quab, orvanel)) return;
    eng::Transform* list = songsListContainer.Get();
    // The buttons go under the list's first child if it has one, otherwise under the list itself.
    // A missing list is passed on as null and reported there.
    CreateSongsButtons(0, list && list->childCount() > 0 ? list->GetChild(0) : list);
    hMusicChanged();
    hSfxChanged();
    if (songsList.empty()) return;
    PlaySongAt(GetShuffleIndex());
    // Comes last because it looks for the button of the song that is already playing.
    if (touchMode()) TouchSetup();
}

// The buttons are added in the order of `songsList`, since PlaySongAt uses one index for both
// lists.
void JukeboxV2::CreateSongsButtons(int firstIndex, eng::Transform* parent) {
    GUIJukeButton* prefab = songButtonPrefab.Get();
    if (!prefab || !parent) {
        eng::Log::Warning("The jukebox has no song entry template or list", this);
        return;
    }
    for (std::size_t j = 0; j < songsList.size(); ++j) {
        GUIJukeButton* button = eng::Instantiate(prefab, parent);
        if (!button) continue;
        button->gameObject()->SetActive(true);
        button->Setup(this, songsList[j]);
        eng::Transform* t = button->transform();
        t->SetLocalScale({0.4f, 0.4f, 0.4f});
        t->SetLocalRotation(eng::Quat{});
        // Rows run downwards: with `firstIndex` 0 the third song sits two spacings below the
        // first.
        t->SetLocalPosition({0, -float(firstIndex + int(j)) * GUIJukeButton::kSpacing, 0});
        songButtonsList.emplace_back(button);
    }
}

// Draws again until the index differs from the last song's, so a song never follows itself. The
// early return matters: with a single song the loop would never end.
int JukeboxV2::GetShuffleIndex() const {
    const int count = int(songsList.size());
    if (count < 2) return 0;  // one song can only follow itself
    int index = lastSongIndex;
    while (index == lastSongIndex) index = eng::Random::Int(0, count);
    return index;
}

// An index outside the list is ignored and the current song plays on. The button is marked after
// the song has started.
void JukeboxV2::PlaySongAt(int index) {
    if (index < 0 || index >= int(songsList.size())) return;
    PlaySong(songsList[std::size_t(index)]);
    if (index < int(songButtonsList.size())) {
        playing_ = songButtonsList[std::size_t(index)];
        lastSongBT = playing_;
    }
}

void JukeboxV2::PlaySong(GUIJukeButton* button, const std::string& musicEvent) {
    // The title is compared as well when a button is given, because two entries may share one
    // music event. Without a button the first entry with that event is played.
    for (const JukeboxSong& song : songsList)
        if (song.musicEvent == musicEvent && (!button || song.title == button->songData.title)) {
            PlaySong(song);
            break;
        }
    playing_ = button;
    lastSongBT = button;
}

// The credit depends on the title. One that contains "Quab" gets the first credit at its end, even
// if it also has a hyphen. Otherwise a hyphen gets the second credit directly after it, and a
// title without one gets it at the end.
std::string JukeboxV2::Caption(const std::string& title, int lengthMs) const {
    std::string caption;
    if (title.find("Quab") != std::string::npos) {
        caption = title + " - " + composerCredit1;
    } else if (title.find('-') != std::string::npos) {
        for (char c : title) {
            caption += c;
            if (c == '-') caption += composerCredit2;
        }
    } else {
        caption = title + " - " + composerCredit2;
    }
    // A length of 125000 ms is shown as 02:05, with part seconds dropped. If the length is not
    // known the caption goes without a time.
    if (lengthMs > 0) {
        const int seconds = lengthMs / 1000;
        char time[32];
        std::snprintf(time, sizeof time, " ( %02d:%02d )", seconds / 60, seconds % 60);
        caption += time;
    }
    return PadCentred(caption);
}

// Returns the part of the caption that shows at step `i`. Near the end substr returns fewer
// characters, so the text runs out to the left, and at the end the window is empty.
std::string JukeboxV2::CaptionWindow(const std::string& caption, std::size_t i) {
    if (i >= caption.size()) return {};
    return caption.substr(i, kCaptionWindow);
}

// Takes its own copy of the caption, as the routine outlives the call that started it. The loop
// has no end; PlaySong stops it when the next song starts.
eng::Routine JukeboxV2::CaptionRoutine(std::string caption) {
    std::size_t i = 0;
    for (;;) {
        if (eng::TextMesh* t = nowPlayingText.Get()) t->SetText(CaptionWindow(caption, i));
        // The start of the caption stays for a second so it can be read, then the text moves on
        // every tenth of a second. The last step shows an empty window before the wrap, so a
        // caption of 40 bytes takes about 5 seconds a round.
        co_await eng::Seconds(i == 0 ? 1.0f : 0.1f);
        i = i + 1 > caption.size() ? 0 : i + 1;
    }
}

// The song is copied into `lastSong_` because the loop mode replays it from there. In that case
// `song` is `lastSong_` itself, and the assignment changes nothing.
void JukeboxV2::PlaySong(const JukeboxSong& song) {
    lastSong_ = song;
    hasLastSong_ = true;
    StateDump::NoteMilestone("jukebox plays " + song.title);
    // The old instance is stopped while its handle is still held; the next line overwrites the
    // handle.
    if (currentSong_.IsValid()) currentSong_.Stop(eng::AudioStopMode::Immediate);
    currentSong_ = eng::Audio::CreateInstance(song.musicEvent);
    currentSong_.Set3DAttributes(transform()->position());
    currentSong_.SetVolume(1.0f);
    currentSong_.Start();
    // Finds the song's place by event and title, which gives the list mode its starting point. If
    // two entries are identical the later one counts, and a song that is not in the list leaves
    // the index as it was.
    for (std::size_t i = 0; i < songsList.size(); ++i)
        if (songsList[i].musicEvent == song.musicEvent && songsList[i].title == song.title) lastSongIndex = int(i);
    lastSongLengthMs_ = currentSong_.length();
    // Any new song lifts the hold that RunPlayMode sets after an entry with nothing to play.
    heldAfterEmptySong_ = false;
    nowPlayingTitle = Caption(song.title, lastSongLengthMs_);
    // The previous caption routine must stop first, or two of them would write to the same text in
    // turn.
    if (hasCaptionRoutine_) StopRoutine(captionRoutine_);
    captionRoutine_ = StartRoutine(CaptionRoutine(nowPlayingTitle));
    hasCaptionRoutine_ = true;
    for (const eng::Ref<RandomAnimationsPlayer>& figure : animToSyncWithTempo)
        if (RandomAnimationsPlayer* f = figure.Get()) f->overrideFPS = song.tempoFps;
    eng::Log::Info("JUKEBOX PLAYS " + std::to_string(lastSongIndex) + " \"" + song.title + "\"");
}

// Called every frame. A song has ended when one was started and its instance is now invalid or
// stopped; before the first song nothing counts as ended.
void JukeboxV2::RunPlayMode() {
    const eng::AudioPlaybackState state =
        currentSong_.IsValid() ? currentSong_.GetPlaybackState() : eng::AudioPlaybackState::Stopped;
    const bool ended = hasLastSong_ && !lastSong_.musicEvent.empty() &&
                       (!currentSong_.IsValid() || state == eng::AudioPlaybackState::Stopped);
    if (!ended || heldAfterEmptySong_) return;
    // A song without length would be found ended again on the next frame, and the looping modes
    // would restart or skip songs frame after frame. The flag stops that and keeps the warning to
    // a single line.
    if (lastSongLengthMs_ <= 0) {
        eng::Log::Warning("The jukebox song \"" + lastSong_.title + "\" (" + lastSong_.musicEvent +
                              ") has nothing to play; no song follows it until one is picked",
                          this);
        heldAfterEmptySong_ = true;
        return;
    }
    using M = OptionsEnum_JUKEBOXMODE::JUKEBOX_MODES;
    switch (ModeOf(Options::instance())) {
        // The song stays ended, so this case is reached again each frame without doing anything
        // until another song is picked.
        case M::JUKEBOXMODE_ONCE: break;
        case M::JUKEBOXMODE_LOOPSONG: PlaySong(lastSong_); break;
        case M::JUKEBOXMODE_LOOPLIST:
        case M::JUKEBOXMODE_SHUFFLE: {
            const bool shuffle = ModeOf(Options::instance()) == M::JUKEBOXMODE_SHUFFLE;
            // The list wraps: with five songs, index 4 is followed by (4 + 1) % 5 = 0. The lower
            // bound of 1 avoids a division by zero when the list is empty.
            const int next =
                shuffle ? GetShuffleIndex() : (lastSongIndex + 1) % int(std::max<std::size_t>(songsList.size(), 1));
            PlaySongAt(next);
            // The next song's button takes the cursor, but not from the options panel: selecting a song
            // closes the panel, which would shut under the player's hands at every song's end. Closing the
            // panel selects the button of the song then playing.
            if (GUIJukeButton* b = lastSongBT.Get(); b && !optionsOpen()) GUIManager::instance()->SelectElement(b);
            break;
        }
    }
}

// Moving onto a song while the options are open only closes the panel, and the list stays where it
// is. In touch play the list follows the finger, so the cursor does not move it.
void JukeboxV2::hOverMusicButton(GUIJukeButton* button) {
    if (optionsOpen()) {
        hCloseOptions();
        return;
    }
    if (!button || touchMode()) return;
    // An entry at y -3 gives a target of 2. Target and entry always add up to -1, so whichever
    // song is chosen comes to rest in the same row.
    targetPosition = {0, -(button->transform()->localPosition().y + 1.0f), 0};
    lastSongBT = button;
}

// Makes the list endless: it finds the neighbour of `from`, wrapping at both ends, and moves that
// button right next to `from`. Returns null if `from` is not in the list or there is no second
// song.
GUIJukeButton* JukeboxV2::StepList(GUIJukeButton* from, int step) {
    const int count = int(songButtonsList.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (songButtonsList[std::size_t(i)].Get() == from) at = i;
    if (at < 0 || count < 2) return nullptr;
    // Adding `count` after the first remainder handles negative steps: from entry 0 of 5, step -1
    // gives (-1 + 5) % 5 = 4.
    GUIJukeButton* next = songButtonsList[std::size_t(((at + step) % count + count) % count)].Get();
    if (!next) return nullptr;
    eng::Transform* t = next->transform();
    const eng::Vec3 p = t->localPosition();
    // Only y changes. Step 1 puts the button one spacing below `from`, step -1 one spacing above,
    // wherever it stood before.
    t->SetLocalPosition({p.x, from->transform()->localPosition().y - float(step) * GUIJukeButton::kSpacing, p.z});
    return next;
}

// Works as a toggle, so the same button and the same key both open and close the panel. While the
// panel is open the button sits higher and reads as the way back.
void JukeboxV2::hOpenOptions() {
    if (optionsOpen()) {
        hCloseOptions();
        return;
    }
    if (GUIButton* b = optionsButton.Get()) {
        eng::Tweens::LocalMoveY(b->transform(), 1.95f, 0.266f);
        b->SetText(Localization::GetParsedSentence("MENU_BACK"));
    }
    SetActive(optionsContainer, true);
    if (eng::GameObject* icon = optionsButtonIcon.Get()) {
        icon->SetActive(false);
        if (GUIOptionEnumButton* mode = optionModeEnumButton.Get()) GUIManager::instance()->SelectElement(mode);
    }
}

void JukeboxV2::hCloseOptions() {
    if (GUIButton* b = optionsButton.Get()) {
        eng::Tweens::LocalMoveY(b->transform(), 1.45f, 0.266f);
        b->SetText(Localization::GetSentence("MENU_OPTIONS"));
    }
    // The panel is switched off before a song is selected below. Selecting a song closes an open
    // panel, so the other order would lead straight back into this method.
    SetActive(optionsContainer, false);
    SetActive(optionsButtonIcon, true);
    if (GUIJukeButton* b = lastSongBT.Get()) GUIManager::instance()->SelectElement(b);
}

// Back leaves in two steps: the first press closes an open panel, and the next one goes to the
// main menu.
void JukeboxV2::hOnBack() {
    if (optionsOpen()) hCloseOptions();
    else hClickOnBackToMainMenu();
}

void JukeboxV2::hClickOnBackToMainMenu() { ShowcaseLevel::BackToMainMenu(); }

void JukeboxV2::hMusicChanged() {
    if (Options* o = Options::instance()) o->SyncMusicVolume_JukeBox();
}
void JukeboxV2::hSfxChanged() {
    if (Options* o = Options::instance()) o->SyncSfxVolume_JukeBox();
}

// Puts the cursor and the list on the song now playing. The list is placed at once rather than
// eased, and the position is kept in `touchOffset` as the base that later drags are added to.
void JukeboxV2::TouchSetup() {
    for (const eng::Ref<GUIJukeButton>& b : songButtonsList) {
        GUIJukeButton* button = b.Get();
        if (!button || !hasLastSong_ || button->songData.title != lastSong_.title) continue;
        GUIManager::instance()->SelectElement(button);
        const float y = button->transform()->localPosition().y;
        targetPosition = {0, -(y + 1.0f), 0};
        lastListDirY += y;
        touchOffset = targetPosition.y;
        if (eng::Transform* list = songsListContainer.Get()) list->SetLocalPosition(targetPosition);
        return;
    }
}

void JukeboxV2::TouchDrag() {
    // Zero stands for "no earlier point". Clearing it on release makes the first frame of the next
    // touch set a reference point only, so the list does not jump to where the finger lands.
    if (!eng::Mouse::GetButton(0)) {
        lastTouchY = 0.0f;
        return;
    }
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vec2 px = eng::Mouse::Position();
    const eng::Vec3 p = camera->ScreenToViewportPoint({px.x, px.y, 0});
    // Only drags over this part of the screen move the list. The bounds are shares of the view's
    // width and height, so they hold at any resolution.
    if (p.x >= 0.05f && p.x <= 0.4f && p.y >= 0.25f && p.y <= 0.8f) {
        const float d = lastTouchY != 0.0f ? p.y - lastTouchY : 0.0f;
        if (lastTouchY != 0.0f) {
            // The movement adds up over all touches, so a new drag goes on from where the last one
            // left the list. With an offset of 2, a drag over a tenth of the height gives 0.1 * 4
            // + 2 = 2.4.
            touchMove += d;
            if (d != 0.0f) targetPosition = {0, touchMove * 4.0f + touchOffset, 0};
        }
        lastListDirY = -d;
    }
    // Recorded outside the area too, so a finger sliding into it moves the list by one frame's
    // step and not by the whole way it has come.
    lastTouchY = p.y;
}

void JukeboxV2::Update() {
    const bool touch = touchMode();
    if (!touch) lastListDirY = GUIManager::GetMove().y;
    // The first key or pad press ends the touch play in the frame it moves the cursor, which may come
    // before the game sees the device: the entry it went to takes the list's row now.
    if (GUIManager* menu = GUIManager::instance(); menu && wasTouch_ && !touch)
        if (auto* song = dynamic_cast<GUIJukeButton*>(menu->currentElement.Get())) hOverMusicButton(song);
    // Updated after the comparison above, so the change from touch to keys is seen in exactly one
    // frame.
    wasTouch_ = touch;
    const float now = static_cast<float>(eng::Time::Now());
    WishlistSplash::UpdateLight(arcadeLight, arcadeLightCA);
    // The arcade light runs without a level, but everything below waits for one.
    if (!LevelManager::instance()) return;
    ShowcaseLevel::KeepHeroesWhole(quab, orvanel);
    if (touch) TouchDrag();
    if (eng::Transform* list = songsListContainer.Get())
        list->SetLocalPosition(
            eng::Vec3::Lerp(list->localPosition(), targetPosition, std::clamp(eng::Time::Delta() * 10.0f, 0.0f, 1.0f)));
    RunPlayMode();
    // The cosine term keeps the value between 0.5 and 1, so only the upper half of `ambientLight`
    // is used. It swings from 1 to 0.5 and back in about 3.14 seconds.
    eng::Lighting::SetAmbient(ambientLight.Evaluate(std::fabs(std::cos(now)) * 0.5f + 0.5f));
    if (GUIManager::GetUserDown()) hOpenOptions();
    // The glow marks the list's entry on keys and pads too: left where the touch play put it, it lit
    // another song's row once the list scrolled.
    if (eng::GameObject* glow = selectionGlow.Get()) {
        GUIJukeButton* b = lastSongBT.Get();
        // The glow goes out when there is no marked button or that button is not visible.
        const bool shown = b && b->IsVisible();
        glow->SetActive(shown);
        if (shown) {
            eng::Vec3 p = glow->transform()->position();
            // Only the height follows the button, in world space and 50 units above its origin;
            // the glow keeps its own x and z.
            p.y = b->transform()->position().y + 50.0f;
            glow->transform()->SetPosition(p);
        }
    }
}

static const auto kRegSong = eng::RegisterRecord<JukeboxSong>("JukeboxSong")
                                 .Field("title", &JukeboxSong::title)
                                 .Field("musicEvent", &JukeboxSong::musicEvent)
                                 .Field("tempoFps", &JukeboxSong::tempoFps);

// The heroes are not among these fields: Start passes them to ShowcaseLevel::Begin. The song
// buttons are missing too, as CreateSongsButtons makes them at run time.
static const auto kReg = eng::Register<JukeboxV2, eng::Component>("JukeboxV2")
                             .Field("songsList", &JukeboxV2::songsList)
                             .Field("songButtonPrefab", &JukeboxV2::songButtonPrefab)
                             .Field("songsListContainer", &JukeboxV2::songsListContainer)
                             .Field("lastListDirY", &JukeboxV2::lastListDirY)
                             .Field("nowPlayingText", &JukeboxV2::nowPlayingText)
                             .Field("composerCredit1", &JukeboxV2::composerCredit1)
                             .Field("composerCredit2", &JukeboxV2::composerCredit2)
                             .Field("animToSyncWithTempo", &JukeboxV2::animToSyncWithTempo)
                             .Field("optionsContainer", &JukeboxV2::optionsContainer)
                             .Field("optionsButton", &JukeboxV2::optionsButton)
                             .Field("optionsButtonIcon", &JukeboxV2::optionsButtonIcon)
                             .Field("optionModeEnumButton", &JukeboxV2::optionModeEnumButton)
                             .Field("arcadeLight", &JukeboxV2::arcadeLight)
                             .Field("arcadeLightCA", &JukeboxV2::arcadeLightCA)
                             .Field("ambientLight", &JukeboxV2::ambientLight)
                             .Field("selectionGlow", &JukeboxV2::selectionGlow)
                             .Field("switcher", &JukeboxV2::switcher)
                             .Method("hOpenOptions", &JukeboxV2::hOpenOptions)
                             .Method("hCloseOptions", &JukeboxV2::hCloseOptions)
                             .Method("hOnBack", &JukeboxV2::hOnBack)
                             .Method("hClickOnBackToMainMenu", &JukeboxV2::hClickOnBackToMainMenu)
                             .Method("hMusicChanged", &JukeboxV2::hMusicChanged)
                             .Method("hSfxChanged", &JukeboxV2::hSfxChanged);

}  // namespace zot

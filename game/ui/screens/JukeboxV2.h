// The jukebox scene "JUKEBOXV2": a small level where the two heroes, computer-driven and kept at full
// health, idle to the music while the player picks songs from an endless list. The jukebox plays them
// once, one on repeat, the list in order or shuffled (the play mode option), shows a scrolling
// now-playing caption, times the dancing figures to the song's tempo and offers the jukebox volumes and
// the play mode on an options panel.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class SpriteRendererBase;
class TextMesh;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class Game;
class GUIButton;
class GUIJukeButton;
class GUIOptionEnumButton;
class RandomAnimationsPlayer;

struct JukeboxSong {
    std::string title;
    std::string musicEvent;
    float tempoFps = 12.0f;  // the dancing figures' frame rate while it plays
};

class JukeboxV2 : public eng::Component {
public:
    // Characters the caption shows at once, and the width a short caption is centred in.
    static constexpr std::size_t kCaptionWindow = 20;
    static constexpr std::size_t kCaptionWidth = 25;
    // Bytes of a song title kept from the scene: a longer one is cut (a whole title is laid out on its
    // entry every frame).
    static constexpr std::size_t kMaxTitleBytes = 120;

    static JukeboxV2* instance();

    std::vector<JukeboxSong> songsList;
    std::vector<eng::Ref<GUIJukeButton>> songButtonsList;
    // An inactive entry of the scene, copied per song.
    eng::Ref<GUIJukeButton> songButtonPrefab;
    // The moving list; its first child receives the entries.
    eng::Ref<eng::Transform> songsListContainer;
    eng::Vec3 targetPosition;
    float lastListDirY = 1.0f;  // > 0 while the list scrolls up, < 0 down
    float lastTouchY = 0.0f, touchMove = 0.0f, touchOffset = 0.0f;
    int lastSongIndex = 0;
    eng::Ref<GUIJukeButton> lastSongBT;
    eng::Ref<eng::TextMesh> nowPlayingText;
    std::string nowPlayingTitle;
    // The two composer credits the caption adds to the titles.
    std::string composerCredit1;
    std::string composerCredit2;
    std::vector<eng::Ref<RandomAnimationsPlayer>> animToSyncWithTempo;
    eng::Ref<eng::GameObject> optionsContainer;
    eng::Ref<GUIButton> optionsButton;
    eng::Ref<eng::GameObject> optionsButtonIcon;
    eng::Ref<GUIOptionEnumButton> optionModeEnumButton;
    std::vector<eng::Ref<eng::SpriteRendererBase>> arcadeLight;
    eng::Curve arcadeLightCA;
    eng::Gradient ambientLight;
    eng::Ref<eng::GameObject> selectionGlow;
    // The hero switcher of the level, switched off here.
    eng::Ref<eng::Component> switcher;
    eng::Ref<Character> quab, orvanel;

    const JukeboxSong* lastSong() const { return hasLastSong_ ? &lastSong_ : nullptr; }
    const eng::AudioInstance& currentSong() const { return currentSong_; }
    GUIJukeButton* hoveredButton() const { return lastSongBT.Get(); }
    GUIJukeButton* playingButton() const { return playing_.Get(); }
    bool optionsOpen() const;
    bool touchMode() const;

    // The caption made of a title and the song's length in milliseconds (0: unknown).
    std::string Caption(const std::string& title, int lengthMs) const;
    // The part of the caption shown from character `i`.
    static std::string CaptionWindow(const std::string& caption, std::size_t i);

    void PlaySong(const JukeboxSong& song);
    void PlaySong(GUIJukeButton* button, const std::string& musicEvent);
    void PlaySongAt(int index);
    int GetShuffleIndex() const;
    void hOverMusicButton(GUIJukeButton* button);
    // The entry an up (step -1) or down (step +1) move goes to from `from`: the list is endless, so the
    // last song is followed by the first. The entry is laid one row beyond `from`, where the list scrolls
    // on to it. Null when `from` is not one of the list's entries.
    GUIJukeButton* StepList(GUIJukeButton* from, int step);
    void hOpenOptions();
    void hCloseOptions();
    void hOnBack();
    void hClickOnBackToMainMenu();
    void hMusicChanged();
    void hSfxChanged();
    void CreateSongsButtons(int firstIndex, eng::Transform* parent);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine CaptionRoutine(std::string caption);
    void RunPlayMode();
    void TouchSetup();
    void TouchDrag();

    eng::AudioInstance currentSong_;
    JukeboxSong lastSong_;
    bool hasLastSong_ = false;
    // The playing song's length when it started; a song of no length ends as it starts, and is not
    // followed by another (that would start a song every frame).
    int lastSongLengthMs_ = 0;
    bool heldAfterEmptySong_ = false;
    eng::Ref<GUIJukeButton> playing_;
    bool wasTouch_ = false;
    eng::RoutineHandle captionRoutine_{};
    bool hasCaptionRoutine_ = false;
};

}  // namespace zot

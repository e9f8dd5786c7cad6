// The jukebox's song list as its entries see it: the songs, the way the list last scrolled, and the
// calls an entry makes when it is hovered or chosen.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace zot {

class GUIJukeButton;

struct JukeboxSong {
    std::string title;
    std::string musicEvent;
};

class JukeboxV2 : public eng::Component {
public:
    static JukeboxV2* instance();

    std::vector<JukeboxSong> songsList;
    float lastListDirY = 0.0f;  // > 0 while the list scrolls up, < 0 down

    GUIJukeButton* hoveredButton() const;
    GUIJukeButton* playingButton() const;

    void hOverMusicButton(GUIJukeButton* button);
    void PlaySong(GUIJukeButton* button, const std::string& musicEvent);

    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<GUIJukeButton> hovered_;
    eng::Ref<GUIJukeButton> playing_;
    eng::AudioInstance song_;
};

}  // namespace zot

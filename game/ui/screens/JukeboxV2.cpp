#include "game/ui/screens/JukeboxV2.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "game/ui/menu/GUIJukeButton.h"

namespace zot {
namespace {
eng::Ref<JukeboxV2>& Current() {
    static eng::Ref<JukeboxV2> j;
    return j;
}
const bool kReset = (eng::Statics::Register([] { Current() = nullptr; }), true);
}  // namespace

JukeboxV2* JukeboxV2::instance() { return Current().Get(); }

void JukeboxV2::Awake() { Current() = this; }

void JukeboxV2::OnDestroy() {
    if (song_.IsValid()) song_.Stop(eng::AudioStopMode::Immediate);
    if (Current().Get() == this) Current() = nullptr;
}

GUIJukeButton* JukeboxV2::hoveredButton() const { return hovered_.Get(); }
GUIJukeButton* JukeboxV2::playingButton() const { return playing_.Get(); }

void JukeboxV2::hOverMusicButton(GUIJukeButton* button) { hovered_ = button; }

void JukeboxV2::PlaySong(GUIJukeButton* button, const std::string& musicEvent) {
    if (song_.IsValid()) song_.Stop(eng::AudioStopMode::AllowFadeout);
    playing_ = button;
    song_ = eng::Audio::CreateInstance(musicEvent);
    song_.Start();
}

static const auto kRegSong = eng::RegisterRecord<JukeboxSong>("JukeboxSong")
                                 .Field("title", &JukeboxSong::title)
                                 .Field("musicEvent", &JukeboxSong::musicEvent);

static const auto kReg = eng::Register<JukeboxV2, eng::Component>("JukeboxV2")
                             .Field("songsList", &JukeboxV2::songsList)
                             .Field("lastListDirY", &JukeboxV2::lastListDirY);

}  // namespace zot

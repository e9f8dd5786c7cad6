// Cutscene subtitles: the subtitle track's clips each name a line and its speaker; the scene's subtitle
// display shows the line in the current language, tinted in the speaker's colour, in the subtitle bar
// (with the HUD's band behind it) or in a balloon that follows the speaker. A line is hidden by its own
// ID only, so the end of an older clip never hides a newer line.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/text/TextMesh.h"
#include "game/levels/cutscenes/CutsceneTrack.h"

namespace zot {

class Zot2UISubtitles : public eng::Component {
public:
    static constexpr float FADE_TIME = 0.4f;
    static constexpr float COLOR_TIME = 0.3f;

    bool UseBaloons = false;
    bool EnableFade = false;
    std::vector<eng::Ref<eng::TextMesh>> textSubtitles;
    std::vector<eng::Ref<eng::TextMesh>> textBaloons;
    int index = 0;
    bool showing = false;
    eng::Ref<eng::Transform> charTransform;
    eng::Vec3 baloonOffset{0, 1, 0};

    void HideAllTexts();
    void InitColorsDictionary();
    void Show(const std::string& id, const std::string& character, eng::Transform* characterTransform, int txtIndex);
    void Hide(const std::string& id);
    void UpdateBaloons();

    // The speaker's colour; white for a name the table lacks. Case does not matter.
    eng::Color ColorOf(const std::string& character);
    const std::string& currentId() const { return _currentId; }
    eng::TextMesh* Slot(int i) const;

    void Start() override;

private:
    std::map<std::string, eng::Color> characterColors;
    std::string _currentId;
    bool _firstShow = true;
};

class TLSubtitlesPlayableBehaviour : public CutsceneClipBehaviour {
public:
    std::string textId;
    std::string character;
    bool InPlayable = false;
    eng::Ref<Zot2UISubtitles> subs;

    void OnClipPlay(const eng::TimelineInput&) override { OnEnter(); }
    void OnEnter();
    void PlayEvent();
    void UpdateBehaviour(float time) override;
    void OnExit();
};

class TLSubtitlesPlayable : public CutsceneClipAsset<TLSubtitlesPlayableBehaviour> {
public:
    std::string textId;
    std::string character;
    std::string subs;  // exposed reference: path of the subtitle display
    float eventLength = 1.0f;

    void Read(const eng::JsonView& data) override {
        textId = data.String("textId");
        character = data.String("character");
        subs = data.String("subs");
    }

protected:
    void Fill(TLSubtitlesPlayableBehaviour& b, eng::TimelineGraph& graph, eng::GameObject* owner) override;
};

class TLSubtitlesCameraMixerBehaviour : public CutsceneMixer {};
class TLSubtittlesTrack : public CutsceneTrack<TLSubtitlesCameraMixerBehaviour> {};

}  // namespace zot

// The showcase demo's menu and its cutscenes: the menu lists the cutscene objects as buttons (choosing one
// shows it and hides the menu), and a button loads the brawl scene "KS_scene2". A cutscene restarts on J
// and gives the screen back to the menu on Escape. Exactly one of the menu and the cutscenes is shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace eng {
class TimelineDirector;
}

namespace zot {

class KSStartTimeline;

class KSUI : public eng::Component {
public:
    std::vector<eng::Ref<KSStartTimeline>> Kscenes;

    void Start() override;
    void OnGUI() override;
    // What the buttons do.
    void Play(int index);
    void LoadBrawl();
};

class KSStartTimeline : public eng::Component {
public:
    eng::Ref<eng::TimelineDirector> director;
    eng::Ref<KSUI> ui;

    void Start() override;
    void Update() override;
    void Restart();
    void BackToMenu();

private:
    bool atTheEnd_ = false;  // the cutscene held at its end, as last seen
};

}  // namespace zot

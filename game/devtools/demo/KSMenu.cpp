/*
 * The menu switches cutscene objects on and itself off, and a cutscene does the reverse when it is
 * left. KSUI::Start prepares this by giving each cutscene a reference back to the menu and hiding
 * it. The cursor follows the same handover: hidden while a cutscene plays, shown again with the
 * menu.
 */
#include "game/devtools/demo/KSMenu.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/platform/DebugGui.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/devtools/StateDump.h"

namespace zot {

void KSUI::Start() {
    for (auto& k : Kscenes)
        if (KSStartTimeline* scene = k.Get()) {
            scene->ui = this;
            scene->gameObject()->SetActive(false);
        }
}

void KSUI::OnGUI() {
    for (std::size_t i = 0; i < Kscenes.size(); ++i) {
        KSStartTimeline* scene = Kscenes[i].Get();
        if (!scene) continue;
        // Rows are 35 apart, so the third entry sits at y = 80. An empty entry keeps its row as a
        // gap, and the index passed to Play still matches the list.
        const eng::Rect r{10.0f, 10.0f + 35.0f * static_cast<float>(i), 200.0f, 32.0f};
        if (eng::Gui::Button(r, scene->gameObject()->name())) Play(static_cast<int>(i));
    }
    if (eng::Gui::Button(eng::Rect{300.0f, 10.0f, 200.0f, 32.0f}, "RISSA!")) LoadBrawl();
}

void KSUI::Play(int index) {
    if (index < 0 || index >= static_cast<int>(Kscenes.size()) || Kscenes[index] == nullptr) return;
    Kscenes[index]->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
    eng::Application::SetCursorVisible(false);
}

void KSUI::LoadBrawl() { eng::SceneManager::LoadScene("KS_scene2"); }

void KSStartTimeline::Start() { director = GetComponent<eng::TimelineDirector>(); }

// Stopping and rewinding before playing makes J work both in mid-run and at the end.
void KSStartTimeline::Restart() {
    eng::TimelineDirector* d = director.Get();
    if (!d) return;
    d->Stop();
    d->SetTime(0.0);
    d->Play();
}

void KSStartTimeline::BackToMenu() {
    if (KSUI* menu = ui.Get()) menu->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
    eng::Application::SetCursorVisible(true);
}

void KSStartTimeline::Update() {
    if (const eng::TimelineDirector* d = director.Get()) {
        // Without the duration check an empty timeline would count as finished at once, since 0 >=
        // 0.
        const bool atTheEnd = d->duration() > 0.0 && d->time() >= d->duration();
        // The milestone is noted only on the frame the end is first seen. A restart moves the time
        // back, which clears the flag, so the next run is noted again.
        if (atTheEnd && !atTheEnd_) StateDump::NoteMilestone("demo cutscene " + gameObject()->name() + " ended");
        atTheEnd_ = atTheEnd;
    }
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::J)) Restart();
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::Escape)) BackToMenu();
}

static const auto kUI = eng::Register<KSUI, eng::Component>("KSUI").Field("Kscenes", &KSUI::Kscenes);
// No fields are registered: `director` is looked up in Start and `ui` is filled in by KSUI::Start.
static const auto kTimeline = eng::Register<KSStartTimeline, eng::Component>("KSStartTimeline");

}  // namespace zot

/*
 * Fills the level-complete panel with the play time and five rows of figures for two heroes. Show
 * writes the time and starts Counting, which opens the rows at fixed intervals. Each entry's Show
 * stores its figures and starts Row, which pops the row in and then starts one Count per hero. The
 * routines all run on the panel component, and they overlap: a row is still counting when the next
 * one opens.
 */
#include "game/ui/hud/HUDLevelCompleteStats.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

void PlayAtCamera(const char* path) {
    // Without a main camera the sound is played with no object attached.
    eng::Camera* cam = eng::Camera::main();
    if (cam) AudioManager::PlayOneShot(path, cam->gameObject());
    else AudioManager::PlayOneShot(path);
}

}  // namespace

std::string HUDLevelCompleteStats::TwoDigits(int v) {
    std::string s = std::to_string(v);
    // Pads only: 7 gives "07", while 123 stays "123".
    return s.size() < 2 ? "0" + s : s;
}

float HUDLevelCompleteStats::Total(const CharacterStats& s) {
    // For example 100 points, 12 attacks, 3 power-ups and 5 hits give 110. Many hits can take it
    // below zero, which Count writes without counting.
    return s.points.currentPoints() + float(s.attacksQTY) + float(s.consumedPowerupQTY) - float(s.hitsQTY);
}

void HUDLevelCompleteStats::Awake() {
    // Rows start hidden; Row switches each one on when its turn comes.
    for (HUDLevelCompleteStatsEntry* e : {&attacks, &damages, &powerups, &points, &totals}) e->Hide();
}

void HUDLevelCompleteStats::Show() {
    const float playTime = Game::exists() ? Game::instance()->playTime : 0.0f;
    // There is no hours field, so minutes run past 59: 3725 s shows as 62 and 05.
    if (eng::TextMesh* t = time_MM.Get()) t->SetText(TwoDigits(int(std::floor(playTime / 60.0f))));
    if (eng::TextMesh* t = time_SS.Get()) t->SetText(TwoDigits(int(std::floor(std::fmod(playTime, 60.0f)))));
    if (eng::TextMesh* t = time_MM.Get())
        if (eng::Transform* panel = t->transform()->parent()) {
            panel->SetLocalScale({0, 0, 0});
            panel->gameObject()->SetActive(true);
            eng::Tweens::Scale(panel, 1.0f, 0.3f).SetDelay(1.0f);
        }
    // Counting opens the menu as its last step; with no level to take figures from, the menu is
    // opened directly.
    if (LevelManager::exists()) StartRoutine(Counting());
    else if (eng::GameObject* m = menu.Get()) m->SetActive(true);
}

eng::Routine HUDLevelCompleteStats::Counting() {
    LevelManager* lm = LevelManager::instance();
    eng::Ref<CharacterStats> q = lm && lm->quab != nullptr ? lm->quab->stats : eng::Ref<CharacterStats>();
    eng::Ref<CharacterStats> o = lm && lm->orvanel != nullptr ? lm->orvanel->stats : eng::Ref<CharacterStats>();
    // Gives 0 for a missing hero or missing stats. The reference is tested at each row, since
    // stats may go away during the waits.
    auto figure = [](const eng::Ref<CharacterStats>& s, auto read) { return s != nullptr ? read(*s.Get()) : 0.0f; };
    co_await eng::Seconds(0.25f);
    attacks.Show(this, figure(q, [](auto& s) { return float(s.attacksQTY); }),
                 figure(o, [](auto& s) { return float(s.attacksQTY); }));
    co_await eng::Seconds(0.25f);
    damages.Show(this, figure(q, [](auto& s) { return float(s.hitsQTY); }),
                 figure(o, [](auto& s) { return float(s.hitsQTY); }));
    co_await eng::Seconds(0.25f);
    powerups.Show(this, figure(q, [](auto& s) { return float(s.consumedPowerupQTY); }),
                  figure(o, [](auto& s) { return float(s.consumedPowerupQTY); }));
    co_await eng::Seconds(0.25f);
    points.Show(this, figure(q, [](auto& s) { return s.points.currentPoints(); }),
                figure(o, [](auto& s) { return s.points.currentPoints(); }));
    PlayAtCamera("event:/Characters/Quab/Specials/Batman");
    // The fifth wait: rows open at 0.25, 0.5, 0.75, 1.0 and 1.25 s, while each needs 0.3 s to pop
    // in and up to a second to count.
    co_await eng::Seconds(0.25f);
    totals.Show(this, figure(q, [](auto& s) { return Total(s); }), figure(o, [](auto& s) { return Total(s); }));
    PlayAtCamera("event:/Characters/Quab/Actions/Punch");
    // The menu appears as the totals row opens, so the player need not wait for the figures to
    // finish.
    if (eng::GameObject* m = menu.Get()) m->SetActive(true);
}

void HUDLevelCompleteStatsEntry::Show(HUDLevelCompleteStats* parent, float quabValue, float orvanelValue) {
    _quabValue = quabValue;
    _orvanelValue = orvanelValue;
    // Values and parent are stored before Row starts, because Row reads them back from the entry
    // after its wait.
    _parent = parent;
    if (parent) parent->StartRoutine(HUDLevelCompleteStats::Row(this));
    PlayAtCamera("event:/Characters/Quab/Actions/Punch");
}

void HUDLevelCompleteStatsEntry::Hide() {
    if (eng::GameObject* r = root.Get()) r->SetActive(false);
}

// Takes a plain pointer, which holds because the entry is a member of the panel that runs this
// routine.
eng::Routine HUDLevelCompleteStats::Row(HUDLevelCompleteStatsEntry* e) {
    if (eng::GameObject* r = e->root.Get()) {
        r->transform()->SetLocalScale({0, 0, 0});
        r->SetActive(true);
        eng::Tweens::Scale(r->transform(), 1.0f, 0.3f);
    }
    co_await eng::Seconds(0.3f);
    if (HUDLevelCompleteStats* p = e->_parent.Get()) {
        // The two counts run side by side, each with its own copy of the label reference and the
        // prefix.
        p->StartRoutine(Count(e->quabText, e->suffix, e->_quabValue));
        p->StartRoutine(Count(e->orvanelText, e->suffix, e->_orvanelValue));
    }
}

// Every figure takes one second, whatever its size; zero or below is written at once.
eng::Routine HUDLevelCompleteStats::Count(eng::Ref<eng::TextMesh> label, std::string suffix, float v) {
    float f = 0.0f;
    while (f < v) {
        if (eng::TextMesh* t = label.Get()) t->SetText(suffix + std::to_string(static_cast<long long>(f)));
        // Adding v per second makes 200 read 100 after half a second.
        f += eng::Time::Delta() * v;
        co_await eng::NextFrame;
    }
    // The loop stops at or past v without writing that step, so the exact figure is written here.
    // Fractions are cut off: 12.9 shows as 12.
    if (eng::TextMesh* t = label.Get()) t->SetText(suffix + std::to_string(static_cast<long long>(v)));
}

// Registered ahead of the panel, whose five rows are of this type.
static const auto kRegEntry = eng::RegisterRecord<HUDLevelCompleteStatsEntry>("HUDLevelCompleteStatsEntry")
                                  .Field("root", &HUDLevelCompleteStatsEntry::root)
                                  .Field("quabText", &HUDLevelCompleteStatsEntry::quabText)
                                  .Field("orvanelText", &HUDLevelCompleteStatsEntry::orvanelText)
                                  .Field("suffix", &HUDLevelCompleteStatsEntry::suffix);
static const auto kReg = eng::Register<HUDLevelCompleteStats, eng::Component>("HUDLevelCompleteStats")
                             .Field("attacks", &HUDLevelCompleteStats::attacks)
                             .Field("damages", &HUDLevelCompleteStats::damages)
                             .Field("powerups", &HUDLevelCompleteStats::powerups)
                             .Field("points", &HUDLevelCompleteStats::points)
                             .Field("totals", &HUDLevelCompleteStats::totals)
                             .Field("time_MM", &HUDLevelCompleteStats::time_MM)
                             .Field("time_SS", &HUDLevelCompleteStats::time_SS)
                             .Field("menu", &HUDLevelCompleteStats::menu)
                             .Method("Show", &HUDLevelCompleteStats::Show);

}  // namespace zot

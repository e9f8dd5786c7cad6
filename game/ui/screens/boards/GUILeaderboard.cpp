/*
 * Fetches a board by name and turns the answer into a list of animated rows. Opening the screen
 * fills the switcher, listens for its changes and asks for the global board; each later change
 * asks for another one. A request locks the switcher and clears the list, and the answer comes
 * back through a callback to ShowScores, which builds the rows and unlocks it again. The request
 * number ties an answer to the request that is still wanted.
 */
#include "game/ui/screens/boards/GUILeaderboard.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/core/platform/Leaderboards.h"
#include "game/save/GameConfig.h"

namespace zot {

void GUILeaderboardEntry::SetText(eng::TextMesh* textMesh, const std::string& text) {
    if (!textMesh) return;
    textMesh->SetText(text);
    if (eng::Transform* shadow = textMesh->transform()->GetChild(0))
        if (auto* t = shadow->gameObject()->GetComponent<eng::TextMesh>()) t->SetText(text);
}

// Times arrive in hundredths, so a score of 6543 is formatted as 65.43 seconds, while a points
// board prints 6543 as it is. The row's scoreType must be set before this call.
void GUILeaderboardEntry::SetEntryScore(const eng::LeaderboardEntry& s) {
    SetText(rank.Get(), std::to_string(s.rank));
    SetText(playerName.Get(), s.userName);
    SetText(score.Get(),
            scoreType == TYPE::TIME ? Utils::FloatToTimerString(float(s.score) / 100.0f) : std::to_string(s.score));
}

void GUILeaderboardContainer::Open() {
    GUIVerticalMenu::Open();
    // The global board comes first and is there even without a config. A level joins when it is
    // unlocked and has a leaderboard; its ID serves as both key and label.
    std::vector<KeyValue> values{{Leaderboards::GLOBAL_NAME, Leaderboards::GLOBAL_NAME}};
    if (GameConfig* config = GameConfig::instance())
        for (const GameConfig::Level& level : config->levels)
            if (level.unlocked && level.leaderboard) values.push_back({level.ID, level.ID});
    if (GUIEnumButton* s = leaderboardSwitcher.Get()) {
        s->Set(std::move(values));
        // Drops a subscription left from an earlier Open, so opening twice without a Close does
        // not make one change send two requests.
        if (switchToken_) s->OnChange.Remove(switchToken_);
        switchToken_ = s->OnChange.Add([this](GUISelectableElement* e) { hLeaderboardSwitch(e); });
    }
    RequestLeaderboard(Leaderboards::GLOBAL_NAME);
}

void GUILeaderboardContainer::Close(bool disable) {
    GUIVerticalMenu::Close(disable);
    if (GUIEnumButton* s = leaderboardSwitcher.Get(); s && switchToken_) s->OnChange.Remove(switchToken_);
    // Zero stands for no subscription, so a later Close or OnDestroy finds nothing to remove.
    switchToken_ = 0;
}

// The handler holds a bare pointer to this object, so it must be off the switcher before the
// object goes, even if the screen was never closed.
void GUILeaderboardContainer::OnDestroy() {
    if (GUIEnumButton* s = leaderboardSwitcher.Get(); s && switchToken_) s->OnChange.Remove(switchToken_);
    switchToken_ = 0;
}

void GUILeaderboardContainer::RequestLeaderboard(std::string name) {
    if (GUIEnumButton* s = leaderboardSwitcher.Get()) s->Lock();
    if (GUIButton* l = loading.Get()) l->gameObject()->SetActive(true);
    if (eng::GameObject* f = flags.Get()) f->SetActive(false);
    if (eng::GameObject* n = noScores.Get()) n->SetActive(false);
    // Everything below listRoot is destroyed, so the row template must not be kept there.
    if (eng::Transform* root = listRoot.Get())
        for (eng::Transform* row : root->children()) eng::Destroy(row->gameObject());
    fetching_ = true;
    // Counted up before the service is called, so even an answer given during the call finds its
    // own number. If request 4 has been made since, the answer to request 3 is dropped.
    const std::uint32_t request = ++request_;
    // The callback holds a Ref instead of a bare pointer, so it can tell that the screen has been
    // destroyed in the meantime.
    eng::Ref<GUILeaderboardContainer> self(this);
    Leaderboards::GetLeaderboard(
        name,
        [self, request, name](const std::vector<eng::LeaderboardEntry>& scores) {
            // The screen may be gone, or a newer board asked for, by the time the service answers.
            GUILeaderboardContainer* me = self.Get();
            if (!me || me->request_ != request) return;
            me->ShowScores(name, scores);
        },
        0, 10);
}

void GUILeaderboardContainer::ShowScores(const std::string& name, const std::vector<eng::LeaderboardEntry>& scores) {
    eng::Log::Info("SCORES:" + std::to_string(scores.size()));
    GUILeaderboardEntry* prefab = entryPrefab.Get();
    eng::Transform* root = listRoot.Get();
    if (prefab && root) {
        // The full size is read from the template, because each row's own scale is reset before
        // its tween starts.
        const eng::Vec3 scale = prefab->transform()->localScale();
        for (std::size_t i = 0; i < scores.size() && int(i) < kMaxRows; ++i) {
            GUILeaderboardEntry* row = eng::Instantiate(prefab, root);
            if (!row) continue;
            // Chosen before SetEntryScore, which formats the number by this type.
            row->scoreType = name == kTimeBoard ? GUILeaderboardEntry::TYPE::TIME : GUILeaderboardEntry::TYPE::POINTS;
            row->SetEntryScore(scores[i]);
            eng::Transform* t = row->transform();
            t->SetLocalScale({});
            // Rows appear one after another: row 3 sits at -0.9, starts growing after 0.3 s and is
            // done at 0.5 s.
            eng::Tweens::Scale(t, scale, 0.2f).SetDelay(0.1f * float(i));
            t->SetLocalPosition({0, -0.3f * float(i), 0});
            // The template is inactive and so are its copies; a row is shown only once its text,
            // scale and place are set.
            row->gameObject()->SetActive(true);
        }
    } else {
        eng::Log::Warning("The leaderboard screen has no row template or list", this);
    }
    // Reached with or without a row template, so the switcher does not stay locked when no rows
    // could be built.
    if (GUIEnumButton* s = leaderboardSwitcher.Get()) s->Unlock();
    if (GUIButton* l = loading.Get()) l->gameObject()->SetActive(false);
    if (eng::GameObject* f = flags.Get()) f->SetActive(true);
    if (eng::GameObject* n = noScores.Get()) n->SetActive(scores.empty());
    fetching_ = false;
}

void GUILeaderboardContainer::hLeaderboardSwitch(GUISelectableElement*) {
    // The key is the board name itself, the same string that ShowScores compares with kTimeBoard.
    if (GUIEnumButton* s = leaderboardSwitcher.Get()) RequestLeaderboard(s->currentValue().key);
}

// Registers the enum ahead of the row component below, whose scoreType field uses it.
static const bool kRegType = (eng::RegisterEnum<GUILeaderboardEntry::TYPE>(
                                  "GUILeaderboardEntry.TYPE", {{"POINTS", GUILeaderboardEntry::TYPE::POINTS},
                                                               {"TIME", GUILeaderboardEntry::TYPE::TIME}}),
                              true);

static const auto kRegEntry = eng::Register<GUILeaderboardEntry, eng::Component>("GUILeaderboardEntry")
                                  .Field("scoreType", &GUILeaderboardEntry::scoreType)
                                  .Field("rank", &GUILeaderboardEntry::rank)
                                  .Field("playerName", &GUILeaderboardEntry::playerName)
                                  .Field("score", &GUILeaderboardEntry::score);

static const auto kRegBoard = eng::Register<GUILeaderboardContainer, GUIVerticalMenu>("GUILeaderboardContainer")
                                  .Field("leaderboardSwitcher", &GUILeaderboardContainer::leaderboardSwitcher)
                                  .Field("loading", &GUILeaderboardContainer::loading)
                                  .Field("entryPrefab", &GUILeaderboardContainer::entryPrefab)
                                  .Field("listRoot", &GUILeaderboardContainer::listRoot)
                                  .Field("flags", &GUILeaderboardContainer::flags)
                                  .Field("noScores", &GUILeaderboardContainer::noScores)
                                  .Method("RequestLeaderboard", &GUILeaderboardContainer::RequestLeaderboard);

}  // namespace zot

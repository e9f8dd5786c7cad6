#include "game/core/states/GameState_LEVELCOMPLETE.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Ending.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/core/StoryBoard.h"
#include "game/core/ZotCONSTS.h"
#include "game/core/ZotVARS.h"
#include "game/core/platform/Leaderboards.h"
#include "game/devtools/StateDump.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/localization/Localization.h"
#include "game/ui/hud/HUDLevelCompleteStats.h"
#include "game/ui/menu/GUIContainer.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/boards/GUILevelSelection.h"

namespace zot {

GameConfig::Level* GameState_LEVELCOMPLETE::nextLevel() const {
    GameConfig* config = GameConfig::instance();
    return config && !nextLevelID_.empty() ? config->GetLevelByID(nextLevelID_) : nullptr;
}

void GameState_LEVELCOMPLETE::Start() {
    // A finished level is played from its start next time, boss fights included.
    LevelLogic::StartOver();
    // The backdrop and its blurred copy show the game camera's picture as it stands now.
    CameraManager* cm = CameraManager::existing();
    eng::Camera* gameCam = cm ? cm->gameCamera.Get() : nullptr;
    if (gameCam && gameCam->targetTexture()) {
        for (eng::Renderer* quad : {screenQuad.Get(), blurQuadSRC.Get()})
            if (eng::Material* m = quad ? quad->material() : nullptr) m->SetMainTexture(gameCam->targetTexture());
    }
    Game::StopAllVibrations();

    GameConfig* config = GameConfig::instance();
    GameConfig::Level* current = config ? config->GetLevelBySceneName(StoryBoard::GetCurrentSceneName()) : nullptr;
    // The last level names no successor: the story's ending follows it, which is the plan, not a broken
    // document.
    GameConfig::Level* next = nullptr;
    storyEnds_ = current && current->nextLevelID.empty();
    if (storyEnds_) eng::Log::Info(current->ID + " is the last level; the ending follows it");
    if (storyEnds_) StateDump::NoteMilestone("last level");
    else if (current) next = config->GetNextLevel(current->ID);
    nextLevelID_ = next ? next->ID : std::string();

    if (current && current->jumpDirectly) {
        if (screenQuad != nullptr) screenQuad->gameObject()->SetActive(false);
        GoOn(false);
        return;
    }
    eng::Time::SetScale(ZotVARS::timeScaleBase);
    StartRoutine(LevelCompleteAnimation());

    // Until the map opens, the next level shows but cannot be chosen; the ones after it stay locked.
    bool nextLevelPassed = false;
    for (const eng::Ref<GUILevelButton>& ref : levels) {
        GUILevelButton* b = ref.Get();
        if (!b) continue;
        if (next && b->levelID == next->ID) {
            b->ShowUnlocked(false);
            nextLevelPassed = true;
        } else if (!nextLevelPassed) {
            b->ShowUnlocked(false);
        } else {
            b->ShowLocked();
        }
    }

    if (LevelManager::exists()) {
        LevelManager* lm = LevelManager::instance();
        float points = 0.0f;
        for (Character* hero : {lm->quab.Get(), lm->orvanel.Get()})
            if (hero && hero->stats != nullptr) points += hero->stats->points.currentPoints();
        const auto score = static_cast<std::int64_t>(std::trunc(points));
        Leaderboards::AddScore(Leaderboards::GLOBAL_NAME, score);
        if (current) Leaderboards::AddScore(current->ID, score);
    }
    // The screen's own texts and quads sit in front of everything the main camera shows.
    if (eng::Camera* main = eng::Camera::main()) main->SetNearClipPlane(-40.0f);
    if (eng::TextMesh* title = mainText.Get()) title->SetText(Localization::GetSentence("LEVEL COMPLETE!"));
}

eng::Routine GameState_LEVELCOMPLETE::LevelCompleteAnimation() {
    // Two seconds of the last game frame darkening, then the statistics and the title rising over them.
    float t = 0.0f;
    while (t < 1.0f) {
        t += eng::Time::Delta() * 0.5f;
        if (eng::Material* m = screenQuad != nullptr ? screenQuad->material() : nullptr)
            m->SetFloat("_FadeOut", animCurveBG.Evaluate(t));
        co_await eng::EndOfFrame;
    }
    co_await eng::Seconds(0.2f);
    t = 0.0f;
    const eng::Vec3 titleAt = mainText != nullptr ? mainText->transform()->localPosition() : eng::Vec3{};
    co_await eng::Seconds(0.666f);
    if (statsContainer != nullptr) statsContainer->SetActive(true);
    for (eng::Renderer* hero : {quab.Get(), orvanel.Get()})
        if (hero) hero->gameObject()->SetActive(true);
    if (HUDLevelCompleteStats* panel = stats.Get()) panel->Show();
    while (t < 1.0f) {
        t += eng::Time::Delta() * 1.5f;
        if (mainText != nullptr)
            mainText->transform()->SetLocalPosition(titleAt + eng::Vec3{0, animCurveText.Evaluate(t) * 200.0f, 0});
        co_await eng::EndOfFrame;
    }
}

void GameState_LEVELCOMPLETE::Update() {
    GameState::Update();
    eng::Time::SetScale(ZotVARS::timeScaleBase);
    const float dt = eng::Time::Delta();
    const bool onPoints = pointsState != nullptr ? pointsState->activeSelf() : !mapShown_;
    if (onPoints) {
        pointsStateTime += dt;
        if (pointsStateTime > POINTSTATEMAXTIME && eng::Input::AnyKeyDown()) hConfirmButton();
        return;
    }
    nextLevelStateTime += dt;
    if (nextLevelStateTime > NEXTLEVELSTATEMAXTIME && eng::Input::AnyKeyDown() && !jumped_) GoOn(true);
}

void GameState_LEVELCOMPLETE::GoOn(bool withLoader) {
    jumped_ = true;
    // After the story's last level the player has earned its ending, which rolls the credits and then
    // returns to the menu; the story board's own answer there stays the menu, for a level outside the
    // story. The ending is one card: it needs no loading screen.
    if (storyEnds_) {
        eng::Log::Info("---->ENDING");
        Main::LoadLevel(Ending::kScene);
        return;
    }
    StoryBoard::JumpToNextLevel(withLoader);
}

void GameState_LEVELCOMPLETE::hConfirmButton() {
    const bool onPoints = pointsState != nullptr ? pointsState->activeSelf() : !mapShown_;
    if (!onPoints || pointsStateTime <= POINTSTATEMAXTIME) return;
    if (pointsState != nullptr) pointsState->SetActive(false);
    if (nextLevelState != nullptr) nextLevelState->SetActive(true);
    mapShown_ = true;
    eng::Log::Info("----> START LEVEL COMPLETE MAP UNLOCK CR");  // a developer trace, not a fault
    // On the controller, so that the map animation does not depend on this state's object.
    if (Game* game = Game::instance()) game->StartRoutine(MapAnimation());
    StoryBoard::UnlockNextLevel();
}

eng::Routine GameState_LEVELCOMPLETE::MapAnimation() {
    eng::Ref<GameState_LEVELCOMPLETE> self(this);
    co_await eng::NextFrame;
    if (self == nullptr) co_return;
    if (hand != nullptr) hand->SetActive(false);
    co_await eng::RealSeconds(1.0f);
    if (self == nullptr) co_return;
    if (hand != nullptr) hand->SetActive(true);
    GameConfig::Level* next = nextLevel();
    bool nextLevelPassed = false;
    for (const eng::Ref<GUILevelButton>& ref : levels) {
        GUILevelButton* b = ref.Get();
        if (!b) continue;
        if (next && b->levelID == next->ID && b->checkPointID == 0) {
            b->ShowUnlocked(true);
            if (GUIVerticalMenu* menu = levelSelectionMenu.Get()) {
                if (eng::GameObject* h = hand.Get()) {
                    // The hand points at the button from its left.
                    b->transform()->SetPosition(b->transform()->position() + eng::Vec3{-3, 0, 0});
                    h->transform()->SetPosition(b->transform()->position());
                    menu->ForceHandPosition(h->transform()->position());
                }
                b->Select();
                if (GUIManager* gm = GUIManager::instance()) gm->SelectElement(b);
            }
            nextLevelPassed = true;
        } else if (!nextLevelPassed) {
            b->ShowUnlocked(false);
        } else {
            b->ShowLocked();
        }
    }
}

static const auto kReg = eng::Register<GameState_LEVELCOMPLETE, GameState>("GameState_LEVELCOMPLETE")
                             .Field("pointsState", &GameState_LEVELCOMPLETE::pointsState)
                             .Field("nextLevelState", &GameState_LEVELCOMPLETE::nextLevelState)
                             .Field("screenQuad", &GameState_LEVELCOMPLETE::screenQuad)
                             .Field("blurQuadSRC", &GameState_LEVELCOMPLETE::blurQuadSRC)
                             .Field("animCurveBG", &GameState_LEVELCOMPLETE::animCurveBG)
                             .Field("animCurveText", &GameState_LEVELCOMPLETE::animCurveText)
                             .Field("statsContainer", &GameState_LEVELCOMPLETE::statsContainer)
                             .Field("stats", &GameState_LEVELCOMPLETE::stats)
                             .Field("mainText", &GameState_LEVELCOMPLETE::mainText)
                             .Field("quab", &GameState_LEVELCOMPLETE::quab)
                             .Field("orvanel", &GameState_LEVELCOMPLETE::orvanel)
                             .Field("hand", &GameState_LEVELCOMPLETE::hand)
                             .Field("levels", &GameState_LEVELCOMPLETE::levels)
                             .Field("levelSelectionMenu", &GameState_LEVELCOMPLETE::levelSelectionMenu)
                             .Method("hConfirmButton", &GameState_LEVELCOMPLETE::hConfirmButton);

}  // namespace zot

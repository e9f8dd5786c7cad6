/*
 * Shows which levels can be played and starts the one that is confirmed. Each time the board
 * opens, it checks its buttons against the config, wires the unlocked ones to HOnConfirm, and
 * takes the others out of the manager and shows their padlocks. The cursor is then put on the last
 * unlocked button after a short delay. Confirming resets the level's starting point, applies the
 * button's checkpoint and hands the scene name to MainMenu. The buttons look after their own name,
 * picture and flash as they are selected and deselected.
 */
#include "game/ui/screens/boards/GUILevelSelection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/core/ZotCONSTS.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/save/GameConfig.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/MainMenu.h"

namespace zot {
namespace {

void ShowText(const eng::Ref<eng::TextMesh>& t, bool on) {
    if (eng::TextMesh* m = t.Get()) m->gameObject()->SetActive(on);
}

}  // namespace

// An override wins without a look at the config. Otherwise the level ID is looked up, and an
// unknown ID or a missing config gives an empty name.
std::string GUILevelButton::sceneName() const {
    if (!overrideMinigameSceneName.empty()) return overrideMinigameSceneName;
    GameConfig* config = GameConfig::instance();
    const GameConfig::Level* level = config ? config->GetLevelByID(levelID) : nullptr;
    return level ? level->sceneName : std::string();
}

// With clickable false the entry is shown without its padlock but cannot be chosen.
void GUILevelButton::ShowUnlocked(bool clickable) {
    SetEnabled(clickable);
    gameObject()->SetActive(true);
    if (eng::GameObject* lock = lockSprite.Get()) lock->SetActive(false);
}

void GUILevelButton::ShowLocked() {
    SetEnabled(false);  // a padlock is not for choosing
    if (eng::TextMesh* t = textMesh.Get()) t->gameObject()->SetActive(false);
    // Switches off just the picture's renderer, not its object, so anything placed below the
    // picture stays visible.
    if (eng::SpriteRendererBase* s = levelSprite.Get()) s->SetEnabled(false);
    if (eng::GameObject* lock = lockSprite.Get()) lock->SetActive(true);
    gameObject()->SetActive(true);
}

void GUILevelButton::Initialize() {
    GUIButton::Initialize();
    ShowText(textMesh, false);
}

// Writes to the material of this button's picture; a missing sprite or material is skipped.
void GUILevelButton::SetPictureFlash(float value) {
    if (eng::SpriteRendererBase* s = levelSprite.Get())
        if (eng::Material* m = s->material()) m->SetFloat("_HpFlash", value);
}

void GUILevelButton::Select() {
    GUIButton::Select();
    // The name only shows for entries that can be played.
    if (!lockSprite.Get() || !lockSprite->activeInHierarchy()) ShowText(textMesh, true);
    // Only a ToolkitSprite can change its frame here; with another sprite type, or no overSprite,
    // the picture stays as it is.
    if (auto* s = dynamic_cast<eng::ToolkitSprite*>(levelSprite.Get()); s && !overSprite.empty()) {
        // Taken here rather than when the button initializes: a picture below the button names its frame
        // only once its own object has woken, after the button's.
        if (_defaultSprite < 0) _defaultSprite = s->spriteId();
        // The explicit string_view selects the frame by name, while Deselect puts the old one back
        // by its number. The guard above stores that number just once, so the highlighted frame is
        // not taken for the default.
        s->SetSprite(std::string_view(overSprite));
    }
}

void GUILevelButton::Deselect() {
    GUIButton::Deselect();
    ShowText(textMesh, false);
    // A negative _defaultSprite means that Select never swapped the picture, so there is nothing
    // to put back.
    if (auto* s = dynamic_cast<eng::ToolkitSprite*>(levelSprite.Get()); s && _defaultSprite >= 0)
        s->SetSprite(_defaultSprite);
    SetPictureFlash(0.0f);
}

void GUILevelButton::Update() {
    GUIButton::Update();
    // The absolute cosine swings between 0 and 1 about once a second (pi / 3). It follows the
    // running clock, so a newly selected entry can start anywhere in the swing; Deselect sets it
    // back to 0.
    if (_isSelected) SetPictureFlash(std::fabs(std::cos(3.0f * static_cast<float>(eng::Time::Now()))));
}

void GUILevelSelectionContainer::Open() {
    GUIVerticalMenu::Open();
    GameConfig* config = GameConfig::instance();
    _lastButtonUnlocked = nullptr;
    int unlocked = 0;
    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        GUILevelButton* button = levelButtons[i].Get();
        if (!button) continue;
        const float x = 0.05f * float(i);
        // Without a config, or with an ID it does not know, level is null and the button is
        // treated as locked.
        const GameConfig::Level* level = config ? config->GetLevelByID(button->levelID) : nullptr;
        eng::GameObject* lock = button->lockSprite.Get();
        eng::SpriteRendererBase* picture = button->levelSprite.Get();
        if (level && level->IsUnlocked(button->checkPointID)) {
            button->gameObject()->SetActive(true);
            button->SetEnabled(true);
            // Clearing first keeps a reopened board from calling HOnConfirm twice for one press.
            // It also drops handlers that others have added to this event.
            button->OnConfirmDown.Clear();
            button->OnConfirmDown.Add(this, &GUILevelSelectionContainer::HOnConfirm);
            if (lock) lock->SetActive(false);
            // Overwritten by each unlocked button, so the last one in list order wins.
            _lastButtonUnlocked = button;
            // Numbers the unlocked buttons without gaps: if entries 0, 1 and 3 are unlocked, they
            // get 0, 1 and 2.
            button->index = unlocked++;
            if (picture) picture->SetColor({1, 1, 1, 1});
        } else {
            button->SetEnabled(false);
            button->RemoveFromManager();
            if (lock) {
                // Under the button's parent, so the padlock stays when the button hides its parts.
                lock->transform()->SetParent(button->transform()->parent());
                lock->SetActive(true);
                lock->transform()->SetLocalScale(eng::Vec3{1, 1, 1} * 0.666f);
                // Later padlocks start later and shrink more slowly. For entry 4, x is 0.2, so the
                // tween waits 0.4 s, lasts 0.4 s and ends 0.8 s after opening.
                eng::Tweens::Scale(lock->transform(), 0.3595671f, x + 0.2f)
                    .SetDelay(x * 0.5f + 0.3f)
                    .SetEase(eng::Ease::OutBounce);
            }
            // Black at full opacity leaves a silhouette of the level's picture.
            if (picture) picture->SetColor({0, 0, 0, 1});
        }
    }
    // The call is made by name, so the string has to match the method name registered at the end
    // of the file.
    Invoke("SelectLastUnlockedLevel", 0.001f);
    if (eng::Transform* root = transform()->Find("root")) {
        // Set back to the lower position first, so each opening makes the same short rise from 2.5
        // to 3.
        root->SetLocalPosition({0, 2.5f, 0});
        eng::Tweens::LocalMove(root, {0, 3, 0}, 0.2f).SetEase(eng::Ease::InOutCubic);
    }
}

void GUILevelSelectionContainer::Close(bool disable) { GUIVerticalMenu::Close(disable); }

// Bound to enabling and not to Open, so the fade starts anew whenever the component is enabled.
void GUILevelSelectionContainer::OnEnable() { StartRoutine(FadeLayer()); }

eng::Routine GUILevelSelectionContainer::FadeLayer() {
    float t = 0.0f;
    while (t < 1.0f) {
        // Twice the frame time makes the fade last half a second. The clamp below matters on the
        // last pass: a t of 1.1 gives 0 and not -0.1.
        t += 2.0f * eng::Time::Delta();
        if (eng::Renderer* r = layerQuad.Get())
            if (eng::Material* m = r->material()) m->SetFloat("_FadeOut", std::clamp(1.0f - t, 0.0f, 1.0f));
        co_await eng::EndOfFrame;
    }
    if (eng::Renderer* r = layerQuad.Get())
        if (eng::Material* m = r->material()) m->SetFloat("_FadeOut", 0.0f);
}

void GUILevelSelectionContainer::SelectLastUnlockedLevel() {
    // With no level unlocked the reference is empty and the selection stays where it was.
    if (GUILevelButton* b = _lastButtonUnlocked.Get()) GUIManager::instance()->SelectElement(b);
}

void GUILevelSelectionContainer::HOnConfirm(GUISelectableElement* element) {
    auto* button = dynamic_cast<GUILevelButton*>(element);
    if (!button) return;
    const std::string scene = button->sceneName();
    // Must come before the checkpoint is set, since it resets where the next level starts.
    LevelLogic::StartOver();
    if (button->checkPointID > 0) {
        GameConfig* config = GameConfig::instance();
        const GameConfig::Level* level = config ? config->GetLevelBySceneName(scene) : nullptr;
        // The ID is an index into the level's checkpoints: with three of them, 2 picks the last
        // and 3 is ignored. An ID of 0 does not get here and leaves the start as StartOver set it.
        if (level && button->checkPointID < int(level->checkpoints.size())) {
            LevelLogic::currentCheckpoint = level->checkpoints[button->checkPointID].name;
            eng::Log::Error("SET CHECKPOINT NAME :" + LevelLogic::currentCheckpoint);
        }
    }
    if (!eng::SceneManager::HasScene(scene)) {
        // The board stays up: a level the build cannot load must not lead to a loading screen for good.
        eng::Log::Error("Level board: level \"" + button->levelID + "\" cannot be played: the build has no scene \"" +
                        scene + "\"");
        return;
    }
    if (MainMenu* menu = MainMenu::instance()) {
        menu->LoadScene(scene);
    } else {
        eng::Log::Warning("A level was chosen with no main menu to load it", this);
    }
}

static const auto kRegButton = eng::Register<GUILevelButton, GUIButton>("GUILevelButton")
                                   .Field("levelID", &GUILevelButton::levelID)
                                   .Field("checkPointID", &GUILevelButton::checkPointID)
                                   .Field("levelSprite", &GUILevelButton::levelSprite)
                                   .Field("overSprite", &GUILevelButton::overSprite)
                                   .Field("lockSprite", &GUILevelButton::lockSprite)
                                   .Field("overrideMinigameSceneName", &GUILevelButton::overrideMinigameSceneName);

static const auto kRegBoard =
    eng::Register<GUILevelSelectionContainer, GUIVerticalMenu>("GUILevelSelectionContainer")
        .Field("layerQuad", &GUILevelSelectionContainer::layerQuad)
        .Field("levelButtons", &GUILevelSelectionContainer::levelButtons)
        .Field("mobileLevelButtons", &GUILevelSelectionContainer::mobileLevelButtons)
        .Method("SelectLastUnlockedLevel", &GUILevelSelectionContainer::SelectLastUnlockedLevel);

}  // namespace zot

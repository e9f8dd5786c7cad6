#include "game/minigames/party/PartyGame_MinigameSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "game/ui/localization/LocalizeTextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/party/PartyGameManager.h"
#include "game/minigames/party/PartyGame_PlayerSelection.h"

namespace zot {

namespace {
const eng::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
}

void PartyGame_MinigamePreview::Init(const std::string& levelID, const std::string& previewSprite) {
    gameObject()->SetName(levelID + "_preview");
    if (eng::ToolkitSprite* s = minigamePreviewRenderer.Get(); s && !previewSprite.empty())
        s->SetSprite(std::string_view(previewSprite));
    if (LocalizeTextMesh* l = localize.Get()) {
        l->sentenceID = levelID;
        l->UpdateText();
    } else if (eng::TextMesh* t = minigamePreviewText.Get()) {
        t->SetText(levelID);
    }
    levelName = levelID;
    gameObject()->SetActive(true);
}

void PartyGame_MinigameSelection::Start() {
    _started = true;
    InitMinigamesPreview();
    StartRoutine(Intro_CR(false));
}

void PartyGame_MinigameSelection::OnEnable() {
    // A confirmation left it ENDING: it comes back with the quick intro. A cancel leaves it as it was.
    if (_started && state == MinigameSelectionState::ENDING) StartRoutine(Intro_CR(true));
}

void PartyGame_MinigameSelection::InitMinigamesPreview() {
    if (_initialized) return;
    _initialized = true;
    PartyGameManager* m = partyGameManager.Get();
    eng::GameObject* tmpl = minigamePreviewTemplate.Get();
    if (!m || !tmpl) return;
    for (std::size_t i = 0; i < m->partyameSceneList.size(); ++i) {
        eng::GameObject* card = eng::Instantiate(tmpl, transform());
        auto* preview = card->GetComponent<PartyGame_MinigamePreview>();
        if (!preview) continue;
        card->transform()->SetLocalPosition({-2 * xOffset, -10, 0.1f});
        card->transform()->SetLocalScale(eng::Vec3(SIDE_SCALE, SIDE_SCALE, SIDE_SCALE));
        if (eng::TextMesh* t = preview->minigamePreviewText.Get()) t->SetColor({1, 1, 1, 1});
        minigamePreviewList.emplace_back(preview);
        preview->Init(m->partyameSceneList[i],
                      i < minigamePrevewSpriteList.size() ? minigamePrevewSpriteList[i] : std::string());
    }
}

void PartyGame_MinigameSelection::Place(int index, float x, float seconds, bool jump) {
    const int n = static_cast<int>(minigamePreviewList.size());
    if (index < 0 || index >= n) return;
    PartyGame_MinigamePreview* card = minigamePreviewList[static_cast<std::size_t>(index)].Get();
    if (!card) return;
    if (jump) card->transform()->SetLocalPosition({x, -10, 0.1f});
    eng::Tweens::LocalMoveX(card->transform(), x, seconds);
}

void PartyGame_MinigameSelection::Centre(int index, bool on, float seconds) {
    if (index < 0 || index >= static_cast<int>(minigamePreviewList.size())) return;
    PartyGame_MinigamePreview* card = minigamePreviewList[static_cast<std::size_t>(index)].Get();
    if (!card) return;
    eng::Tweens::Scale(card->transform(), on ? CENTRE_SCALE : SIDE_SCALE, seconds);
    if (eng::TextMesh* t = card->minigamePreviewText.Get()) t->SetColor(on ? kYellow : eng::Color{1, 1, 1, 1});
}

eng::Routine PartyGame_MinigameSelection::Intro_CR(bool fast) {
    _isMovingList = true;
    state = MinigameSelectionState::INTRO;
    AudioManager::PlayOneShot("event:/UI/Hand");
    const int n = static_cast<int>(minigamePreviewList.size());
    if (fast)
        for (auto& c : minigamePreviewList)
            if (c.Get()) {
                c->transform()->SetLocalPosition({-2 * xOffset, -10, 0.1f});
                c->transform()->SetLocalScale(eng::Vec3(SIDE_SCALE, SIDE_SCALE, SIDE_SCALE));
            }
    for (int k = n - 2; k >= 0; --k) {
        Place(k, static_cast<float>(k) * xOffset, fast ? 0.333f : 0.666f, false);
        co_await eng::Seconds(fast ? 0.05f : 0.1f);
    }
    Place(n - 1, -xOffset, fast ? 0.333f : 0.666f, false);
    co_await eng::Seconds(fast ? 0.55f : 0.3f);
    Centre(0, true, fast ? 0.1f : 0.25f);
    co_await eng::Seconds(fast ? 0.1f : 0.2f);
    for (auto& o : controlsList)
        if (o.Get()) o->SetActive(true);
    co_await eng::Seconds(fast ? 0.366f : 0.066f);
    state = MinigameSelectionState::RUNNING;
    _isMovingList = false;
}

eng::Routine PartyGame_MinigameSelection::Move_CR(bool right) {
    _isMovingList = true;
    const int n = static_cast<int>(minigamePreviewList.size());
    Centre(0, false, 0.25f);
    AudioManager::PlayOneShot("event:/UI/ButtonOver");
    if (right) {
        auto card = minigamePreviewList.front();
        minigamePreviewList.erase(minigamePreviewList.begin());
        minigamePreviewList.push_back(card);
        Place(n - 2, -2 * xOffset, 0.25f, false);
        Place(n - 1, -xOffset, 0.25f, false);
        Place(0, 0, 0.25f, false);
        Place(1, xOffset, 0.25f, false);
        Place(2, 2 * xOffset, 0.25f, true);
    } else {
        auto card = minigamePreviewList.back();
        minigamePreviewList.pop_back();
        minigamePreviewList.insert(minigamePreviewList.begin(), card);
        Place(n - 2, -2 * xOffset, 0.0f, true);
        Place(n - 1, -xOffset, 0.25f, false);
        Place(0, 0, 0.25f, false);
        Place(1, xOffset, 0.25f, false);
        Place(2, 2 * xOffset, 0.25f, false);
    }
    Centre(0, true, 0.25f);
    co_await eng::Seconds(0.25f);
    _isMovingList = false;
}

eng::Routine PartyGame_MinigameSelection::SelectItem_CR() {
    eng::Ref<PartyGame_MinigameSelection> self(this);
    state = MinigameSelectionState::ENDING;
    AudioManager::PlayOneShot("event:/UI/NewGame");
    if (!minigamePreviewList.empty() && minigamePreviewList.front().Get())
        eng::Tweens::PunchScale(minigamePreviewList.front()->transform(), {0.666f, 0.666f, 0.666f}, 0.666f, 1, 1.0f);
    co_await eng::Seconds(0.666f);
    if (self == nullptr) co_return;
    if (PartyGame_PlayerSelection* menu = playerSelectionMenu.Get()) {
        menu->SetEnabled(true);
        menu->OnLevelSelected();
    }
    gameObject()->SetActive(false);
}

void PartyGame_MinigameSelection::Cancel() {
    selectedMinigame.clear();
    if (PartyGame_PlayerSelection* menu = playerSelectionMenu.Get()) {
        menu->OnLevelSelectedCancel();
        menu->SetEnabled(true);
    }
    gameObject()->SetActive(false);
}

void PartyGame_MinigameSelection::Update() {
    if (state != MinigameSelectionState::RUNNING || minigamePreviewList.empty()) return;
    Player* first = PlayerManager::GetFirstHumanPlayer();
    eng::InputPlayer* in = first ? first->GetInputPlayer() : nullptr;
    if (!in) return;
    if (in->GetButtonDown("Menu_Confirm")) {
        if (PartyGame_MinigamePreview* c = minigamePreviewList.front().Get()) selectedMinigame = c->levelName;
        StartRoutine(SelectItem_CR());
        return;
    }
    if (in->GetButtonDown("Menu_Abort")) {
        Cancel();
        return;
    }
    const float x = in->GetAxis("Menu_AxisX");
    if (!_isMovingList && minigamePreviewList.size() >= 3 && (x > 0.2f || x < -0.2f)) StartRoutine(Move_CR(x > 0.2f));
}

using PMS = PartyGame_MinigameSelection;
static const auto kRegPreview = eng::Register<PartyGame_MinigamePreview, eng::Component>("PartyGame_MinigamePreview")
                                    .Field("minigamePreviewRenderer", &PartyGame_MinigamePreview::minigamePreviewRenderer)
                                    .Field("minigamePreviewText", &PartyGame_MinigamePreview::minigamePreviewText)
                                    .Field("localize", &PartyGame_MinigamePreview::localize)
                                    .Field("levelName", &PartyGame_MinigamePreview::levelName);
static const auto kReg = eng::Register<PMS, eng::Component>("PartyGame_MinigameSelection")
                             .Field("partyGameManager", &PMS::partyGameManager)
                             .Field("playerSelectionMenu", &PMS::playerSelectionMenu)
                             .Field("minigamePreviewTemplate", &PMS::minigamePreviewTemplate)
                             .Field("xOffset", &PMS::xOffset)
                             .Field("minigamePrevewSpriteList", &PMS::minigamePrevewSpriteList)
                             .Field("controlsList", &PMS::controlsList);

}  // namespace zot

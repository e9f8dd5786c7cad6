/*
 * Builds a card for each scene in the party manager's list and turns them as a ring until one is
 * confirmed. The order of minigamePreviewList is the layout: entry 0 is in the centre, the next
 * ones stand to the right and the last two to the left, so a turn first rotates the list and then
 * slides the cards to the places of their new indices. The state decides whether input is read,
 * and _isMovingList keeps two turns from overlapping. Confirming or cancelling hands control back
 * to the player-selection menu and deactivates this object, and OnEnable repairs whatever was cut
 * short.
 */
#include "game/minigames/party/PartyGame_MinigameSelection.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/party/PartyGameManager.h"
#include "game/minigames/party/PartyGame_PlayerSelection.h"
#include "game/ui/localization/LocalizeTextMesh.h"
#include "game/ui/menu/GUIFX.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

namespace {
const eng::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
}

void PartyGame_MinigamePreview::Init(const std::string& levelID, const std::string& previewSprite) {
    gameObject()->SetName(levelID + "_preview");
    // An empty name keeps the picture the template came with.
    if (eng::ToolkitSprite* s = minigamePreviewRenderer.Get(); s && !previewSprite.empty())
        s->SetSprite(std::string_view(previewSprite));
    // With no localizer on the card, the raw scene name serves as its title.
    if (LocalizeTextMesh* l = localize.Get()) {
        l->sentenceID = levelID;
        l->UpdateText();
    } else if (eng::TextMesh* t = minigamePreviewText.Get()) {
        t->SetText(levelID);
    }
    // The carousel copies this into selectedMinigame when the card is confirmed.
    levelName = levelID;
    gameObject()->SetActive(true);
}

void PartyGame_MinigameSelection::Start() {
    // Tells OnEnable that a later opening may have something to repair; until then it leaves the
    // intro to Start. The cards have to be made before the intro, which takes their count as it
    // begins.
    _started = true;
    InitMinigamesPreview();
    StartRoutine(Intro_CR());
    AddGamePadEventsListener();
}

void PartyGame_MinigameSelection::OnEnable() {
    if (_started) {
        // A confirmation left it ENDING: it comes back with the quick intro. Closed while its cards were still
        // flying in (a controller pulled out), it would come back in INTRO with no intro to end it: the quick
        // intro too. A cancel in the middle of a step cut the step short: the cards go back to rest. Otherwise a
        // cancel leaves it as it was.
        if (state == MinigameSelectionState::ENDING || state == MinigameSelectionState::INTRO) {
            StartRoutine(IntroFast_CR());
        } else if (_isMovingList) {
            // The interrupted step would have cleared _isMovingList at its end. Left set, it would
            // keep Update_Running from ever starting another turn.
            PlaceAtRest();
            _isMovingList = false;
        }
    }
    if (GUIPulseText* p = joinPulseText.Get()) p->SetEnabled(false);
    AddGamePadEventsListener();
    _enabledFrame = eng::Time::Frame();
}

void PartyGame_MinigameSelection::OnDisable() {
    if (GUIPulseText* p = joinPulseText.Get()) p->SetEnabled(true);
    RemoveGamePadEventsListener();
}

void PartyGame_MinigameSelection::OnDestroy() { RemoveGamePadEventsListener(); }

void PartyGame_MinigameSelection::AddGamePadEventsListener() {
    _gamePadEvents.Add([this] { OnGamePadDisconnection(); });
}

void PartyGame_MinigameSelection::RemoveGamePadEventsListener() { _gamePadEvents.Remove(); }

void PartyGame_MinigameSelection::EnableMenuInputsForAllPlayers() { GUIManager::EnableMenuInputs(); }

// Leaves the same way as the back button, but in any state, so it can also cut the intro or a
// confirmation short.
void PartyGame_MinigameSelection::OnGamePadDisconnection() { Cancel(); }

void PartyGame_MinigameSelection::InitMinigamesPreview() {
    if (_initialized) return;
    // Set before the checks, so the cards are built on one attempt only. Without a manager or a
    // template the list stays empty, and Update then reads no input.
    _initialized = true;
    PartyGameManager* m = partyGameManager.Get();
    eng::GameObject* tmpl = minigamePreviewTemplate.Get();
    if (!m || !tmpl) return;
    for (std::size_t i = 0; i < m->partyameSceneList.size(); ++i) {
        eng::GameObject* card = eng::Instantiate(tmpl, transform());
        auto* preview = card->GetComponent<PartyGame_MinigamePreview>();
        if (!preview) continue;
        // All cards start stacked on the far left at side size, at -66 with an offset of 33; the
        // slow intro counts on finding them there.
        card->transform()->SetLocalPosition({-2 * xOffset, -10, 0.1f});
        card->transform()->SetLocalScale(eng::Vec3(SIDE_SCALE, SIDE_SCALE, SIDE_SCALE));
        if (eng::TextMesh* t = preview->minigamePreviewText.Get()) t->SetColor({1, 1, 1, 1});
        minigamePreviewList.emplace_back(preview);
        // Sprites are matched to scenes by index. A scene beyond the end of the sprite list gets
        // an empty name, which Init takes as no change.
        preview->Init(m->partyameSceneList[i],
                      i < minigamePrevewSpriteList.size() ? minigamePrevewSpriteList[i] : std::string());
    }
}

// Moves one card along x only. With jump it is put at x at once, otherwise it slides there from
// wherever it stands. An index outside the list is ignored, so the intro can ask for n - 1 even
// when there are no cards.
void PartyGame_MinigameSelection::Place(int index, float x, float seconds, bool jump) {
    const int n = static_cast<int>(minigamePreviewList.size());
    if (index < 0 || index >= n) return;
    PartyGame_MinigamePreview* card = minigamePreviewList[static_cast<std::size_t>(index)].Get();
    if (!card) return;
    if (jump) card->transform()->SetLocalPosition({x, -10, 0.1f});
    eng::Tweens::LocalMoveX(card->transform(), x, seconds);
}

// The size changes over the given time, while the title's colour switches at once.
void PartyGame_MinigameSelection::Centre(int index, bool on, float seconds) {
    if (index < 0 || index >= static_cast<int>(minigamePreviewList.size())) return;
    PartyGame_MinigamePreview* card = minigamePreviewList[static_cast<std::size_t>(index)].Get();
    if (!card) return;
    eng::Tweens::Scale(card->transform(), on ? CENTRE_SCALE : SIDE_SCALE, seconds);
    if (eng::TextMesh* t = card->minigamePreviewText.Get()) t->SetColor(on ? kYellow : eng::Color{1, 1, 1, 1});
}

void PartyGame_MinigameSelection::PlaceAtRest() {
    const int n = static_cast<int>(minigamePreviewList.size());
    for (int k = 0; k < n; ++k) {
        // With five cards and an offset of 33, entries 0 to 4 stand at 0, 33, 66, -66 and -33: the
        // end of the list wraps round to the left side.
        const float x = k == n - 1 ? -xOffset : k == n - 2 ? -2 * xOffset : static_cast<float>(k) * xOffset;
        Place(k, x, 0.0f, true);
        if (PartyGame_MinigamePreview* card = minigamePreviewList[static_cast<std::size_t>(k)].Get()) {
            const float scale = k == 0 ? CENTRE_SCALE : SIDE_SCALE;
            card->transform()->SetLocalScale(eng::Vec3(scale, scale, scale));
        }
        Centre(k, k == 0, 0.0f);
    }
}

void PartyGame_MinigameSelection::MoveItemInList(int from, int to) {
    const int n = static_cast<int>(minigamePreviewList.size());
    if (from < 0 || from >= n || to < 0 || to >= n) return;
    AudioManager::PlayOneShot("event:/UI/ButtonOver");
    // Copied before the erase, which would otherwise drop the list's entry. The target index
    // counts in the shortened list: moving 0 to 3 turns A B C D into B C D A, and moving 3 to 0
    // turns it into D A B C.
    auto card = minigamePreviewList[static_cast<std::size_t>(from)];
    minigamePreviewList.erase(minigamePreviewList.begin() + from);
    minigamePreviewList.insert(minigamePreviewList.begin() + to, card);
}

eng::Routine PartyGame_MinigameSelection::Intro_CR() { return Intro(false); }

eng::Routine PartyGame_MinigameSelection::IntroFast_CR() { return Intro(true); }

// Shared by the first opening and the quick return. The state stays INTRO until the last wait is
// over, so no button or stick is read while the cards fly in.
eng::Routine PartyGame_MinigameSelection::Intro(bool fast) {
    _isMovingList = true;
    state = MinigameSelectionState::INTRO;
    AudioManager::PlayOneShot("event:/UI/Hand");
    const int n = static_cast<int>(minigamePreviewList.size());
    // On a return the cards stand where the last visit left them, so they are stacked on the left
    // again first.
    if (fast)
        for (auto& c : minigamePreviewList)
            if (c.Get()) {
                c->transform()->SetLocalPosition({-2 * xOffset, -10, 0.1f});
                c->transform()->SetLocalScale(eng::Vec3(SIDE_SCALE, SIDE_SCALE, SIDE_SCALE));
            }
    // The card with the farthest to go leaves first and the centre card last, one every 0.1
    // seconds, or 0.05 when fast. With five cards, entries 3, 2, 1 and 0 head for 99, 66, 33 and
    // 0, and then the last entry goes to -33.
    for (int k = n - 2; k >= 0; --k) {
        Place(k, static_cast<float>(k) * xOffset, fast ? 0.333f : 0.666f, false);
        co_await eng::Seconds(fast ? 0.05f : 0.1f);
    }
    Place(n - 1, -xOffset, fast ? 0.333f : 0.666f, false);
    co_await eng::Seconds(fast ? 0.55f : 0.3f);
    // In the slow intro the centre card starts to grow 0.4 seconds into its 0.666-second slide; in
    // the fast one its slide is already over.
    Centre(0, true, fast ? 0.1f : 0.25f);
    co_await eng::Seconds(fast ? 0.1f : 0.2f);
    for (auto& o : controlsList)
        if (o.Get()) o->SetActive(true);
    co_await eng::Seconds(fast ? 0.366f : 0.066f);
    state = MinigameSelectionState::RUNNING;
    _isMovingList = false;
}

eng::Routine PartyGame_MinigameSelection::MoveRight_CR() {
    _isMovingList = true;
    const int n = static_cast<int>(minigamePreviewList.size());
    // The old centre card has to shrink before the list is rotated, because index 0 means another
    // card afterwards.
    Centre(0, false, 0.25f);
    // With five cards A B C D E becomes B C D E A: A slides left to -33, E goes on to -66, B takes
    // the centre and C moves to 33.
    MoveItemInList(0, n - 1);
    Place(n - 2, -2 * xOffset, 0.25f, false);
    Place(n - 1, -xOffset, 0.25f, false);
    Place(0, 0, 0.25f, false);
    Centre(0, true, 0.25f);
    Place(1, xOffset, 0.25f, false);
    // This card comes round from the far left end, so it jumps to the right side; a slide would
    // take it across the whole carousel.
    Place(2, 2 * xOffset, 0.25f, true);
    // As long as the slides, so the next turn starts from cards that have arrived. A stick still
    // held then turns the list again.
    co_await eng::Seconds(0.25f);
    _isMovingList = false;
}

eng::Routine PartyGame_MinigameSelection::MoveLeft_CR() {
    _isMovingList = true;
    const int n = static_cast<int>(minigamePreviewList.size());
    Centre(0, false, 0.25f);
    // The mirror of MoveRight_CR: A B C D E becomes E A B C D, and E takes the centre.
    MoveItemInList(n - 1, 0);
    // C goes from the right end at 66 to the left end at -66, again by a jump and not across the
    // centre.
    Place(n - 2, -2 * xOffset, 0.0f, true);
    Place(n - 1, -xOffset, 0.25f, false);
    Place(0, 0, 0.25f, false);
    Centre(0, true, 0.25f);
    Place(1, xOffset, 0.25f, false);
    Place(2, 2 * xOffset, 0.25f, false);
    co_await eng::Seconds(0.25f);
    _isMovingList = false;
}

eng::Routine PartyGame_MinigameSelection::SelectItem_CR() {
    eng::Ref<PartyGame_MinigameSelection> self(this);
    // Stops Update from reading input during the closing animation, so a second press can neither
    // confirm again nor cancel.
    state = MinigameSelectionState::ENDING;
    AudioManager::PlayOneShot("event:/UI/NewGame");
    if (!minigamePreviewList.empty() && minigamePreviewList.front().Get())
        eng::Tweens::PunchScale(minigamePreviewList.front()->transform(), {0.666f, 0.666f, 0.666f}, 0.666f, 1, 1.0f);
    const int n = static_cast<int>(minigamePreviewList.size());
    Place(n - 1, -2 * xOffset, 0.666f, false);
    Place(1, 2 * xOffset, 0.666f, false);
    co_await eng::Seconds(0.666f);
    if (self == nullptr) co_return;
    // The menu switched itself off when it opened the carousel, so it is enabled again here.
    // OnLevelSelected reads selectedMinigame, which Update_Running stored before it started this
    // routine.
    if (PartyGame_PlayerSelection* menu = playerSelectionMenu.Get()) {
        menu->SetEnabled(true);
        menu->OnLevelSelected();
    }
    gameObject()->SetActive(false);
}

void PartyGame_MinigameSelection::Cancel() {
    selectedMinigame.clear();
    if (PartyGame_PlayerSelection* menu = playerSelectionMenu.Get()) {
        // The menu still believes that a game is starting. Taking back the first human's choice
        // makes its next update find an unconfirmed seat and drop the start.
        menu->OnLevelSelectedCancel();
        menu->SetEnabled(true);
    }
    gameObject()->SetActive(false);
}

void PartyGame_MinigameSelection::Update() {
    if (state == MinigameSelectionState::RUNNING && !minigamePreviewList.empty()) Update_Running();
}

void PartyGame_MinigameSelection::Update_Running() {
    Player* first = PlayerManager::GetFirstHumanPlayer();
    eng::InputPlayer* in = first ? first->GetInputPlayer() : nullptr;
    if (!in || eng::Time::Frame() == _enabledFrame) return;
    if (in->GetButtonDown("Menu_Confirm")) {
        // Stored now, because SelectItem_CR passes control to the menu without looking at the
        // cards' names again.
        if (PartyGame_MinigamePreview* c = minigamePreviewList.front().Get()) selectedMinigame = c->levelName;
        StartRoutine(SelectItem_CR());
        return;
    }
    if (in->GetButtonDown("Menu_Abort")) {
        Cancel();
        return;
    }
    const float x = in->GetAxis("Menu_AxisX");
    // The steps address entries 2 and size - 2: a shorter list does not turn.
    if (!_isMovingList && minigamePreviewList.size() >= 3) {
        // Between -0.2 and 0.2 the stick counts as at rest, both here and for the arrows.
        if (x > 0.2f) StartRoutine(MoveRight_CR());
        else if (x < -0.2f) StartRoutine(MoveLeft_CR());
    }
    ApproachArrows(x);
}

// Each frame the arrows go part of the way to their goal: the one the stick points to shrinks and reddens
// quickly, the other (or both, the stick at rest) relaxes to its size and white.
void PartyGame_MinigameSelection::ApproachArrows(float x) {
    const float dt = eng::Time::Delta();
    auto approach = [dt](eng::GameObject* arrow, const std::vector<eng::Ref<eng::SpriteRendererBase>>& sprites,
                         bool pressed) {
        const float rate = pressed ? 66.666f : 6.666f;
        // The share of the remaining way covered in this frame, capped at 1 so that a long frame
        // cannot overshoot. At 60 frames a second a pressed arrow gets 66.666 / 60, capped to 1,
        // and snaps to its goal; a released one covers about 0.11 of the way each frame.
        const float t = std::clamp(dt * rate, 0.0f, 1.0f);
        const float scale = pressed ? ARROW_PRESSED_SCALE : ARROW_SCALE;
        const eng::Color colour = pressed ? eng::Color{1, 0, 0, 1} : eng::Color{1, 1, 1, 1};
        if (arrow) {
            const eng::Vec3 s = arrow->transform()->localScale();
            // A released arrow at 6.666 goes to about 7.15 on its first such frame, then by ever
            // smaller steps towards 11.
            arrow->transform()->SetLocalScale(s + (eng::Vec3(scale, scale, scale) - s) * t);
        }
        for (const auto& r : sprites)
            if (eng::SpriteRendererBase* sprite = r.Get()) {
                const eng::Color c = sprite->color();
                sprite->SetColor({c.r + (colour.r - c.r) * t, c.g + (colour.g - c.g) * t, c.b + (colour.b - c.b) * t,
                                  c.a + (colour.a - c.a) * t});
            }
    };
    approach(rightArrow.Get(), rightArrowToColor, x > 0.2f);
    approach(leftArrow.Get(), leftArrowToColor, x < -0.2f);
}

using PMS = PartyGame_MinigameSelection;
static const auto kRegPreview =
    eng::Register<PartyGame_MinigamePreview, eng::Component>("PartyGame_MinigamePreview")
        .Field("minigamePreviewRenderer", &PartyGame_MinigamePreview::minigamePreviewRenderer)
        .Field("minigamePreviewText", &PartyGame_MinigamePreview::minigamePreviewText)
        .Field("localize", &PartyGame_MinigamePreview::localize)
        .Field("levelName", &PartyGame_MinigamePreview::levelName);
// The state, the card list, the selected minigame and the two flags are left out, being run-time
// state that the code sets itself.
static const auto kReg = eng::Register<PMS, eng::Component>("PartyGame_MinigameSelection")
                             .Field("partyGameManager", &PMS::partyGameManager)
                             .Field("playerSelectionMenu", &PMS::playerSelectionMenu)
                             .Field("minigamePreviewTemplate", &PMS::minigamePreviewTemplate)
                             .Field("xOffset", &PMS::xOffset)
                             .Field("minigamePrevewSpriteList", &PMS::minigamePrevewSpriteList)
                             .Field("controlsList", &PMS::controlsList)
                             .Field("joinPulseText", &PMS::joinPulseText)
                             .Field("rightArrow", &PMS::rightArrow)
                             .Field("leftArrow", &PMS::leftArrow)
                             .Field("rightArrowToColor", &PMS::rightArrowToColor)
                             .Field("leftArrowToColor", &PMS::leftArrowToColor)
                             .Method("EnableMenuInputsForAllPlayers", &PMS::EnableMenuInputsForAllPlayers);

}  // namespace zot

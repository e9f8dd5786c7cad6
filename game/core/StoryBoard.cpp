#include "game/core/StoryBoard.h"

#include "engine/scene/SceneManager.h"

namespace zot {

void StoryBoard::BackToMainMenu() { eng::SceneManager::LoadScene("MENU"); }

}  // namespace zot

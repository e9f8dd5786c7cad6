// Sprite tables: a collection's frame table, then (after a line "=====") an animation library. The table
// is read and every frame measured and asked for its anchors; the library's clips, whose frames name
// the table's collection or the shipped ones, are played by an animator for a few frames each.
#include "FuzzSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::Split(fuzz::Text(data, size), "\n=====\n");
    if (auto collection = eng::SpriteCollection::FromJson(parts[0], nullptr)) {
        for (const eng::SpriteFrame& frame : collection->frames()) {
            eng::Sprite sprite{collection, frame.id};
            sprite.size();
            sprite.name();
            for (const eng::SpriteAnchor& anchor : frame.anchors) collection->Anchor(frame.name, anchor.libraryId);
            collection->FindId(frame.name);
        }
    }
    if (parts.size() > 1) {
        if (auto library = eng::AnimationLibrary::FromJson(parts[1])) {
            eng::World::ResetForTests();
            eng::GameObject* holder = eng::GameObject::Create("Animated");
            auto* animator = holder->AddComponent<eng::SpriteAnimator>();
            animator->SetLibrary(library);
            std::size_t played = 0;
            for (const eng::SpriteClip& clip : library->clips()) {
                if (++played > 32) break;
                animator->Play(clip.name);
                for (int frame = 0; frame < 4; ++frame) animator->Advance(0.1f);
                animator->PlayAtFrame(clip.name, clip.frameCount() + 3);
                animator->progress();
            }
            eng::World::ResetForTests();
        }
    }
    return 0;
}

// The group escape and one character's run along its waypoints.
#include "game/props/CharacterEscaper.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"

namespace zot {

namespace {

// The controller when the level has one; otherwise the escaper hosts its own run (and then a switched
// off escaper stops it, which beats not running at all).
eng::Component* Host(eng::Component* fallback) {
    // Both the check and the pointer have to pass before the controller is used.
    if (Game::exists())
        if (Game* g = Game::instance()) return g;
    return fallback;
}

}  // namespace

void CharacterEscaper::Escape() { Host(this)->StartRoutine(StartEscapeRoutine()); }

// Only builds the routine; Escape gives it to a host to run. Speed and interval are copied as
// well, so changing those fields later does not affect a sequence already started.
eng::Routine CharacterEscaper::StartEscapeRoutine() {
    // The lists are copied now: the sequence must not read an escaper that may be gone by the next start.
    return Sequence(eng::Ref<CharacterEscaper>(this), enemies, wayPoints, speed, timeBetweenStarts);
}

// Does the running only. Switching the agent off, placing the character on the first waypoint and
// starting the run clip are done in Sequence, so a caller has to do them first.
eng::Routine CharacterEscaper::SingleEscape(CharEscape entry, eng::Ref<PathEscape> path) {
    return Run(std::move(entry), std::move(path), speed);
}

// The parameters are taken by value because a coroutine keeps them across its waits, where
// references to the escaper's fields could dangle.
eng::Routine CharacterEscaper::Sequence(eng::Ref<CharacterEscaper> self, std::vector<CharEscape> entries,
                                        std::vector<eng::Ref<PathEscape>> paths, float speed, float between) {
    for (CharEscape& entry : entries) {
        Character* c = entry.character.Get();
        eng::Ref<PathEscape> path = entry.pathEscape;
        // An entry's own path wins. Otherwise each entry draws separately, so two characters may
        // get the same path. The upper bound is excluded: 3 paths give 0 to 2.
        if (!path && !paths.empty()) path = paths[std::size_t(eng::Random::Int(0, int(paths.size())))];
        PathEscape* p = path.Get();
        // An entry without a character or a usable path is skipped, but the wait below still runs.
        // At 0.4 seconds apart the third entry starts at about 0.8 even when the second is
        // missing.
        if (c && p && !p->wayPoints.empty()) {
            // The agent goes off before the character is moved by hand; Run turns it on again at
            // the last waypoint.
            c->ToggleNavMeshAgent(false);
            if (eng::Transform* first = p->wayPoints.front().Get()) c->transform()->SetPosition(first->position());
            if (CharacterDrawer* d = c->drawer.Get()) d->PlayAnimation(CharacterAnimation::RUN, 0.0f, 0.0f);
            // Started and not awaited, so the runs overlap: the next character sets off while this
            // one is still on its way.
            Host(self.Get())->StartRoutine(Run(entry, path, speed));
        }
        co_await eng::Seconds(between);
        co_await Game::StopOnPause{};
    }
}

// Each pass but the last is a leg to the next waypoint; the last one finishes the run. Three
// waypoints give two legs and a finish, and a single waypoint goes straight to the finish.
eng::Routine CharacterEscaper::Run(CharEscape entry, eng::Ref<PathEscape> path, float speed) {
    const std::size_t count = path ? path->wayPoints.size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        Character* c = entry.character.Get();
        PathEscape* pe = path.Get();
        // Both are looked up again on each pass, since either may be destroyed during a wait. The
        // run then ends without the finishing steps.
        if (!c || !pe) co_return;
        if (i + 1 < count) {
            eng::Transform* pt = pe->wayPoints[i].Get();
            eng::Transform* qt = pe->wayPoints[i + 1].Get();
            // A missing waypoint drops both legs that touch it, without a wait. If the second of
            // four is gone, the character heads from where it stands straight to the fourth.
            if (!pt || !qt) continue;
            const eng::Vec3 r = eng::Random::InSphere();
            const eng::Vec3 p = pt->position();
            const eng::Vec3 q = qt->position();
            // The random offset is drawn anew for each leg, so characters sharing a path spread
            // out. It applies to x and z only; the height stays that of the waypoint.
            const eng::Vec3 target{q.x + r.x, q.y, q.z + r.z};
            // Facing depends on x alone, and equal x values face left.
            c->SetDirection(p.x < target.x ? eng::Vec3{1, 0, 0} : eng::Vec3{-1, 0, 0});
            // Timed from the waypoint, not from where the character stands. A non-positive speed would
            // give an endless (or negative) leg: the character then jumps to the target.
            const float duration = speed > 0.0f ? eng::Vec3::Distance(p, target) / speed : 0.0f;
            // A leg of 20 units at speed 10 takes 2 seconds. Zero also comes up when the target
            // coincides with the waypoint.
            if (duration > 0.0f) {
                eng::Tweens::Move(c->transform(), target, duration).SetEase(eng::Ease::Linear);
            } else {
                c->transform()->SetPosition(target);
            }
            // The wait has the same length as the tween and is what holds back the next leg; the
            // tween itself is not awaited.
            co_await eng::Seconds(duration);
            co_await Game::StopOnPause{};
        } else {
            // The idle clip and the agent are still set on a character that has just been switched
            // off here.
            if (entry.DeactivateOnFinish) c->gameObject()->SetActive(false);
            if (CharacterDrawer* d = c->drawer.Get()) d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
            c->ToggleNavMeshAgent(true);
        }
    }
}

static const auto kRegPathEscape = eng::Register<PathEscape, eng::Component>("PathEscape")
                                       .Field("wayPoints", &PathEscape::wayPoints)
                                       .Field("minTime", &PathEscape::minTime)
                                       .Field("maxTime", &PathEscape::maxTime);

// CharEscape is a plain struct and not a component, so it is registered as a record.
static const auto kRegCharEscape = eng::RegisterRecord<CharEscape>("CharEscape")
                                       .Field("character", &CharEscape::character)
                                       .Field("DeactivateOnFinish", &CharEscape::DeactivateOnFinish)
                                       .Field("pathEscape", &CharEscape::pathEscape);

static const auto kRegEscaper = eng::Register<CharacterEscaper, eng::Component>("CharacterEscaper")
                                    .Field("enemies", &CharacterEscaper::enemies)
                                    .Field("wayPoints", &CharacterEscaper::wayPoints)
                                    .Field("speed", &CharacterEscaper::speed)
                                    .Field("timeBetweenStarts", &CharacterEscaper::timeBetweenStarts)
                                    .Method("Escape", &CharacterEscaper::Escape);

}  // namespace zot

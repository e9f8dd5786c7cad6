// Instruction counts of a stretch of a run: under callgrind started with --collect-atstart=no, only what
// runs between two toggles is counted (the benchmarks' measured frames, a playthrough's frames named by
// ZOT_PLAYTHROUGH_COUNT_FRAMES). Outside callgrind, and where valgrind's header is not installed, it does
// nothing.
#pragma once

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

namespace zot::support {

inline void ToggleCallgrindCollect() {
#ifdef CALLGRIND_TOGGLE_COLLECT
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

}  // namespace zot::support

// The zot run as a library: reads the command line, runs the frame loop until the game quits or the
// requested number of frames has run, writes the screenshot and the state dump, and shuts the runtime
// down. The zot executable is this with no hooks; test programs (the playthrough runner) hang their own
// work on the frame loop through the hooks and keep zot's command line and behaviour.
#pragma once

#include <functional>

namespace app {

struct RunHooks {
    // Before each frame, given the frames run so far; false ends the run before that frame (the
    // screenshot and the dump are still written).
    std::function<bool(long framesRun)> beforeFrame;
    // Once the frame loop is over, while the game is still up, before the screenshot and the dump:
    // its answer is the exit code. `stopped` tells that beforeFrame ended the run.
    std::function<int(long framesRun, bool stopped)> afterRun;
};

// The whole run; returns the exit code. Call ShutDownApp afterwards on every path.
int RunApp(int argc, char** argv, const RunHooks& hooks = {});

// Stops what RunApp started: the scenes first, while the platform services, display, input and sound they
// use are still there. Each stop does nothing for a part that never started, so every way out of RunApp,
// early or at the end, takes this one path.
void ShutDownApp();

}  // namespace app

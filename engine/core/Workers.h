// A few threads for work that need not hold up the frame: the sprite sheets of a level decode there while
// the rest of it loads. A job touches only what it owns and hands its result back through what it was
// given (a promise); it never calls into the world, the log or SDL.
#pragma once

#include <functional>

namespace eng {

class Workers {
public:
    // Queues `job` for the next free worker; jobs start in the order given. The workers start with the
    // first job and finish the jobs they began when the program ends (queued ones are dropped).
    static void Run(std::function<void()> job);
    // How many workers there are: a few, leaving a core to the main thread.
    static int count();
};

}  // namespace eng

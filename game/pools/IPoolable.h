// What an object kept in a pool promises. A pooled object is free exactly while its scene object is
// inactive: pulling it out activates it, pushing it back deactivates it, and it decides itself when to
// go back (nothing else pushes it).
#pragma once

namespace zot {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    // Makes the object live; returns the object itself.
    virtual IPoolable* PullFromPool() = 0;
    // Puts the object to rest; returns the object itself.
    virtual IPoolable* PushInPool() = 0;
};

}  // namespace zot

#pragma once
// A hint to start loading memory that a loop will read a few steps later. Passes that walk
// many objects scattered in memory (triggers, contacts) wait mostly on such loads.
namespace engine {

inline void prefetch(const void* p) {
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// The line at p and the one after it: most objects a loop reads span two.
inline void prefetchTwoLines(const void* p) {
    prefetch(p);
    prefetch(static_cast<const char*>(p) + 64);
}

}  // namespace engine

/*
 * Reads a colour from a list of timed keys, sorting a copy at each call so the list keeps its own
 * order.
 */
#include "frontend/ColorGradient.h"

#include <algorithm>

void ColorGradient::Key::describe(engine::Record<Key>& r) {
    r.field("time", &Key::time);
    r.field("color", &Key::color);
}

void ColorGradient::describe(engine::Record<ColorGradient>& r) { r.field("keys", &ColorGradient::keys); }

engine::Color ColorGradient::evaluate(float t) const {
    if (keys.empty()) return engine::Color::white();
    std::vector<Key> sorted = keys;
    // Stable, so keys at equal times keep their list order and form a hard step.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (t <= sorted.front().time) return sorted.front().color;
    for (size_t i = 1; i < sorted.size(); ++i) {
        const Key& a = sorted[i - 1];
        const Key& b = sorted[i];
        if (t > b.time) continue;
        // Between keys at 0.2 and 0.6, t = 0.3 blends by 0.1 / 0.4 = 0.25.
        const float span = b.time - a.time;
        return span <= 0 ? b.color : engine::Color::lerp(a.color, b.color, (t - a.time) / span);
    }
    return sorted.back().color;
}

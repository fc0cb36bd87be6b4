#pragma once

namespace game {

// Accent colour of an event's screens: r, g, b, a in 0..1.
struct EventThemeColor {
    float r = 0.25f;
    float g = 0.35f;
    float b = 0.8f;
    float a = 1.0f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("r", self.r);
        v.Member("g", self.g);
        v.Member("b", self.b);
        v.Member("a", self.a);
    }
};

}  // namespace game

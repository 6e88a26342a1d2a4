#pragma once
#include <cmath>
#include <cstdint>

// Rounds to the nearest integer the way the processor does by default: halves go to the even
// neighbour (2.5 gives 2, 3.5 gives 4).
inline int32_t RoundToInt(float f) { return static_cast<int32_t>(std::nearbyintf(f)); }
// The same for values that may lie beyond the integer range (from data or a long sum): they stop
// at its ends, and NaN gives 0.
inline int32_t RoundToIntClamped(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483520.0f) return INT32_MAX;
    if (f <= -2147483520.0f) return INT32_MIN;
    return RoundToInt(f);
}

// Drops the fraction (towards zero) for values that may lie beyond the integer range: they stop at
// its ends, and NaN gives 0.
inline int32_t TruncToIntClamped(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483520.0f) return INT32_MAX;
    if (f <= -2147483520.0f) return INT32_MIN;
    return static_cast<int32_t>(f);
}

struct Point2i;

// 2D float vector. The default constructor leaves the coordinates unset, as the lists that hold
// many of them expect. Every operation returns the vector it wrote, so calls chain.
struct Vector2f {
    float x, y;

    Vector2f() = default;
    Vector2f(float x_, float y_) : x(x_), y(y_) {}

    Vector2f& Add(Vector2f& out, const Vector2f& o) const { return out = Vector2f(x + o.x, y + o.y); }
    Vector2f& Add(const Vector2f& o) { return *this = Vector2f(x + o.x, y + o.y); }
    Vector2f& Sub(Vector2f& out, const Vector2f& o) const { return out = Vector2f(x - o.x, y - o.y); }
    Vector2f& Sub(const Vector2f& o) { return *this = Vector2f(x - o.x, y - o.y); }
    Vector2f& Neg(Vector2f& out) const { return out = Vector2f(-x, -y); }
    Vector2f& Scale(Vector2f& out, float k) const { return out = Vector2f(x * k, y * k); }
    // Multiplies by 1 / d; a divisor of exactly 0 multiplies by 0.0001 instead.
    Vector2f& Div(Vector2f& out, float d) const {
        float k = d == 0.0f ? 0.0001f : 1.0f / d;
        return out = Vector2f(x * k, y * k);
    }
    Vector2f& Div(float d) { return Div(*this, d); }
    Point2i Round() const;

    bool operator==(const Vector2f& o) const { return x == o.x && y == o.y; }
};

// Integer point; the default constructor leaves the coordinates unset.
struct Point2i {
    int32_t x, y;

    Point2i() = default;
    Point2i(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    explicit Point2i(int32_t x_) : x(x_), y(0) {}

    static Point2i FromFloats(float fx, float fy) { return Point2i(RoundToInt(fx), RoundToInt(fy)); }

    Point2i& Add(Point2i& out, const Point2i& o) const { return out = Point2i(x + o.x, y + o.y); }
    Point2i& Add(const Point2i& o) { return *this = Point2i(x + o.x, y + o.y); }
    Point2i& Sub(Point2i& out, const Point2i& o) const { return out = Point2i(x - o.x, y - o.y); }
    Point2i& Mul(Point2i& out, int32_t k) const { return out = Point2i(x * k, y * k); }
    Point2i& Mul(int32_t k) { return *this = Point2i(x * k, y * k); }
    // Truncates toward zero; a divisor of 0 is taken as 1.
    Point2i& Div(Point2i& out, int32_t k) const {
        if (k == 0) k = 1;
        return out = Point2i(x / k, y / k);
    }
    int32_t Equals(const Point2i& o) const { return x == o.x && y == o.y ? 1 : 0; }
    int32_t NotEquals(const Point2i& o) const { return Equals(o) ? 0 : 1; }
    Vector2f ToVector2f() const { return Vector2f(static_cast<float>(x), static_cast<float>(y)); }

    bool operator==(const Point2i& o) const { return x == o.x && y == o.y; }
};

inline Point2i Vector2f::Round() const { return Point2i(RoundToInt(x), RoundToInt(y)); }

// A 32-bit colour stored as the bytes b, g, r, a: the ARGB word 0xAARRGGBB in little-endian order.
struct ColorARGB {
    uint8_t b = 0, g = 0, r = 0, a = 0;

    ColorARGB() = default;
    explicit ColorARGB(uint32_t argb) { SetValue(argb); }

    // A channel above 255 is stored as 255; any other value as its low byte (so -1 gives 255).
    ColorARGB& Set(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
        r = Channel(red);
        g = Channel(green);
        b = Channel(blue);
        a = Channel(alpha);
        return *this;
    }
    void SetValue(uint32_t argb) {
        b = static_cast<uint8_t>(argb);
        g = static_cast<uint8_t>(argb >> 8);
        r = static_cast<uint8_t>(argb >> 16);
        a = static_cast<uint8_t>(argb >> 24);
    }
    uint32_t Value() const {
        return static_cast<uint32_t>(b) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(r) << 16 |
               static_cast<uint32_t>(a) << 24;
    }

    static uint8_t Channel(int32_t v) { return v > 255 ? 255 : static_cast<uint8_t>(v & 0xFF); }
};

// The ARGB word of the channels, with the rule of ColorARGB::Set.
inline uint32_t ColorFromChannels(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
    return ColorARGB().Set(red, green, blue, alpha).Value();
}

struct Point16 {
    int16_t x = 0, y = 0;
    void Set(int16_t x_, int16_t y_) {
        x = x_;
        y = y_;
    }
};

// A 32-bit value with 12 fraction bits.
struct Fixed12 {
    int32_t value = 0;
    void SetZero() { value = 0; }
    // The float times 4096, truncated toward zero.
    void SetFloat(float f) { value = static_cast<int32_t>(f * 4096.0f); }
};

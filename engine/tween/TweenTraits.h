/*
 * Gives the tweened value types one common set of static operations, so Tweener can work on them
 * without knowing their layout. Lerp produces the value within a loop, Add also applies a relative
 * end, and Distance serves speed-based tweens. Incremental loops combine the rest: from 0 to 10,
 * loop 2 adds Times(Sub(10, 0), 2) and so runs from 20 to 30.
 */
#pragma once
#include <cmath>

#include "engine/core/Vector.h"

namespace eng {

// The arithmetic a tweened value type needs: interpolation, offsets (relative and incremental tweens) and a
// distance (speed-based tweens). Specialised for every supported type.
template <class T>
struct TweenTraits;

template <>
struct TweenTraits<float> {
    // t is not clamped, so an ease that overshoots carries the value past b: from 0 to 10, 1.1
    // gives 11.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Times(float a, float k) { return a * k; }
    static float Distance(float a, float b) { return std::fabs(b - a); }
};

template <>
struct TweenTraits<double> {
    static double Lerp(double a, double b, float t) { return a + (b - a) * t; }
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Times(double a, float k) { return a * k; }
    // The difference is taken in double and narrowed afterwards, since tween durations are float.
    static float Distance(double a, double b) { return static_cast<float>(std::fabs(b - a)); }
};

// Whole numbers step to the nearest value along the way.
template <>
struct TweenTraits<int> {
    // Widening b first keeps the difference of far-apart values from overflowing. Halves round
    // away from zero: from 0 to 5 at 0.5 gives 3.
    static int Lerp(int a, int b, float t) { return static_cast<int>(std::lround(a + (double(b) - a) * t)); }
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Times(int a, float k) { return static_cast<int>(std::lround(double(a) * k)); }
    static float Distance(int a, int b) { return static_cast<float>(std::abs(double(b) - a)); }
};

template <>
struct TweenTraits<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
    static Vector2 Times(Vector2 a, float k) { return a * k; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
};

template <>
struct TweenTraits<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
    static Vector3 Times(Vector3 a, float k) { return a * k; }
    static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
};

template <>
struct TweenTraits<Color> {
    static Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
    // Sums are not clamped here: 0.75 plus 0.5 gives 1.25.
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Times(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
    // Alpha counts like the other channels: changes of 0.6 in red and 0.8 in alpha give 1.
    static float Distance(Color a, Color b) {
        Color d = Sub(b, a);
        return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
    }
};

}  // namespace eng

#pragma once

#include <QtMath>

// The window definitions measure in twips, 15 to a pixel.
constexpr int kTwipsPerPixel = 15;

inline int twipsToPx(double twips)
{
    return qRound(twips / kTwipsPerPixel);
}

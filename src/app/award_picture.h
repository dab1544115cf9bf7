#pragma once

#include "controls/painted_picture.h"

// One of the two award pictures of the status area, a small painted medal.
class AwardPicture final : public PaintedPicture {
    Q_OBJECT

public:
    enum class Kind { Computer, Programs };
    // The medal's width and height.
    static constexpr int kSide = 26;
    AwardPicture(Kind kind, QWidget* parent);
};

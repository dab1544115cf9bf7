#pragma once

#include <QLabel>

// One of the two award pictures of the status area, a small painted medal.
class AwardPicture final : public QLabel {
    Q_OBJECT

public:
    enum class Kind { Computer, Programs };
    AwardPicture(Kind kind, QWidget* parent);
};

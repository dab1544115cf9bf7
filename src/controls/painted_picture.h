#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

// A small picture the game draws in code, drawn the first time it is shown. Those the
// game has (the desktop's program icons, the two awards) start hidden, and a new game
// shows none of them; drawn up front, their curves alone brought the toolkit's stroking
// and the maths library's tables into memory. A screen reader finds a picture whether
// or not it has been drawn yet.
class PaintedPicture : public QLabel {
    Q_OBJECT

public:
    PaintedPicture(std::function<QPixmap()> draw, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<QPixmap()> m_draw;
};

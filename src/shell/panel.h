#pragma once

#include <QFrame>

class GameHost;
class QLabel;

// One of the game window's seven panels: a grey frame with a white heading and a
// lighter inner box, bordered light green, that holds the panel's controls. Every
// panel's objectName begins with "frm", and no other frame of the game window's.
class Panel : public QFrame {
    Q_OBJECT

public:
    // The inner box of a panel in the game window's panel rectangle (599 × 316 px),
    // where the panels lay out their controls.
    static constexpr int kBoxWidth = 583;
    static constexpr int kBoxHeight = 274;

    Panel(const QString& objectName, const QString& heading, GameHost& game);

    // The inner box; (0, 0) is its top-left corner inside the 3 px border.
    QFrame* box() const { return m_box; }
    QLabel* heading() const { return m_heading; }
    // What a screen reader says when the panel opens: its heading.
    virtual QString announcement() const;

protected:
    GameHost& game() const { return m_game; }
    void setBoxColour(const QColor& colour);
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    GameHost& m_game;
    QLabel* m_heading;
    QFrame* m_box;
};

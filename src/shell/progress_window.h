#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class TickSource;

// frmProgress: the small wait window with a growing red bar. Callers create one per
// use, grow the bar with growBar and close it at the end.
class ProgressWindow final : public QDialog {
    Q_OBJECT

public:
    // The track is 2460 twips wide; the bar's widths are given in twips too.
    static constexpr int kTrackTwips = 2460;

    explicit ProgressWindow(QWidget* owner = nullptr);

    // Shows `text` in Label2 instead of the usual "Пожалуйста, подождите....".
    void showOwnText(const QString& text);
    void setBarTwips(int width);
    int barTwips() const { return m_barTwips; }

    // Grows the bar from 1 twip in steps of `stepTwips` up to the track's width; each
    // step lasts until the tick count has moved on, with pending events running, so the
    // game goes on meanwhile. Returns false when the window went away in the middle
    // (its owner was closed), in which case the caller must not touch it again.
    bool growBar(TickSource& ticks, int stepTwips);

    QLabel* pleaseWaitLabel() const { return m_pleaseWait; }
    QLabel* ownTextLabel() const { return m_ownText; }
    QFrame* track() const { return m_track; }
    QLabel* bar() const { return m_bar; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_pleaseWait;
    QLabel* m_ownText;
    QFrame* m_track;
    QLabel* m_bar;
    int m_barTwips = 60;
};

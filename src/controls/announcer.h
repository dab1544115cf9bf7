#pragma once

#include <QWidget>

// Has screen readers say a text at once, wherever the focus is. Qt 6.4 has no
// announcement of its own, and Orca 43 reads neither a label's new text nor a text box's
// unless it has the focus; it does read an object of the notification role as soon as
// that object appears. So each text appears once more as such a notice. The notice sits
// in a status bar, for which Orca speaks the text alone, without naming its role, and the
// bar is shown to screen readers directly under the application, so that no dialog's
// title comes before the text. Nothing of it shows on screen or takes a click or the
// focus.
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget* parent);

    // Speaks `text` and tells it to the journal; the same text again is spoken again.
    void announce(const QString& text);
    // Speaks `text` once the window is the active one again and the screen reader has
    // been told so: a window that comes to the front is read first, and its reading
    // would cut off a text spoken before it.
    void announceWhenActive(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announceLater(const QString& text);

    QWidget* m_notice;
    QString m_pending;
};

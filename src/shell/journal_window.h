#pragma once

#include <QDialog>

class Journal;
class QListWidget;

// frmJournal: the journal as a list, one line a row, newest last, read-only; Escape
// closes it. It follows the journal while it is open. Over a modal window it opens above
// it and takes the keys, as the player asked for it.
class JournalWindow final : public QDialog {
    Q_OBJECT

public:
    // `journal` must outlive the window.
    JournalWindow(const Journal& journal, QWidget* owner);

    // Shows the window with the newest line selected, or brings it forward.
    void showOverModal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* m_list;
};

#pragma once

#include <QListWidget>

// A list that behaves as a classic list box: once an entry is selected, the player
// can move the selection to another entry but never take it away. A click beside the
// entries, Ctrl+click and Ctrl+Space on the selected entry change nothing; the program
// itself may still clear the selection.
//
// Screen readers hear what the list holds when the focus reaches it: its description
// says that it is empty, or names the selected entry, which Orca 43 does not read for a
// list whose selection the arrows cannot move (a list of one).
class ListBox final : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);
    // The list's model empties itself when the widget has gone already.
    ~ListBox() override;

private:
    void describeContents();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
};

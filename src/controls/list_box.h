#pragma once

#include <QListWidget>

// A list that behaves as a classic list box: once an entry is selected, the player
// can move the selection to another entry but never take it away. A click beside the
// entries, Ctrl+click and Ctrl+Space on the selected entry change nothing; the program
// itself may still clear the selection.
class ListBox final : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
};

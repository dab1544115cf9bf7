/*
 * Keeps user input from emptying a single-entry selection, and rebuilds the accessible description
 * from scratch whenever rows or the selection change.
 */
#include "controls/list_box.h"

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &ListBox::describeContents);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &ListBox::describeContents);
    connect(model(), &QAbstractItemModel::modelReset, this, &ListBox::describeContents);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::describeContents);
    describeContents();
}

ListBox::~ListBox()
{
    // Cut here because the base class destroys the model later, when describeContents() could no
    // longer run on this object.
    disconnect(model(), nullptr, this, nullptr);
}

void ListBox::describeContents()
{
    QString description;
    if (count() == 0) {
        description = tr("Список пуст.");
    } else {
        const QList<QListWidgetItem*> selected = selectedItems();
        // With entries but no selection the description stays empty, which also clears an earlier
        // one.
        if (!selected.isEmpty())
            description = tr("Выбрано: %1").arg(selected.first()->text());
    }
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // Qt's single selection clears on a click beside the entries (no index) and
    // deselects on Ctrl with the selected entry; both would leave the list empty-handed.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // The command is a set of flags, so Deselect is tested as a bit; moving to another entry comes
    // as ClearAndSelect and passes through.
    if (command & QItemSelectionModel::Deselect)
        return QItemSelectionModel::NoUpdate;
    return command;
}

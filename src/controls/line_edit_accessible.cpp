/*
 * Answers accessibility queries about a QLineEdit straight from the live widget, keeping no copy
 * of its text or selection. Qt gets the object from the factory and reaches its text and editing
 * sides through interface_cast(). Text handed out passes through readable(), which blanks it
 * unless the echo mode is Normal, while insertions and deletions all end in replaceText().
 */
#include "controls/line_edit_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

// Qt offers an object under its own class name first and then under each base class's, and a null
// result lets the search go on.
QAccessibleInterface* createInterface(const QString& className, QObject* object)
{
    // QLineEdit itself or a class of the game's without an interface of its own.
    if (className != QLatin1String("QLineEdit"))
        return nullptr;
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit ? new LineEditAccessible(edit) : nullptr;
}

}  // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::edit() const
{
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::readable() const
{
    return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The text interfaces are separate base classes, so each pointer must be cast to its own base
    // before it becomes a void pointer; the caller casts it straight back to that type.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return readable();
    return QAccessibleWidget::text(t);
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value && !edit()->isReadOnly())
        edit()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !edit()->isReadOnly();
    s.readOnly = edit()->isReadOnly();
    s.selectableText = true;
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    return s;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + edit()->selectionLength();
}

int LineEditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a start and a length, so offsets 2 and 5 become start 2, length 3.
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    // A reversed range would give mid() a negative length, which it takes as "up to the end".
    if (startOffset > endOffset)
        return QString();
    return readable().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const
{
    // Counts the real text, so a password box holding 5 characters reports 5 although its text
    // reads as empty.
    return static_cast<int>(edit()->text().size());
}

QRect LineEditAccessible::characterRect(int offset) const
{
    // Measured from the caret, the one place of the text the box tells.
    const QString text = readable();
    const QFontMetrics metrics(edit()->font());
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretIndex = edit()->cursorPosition();
    // With the caret centred at 40 before index 3, and prefixes of 3 and 5 characters 21 and 35
    // wide, offset 5 lands at 40 + 35 - 21 = 54.
    const int x = caret.center().x() + metrics.horizontalAdvance(text.left(offset))
                  - metrics.horizontalAdvance(text.left(caretIndex));
    const QRect local(x, caret.top(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int, int) {}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int count = characterCount();
    // An offset equal to the count is valid: it is the caret's place after the last character.
    if (offset < 0 || offset > count) {
        *startOffset = -1;
        *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = count;
    return QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (edit()->isReadOnly() || startOffset < 0 || startOffset > endOffset)
        return;
    // Replacing 1 to 3 of "hello" with "X" gives "hXlo". setText() also drops the selection and
    // the undo history and moves the caret to the end.
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}

void LineEditAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

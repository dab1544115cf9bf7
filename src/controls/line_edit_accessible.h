#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// Reads a one-line text box to screen readers as Qt does, but for its runs of text
// attributes: Qt 6.4 reports an empty run at every offset of a box, and Orca 43, which
// splits what it reads into runs of one language, then reads a box's text or selection
// up to the last run's end, one character short ("Mazafak" for "Mazafaka", nothing for
// "0"). A box has no attributes, so its one run is the whole text.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Changes the text as a paste would: the box's own key filters do not see it.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    // Registers the interface with Qt once, for every box made after.
    static void install();

private:
    QLineEdit* edit() const;
    // The text a screen reader may read: none of a password box.
    QString readable() const;
};

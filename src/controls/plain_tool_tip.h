#pragma once

#include <QObject>

class QWidget;

// Shows a widget's tooltip as the characters it holds. Qt takes a tooltip that looks
// like markup for rich text, and a player's name or a money text from a save must not
// come up in italics or as a heading. The tooltip property itself is left as it is.
class PlainToolTip final : public QObject {
    Q_OBJECT

public:
    // The filter is owned by `widget`.
    static void install(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PlainToolTip(QWidget* widget);
};

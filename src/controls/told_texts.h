#pragma once

#include <QObject>

// Every text the game tells the player on its own, beside the controls: each message as
// it shows and each announcement a screen reader is given. The game's journal keeps what
// passes here.
class ToldTexts final : public QObject {
    Q_OBJECT

public:
    static ToldTexts& hub();

    void tell(const QString& text);

signals:
    void told(const QString& text);

private:
    ToldTexts() = default;
};

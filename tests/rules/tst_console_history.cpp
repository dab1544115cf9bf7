#include "missions/console_history.h"

#include <QTest>

namespace {

// Plays `keys` into an input line backed by `history`, as the console does, and returns
// what the line holds at the end. A key is "Up", "Down", "Enter" (sends the line, which
// then empties; Enter on an empty line sends nothing) or any other text, typed at the
// end of the line.
QString play(const QStringList& keys)
{
    ConsoleHistory history;
    QString line;
    for (const QString& key : keys) {
        if (key == QLatin1String("Up")) {
            if (const std::optional<QString> shown = history.older())
                line = *shown;
        } else if (key == QLatin1String("Down")) {
            if (const std::optional<QString> shown = history.newer())
                line = *shown;
        } else if (key == QLatin1String("Enter")) {
            if (!line.isEmpty())
                history.add(line);
            line.clear();
        } else {
            line += key;
        }
    }
    return line;
}

}  // namespace

class tst_ConsoleHistory : public QObject {
    Q_OBJECT

private slots:
    void walk_data();
    void walk();
};

void tst_ConsoleHistory::walk_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("line");

    const QString dir = QStringLiteral("DIR");
    const QString connect = QStringLiteral("CONNECT Mail.Server");
    const QString read = QStringLiteral("GETREAD Read42");
    const QString up = QStringLiteral("Up");
    const QString down = QStringLiteral("Down");
    const QString enter = QStringLiteral("Enter");

    QTest::newRow("up on a fresh console") << QStringList{up} << QString();
    QTest::newRow("down on a fresh console") << QStringList{down} << QString();
    QTest::newRow("up on a fresh console keeps the typing")
        << QStringList{QStringLiteral("di"), up} << QStringLiteral("di");
    QTest::newRow("up shows the last line") << QStringList{dir, enter, up} << dir;
    QTest::newRow("up twice walks back") << QStringList{connect, enter, read, enter, up, up} << connect;
    QTest::newRow("up stops at the oldest") << QStringList{connect, enter, read, enter, up, up, up, up} << connect;
    QTest::newRow("down walks forward again")
        << QStringList{connect, enter, read, enter, dir, enter, up, up, up, down} << read;
    QTest::newRow("down past the newest empties the line") << QStringList{dir, enter, up, down} << QString();
    QTest::newRow("down past the newest then up shows it again")
        << QStringList{dir, enter, up, down, up} << dir;
    QTest::newRow("down when not walking keeps the typing")
        << QStringList{dir, enter, QStringLiteral("GET"), down} << QStringLiteral("GET");
    QTest::newRow("up replaces the typing") << QStringList{dir, enter, QStringLiteral("GET"), up} << dir;
    QTest::newRow("a repeat is kept once")
        << QStringList{connect, enter, dir, enter, dir, enter, dir, enter, up, up} << connect;
    QTest::newRow("a line repeated later is kept again")
        << QStringList{dir, enter, connect, enter, dir, enter, up, up, up} << dir;
    QTest::newRow("enter on an empty line notes nothing")
        << QStringList{connect, enter, enter, up} << connect;
    QTest::newRow("a recalled line sent again goes to the end")
        << QStringList{connect, enter, dir, enter, up, up, enter, up, up} << dir;
    QTest::newRow("sending starts the walk again at the end")
        << QStringList{connect, enter, read, enter, up, up, dir, enter, up} << connect + dir;
    QTest::newRow("a recalled line can be edited and sent")
        << QStringList{QStringLiteral("VIEW a"), enter, up, QStringLiteral("b"), enter, up}
        << QStringLiteral("VIEW ab");
    QTest::newRow("spaces count") << QStringList{dir, enter, dir + QLatin1Char(' '), enter, up, up} << dir;
}

void tst_ConsoleHistory::walk()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, line);
    QCOMPARE(play(keys), line);
}

QTEST_APPLESS_MAIN(tst_ConsoleHistory)
#include "tst_console_history.moc"

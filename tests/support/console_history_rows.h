#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

// Walks through the sent lines of one console, played on the history alone and on the
// console's input line. A key is "Up", "Down", "Enter" (sends the line, which then
// empties; Enter on an empty line sends nothing) or any other text, typed at the end
// of the line; `line` is what the input line holds at the end.
inline void addConsoleHistoryRows()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("line");

    const QString dir = QStringLiteral("DIR");
    const QString connect = QStringLiteral("CONNECT Mail.Server");
    const QString read = QStringLiteral("GETREAD Read42");
    const QString up = QStringLiteral("Up");
    const QString down = QStringLiteral("Down");
    const QString enter = QStringLiteral("Enter");

    // clang-format off
    QTest::newRow("up on a fresh console") << QStringList{up} << QString();
    QTest::newRow("down on a fresh console") << QStringList{down} << QString();
    QTest::newRow("up on a fresh console keeps the typing") << QStringList{QStringLiteral("di"), up} << QStringLiteral("di");
    QTest::newRow("up shows the last line") << QStringList{dir, enter, up} << dir;
    QTest::newRow("up twice walks back") << QStringList{connect, enter, read, enter, up, up} << connect;
    QTest::newRow("up stops at the oldest") << QStringList{connect, enter, read, enter, up, up, up, up} << connect;
    QTest::newRow("up walks back and stops at the oldest") << QStringList{connect, enter, read, enter, dir, enter, up, up, up, up} << connect;
    QTest::newRow("down walks forward") << QStringList{connect, enter, read, enter, up, up, down} << read;
    QTest::newRow("down walks forward again") << QStringList{connect, enter, read, enter, dir, enter, up, up, up, down} << read;
    QTest::newRow("down past the newest empties the line") << QStringList{dir, enter, up, down} << QString();
    QTest::newRow("down past the newest then up shows it again") << QStringList{dir, enter, up, down, up} << dir;
    QTest::newRow("down when not walking keeps the typing") << QStringList{dir, enter, QStringLiteral("GET"), down} << QStringLiteral("GET");
    QTest::newRow("up replaces the typing") << QStringList{dir, enter, QStringLiteral("GET"), up} << dir;
    QTest::newRow("a repeat is kept once") << QStringList{connect, enter, dir, enter, dir, enter, dir, enter, up, up} << connect;
    QTest::newRow("a line repeated later is kept again") << QStringList{dir, enter, connect, enter, dir, enter, up, up, up} << dir;
    QTest::newRow("enter on an empty line notes nothing") << QStringList{connect, enter, enter, up} << connect;
    QTest::newRow("a refused line is kept too") << QStringList{QStringLiteral("hack it"), enter, up} << QStringLiteral("hack it");
    QTest::newRow("a recalled line sent again goes to the end") << QStringList{connect, enter, dir, enter, up, up, enter, up, up} << dir;
    QTest::newRow("sending starts the walk again at the end") << QStringList{connect, enter, read, enter, up, up, dir, enter, up} << connect + dir;
    QTest::newRow("a recalled line can be edited and sent") << QStringList{QStringLiteral("VIEW a"), enter, up, QStringLiteral("b"), enter, up} << QStringLiteral("VIEW ab");
    QTest::newRow("spaces count") << QStringList{dir, enter, dir + QLatin1Char(' '), enter, up, up} << dir;
    QTest::newRow("Cyrillic survives") << QStringList{QStringLiteral("привет"), enter, up} << QStringLiteral("привет");
    // clang-format on
}

#include "missions/console_history.h"
#include "support/console_history_rows.h"

#include <QTest>

namespace {

// Plays `keys` into an input line backed by a history, as the console does, and returns
// what the line holds at the end.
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
    addConsoleHistoryRows();
}

void tst_ConsoleHistory::walk()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, line);
    QCOMPARE(play(keys), line);
}

QTEST_APPLESS_MAIN(tst_ConsoleHistory)
#include "tst_console_history.moc"

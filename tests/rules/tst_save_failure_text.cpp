/*
 * Checks which text saveFailureText gives for an errno value. One table pairs codes with fixed
 * Russian texts, the other lists codes whose text has to equal the system's own. Qt Test runs each
 * test slot once per row of the _data slot named after it. The codes go in as plain numbers, so no
 * save has to fail for real.
 */
#include "saves/save_failure_text.h"
#include "support/game_texts.h"

#include <QTest>

#include <cerrno>
#include <cstring>

// A failed save tells the player why in Russian, whatever the system's language, for
// each cause a player can meet; any other cause in the system's own words.
class tst_SaveFailureText : public QObject {
    Q_OBJECT

private slots:
    void causesAPlayerMeets_data();
    void causesAPlayerMeets();
    void otherCausesInTheSystemsWords_data();
    void otherCausesInTheSystemsWords();
};

void tst_SaveFailureText::causesAPlayerMeets_data()
{
    // clang-format off
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("no space") << ENOSPC << QStringLiteral("На диске нет места.");
    QTest::newRow("no permission") << EACCES << GameTexts::folderNotWritable;
    // EACCES and EPERM have to give the same text.
    QTest::newRow("operation not permitted") << EPERM << GameTexts::folderNotWritable;
    QTest::newRow("held by another program") << EBUSY << GameTexts::fileBusy;
    QTest::newRow("read-only file system") << EROFS << QStringLiteral("Диск доступен только для чтения.");
    QTest::newRow("a folder in the way") << EISDIR << GameTexts::folderInThePlace;
    QTest::newRow("a missing folder") << ENOENT << GameTexts::noGameFolder;
    QTest::newRow("a file where the folder should be") << ENOTDIR << GameTexts::noGameFolder;
#ifdef EDQUOT
    // Not every platform defines EDQUOT, so the row exists only where errno.h has it.
    QTest::newRow("quota") << EDQUOT << QStringLiteral("Превышена дисковая квота.");
#endif
    QTest::newRow("input/output error") << EIO << QStringLiteral("Ошибка ввода-вывода.");
    // clang-format on
}

void tst_SaveFailureText::causesAPlayerMeets()
{
    QFETCH(int, error);
    QFETCH(QString, text);
    QCOMPARE(saveFailureText(error), text);
}

void tst_SaveFailureText::otherCausesInTheSystemsWords_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("name too long") << ENAMETOOLONG;
    QTest::newRow("too many open files") << EMFILE;
    QTest::newRow("across devices") << EXDEV;
}

void tst_SaveFailureText::otherCausesInTheSystemsWords()
{
    QFETCH(int, error);
    // The expected text is asked for at run time because its wording differs between systems;
    // strerror returns bytes in the local encoding, hence fromLocal8Bit.
    QCOMPARE(saveFailureText(error), QString::fromLocal8Bit(std::strerror(error)));
}

QTEST_APPLESS_MAIN(tst_SaveFailureText)
#include "tst_save_failure_text.moc"

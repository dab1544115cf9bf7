#include "shell/game_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where saves go: the program's folder when it can be written, otherwise the player's
// data folder (a system-wide install). Tests run as root, so an unwritable program
// folder is made as a path below a regular file.
class tst_GameFolder : public QObject {
    Q_OBJECT

private slots:
    void choosesTheFolder_data();
    void choosesTheFolder();
    void fallsBackOnlyForAReadOnlyFolder_data();
    void fallsBackOnlyForAReadOnlyFolder();
    void notesOnce();
#ifndef Q_OS_WIN
    void gamesFolderIsSystemWide();
#endif
    void playerDataFolderIgnoresTheOrganisation();
#ifdef Q_OS_WIN
    void programFilesIsSystemWide_data();
    void programFilesIsSystemWide();
#endif

private:
    // Makes the folders and files the rows name below `root`: "program" and "existing"
    // folders and a regular file "file"; with `marker`, the portable marker in
    // "program".
    static bool makeTree(const QDir& root, bool marker);
};

bool tst_GameFolder::makeTree(const QDir& root, bool marker)
{
    if (!root.mkpath(QStringLiteral("program")) || !root.mkpath(QStringLiteral("existing")))
        return false;
    QFile file(root.filePath(QStringLiteral("file")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!marker)
        return true;
    QFile portable(root.filePath(QStringLiteral("program/portable.txt")));
    return portable.open(QIODevice::WriteOnly) && portable.write("KERNOVA\r\n") > 0;
}

void tst_GameFolder::choosesTheFolder_data()
{
    // clang-format off
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("install");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<QString>("expected");
    // Paths are relative to a temporary folder; "file" is a regular file in it.
    QTest::newRow("writable program folder") << "program" << "user/kernova" << "/usr/games" << false << "program";
    QTest::newRow("program folder below a file") << "file/bin" << "user/kernova" << "/usr/games" << false << "user/kernova";
    QTest::newRow("program folder missing") << "missing" << "user/kernova" << "/usr/games" << false << "user/kernova";
    QTest::newRow("user folder already there") << "file/bin" << "existing" << "/usr/games" << false << "existing";
    QTest::newRow("neither can be written") << "file/bin" << "file/data" << "/usr/games" << false << "file/bin";
    QTest::newRow("installed system-wide, run by root") << "program" << "user/kernova" << "program" << false << "user/kernova";
    QTest::newRow("installed in a folder below a system-wide one") << "program" << "user/kernova" << "." << false << "user/kernova";
    QTest::newRow("no user folder known") << "file/bin" << "" << "/usr/games" << false << "file/bin";
    // The portable copy keeps its saves beside the program wherever it lies, even in a
    // folder an install would use.
    QTest::newRow("portable marker in an install folder") << "program" << "user/kernova" << "program" << true << "program";
    // clang-format on
}

void tst_GameFolder::choosesTheFolder()
{
    QFETCH(QString, program);
    QFETCH(QString, user);
    QFETCH(QString, install);
    QFETCH(bool, marker);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(makeTree(root, marker));

    const QString userPath = user.isEmpty() ? QString() : root.filePath(user);
    const QString installPath = install.startsWith(QLatin1Char('/')) ? install : root.filePath(install);
    const QString chosen = resolveGameFolder(root.filePath(program), userPath,
                                             {QStringLiteral("/usr/games"), installPath});
    QCOMPARE(chosen, root.filePath(expected));
    if (chosen == userPath)
        QVERIFY(isWritableFolder(chosen));
    // The probe that tried the folders leaves nothing behind.
    if (QFileInfo(chosen).isDir() && !marker)
        QVERIFY(QDir(chosen).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void tst_GameFolder::fallsBackOnlyForAReadOnlyFolder_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("install");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<bool>("fallback");
    // clang-format off
    QTest::newRow("writable program folder")     << "program"  << "/usr/games" << false << false;
    QTest::newRow("program folder below a file") << "file/bin" << "/usr/games" << false << true;
    QTest::newRow("program folder missing")      << "missing"  << "/usr/games" << false << true;
    // An installed game's saves are with the player by design, and the installer says
    // where: the game has nothing to explain.
    QTest::newRow("installed")                   << "program"  << "program"    << false << false;
    QTest::newRow("installed, its folder gone")  << "missing"  << "."          << false << false;
    QTest::newRow("portable")                    << "program"  << "/usr/games" << true  << false;
    // clang-format on
}

void tst_GameFolder::fallsBackOnlyForAReadOnlyFolder()
{
    QFETCH(QString, program);
    QFETCH(QString, install);
    QFETCH(bool, marker);
    QFETCH(bool, fallback);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(makeTree(root, marker));
    const QString installPath = install.startsWith(QLatin1Char('/')) ? install : root.filePath(install);
    QCOMPARE(isReadOnlyFallback(root.filePath(program), {QStringLiteral("/usr/games"), installPath}), fallback);
}

// The note comes once per folder, also across runs of the game, and never where the
// folder takes no mark.
void tst_GameFolder::notesOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(isFirstNoteIn(dir.path()));
    QVERIFY(!isFirstNoteIn(dir.path()));
    QTemporaryDir other;
    QVERIFY(other.isValid());
    QVERIFY(isFirstNoteIn(other.path()));
    QVERIFY(!isFirstNoteIn(QDir(dir.path()).filePath(QStringLiteral("missing"))));
    QVERIFY(!isFirstNoteIn(QString()));
}

#ifndef Q_OS_WIN
// Debian installs games in /usr/games; a game run from there keeps its saves with the
// player even when the folder can be written (by root, as here).
void tst_GameFolder::gamesFolderIsSystemWide()
{
    const QString games = QStringLiteral("/usr/games");
    if (!isWritableFolder(games))
        QSKIP("/usr/games is missing or cannot be written here, so every folder rule sends saves to the player");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString user = QDir(dir.path()).filePath(QStringLiteral("kernova"));
    QCOMPARE(resolveGameFolder(games, user, systemProgramFolders()), user);
}
#endif

// The application names an organisation for the desktop; the saves stay where players
// were told they are, ~/.local/share/kernova, and %APPDATA%\kernova on Windows.
void tst_GameFolder::playerDataFolderIgnoresTheOrganisation()
{
#ifdef Q_OS_WIN
    const char* const dataHome = "APPDATA";
#else
    const char* const dataHome = "XDG_DATA_HOME";
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const bool hadDataHome = qEnvironmentVariableIsSet(dataHome);
    const QByteArray oldDataHome = qgetenv(dataHome);
    qputenv(dataHome, QFile::encodeName(QDir::toNativeSeparators(dir.path())));
    QCoreApplication::setOrganizationName(QStringLiteral("KERNOVA"));
    QCoreApplication::setApplicationName(QStringLiteral("kernova"));
    const QString folder = playerDataFolder();
    if (hadDataHome)
        qputenv(dataHome, oldDataHome);
    else
        qunsetenv(dataHome);
    QCOMPARE(folder, QDir(dir.path()).filePath(QStringLiteral("kernova")));
}

#ifdef Q_OS_WIN
void tst_GameFolder::programFilesIsSystemWide_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("below");
    QTest::newRow("for all users") << QByteArray("ProgramFiles") << "";
    QTest::newRow("for the player alone") << QByteArray("LOCALAPPDATA") << "Programs/";
}

// An administrator may write below Program Files, and so may every player under Wine;
// the player who installed the game for himself may write its folder too. An installed
// game keeps its saves with the player all the same.
void tst_GameFolder::programFilesIsSystemWide()
{
    QFETCH(QByteArray, variable);
    QFETCH(QString, below);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray oldValue = qgetenv(variable.constData());
    qputenv(variable.constData(), QFile::encodeName(QDir::toNativeSeparators(dir.path())));
    const QStringList folders = systemProgramFolders();
    qputenv(variable.constData(), oldValue);
    const QString installed = QDir(dir.path()).filePath(below + QStringLiteral("KERNOVA"));
    QVERIFY(QDir().mkpath(installed));
    const QString user = QDir(dir.path()).filePath(QStringLiteral("AppData/kernova"));
    QCOMPARE(resolveGameFolder(installed, user, folders), user);
}
#endif

QTEST_APPLESS_MAIN(tst_GameFolder)
#include "tst_game_folder.moc"

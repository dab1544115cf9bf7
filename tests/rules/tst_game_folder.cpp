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
#ifndef Q_OS_WIN
    void gamesFolderIsSystemWide();
#endif
    void playerDataFolderIgnoresTheOrganisation();
#ifdef Q_OS_WIN
    void programFilesIsSystemWide();
#endif
};

void tst_GameFolder::choosesTheFolder_data()
{
    // clang-format off
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("install");
    QTest::addColumn<QString>("expected");
    // Paths are relative to a temporary folder; "file" is a regular file in it.
    QTest::newRow("writable program folder") << "program" << "user/kernova" << "/usr/games" << "program";
    QTest::newRow("program folder below a file") << "file/bin" << "user/kernova" << "/usr/games" << "user/kernova";
    QTest::newRow("program folder missing") << "missing" << "user/kernova" << "/usr/games" << "user/kernova";
    QTest::newRow("user folder already there") << "file/bin" << "existing" << "/usr/games" << "existing";
    QTest::newRow("neither can be written") << "file/bin" << "file/data" << "/usr/games" << "file/bin";
    QTest::newRow("installed system-wide, run by root") << "program" << "user/kernova" << "program" << "user/kernova";
    QTest::newRow("installed in a folder below a system-wide one") << "program" << "user/kernova" << "." << "user/kernova";
    QTest::newRow("no user folder known") << "file/bin" << "" << "/usr/games" << "file/bin";
    // clang-format on
}

void tst_GameFolder::choosesTheFolder()
{
    QFETCH(QString, program);
    QFETCH(QString, user);
    QFETCH(QString, install);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("program")));
    QVERIFY(root.mkpath(QStringLiteral("existing")));
    QFile file(root.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const QString userPath = user.isEmpty() ? QString() : root.filePath(user);
    const QString installPath = install.startsWith(QLatin1Char('/')) ? install : root.filePath(install);
    const QString chosen = resolveGameFolder(root.filePath(program), userPath,
                                             {QStringLiteral("/usr/games"), installPath});
    QCOMPARE(chosen, root.filePath(expected));
    if (chosen == userPath)
        QVERIFY(isWritableFolder(chosen));
    // The probe that tried the folders leaves nothing behind.
    if (QFileInfo(chosen).isDir())
        QVERIFY(QDir(chosen).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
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
// An administrator may write below Program Files, and so may every player under Wine;
// an installed game keeps its saves with the player all the same.
void tst_GameFolder::programFilesIsSystemWide()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray oldProgramFiles = qgetenv("ProgramFiles");
    qputenv("ProgramFiles", QFile::encodeName(QDir::toNativeSeparators(dir.path())));
    const QStringList folders = systemProgramFolders();
    qputenv("ProgramFiles", oldProgramFiles);
    const QString installed = QDir(dir.path()).filePath(QStringLiteral("Kernova"));
    QVERIFY(QDir().mkpath(installed));
    const QString user = QDir(dir.path()).filePath(QStringLiteral("AppData/kernova"));
    QCOMPARE(resolveGameFolder(installed, user, folders), user);
}
#endif

QTEST_APPLESS_MAIN(tst_GameFolder)
#include "tst_game_folder.moc"

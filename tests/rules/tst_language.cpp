/*
 * Tests the choice of the starting language at three depths: in memory with hand-made lists and
 * codes, through the INI file that keeps the player's choice, and in a separate probe process with
 * a prepared environment. The in-memory rows hand the command line, the saved code and the
 * system's list to chooseLanguage together. The process rows save a choice, set the variables,
 * start the probe and read the language code it prints; they are left out on Windows. Comparing
 * codes rather than enum values keeps failure messages readable.
 */
#include "shell/language.h"
#include "shell/language_setting.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Which language the game starts in: the command line, then the player's saved choice,
// then the system's languages; the C locale keeps Russian, a system in neither language
// gets English.
class tst_Language : public QObject {
    Q_OBJECT

private slots:
    void choosesTheLanguage_data();
    void choosesTheLanguage();
    void readsTheSystemLanguages_data();
    void readsTheSystemLanguages();
    void keepsThePlayersChoice();
#ifndef Q_OS_WIN
    void startsInTheLanguageOfTheEnvironment_data();
    void startsInTheLanguageOfTheEnvironment();
#endif
};

void tst_Language::choosesTheLanguage_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("saved");  // empty: no choice saved
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("expected");
    const QStringList russian{QStringLiteral("ru-RU")};
    const QStringList english{QStringLiteral("en-GB")};
    QTest::newRow("--lang en beats a saved Russian") << QStringList{"kernova", "--lang", "en"} << "ru" << russian << "en";
    QTest::newRow("--lang ru beats a saved English") << QStringList{"kernova", "--lang", "ru"} << "en" << english << "ru";
    QTest::newRow("--lang=en") << QStringList{"kernova", "--lang=en"} << "" << russian << "en";
    // The code after --lang is matched without regard to case.
    QTest::newRow("--lang EN in capitals") << QStringList{"kernova", "--lang", "EN"} << "" << russian << "en";
    QTest::newRow("the last --lang wins") << QStringList{"kernova", "--lang", "en", "--lang", "ru"} << "" << english << "ru";
    // An unknown code counts as no option at all: "de" is passed over and the saved English wins,
    // although the system is Russian.
    QTest::newRow("--lang of a language the game lacks") << QStringList{"kernova", "--lang", "de"} << "en" << russian << "en";
    // Here --lang is the last argument, so reading its code must not run past the end of the list;
    // the choice falls through to the English system.
    QTest::newRow("--lang with no code") << QStringList{"kernova", "--lang"} << "" << english << "en";
    // The first argument is the program's name and has to be skipped; if it were read as an
    // option, this row would give "en" instead of the system's "ru".
    QTest::newRow("the program's own name is no option") << QStringList{"--lang=en"} << "" << russian << "ru";
    QTest::newRow("saved English beats a Russian system") << QStringList{"kernova"} << "en" << russian << "en";
    QTest::newRow("saved Russian beats an English system") << QStringList{"kernova"} << "ru" << english << "ru";
    // An unknown saved code is treated like no saved choice, not as an error.
    QTest::newRow("a spoilt saved choice falls to the system") << QStringList{"kernova"} << "klingon" << english << "en";
    QTest::newRow("nothing chosen: the system") << QStringList{"kernova"} << "" << russian << "ru";
    // clang-format on
}

void tst_Language::choosesTheLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, saved);
    QFETCH(QStringList, system);
    QFETCH(QString, expected);
    QCOMPARE(languageCode(chooseLanguage(commandLineLanguage(arguments), languageOfCode(saved), system)), expected);
}

void tst_Language::readsTheSystemLanguages_data()
{
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << "ru";
    QTest::newRow("Russian of Ukraine") << QStringList{"ru-UA"} << "ru";
    QTest::newRow("English of the USA") << QStringList{"en-US", "en"} << "en";
    QTest::newRow("underscore form") << QStringList{"ru_RU.UTF-8"} << "ru";
    // The list is in order of preference: German is skipped because the game lacks it, and Russian
    // is taken before English is reached.
    QTest::newRow("German, then Russian: the first the game has") << QStringList{"de-DE", "ru-RU", "en-US"} << "ru";
    QTest::newRow("French, then English") << QStringList{"fr-FR", "en-GB", "ru-RU"} << "en";
    QTest::newRow("the C locale") << QStringList{"C"} << "ru";
    QTest::newRow("the POSIX locale") << QStringList{"POSIX"} << "ru";
    QTest::newRow("neither Russian nor English") << QStringList{"de-DE", "fr-FR"} << "en";
    QTest::newRow("no languages at all") << QStringList{} << "en";
    // "rue" is a language code of its own, so the whole part before the separator has to be
    // compared; a test of the first two letters would give "ru".
    QTest::newRow("a language whose name starts like Russian") << QStringList{"rue-UA"} << "en";
}

void tst_Language::readsTheSystemLanguages()
{
    QFETCH(QStringList, system);
    QFETCH(QString, expected);
    QCOMPARE(languageCode(systemLanguage(system)), expected);
}

void tst_Language::keepsThePlayersChoice()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A folder without a settings file gives no language, which differs from giving a default one:
    // only then can the system's languages decide.
    QVERIFY(!savedLanguage(folder.path()));
    QVERIFY(saveLanguage(folder.path(), Language::English));
    QCOMPARE(savedLanguage(folder.path()), Language::English);
    // The second save has to replace the first; the file check below would also fail if the old
    // value stayed in force.
    QVERIFY(saveLanguage(folder.path(), Language::Russian));
    QCOMPARE(savedLanguage(folder.path()), Language::Russian);
    // A small INI file a player can read, in the game folder beside the saves.
    QFile file(folder.filePath(QStringLiteral("kernova.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Language=ru"));
}

#ifndef Q_OS_WIN
void tst_Language::startsInTheLanguageOfTheEnvironment_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("languageVariable");  // LANGUAGE; empty: unset
    QTest::addColumn<QString>("lang");              // LANG
    QTest::addColumn<QString>("expected");
    // The arguments here leave out the program's name, because QProcess supplies it; the in-memory
    // rows above have to include it.
    QTest::newRow("LANG=C") << QStringList{} << "" << "" << "C" << "ru";
    QTest::newRow("LANG=POSIX") << QStringList{} << "" << "" << "POSIX" << "ru";
    QTest::newRow("LANG=ru_RU.UTF-8") << QStringList{} << "" << "" << "ru_RU.UTF-8" << "ru";
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{} << "" << "" << "en_US.UTF-8" << "en";
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{} << "" << "" << "de_DE.UTF-8" << "en";
    // LANGUAGE is a list separated by colons and outranks LANG: "de" is skipped, "ru" is taken,
    // and the English LANG is not reached.
    QTest::newRow("LANGUAGE=de:ru before LANG=en") << QStringList{} << "" << "de:ru" << "en_US.UTF-8" << "ru";
    QTest::newRow("LANGUAGE=en before LANG=ru") << QStringList{} << "" << "en" << "ru_RU.UTF-8" << "en";
    QTest::newRow("saved English, LANG=ru") << QStringList{} << "en" << "" << "ru_RU.UTF-8" << "en";
    QTest::newRow("saved Russian, LANG=en") << QStringList{} << "ru" << "" << "en_US.UTF-8" << "ru";
    QTest::newRow("--lang en, saved Russian, LANG=ru") << QStringList{"--lang", "en"} << "ru" << "" << "ru_RU.UTF-8" << "en";
    QTest::newRow("--lang ru, LANG=en") << QStringList{"--lang", "ru"} << "" << "" << "en_US.UTF-8" << "ru";
    // clang-format on
}

void tst_Language::startsInTheLanguageOfTheEnvironment()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, saved);
    QFETCH(QString, languageVariable);
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // An empty code names no language, so nothing is saved and the probe starts in a folder
    // without a choice.
    if (const auto language = languageOfCode(saved))
        QVERIFY(saveLanguage(folder.path(), *language));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tester's own settings would otherwise leak into the probe; LC_ALL and LC_MESSAGES, for
    // instance, outrank the LANG set below.
    for (const char* name : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    if (!languageVariable.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), languageVariable);
    environment.insert(QStringLiteral("LANG"), lang);
    // Hands the probe the folder where the choice was saved above.
    environment.insert(QStringLiteral("KERNOVA_PROBE_FOLDER"), folder.path());
    QProcess probe;
    probe.setProcessEnvironment(environment);
    // The macro must expand to a plain string literal, since QStringLiteral cannot take a
    // variable.
    probe.start(QStringLiteral(KERNOVA_LANGUAGE_PROBE), arguments);
    // False if the probe could not start or is still running after 30 seconds; the exit code below
    // means something only once it has finished.
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    // The comparison is exact, so the probe has to print the bare code without a line end.
    QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()), expected);
}
#endif

// Creates a QCoreApplication for the run, without any GUI.
QTEST_GUILESS_MAIN(tst_Language)
#include "tst_language.moc"

/*
 * Checks the built-in mission texts, fetched by number, against the layout and content the tests
 * expect. Small helpers turn a number into raw text, into lines split at the two-character
 * backslash-n mark, or into one value read through profileForm and profileValue. Structure tests
 * work on the raw lines, while key and server tests go through the reader, so a failure in the
 * latter can come from either the text or the reader. Data functions feed their test one row at a
 * time, and the tests share no changing state.
 */
#include "missions/mission_loader.h"
#include "missions/mission_texts.h"
#include "missions/profile_reader.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The order matters: layout_data pairs these numbers by index with its list of first lines.
const QList<int> kMissions = {101, 102, 103, 104, 105, 106, 107, 108};

QString text(int number)
{
    // An unknown number becomes an empty text, so a missing mission shows up as a failed
    // comparison instead of access to an empty optional.
    return missionText(number).value_or(QString());
}

QString value(int number, const QString& section, const QString& key)
{
    // The marker default keeps a missing key apart from a key that is present with an empty value.
    return profileValue(profileForm(text(number)), section, key, QStringLiteral("<absent>"));
}

QStringList lines(int number)
{
    // The escaped literal is a backslash followed by the letter n, which is how the raw texts
    // separate lines; a real line feed would not split here.
    return text(number).split(QStringLiteral("\\n"));
}

}  // namespace

class tst_MissionTexts : public QObject {
    Q_OBJECT

private slots:
    void lookupByNumber_data();
    void lookupByNumber();
    void layout_data();
    void layout();
    void sectionsMatchTheCounts_data();
    void sectionsMatchTheCounts();
    void mission105ListsFile3BeforeFile2();
    void ignoredKeys_data();
    void ignoredKeys();
    void briefingPhrases_data();
    void briefingPhrases();
    void briefingNamesItsServer_data();
    void briefingNamesItsServer();
    void mission108OffersTwoStems();
};

void tst_MissionTexts::lookupByNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("exists");
    for (int number : kMissions)
        QTest::addRow("%d", number) << number << true;
    // Besides the two neighbours of the valid range, the rows try zero, a longer number and a
    // valid number with its sign flipped, none of which may find a text.
    QTest::newRow("100") << 100 << false;
    QTest::newRow("109") << 109 << false;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1004") << 1004 << false;
    QTest::newRow("-101") << -101 << false;
}

void tst_MissionTexts::lookupByNumber()
{
    QFETCH(int, number);
    QFETCH(bool, exists);
    QCOMPARE(missionText(number).has_value(), exists);
}

void tst_MissionTexts::layout_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("comment");
    // Entry i belongs to kMissions entry i, so 101 must open with ;20 and 108 with ;250. A new
    // mission needs an entry at the same position, or at(i) runs out of range.
    const QStringList comments = {";20", ";30", ";90", ";150", ";115", ";230", ";250", ";250"};
    for (int i = 0; i < kMissions.size(); ++i)
        QTest::addRow("%d", kMissions.at(i)) << kMissions.at(i) << comments.at(i);
}

// One line per backslash-n, a section header after every empty line, key=value lines
// otherwise; no real line break and no stray backslash anywhere.
void tst_MissionTexts::layout()
{
    QFETCH(int, number);
    QFETCH(QString, comment);
    const QString whole = text(number);
    QVERIFY(!whole.contains(QLatin1Char('\n')));
    QVERIFY(!whole.contains(QLatin1Char('\r')));
    const QStringList all = lines(number);
    QCOMPARE(all.first(), comment);
    QCOMPARE(all.at(1), QStringLiteral("[Main]"));
    // The first two lines are checked above, and [Main] follows the comment directly, so the rule
    // that a header needs an empty line before it starts at index 2.
    for (int i = 2; i < all.size(); ++i) {
        const QString& line = all.at(i);
        // Splitting has consumed each backslash-n pair, so a backslash still present belongs to
        // something else.
        QVERIFY2(!line.contains(QLatin1Char('\\')), qPrintable(line));
        QVERIFY2(line == line.trimmed(), qPrintable(line));
        const bool header = line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'));
        // The equality works both ways: a header without an empty line before it fails, and so
        // does an empty line followed by anything else, including a second empty line.
        QVERIFY2(header == all.at(i - 1).isEmpty(), qPrintable(line));
        // An index above 0 also rejects a line that starts with the equals sign and so has no key.
        QVERIFY2(header || line.isEmpty() || line.indexOf(QLatin1Char('=')) > 0, qPrintable(line));
    }
    // The text must not end in a separator, which would leave an empty last element after the
    // split.
    QVERIFY(!all.last().isEmpty());
}

void tst_MissionTexts::sectionsMatchTheCounts_data()
{
    // Reuses the mission rows; the comment column comes along but is not fetched by this test.
    layout_data();
}

void tst_MissionTexts::sectionsMatchTheCounts()
{
    QFETCH(int, number);
    QStringList sections;
    for (const QString& line : lines(number)) {
        if (line.startsWith(QLatin1Char('[')))
            sections.append(line.mid(1, line.size() - 2));
    }
    // Builds the section names from the counts inside the text. With EndMsg=2 and Files=3 the list
    // is Main, Do, Msg_1, Msg_2, File_1, File_2 and File_3. An absent count reads as the marker,
    // which toInt turns into 0, so no numbered sections are expected.
    QStringList expected = {QStringLiteral("Main"), QStringLiteral("Do")};
    for (int i = 1; i <= value(number, QStringLiteral("Main"), QStringLiteral("EndMsg")).toInt(); ++i)
        expected.append(QStringLiteral("Msg_%1").arg(i));
    for (int i = 1; i <= value(number, QStringLiteral("Do"), QStringLiteral("Files")).toInt(); ++i)
        expected.append(QStringLiteral("File_%1").arg(i));
    // Sorting both lists leaves the order in the text free, which mission 105 needs, while a
    // repeated, missing or extra section still makes them differ.
    QStringList sorted = sections;
    sorted.sort();
    expected.sort();
    QCOMPARE(sorted, expected);
}

void tst_MissionTexts::mission105ListsFile3BeforeFile2()
{
    const QString whole = text(105);
    QVERIFY(whole.indexOf(QStringLiteral("[File_3]")) < whole.indexOf(QStringLiteral("[File_2]")));
    // If [File_3] were missing, indexOf would give -1 and this check would fail, because no index
    // is smaller.
    QVERIFY(whole.indexOf(QStringLiteral("[File_1]")) < whole.indexOf(QStringLiteral("[File_3]")));
}

void tst_MissionTexts::ignoredKeys_data()
{
    // clang-format off
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QString absent = QStringLiteral("<absent>");
    const struct {
        // Values stand in the same order as the keys list below; the two are matched by position.
        int number;
        QStringList values;  // CompVer, ConsoleVer, WorkStatus, Timer, CanWord, Virus1, NoConn
    } rows[] = {
        {101, {"1", "1", "2", "999", absent, absent, absent}},
        {102, {"2", "2", "2", "999", absent, absent, absent}},
        {103, {"2", "3", "3", "999", "0", absent, absent}},
        {104, {"2", "4", "3", "999", "1", absent, absent}},
        {105, {"2", "4", "2", "999", "0", absent, absent}},
        {106, {"2", "4", "4", "999", "1", absent, absent}},
        {107, {"2", "4", "4", "999", "1", "1", absent}},
        {108, {"2", "4", "4", "999", "1", absent, "1"}},
    };
    const QStringList keys = {"CompVer", "ConsoleVer", "WorkStatus", "Timer", "CanWord", "Virus1", "NoConn"};
    for (const auto& row : rows) {
        for (int k = 0; k < keys.size(); ++k) {
            // The first four keys are looked up in [Main] and the last three in [Do], so inserting
            // a key means moving this boundary too.
            const QString section = k < 4 ? QStringLiteral("Main") : QStringLiteral("Do");
            QTest::addRow("%d %s", row.number, qPrintable(keys.at(k))) << row.number << section << keys.at(k) << row.values.at(k);
        }
    }
    // clang-format on
}

void tst_MissionTexts::ignoredKeys()
{
    QFETCH(int, number);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(value(number, section, key), expected);
}

void tst_MissionTexts::briefingPhrases_data()
{
    // clang-format off
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("101") << 101 << QStringList{"%VBCRLF%%VBCRLF%P.S.: Используйте оператор CONNECT", "PASSFIND", "PASSWORD", "DISCONNECT"};
    QTest::newRow("102") << 102 << QStringList{".CFG", "DIR"};
    QTest::newRow("103") << 103 << QStringList{"Text=СПЕЦВАЖНОЕ ЗАДАНИЕ!", "VIEW"};
    QTest::newRow("104") << 104 << QStringList{"8 класса", "№6", "БОЛЬШЕ НИЧЕГО ИЗМЕНЯТЬ НЕ НАДО!", "EDIT"};
    QTest::newRow("105") << 105 << QStringList{"\"Ушастый\"", "Это простое задание.", "DELETE"};
    QTest::newRow("106") << 106 << QStringList{"\"TeleStar100%\""};
    QTest::newRow("107") << 107 << QStringList{"антивирус", "не старше недели"};
    QTest::newRow("108") << 108 << QStringList{"%VBCRLF%1. Doomer$;%VBCRLF%", "TooFred;", "CoolHacker.", "НЕ УДАЛЯЙТЕ САМ ФАЙЛ исключений!"};
    // clang-format on
}

void tst_MissionTexts::briefingPhrases()
{
    QFETCH(int, number);
    QFETCH(QStringList, phrases);
    // Takes the raw line, not the parsed value, so a phrase may include the key itself, as for
    // 103, and %VBCRLF% marks are compared as written. A text without such a line would make
    // first() assert.
    const QString briefing = lines(number).filter(QRegularExpression(QStringLiteral("^Text="))).first();
    for (const QString& phrase : phrases)
        QVERIFY2(briefing.contains(phrase), qPrintable(phrase));
    if (number == 106)
        QVERIFY(!briefing.contains(QStringLiteral("P.S.")));
}

void tst_MissionTexts::briefingNamesItsServer_data()
{
    QTest::addColumn<int>("number");
    // Holds a regular expression, not a literal name. It is anchored at both ends, so the whole
    // server value must fit; 104 also demands a slash, one letter and one digit after the domain.
    QTest::addColumn<QString>("host");
    QTest::newRow("101") << 101 << R"(^[a-z0-9-]+(\.[a-z0-9-]+)*\.ru$)";
    QTest::newRow("102") << 102 << R"(^[a-z0-9-]+(\.[a-z0-9-]+)*\.org$)";
    QTest::newRow("103") << 103 << R"(^[a-z0-9-]+(\.[a-z0-9-]+)*\.com$)";
    QTest::newRow("104") << 104 << R"(^[a-z0-9-]+(\.[a-z0-9-]+)*\.net/[A-Za-z][0-9]$)";
    QTest::newRow("105") << 105 << R"(^[a-z0-9-]+(\.[a-z0-9-]+)*\.ru$)";
    QTest::newRow("106") << 106 << R"(^[a-z0-9-]+(\.[a-z0-9-]+)*\.net$)";
    // Mission 108 has no row because its briefing offers two stems and an ending to choose, which
    // mission108OffersTwoStems checks.
    QTest::newRow("107") << 107 << R"(^[a-z0-9-]+(\.[a-z0-9-]+)*\.ru$)";
}

void tst_MissionTexts::briefingNamesItsServer()
{
    QFETCH(int, number);
    QFETCH(QString, host);
    const QString server = value(number, QStringLiteral("Do"), QStringLiteral("Server"));
    QVERIFY2(QRegularExpression(host).match(server).hasMatch(), qPrintable(server));
    // The quotes on both sides force the briefing to give the full server value, not a longer name
    // that merely contains it.
    QVERIFY(value(number, QStringLiteral("Main"), QStringLiteral("Text"))
                .contains(QLatin1Char('"') + server + QLatin1Char('"')));
}

// The right server is the first stem with ".net"; the second stem is a decoy.
void tst_MissionTexts::mission108OffersTwoStems()
{
    const QString server = value(108, QStringLiteral("Do"), QStringLiteral("Server"));
    QVERIFY(server.endsWith(QStringLiteral(".net")));
    // Drops the four characters of .net; the check above has to come first so that exactly this
    // ending is removed.
    const QString stem = server.chopped(4);
    const QString briefing = value(108, QStringLiteral("Main"), QStringLiteral("Text"));
    // Captures the two offered stems. The character class has no comma, so each capture stops at
    // the comma after it, and the final $ requires the sentence to close the briefing.
    const QRegularExpression offer(
        QStringLiteral("то ли ([a-z0-9.-]+), то ли ([a-z0-9.-]+), а в конце "
                       "\\.com, \\.net или \\.ru\\.$"));
    const QRegularExpressionMatch match = offer.match(briefing);
    QVERIFY2(match.hasMatch(), qPrintable(briefing));
    QCOMPARE(match.captured(1), stem);
    QVERIFY(match.captured(2) != stem);
}

QTEST_APPLESS_MAIN(tst_MissionTexts)
#include "tst_mission_texts.moc"

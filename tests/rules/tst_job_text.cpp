/*
 * Checks how a wage is read out of the job text: the part before the first $, the number in it,
 * and the kind and amount of the daily wage. A part beginning with ~ is a drawn wage and has no
 * number. The second test covers the ranks by which wages are compared, where the drawn wage must
 * stand above every stated one.
 */
#include "economy/job_text.h"
#include "shell/player_state.h"

#include <QTest>

#include <limits>
#include <optional>

// Qt Test keeps column values in QVariant, so the type is declared to the meta-type system,
// outside any namespace.
Q_DECLARE_METATYPE(std::optional<double>)

class tst_JobText : public QObject {
    Q_OBJECT

private slots:
    void wage_data();
    void wage();
    void drawnWageRanksAboveEveryNumber();
};

// What the ladder compares and the settlement pays, read off the job text.
void tst_JobText::wage_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("part");
    QTest::addColumn<std::optional<double>>("numeric");
    QTest::addColumn<bool>("drawn");
    const std::optional<double> none;
    // clang-format off
    QTest::newRow("locksmith")       << "3$ в день, слесарь"    << "3"    << std::optional<double>(3)  << false;
    QTest::newRow("computerist")     << "15$ в день, компьют."  << "15"   << std::optional<double>(15) << false;
    QTest::newRow("system admin")    << "70$ в день, програм."  << "70"   << std::optional<double>(70) << false;
    QTest::newRow("hacker for hire") << "~200$ в день, хакер"   << "~200" << none                      << true;
    QTest::newRow("any ~ is drawn")  << "~5$ в день"            << "~5"   << none                      << true;
    QTest::newRow("first $ only")    << "4$5$ в день"           << "4"    << std::optional<double>(4)  << false;
    QTest::newRow("no $ at all")     << "12"                    << "12"   << std::optional<double>(12) << false;
    // The blanks stay in the part, but the conversion to a number ignores them.
    QTest::newRow("blanks are kept")  << " 15 $ в день"          << " 15 " << std::optional<double>(15) << false;
    QTest::newRow("fraction")        << "2.5$ в день"           << "2.5"  << std::optional<double>(2.5) << false;
    QTest::newRow("no number")       << "много$ в день"         << "много" << none                     << false;
    QTest::newRow("empty")           << ""                      << ""     << none                      << false;
    // clang-format on
}

void tst_JobText::wage()
{
    QFETCH(QString, job);
    QFETCH(QString, part);
    QFETCH(std::optional<double>, numeric);
    QFETCH(bool, drawn);
    PlayerState state;
    state.setJob(job);
    QCOMPARE(JobText::wagePart(state), part);
    QCOMPARE(JobText::numericWage(part), numeric);
    const JobText::DailyWage daily = JobText::dailyWage(state);
    using Kind = JobText::DailyWage::Kind;
    // Drawn is asked first, because a ~ row has no number either and would otherwise be expected
    // as None.
    QCOMPARE(daily.kind, drawn ? Kind::Drawn : numeric ? Kind::Stated : Kind::None);
    // Only a stated wage carries an amount: "~200" gives 0, not 200.
    QCOMPARE(daily.amount, drawn ? 0.0 : numeric.value_or(0.0));
    QVERIFY(JobText::holds(state, job));
    // The job is matched as a whole text, so one trailing blank already makes it another job.
    QVERIFY(!JobText::holds(state, job + QLatin1Char(' ')));
}

void tst_JobText::drawnWageRanksAboveEveryNumber()
{
    const std::optional<double> drawn = JobText::rank(QStringLiteral("~200"));
    QVERIFY(drawn);
    // The rank has to equal itself, which a NaN would not.
    QCOMPARE(drawn, JobText::rank(QStringLiteral("~200")));
    // 1e300 is near the top of the range of double, so a merely large rank for the drawn wage
    // would not pass.
    for (const char* number : {"70", "200", "1000000", "1e300"}) {
        const std::optional<double> numeric = JobText::rank(QString::fromLatin1(number));
        QVERIFY2(numeric && *numeric < *drawn, number);
    }
    // Only "~200" is the drawn wage; another approximate part answers no comparison.
    QCOMPARE(JobText::rank(QStringLiteral("~300")), std::nullopt);
    QCOMPARE(JobText::rank(QStringLiteral("~200 ")), std::nullopt);
}

QTEST_APPLESS_MAIN(tst_JobText)
#include "tst_job_text.moc"

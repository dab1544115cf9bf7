/*
 * Follows a hire from the training button to its effects on the player. Jobs::train judges button,
 * caption and state and answers with a hire, a refusal text or nothing; on a hire the tests set
 * the new job, charge the fee that the announcement names and then call Jobs::afterHire for level
 * and mood. Separate tables cover the amount read from the caption and the fee read from the
 * announcement. Job, level and money are all texts, so many rows are about how those texts convert
 * and compare.
 */
#include "economy/jobs.h"
#include "economy/wallet.h"
#include "shell/player_state.h"
#include "support/game_texts.h"

#include <QTest>

using Jobs::TrainingButton;
using Kind = Jobs::TrainingOutcome::Kind;

// Both enums are used as column types, which QTestData stores in QVariant.
Q_DECLARE_METATYPE(Jobs::TrainingButton)
Q_DECLARE_METATYPE(Jobs::TrainingOutcome::Kind)

namespace {
// The jobs in ladder order, each a complete text. Programmer and system administrator share the
// same trade word, so only the wage tells them apart.
const QString kLocksmith = QStringLiteral("3$ в день, слесарь");
const QString kComputerist = QStringLiteral("15$ в день, компьют.");
const QString kProgrammer = QStringLiteral("30$ в день, програм.");
const QString kSysAdmin = QStringLiteral("70$ в день, програм.");
const QString kHacker = QStringLiteral("~200$ в день, хакер");
// The locksmith button refuses with a slightly different sentence, which is why its rows spell the
// text out instead of using this constant.
const QString kNoNeed = QStringLiteral("У Вас нет необходимости заново здесь работать!");
const QString kAlready = QStringLiteral("Вы и так здесь работаете!");

// What the training panel takes once a hire's wait is over: the fee its announcement names.
void chargeFee(PlayerState& state, const QString& announcement)
{
    // The fee follows from the words of the announcement, not from the button, so the caller needs
    // to keep only the message.
    Wallet::charge(state, Jobs::workTerms(announcement).fee, MoneyCause::Fee);
}
}  // namespace

class tst_Jobs : public QObject {
    Q_OBJECT

private slots:
    void training_data();
    void training();
    void requiredAmountComesFromTheCaption_data();
    void requiredAmountComesFromTheCaption();
    void hiringChangesMoneyLevelAndMood_data();
    void hiringChangesMoneyLevelAndMood();
    void feeFor_data();
    void feeFor();
    void chargeFeeRereadsTheMoney();
};

void tst_Jobs::training_data()
{
    // clang-format off
    QTest::addColumn<TrainingButton>("button");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("money");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("newJob");

    const auto toComputerist = TrainingButton::Computerist;
    const auto toProgrammer = TrainingButton::Programmer;
    const auto toSysAdmin = TrainingButton::SysAdmin;
    const auto toHacker = TrainingButton::Hacker;
    const auto toLocksmith = TrainingButton::Locksmith;

    QTest::newRow("new game takes computer job") << toComputerist << kLocksmith << "Лузер - 1" << "100$" << Kind::Hire << GameTexts::becameComputerist << kComputerist;
    // The required 10$ is enough by itself; the comparison includes equality.
    QTest::newRow("exactly the required amount") << toComputerist << kLocksmith << "Лузер - 1" << "10$" << Kind::Hire << GameTexts::becameComputerist << kComputerist;
    // The sign is ignored: -50 counts as 50, which covers the 10 required.
    QTest::newRow("negative pocket counts by its magnitude") << toComputerist << kLocksmith << "Лузер - 1" << "-50$" << Kind::Hire << GameTexts::becameComputerist << kComputerist;
    // The level is the number at the end of its text, here 2 against the 3 required.
    QTest::newRow("programmer needs level 3") << toProgrammer << kComputerist << "Advanced User - 2" << "100$" << Kind::Message << GameTexts::weakLevel << "";
    QTest::newRow("programmer at level 3") << toProgrammer << kComputerist << "Advanced User - 3" << "100$" << Kind::Hire << "Вы стали программистом!" << kProgrammer;
    // Together with the hire two rows below, this fixes the limit at level 5: 4 is refused and 5
    // passes.
    QTest::newRow("sysadmin at level 4 is too weak") << toSysAdmin << kProgrammer << "Programmer - 4" << "500$" << Kind::Message << GameTexts::weakLevel << "";
    QTest::newRow("sysadmin with 99$") << toSysAdmin << kProgrammer << "Programmer - 5" << "99$" << Kind::Message << "Нехватает денег, у вас 99$, а надо 100$!" << "";
    QTest::newRow("sysadmin hired") << toSysAdmin << kProgrammer << "Programmer - 5" << "100$" << Kind::Hire << "Вы стали сисадмином!" << kSysAdmin;
    QTest::newRow("hacker hired") << toHacker << kSysAdmin << "SysAdmin - 7" << "300$" << Kind::Hire << "Вы стали хакером по найму!" << kHacker;
    // In the three skipping rows money and level suffice, so the missing step alone refuses, and
    // the message names the job that has to come first.
    QTest::newRow("locksmith skips to hacker") << toHacker << kLocksmith << "SysAdmin - 7" << "500$" << Kind::Message << "Сначала станьте сисадмином!" << "";
    QTest::newRow("locksmith skips to sysadmin") << toSysAdmin << kLocksmith << "Programmer - 5" << "500$" << Kind::Message << "Сначала станьте программистом!" << "";
    QTest::newRow("locksmith skips to programmer") << toProgrammer << kLocksmith << "Advanced User - 3" << "500$" << Kind::Message << "Сначала станьте компьютерщиком!" << "";
    // A job further down the ladder is refused with kNoNeed, while the job already held gets
    // kAlready.
    QTest::newRow("hacker back to computer job") << toComputerist << kHacker << "HACKER - 8" << "1000$" << Kind::Message << kNoNeed << "";
    QTest::newRow("hacker back to programmer") << toProgrammer << kHacker << "HACKER - 8" << "1000$" << Kind::Message << kNoNeed << "";
    QTest::newRow("hacker back to sysadmin") << toSysAdmin << kHacker << "HACKER - 8" << "1000$" << Kind::Message << kNoNeed << "";
    QTest::newRow("hacker again") << toHacker << kHacker << "HACKER - 8" << "1000$" << Kind::Message << kAlready << "";
    // Taken by trade word alone this would be the same job and answer kAlready; the wage of 70
    // against 30 makes it a step down.
    QTest::newRow("sysadmin told apart from programmer by wage") << toProgrammer << kSysAdmin << "SysAdmin - 6" << "100$" << Kind::Message << kNoNeed << "";
    QTest::newRow("programmer again") << toProgrammer << kProgrammer << "Programmer - 4" << "100$" << Kind::Message << kAlready << "";
    QTest::newRow("computer specialist again") << toComputerist << kComputerist << "Advanced User - 2" << "10$" << Kind::Message << kAlready << "";
    // One dollar less than the row above changes the answer: both the money and the job would
    // refuse, and the money is reported.
    QTest::newRow("money before the job test") << toComputerist << kComputerist << "Advanced User - 2" << "9$" << Kind::Message << "Нехватает денег, у вас 9$, а надо 10$!" << "";
    QTest::newRow("money before the level test") << toHacker << kSysAdmin << "Лузер - 1" << "10$" << Kind::Message << "Нехватает денег, у вас 10$, а надо 300$!" << "";
    // Money without a number counts as too little, and the message quotes the text as it stands.
    QTest::newRow("money that does not convert") << toComputerist << kLocksmith << "Лузер - 1" << "abc$" << Kind::Message << "Нехватает денег, у вас abc$, а надо 10$!" << "";
    // A level text without a number counts as too weak, but the next row shows that the computer
    // job does not ask for one.
    QTest::newRow("level that does not convert") << toProgrammer << kComputerist << "Advanced User" << "100$" << Kind::Message << GameTexts::weakLevel << "";
    QTest::newRow("computer job has no level test") << toComputerist << kLocksmith << "Advanced User" << "100$" << Kind::Hire << GameTexts::becameComputerist << kComputerist;
    // A wage that cannot be ranked matches no rule, so the answer is Nothing, with an empty
    // message and no new job.
    QTest::newRow("unknown wage answers nothing") << toProgrammer << "много$ в день" << "Advanced User - 3" << "100$" << Kind::Nothing << "" << "";
    // A wage of 1 is a number but lies below the lowest step, and that is also answered with
    // Nothing.
    QTest::newRow("wage below the locksmith's") << toComputerist << "1$ в день, дворник" << "Лузер - 1" << "100$" << Kind::Nothing << "" << "";
    // This button asks for no money: even with 0$ the answer depends on the job alone.
    QTest::newRow("locksmith button as locksmith") << toLocksmith << kLocksmith << "Лузер - 1" << "0$" << Kind::Message << kAlready << "";
    QTest::newRow("locksmith button as anything else") << toLocksmith << kProgrammer << "Programmer - 4" << "0$" << Kind::Message << "У вас нет необходимости заново там работать!" << "";
    QTest::newRow("locksmith button compares exactly") << toLocksmith << kLocksmith + QLatin1Char(' ') << "Лузер - 1" << "0$" << Kind::Message << "У вас нет необходимости заново там работать!" << "";
    // clang-format on
}

void tst_Jobs::training()
{
    QFETCH(TrainingButton, button);
    QFETCH(QString, job);
    QFETCH(QString, level);
    QFETCH(QString, money);
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    QFETCH(QString, newJob);

    PlayerState state;
    state.setJob(job);
    state.setLevel(level);
    state.setMoney(money);
    // The caption is passed in as text because the required amount is read out of it.
    const Jobs::TrainingOutcome outcome = Jobs::train(button, Jobs::caption(button), state);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.message, message);
    // Only a hire names a new job; in all other rows this is empty.
    QCOMPARE(outcome.newJob, newJob);
}

void tst_Jobs::requiredAmountComesFromTheCaption_data()
{
    // clang-format off
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("money");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    // The 15$ in brackets is not the requirement. The amount after "треб." is, so a pocket of 15$
    // falls short of 20$.
    QTest::newRow("raised amount refuses") << "Стать компьютерщиком(15$), треб. 20$" << "15$" << Kind::Message << "Нехватает денег, у вас 15$, а надо 20$!";
    QTest::newRow("lowered amount hires") << "Стать компьютерщиком(15$), треб. 5$" << "5$" << Kind::Hire << GameTexts::becameComputerist;
    // All that follows the first marker is taken as the amount. "1$ треб. 99" is not a number, so
    // 2$ is refused although it exceeds 1$.
    QTest::newRow("first marker counts") << "треб. 1$ треб. 99$" << "2$" << Kind::Message << "Нехватает денег, у вас 2$, а надо 1$ треб. 99$!";
    // Without a marker the amount is empty, which refuses any pocket instead of hiring for free;
    // the message then shows a bare $.
    QTest::newRow("no marker refuses") << "Стать компьютерщиком" << "100$" << Kind::Message << "Нехватает денег, у вас 100$, а надо $!";
    // clang-format on
}

void tst_Jobs::requiredAmountComesFromTheCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, money);
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    PlayerState state;
    state.setMoney(money);
    // Job and level stay at the defaults of a fresh state, which allow this hire, so only caption
    // and money decide.
    const Jobs::TrainingOutcome outcome = Jobs::train(TrainingButton::Computerist, caption, state);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.message, message);
}

void tst_Jobs::hiringChangesMoneyLevelAndMood_data()
{
    // clang-format off
    QTest::addColumn<TrainingButton>("button");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("moneyAfter");
    QTest::addColumn<QString>("levelAfter");
    QTest::addColumn<QString>("moodAfter");
    // The fee of 10 leaves 90$, and the level rises by one, from 1 to 2.
    QTest::newRow("computer specialist") << TrainingButton::Computerist << kLocksmith << "Лузер - 1" << "100$" << "90$" << "Advanced User - 2" << "Неплохое";
    QTest::newRow("programmer") << TrainingButton::Programmer << kComputerist << "Advanced User - 3" << "100$" << "50$" << "Programmer - 4" << "Хорошее";
    QTest::newRow("sysadmin") << TrainingButton::SysAdmin << kProgrammer << "Programmer - 5" << "100$" << "0$" << "SysAdmin - 6" << "Отличное";
    // Level 8 is the top, so the hire leaves it unchanged while fee and mood still apply.
    QTest::newRow("hacker at the top level") << TrainingButton::Hacker << kSysAdmin << "HACKER - 8" << "300$" << "0$" << "HACKER - 8" << "Отличное";
    // clang-format on
}

void tst_Jobs::hiringChangesMoneyLevelAndMood()
{
    QFETCH(TrainingButton, button);
    QFETCH(QString, job);
    QFETCH(QString, level);
    QFETCH(QString, money);
    QFETCH(QString, moneyAfter);
    QFETCH(QString, levelAfter);
    QFETCH(QString, moodAfter);

    PlayerState state;
    state.setJob(job);
    state.setLevel(level);
    state.setMoney(money);
    const Jobs::TrainingOutcome outcome = Jobs::train(button, Jobs::caption(button), state);
    QCOMPARE(outcome.kind, Kind::Hire);
    // The outcome is applied here step by step: job, fee, then level and mood. Were afterHire to
    // charge as well, the first row would end at 80$ instead of 90$.
    state.setJob(outcome.newJob);
    chargeFee(state, outcome.message);
    Jobs::afterHire(button, state);
    QCOMPARE(state.money(), moneyAfter);
    QCOMPARE(state.level(), levelAfter);
    QCOMPARE(state.mood(), moodAfter);
}

void tst_Jobs::feeFor_data()
{
    QTest::addColumn<QString>("message");
    // Qt Test insists that a streamed value has exactly the column's type; qint32 is int, so plain
    // literals fit.
    QTest::addColumn<qint32>("fee");
    QTest::newRow("computer specialist") << GameTexts::becameComputerist << 10;
    QTest::newRow("programmer") << "Вы стали программистом!" << 50;
    QTest::newRow("sysadmin") << "Вы стали сисадмином!" << 100;
    QTest::newRow("hacker") << "Вы стали хакером по найму!" << 300;
    // A text without any of the known words costs nothing.
    QTest::newRow("none") << "Вы стали слесарем!" << 0;
    QTest::newRow("case-sensitive") << "Комп" << 0;
    // All three words occur, and the programmer's fee wins although its word comes last: the order
    // of the fee table decides, not the position in the text.
    QTest::newRow("table order beats text order") << "хак сис прог" << 50;
}

void tst_Jobs::feeFor()
{
    QFETCH(QString, message);
    QFETCH(qint32, fee);
    QCOMPARE(Jobs::feeFor(message), fee);
}

void tst_Jobs::chargeFeeRereadsTheMoney()
{
    PlayerState state;
    // The charge works on the magnitude too: 40 less the fee of 10 leaves 30$, and the minus sign
    // is gone.
    state.setMoney(QStringLiteral("-40$"));
    chargeFee(state, GameTexts::becameComputerist);
    QCOMPARE(state.money(), QStringLiteral("30$"));

    // Money that does not convert is left as it is, not replaced by a number.
    state.setMoney(QStringLiteral("abc$"));
    chargeFee(state, GameTexts::becameComputerist);
    QCOMPARE(state.money(), QStringLiteral("abc$"));
}

QTEST_APPLESS_MAIN(tst_Jobs)
#include "tst_jobs.moc"

/*
 * Tests the bank panel inside a running game by working its buttons and amount box, then comparing
 * the widgets with the player state behind them. Each test builds its own GameFixture and gets its
 * controls from openBank, so money, account and texts are never inherited from another test. The
 * way an amount gets into the box matters: setText and insert bypass the keyboard, while typeText
 * and the key helper exercise the character filter. Texts are compared literally, so a reworded
 * refusal has to be changed here too.
 */
#include "game_fixture.h"
#include "ui/window_controls.h"

#include "controls/button.h"
#include "economy/settlement.h"
#include "shell/panel.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The bank driven through its amount box and two buttons: transfers and their refusals
// in the status line, the key filter of the box and the cheat typed into it.
class tst_BankPanel : public QObject {
    Q_OBJECT

private slots:
    void layoutAndStartingTexts();
    void transfers_data();
    void transfers();
    void refusalStaysAfterASuccess();
    void balanceFollowsTheState();
    void typing_data();
    void typing();
    void editingKeysStillWork();
    void pastedTextIsNotFilteredButRefused_data();
    void pastedTextIsNotFilteredButRefused();
    void cheatTypedIntoTheBoxPaysTenDays();

private:
    // Plain pointers to widgets of the panel; nothing here owns or deletes them, so a Bank is of
    // use only while the game window lives.
    struct Bank {
        GameWindow* game;
        QLineEdit* box;
        QLabel* balance;
        QLabel* status;
        Button* add;
        Button* restore;
    };
    static Bank openBank(GameFixture& fixture)
    {
        // The panel is opened by its button before any control is looked up. The initialisers
        // below must keep the order of the fields in Bank: balance and status share a type, as do
        // add and restore, so a swap would still compile.
        GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdBank"));
        Panel* panel = panelNamed(game, QStringLiteral("frmBank"));
        return {game,
                control<QLineEdit>(panel, QStringLiteral("txtBank")),
                control<QLabel>(panel, QStringLiteral("lblBank")),
                control<QLabel>(panel, QStringLiteral("Label1_11")),
                control<Button>(panel, QStringLiteral("cmdAddBank")),
                control<Button>(panel, QStringLiteral("cmdRestoreBank"))};
    }
};

void tst_BankPanel::layoutAndStartingTexts()
{
    GameFixture fixture;
    const Bank bank = openBank(fixture);
    Panel* panel = panelNamed(bank.game, QStringLiteral("frmBank"));
    QCOMPARE(panel->heading()->text(), QStringLiteral("Банк"));
    QCOMPARE(bank.balance->text(), QStringLiteral("0"));
    QCOMPARE(QAccessible::queryAccessibleInterface(bank.balance)->text(QAccessible::Name), QStringLiteral("Счет: 0"));
    QCOMPARE(bank.box->text(), QStringLiteral("0"));
    QCOMPARE(bank.box->maxLength(), 10);
    QCOMPARE(bank.box->accessibleName(), QStringLiteral("Сумма"));
    QCOMPARE(bank.restore->Caption(), QStringLiteral("Забрать деньги"));
    QCOMPARE(bank.add->Caption(), QStringLiteral("Положить деньги"));
    QCOMPARE(bank.status->text(), QStringLiteral("Запросов не поступало."));

    // Top to bottom: balance, box, withdraw, deposit, note, status line.
    QLabel* note = nullptr;
    const auto labels = panel->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->text().startsWith(QStringLiteral("За день")))
            note = label;
    }
    QVERIFY(note);
    QCOMPARE(note->text(), QStringLiteral("За день Вы получаете + 1% на Ваш счет. (Только, если на Вашем "
                                          "счету больше 100$ и меньше миллиона.)"));
    // y() and geometry() are relative to the parent, so both loops make sense only while all six
    // widgets sit directly in panel->box(). The first demands a strict increase: two widgets at
    // the same height fail.
    const QList<QWidget*> order = {bank.balance, bank.box, bank.restore, bank.add, note, bank.status};
    for (qsizetype i = 1; i < order.size(); ++i)
        QVERIFY2(order.at(i)->y() > order.at(i - 1)->y(), qPrintable(order.at(i)->objectName()));
    for (QWidget* widget : order)
        QVERIFY2(panel->box()->rect().contains(widget->geometry()), qPrintable(widget->objectName()));
}

void tst_BankPanel::transfers_data()
{
    // clang-format off
    QTest::addColumn<bool>("deposit");
    // Money carries its dollar sign in the state, the account is a bare number. The first row
    // reads: 100$ in the pocket, nothing in the bank, 60 entered; afterwards 40$, 60, and the box
    // back at 0.
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("newMoney");
    QTest::addColumn<QString>("newBank");
    QTest::addColumn<QString>("newBox");
    QTest::addColumn<QString>("status");
    // The text the line starts with. A successful transfer writes nothing there, so rows that
    // succeed expect it too.
    const QString quiet = QStringLiteral("Запросов не поступало.");
    const QString whole = QStringLiteral("Возможно переводть только \"целые\" деньги!");
    const QString notNumber = QStringLiteral("Введите число!");
    const QString notPositive = QStringLiteral("Сумма должна быть больше нуля!");
    QTest::newRow("deposit 60 in a new game") << true << "100$" << "0" << "60" << "40$" << "60" << "0" << quiet;
    QTest::newRow("deposit the whole pocket") << true << "100$" << "0" << "100" << "0$" << "100" << "0" << quiet;
    // One over the limit, where the row above takes exactly the limit. A refusal leaves the amount
    // in the box; a success resets it to 0.
    QTest::newRow("deposit more than the pocket") << true << "100$" << "0" << "101" << "100$" << "0" << "101" << "У Вас нет такой суммы в кармане!";
    QTest::newRow("withdraw the whole account") << false << "40$" << "60" << "60" << "100$" << "0" << "0" << quiet;
    QTest::newRow("withdraw more than the account") << false << "40$" << "60" << "61" << "40$" << "60" << "61" << "Сумма должна быть на вашем счету!";
    QTest::newRow("deposit, empty box") << true << "100$" << "0" << "" << "100$" << "0" << "" << notNumber;
    QTest::newRow("withdraw, empty box") << false << "100$" << "60" << "" << "100$" << "60" << "" << notNumber;
    QTest::newRow("deposit zero") << true << "100$" << "0" << "0" << "100$" << "0" << "0" << notPositive;
    QTest::newRow("withdraw zero") << false << "100$" << "60" << "0" << "100$" << "60" << "0" << notPositive;
    // Refused although 50 would be covered by the pocket: the way the digits are written counts,
    // not only their value.
    QTest::newRow("leading zero") << true << "100$" << "0" << "050" << "100$" << "0" << "050" << whole;
    QTest::newRow("fraction") << false << "100$" << "60" << "12.5" << "100$" << "60" << "12.5" << whole;
    QTest::newRow("sign") << true << "100$" << "0" << "-5" << "100$" << "0" << "-5" << whole;
    // One more than the largest signed 32-bit integer, in just the ten characters the box allows.
    // The directions differ: a deposit reports it, a withdrawal changes neither the amounts nor
    // the status line.
    QTest::newRow("deposit beyond 32 bits") << true << "100$" << "0" << "2147483648" << "100$" << "0" << "2147483648" << whole;
    QTest::newRow("withdrawal beyond 32 bits ignored") << false << "100$" << "60" << "2147483648" << "100$" << "60" << "2147483648" << quiet;
    // clang-format on
}

void tst_BankPanel::transfers()
{
    QFETCH(bool, deposit);
    QFETCH(QString, money);
    QFETCH(QString, bank);
    QFETCH(QString, box);
    GameFixture fixture;
    const Bank panel = openBank(fixture);
    // Set with the panel already open, so the transfer has to use the state as it is at the press,
    // not as it was when the panel came up.
    fixture.state.setMoney(money);
    fixture.state.setBank(bank);
    panel.box->setText(box);

    (deposit ? panel.add : panel.restore)->press();

    QTEST(fixture.state.money(), "newMoney");
    QTEST(fixture.state.bank(), "newBank");
    QTEST(panel.balance->text(), "newBank");
    QTEST(panel.box->text(), "newBox");
    QTEST(panel.status->text(), "status");
    QVERIFY(windowsNamed(QStringLiteral("frmMsg")).isEmpty());
}

void tst_BankPanel::refusalStaysAfterASuccess()
{
    GameFixture fixture;
    const Bank bank = openBank(fixture);
    // A new game has 100$, so 101 is refused and 60 goes through. The success leaves the earlier
    // refusal standing, so the status line does not tell the result of the last press.
    bank.box->setText(QStringLiteral("101"));
    bank.add->press();
    bank.box->setText(QStringLiteral("60"));
    bank.add->press();
    QCOMPARE(fixture.state.bank(), QStringLiteral("60"));
    QCOMPARE(bank.box->text(), QStringLiteral("0"));
    QCOMPARE(bank.status->text(), QStringLiteral("У Вас нет такой суммы в кармане!"));
}

void tst_BankPanel::balanceFollowsTheState()
{
    GameFixture fixture;
    const Bank bank = openBank(fixture);
    // One per cent of 150 is 1.5, and the account is expected as the whole number 152. No button
    // is pressed: the label has to follow the state by itself.
    fixture.state.setBank(QStringLiteral("150"));
    Settlement::Zarplata(fixture.state, fixture.random);
    QCOMPARE(bank.balance->text(), QStringLiteral("152"));
}

void tst_BankPanel::typing_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits") << "1234567890" << "1234567890";
    QTest::newRow("Latin letters") << "a1B2" << "12";
    QTest::newRow("Cyrillic letters") << "я5Ж" << "5";
    QTest::newRow("minus, point, blank") << "-1. 2," << "12";
    QTest::newRow("plus and exponent") << "+1e5" << "15";
    QTest::newRow("ten characters at most") << "123456789012" << "1234567890";
    // clang-format on
}

void tst_BankPanel::typing()
{
    QFETCH(QString, typed);
    GameFixture fixture;
    const Bank bank = openBank(fixture);
    // The box starts with 0, which would otherwise mix with the typed characters and take one of
    // the ten places.
    bank.box->clear();
    typeText(bank.box, typed);
    QTEST(bank.box->text(), "text");
}

void tst_BankPanel::editingKeysStillWork()
{
    GameFixture fixture;
    const Bank bank = openBank(fixture);
    // The keys with the texts a desktop keyboard gives them.
    const auto key = [&bank](Qt::Key code, QChar text) {
        // The text is passed explicitly because these keys carry a control character, which is no
        // digit; a filter judging by the text alone would swallow them.
        QTest::sendKeyEvent(QTest::Press, bank.box, code, QString(text), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, bank.box, code, QString(text), Qt::NoModifier);
    };
    bank.box->setText(QStringLiteral("123"));
    key(Qt::Key_Backspace, QChar(0x08));
    QCOMPARE(bank.box->text(), QStringLiteral("12"));
    // The cursor now stays at the front: Delete takes the 1, Escape changes nothing, and the final
    // 7 lands before the 2, giving 72.
    QTest::keyClick(bank.box, Qt::Key_Home);
    key(Qt::Key_Delete, QChar(0x7f));
    QCOMPARE(bank.box->text(), QStringLiteral("2"));
    key(Qt::Key_Escape, QChar(0x1b));
    QCOMPARE(bank.box->text(), QStringLiteral("2"));
    typeText(bank.box, QStringLiteral("7"));
    QCOMPARE(bank.box->text(), QStringLiteral("72"));
}

void tst_BankPanel::pastedTextIsNotFilteredButRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("status");
    QTest::newRow("letters") << "abc" << "Введите число!";
    QTest::newRow("minus") << "-7" << "Возможно переводть только \"целые\" деньги!";
    QTest::newRow("blank around digits") << " 7" << "Возможно переводть только \"целые\" деньги!";
    // clang-format on
}

void tst_BankPanel::pastedTextIsNotFilteredButRefused()
{
    QFETCH(QString, pasted);
    GameFixture fixture;
    const Bank bank = openBank(fixture);
    bank.box->clear();
    // insert sends no key events but would still obey a validator, so the next comparison also
    // shows that none rejects such text.
    bank.box->insert(pasted);
    QCOMPARE(bank.box->text(), pasted);
    // The account is empty here, yet the refusal is about the form of the input: that check comes
    // before the one against the balance.
    bank.restore->press();
    QTEST(bank.status->text(), "status");
    QCOMPARE(fixture.state.money(), QStringLiteral("100$"));
}

void tst_BankPanel::cheatTypedIntoTheBoxPaysTenDays()
{
    GameFixture fixture;
    const Bank bank = openBank(fixture);
    fixture.state.setBank(QStringLiteral("200"));
    bank.box->clear();
    // The letters never appear in the box, so the cheat has to be recognised from the keys, not
    // from the text. The digits around it show that ordinary input still gets through.
    typeText(bank.box, QStringLiteral("4zOrKa2"));
    QCOMPARE(bank.box->text(), QStringLiteral("42"));
    // Ten locksmith's wages and ten days' interest.
    QCOMPARE(fixture.state.money(), QStringLiteral("130$"));
    // 200 earns 2 a day, so 20 in ten days; the pocket gained 30, which is 3 a day.
    QCOMPARE(bank.balance->text(), QStringLiteral("220"));
}

QTEST_MAIN(tst_BankPanel)
#include "tst_bank_panel.moc"

/*
 * Lays out the bank panel from one placement table and connects it to the Bank rules. A click
 * hands the amount box's text and the player's state to a rule, and the outcome that comes back
 * decides what happens to the box and the status line. The transfer does not write the balance
 * label itself: the label follows the state's bankChanged signal. Typed keys pass an event filter
 * before the box sees them, yet the rules still check the whole text at each click.
 */
#include "economy/bank_panel.h"

#include "controls/button.h"
#include "controls/placement.h"
#include "controls/value_label_accessible.h"
#include "economy/bank.h"
#include "shell/game_host.h"
#include "shell/player_state.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kCaptionLeft = 24;
constexpr int kValueLeft = 96;
constexpr int kWideWidth = 535;
constexpr int kButtonWidth = 200;
constexpr int kButtonHeight = 30;
// Ten characters hold the largest 32-bit amount, 2147483647, but also 9999999999, so the rules
// must still cope with numbers past the range.
constexpr int kBoxMaxLength = 10;

// The panel's controls in the order they are made, which is their Tab order.
enum Row { AccountCaption, Balance, AmountCaption, Amount, Restore, Add, Note, Status };
// Looked up by Row, so the entries must keep the enumerators' order; swapping two would give a
// control another one's name, text and place.
constexpr Placement kLayout[] = {
    {"lblAccountCaption", QT_TRANSLATE_NOOP("BankPanel", "Счет:"), {kCaptionLeft, 18, 70, 20}},
    {"lblBank", nullptr, {kValueLeft, 18, 200, 20}},
    {"lblAmountCaption", QT_TRANSLATE_NOOP("BankPanel", "Сумма:"), {kCaptionLeft, 50, 70, 22}},
    {"txtBank", QT_TRANSLATE_NOOP("BankPanel", "Сумма"), {kValueLeft, 48, 140, 24}},
    {"cmdRestoreBank", QT_TRANSLATE_NOOP("BankPanel", "Забрать деньги"), {kValueLeft, 88, kButtonWidth, kButtonHeight}},
    {"cmdAddBank", QT_TRANSLATE_NOOP("BankPanel", "Положить деньги"), {kValueLeft, 126, kButtonWidth, kButtonHeight}},
    {"lblNote",
     QT_TRANSLATE_NOOP("BankPanel",
                       "За день Вы получаете + 1% на Ваш счет. (Только, если на Вашем "
                       "счету больше 100$ и меньше миллиона.)"),
     {kCaptionLeft, 176, kWideWidth, 36}},
    // Label1(11), an element of the panel's label array, named after it with its index.
    {"Label1_11", QT_TRANSLATE_NOOP("BankPanel", "Запросов не поступало."), {kCaptionLeft, 226, kWideWidth, 22}},
};

// Tab moves the focus and Delete types nothing, so neither is a typed character.
bool typesCharacter(const QKeyEvent& key)
{
    // Tab and Delete can carry a control character as their text, so the text test alone would
    // make the filter swallow them. Arrow keys have no text and fall out in the default case.
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        return !key.text().isEmpty();
    }
}

}  // namespace

BankPanel::BankPanel(GameHost& game) : Panel(QStringLiteral("frmBank"), tr("Банк"), game)
{
    QFont bold = font();
    bold.setBold(true);

    QLabel* accountCaption = addLabel(kLayout[AccountCaption]);
    m_lblBank = addLabel(kLayout[Balance]);
    ValueLabelAccessible::describe(m_lblBank, accountCaption);
    m_lblBank->setFont(bold);

    addLabel(kLayout[AmountCaption]);
    m_txtBank = new QLineEdit(QStringLiteral("0"), box());
    place(*m_txtBank, kLayout[Amount], staticMetaObject.className());
    m_txtBank->setMaxLength(kBoxMaxLength);
    // Sends the box's key presses through eventFilter first; without it every character would
    // reach the box.
    m_txtBank->installEventFilter(this);

    auto* restore = new Button(box());
    place(*restore, kLayout[Restore], staticMetaObject.className());
    auto* add = new Button(box());
    place(*add, kLayout[Add], staticMetaObject.className());
    // Both rules share one signature, so the two buttons differ only in the function they pass.
    connect(restore, &StyledButton::Click, this, [this] { transfer(&Bank::withdraw); });
    connect(add, &StyledButton::Click, this, [this] { transfer(&Bank::deposit); });

    addLabel(kLayout[Note])->setWordWrap(true);
    m_status = addLabel(kLayout[Status]);
    m_status->setFont(bold);

    // The signal reports later changes only, so the first balance is fetched by a direct call.
    // This must come after the label and the box are made, because showBank uses both.
    connect(&game.state(), &PlayerState::bankChanged, this, &BankPanel::showBank);
    showBank();
}

QLabel* BankPanel::addLabel(const Placement& where)
{
    auto* label = new QLabel(box());
    // The balance is a text of the save file.
    label->setTextFormat(Qt::PlainText);
    place(*label, where, staticMetaObject.className());
    return label;
}

void BankPanel::showBank()
{
    const QString balance = game().state().bank();
    if (m_lblBank->text() == balance)
        return;
    // The text goes in first, since the box's description and the announcement are both given the
    // label to work from.
    m_lblBank->setText(balance);
    // Read with the box: what the player types an amount for is the balance.
    m_txtBank->setAccessibleDescription(ValueLabelAccessible::name(m_lblBank));
    game().announceValue(m_lblBank);
}

void BankPanel::transfer(Bank::TransferOutcome (*rule)(const QString& boxText, PlayerState& state))
{
    const Bank::TransferOutcome outcome = rule(m_txtBank->text(), game().state());
    switch (outcome.kind) {
    case Bank::TransferOutcome::Kind::Done:
        // Both rules refuse "0", so a second click does not move the same amount again. The status
        // line keeps its earlier text.
        m_txtBank->setText(QStringLiteral("0"));
        return;
    case Bank::TransferOutcome::Kind::Refused:
        m_status->setText(outcome.message);
        // Heard each time, also when the line already showed it: the click was refused.
        game().announce(outcome.message);
        return;
    case Bank::TransferOutcome::Kind::Ignored:
        return;
    }
}

bool BankPanel::eventFilter(QObject* watched, QEvent* event)
{
    // True drops an event and false lets it go on to the box; other objects and event types are
    // left to the base class.
    if (watched != m_txtBank || event->type() != QEvent::KeyPress)
        return Panel::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!typesCharacter(key))
        return false;
    // One refused character drops the whole key press: Enter, for example, carries "\r" and stops
    // here. Text pasted from the context menu is no key press and is not checked here, but the
    // rules compare the text with its plain digits.
    for (const QChar c : key.text()) {
        if (!Bank::bankKeyAccepted(c))
            return true;
    }
    return false;
}

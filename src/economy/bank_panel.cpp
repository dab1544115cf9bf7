#include "economy/bank_panel.h"

#include "controls/button.h"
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
constexpr int kBoxMaxLength = 10;

// Tab moves the focus and Delete types nothing, so neither is a typed character.
bool typesCharacter(const QKeyEvent& key)
{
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

    QLabel* accountCaption = addLabel("lblAccountCaption", tr("Счет:"), QRect(kCaptionLeft, 18, 70, 20));
    m_lblBank = addLabel("lblBank", QString(), QRect(kValueLeft, 18, 200, 20));
    ValueLabelAccessible::describe(m_lblBank, accountCaption);
    m_lblBank->setFont(bold);

    addLabel("lblAmountCaption", tr("Сумма:"), QRect(kCaptionLeft, 50, 70, 22));
    m_txtBank = new QLineEdit(QStringLiteral("0"), box());
    m_txtBank->setObjectName(QStringLiteral("txtBank"));
    m_txtBank->setAccessibleName(tr("Сумма"));
    m_txtBank->setMaxLength(kBoxMaxLength);
    m_txtBank->setGeometry(kValueLeft, 48, 140, 24);
    m_txtBank->installEventFilter(this);

    auto* restore = new Button(box());
    restore->setObjectName(QStringLiteral("cmdRestoreBank"));
    restore->setCaption(tr("Забрать деньги"));
    restore->setGeometry(kValueLeft, 88, kButtonWidth, kButtonHeight);
    auto* add = new Button(box());
    add->setObjectName(QStringLiteral("cmdAddBank"));
    add->setCaption(tr("Положить деньги"));
    add->setGeometry(kValueLeft, 126, kButtonWidth, kButtonHeight);
    connect(restore, &StyledButton::Click, this, [this] { transfer(&Bank::withdraw); });
    connect(add, &StyledButton::Click, this, [this] { transfer(&Bank::deposit); });

    QLabel* note = addLabel("lblNote",
                            tr("За день Вы получаете + 1% на Ваш счет. (Только, если на Вашем "
                               "счету больше 100$ и меньше миллиона.)"),
                            QRect(kCaptionLeft, 176, kWideWidth, 36));
    note->setWordWrap(true);

    // Label1(11), an element of the panel's label array, named after it with its index.
    m_status = addLabel("Label1_11", tr("Запросов не поступало."), QRect(kCaptionLeft, 226, kWideWidth, 22));
    m_status->setFont(bold);

    connect(&game.state(), &PlayerState::bankChanged, this, &BankPanel::showBank);
    showBank();
}

QLabel* BankPanel::addLabel(const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(box());
    label->setObjectName(QLatin1String(name));
    // The balance is a text of the save file.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(geometry);
    return label;
}

void BankPanel::showBank()
{
    const QString balance = game().state().bank();
    if (m_lblBank->text() == balance)
        return;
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
    if (watched != m_txtBank || event->type() != QEvent::KeyPress)
        return Panel::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!typesCharacter(key))
        return false;
    for (const QChar c : key.text()) {
        if (!Bank::bankKeyAccepted(c))
            return true;
    }
    return false;
}

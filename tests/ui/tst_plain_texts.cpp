#include "game_fixture.h"
#include "ui/window_controls.h"

#include "missions/input_window.h"

#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

namespace {

// What a label puts on the screen: its markup rendered where Qt takes the text for
// rich text, the characters themselves otherwise.
QString seenText(const QLabel* label)
{
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The tooltip that comes up when the mouse rests on `widget`.
QString seenToolTip(QWidget* widget)
{
    QToolTip::hideText();
    QHelpEvent rest(QEvent::ToolTip, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &rest);
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        auto* tip = qobject_cast<QLabel*>(window);
        if (tip && window->objectName() == QLatin1String("qtooltip_label") && window->isVisible())
            return seenText(tip);
    }
    return QStringLiteral("<no tooltip>");
}

}  // namespace

// Texts from the player (the game's name is its save file's name) and from files (a
// save's texts, messages, quiz questions) are shown as they are written, never as
// markup.
class tst_PlainTexts : public QObject {
    Q_OBJECT

private slots:
    void shownAsWritten_data();
    void shownAsWritten();
};

void tst_PlainTexts::shownAsWritten_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::newRow("italic") << "<i>Neo";
    QTest::newRow("heading") << "<h1>Big";
    QTest::newRow("coloured letter") << "x <font color=red>y";
    // clang-format on
}

void tst_PlainTexts::shownAsWritten()
{
    QFETCH(QString, text);
    GameFixture fixture;
    GameWindow* game = fixture.openGame(text + QStringLiteral(".kns"));
    PlayerState& state = fixture.state;
    state.setJob(text);
    state.setMood(text);
    state.setLevel(text);
    state.setMoney(text);
    state.setMoneyTip(text);
    state.setDateShown(text);
    state.setBank(text);
    const auto label = [game](const char* name) { return control<QLabel>(game, QLatin1String(name)); };

    QCOMPARE(state.name(), text);
    for (const char* name : {"lName", "lblWork", "lblPlus", "lblLevel", "lblMoney", "lblDateTime", "lblBank"})
        QVERIFY2(seenText(label(name)) == text, name);
    QCOMPARE(seenToolTip(label("lName")), text);
    QCOMPARE(seenToolTip(label("lblMoney")), text);

    game->Msg(text);
    const auto messages = windowsNamed<MessageWindow>(QStringLiteral("frmMsg"));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(seenText(windowText(messages.first())), text);

    InputWindow question(game);
    question.setPrompt(text);
    QCOMPARE(seenText(windowText(&question)), text);
}

QTEST_MAIN(tst_PlainTexts)
#include "tst_plain_texts.moc"

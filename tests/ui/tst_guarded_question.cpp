#include "app/toolkit_translation.h"
#include "shell/guarded_question.h"
#include "ui/manual_ticks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

// A question whose answer destroys or replaces something takes no key meant for the
// window before it: not while it has just come up (a second Enter of a double press, keys
// still queued), nor a held key's repeats. Once it has settled, the keys answer as in
// any question box, Enter with the safe answer; a click answers at once.
class tst_GuardedQuestion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void defaultIsTheSafeAnswer_data();
    void defaultIsTheSafeAnswer();
};

namespace {

// Brings a key to the question's window as the window system does, with its time.
void sendKey(GuardedQuestion& question, QEvent::Type type, const QKeyCombination& key, bool autoRepeat, quint64 at)
{
    QKeyEvent event(type, key.key(), key.keyboardModifiers(), QString(), autoRepeat);
    event.setTimestamp(at);
    QApplication::sendEvent(question.windowHandle(), &event);
}

// Plays `steps` on the question as it comes up and returns the caption of the button
// that answered it, or "open" when it is still waiting. Steps: "later" (the player takes
// a second to read), "click Да", "click Нет", "hold Enter" (pressed, not let go), "let go
// of Enter", "repeat Enter" (one auto-repeat of a held Enter), "unmarked repeat Enter"
// (one as X brings it when the toolkit cannot tell: a release and a press of the same
// moment), "unmarked repeat Enter passed on" (the same with the copy of the release a
// screen reader's bridge hands on, without its time), or a key for QKeySequence pressed
// and let go ("Return", "Tab", "Space").
QString play(GuardedQuestion& question, ManualTicks& ticks, const QStringList& steps)
{
    QString answer = QStringLiteral("open");
    QObject::connect(&question, &QMessageBox::buttonClicked, &question,
                     [&answer](QAbstractButton* button) { answer = button->text().remove(QLatin1Char('&')); });
    QTimer::singleShot(0, &question, [&] {
        if (!QTest::qWaitForWindowActive(&question))
            return question.hide();
        const QKeyCombination enter(Qt::Key_Return);
        // The window system's clock: keys a player presses are some way apart.
        quint64 at = 100000;
        for (const QString& step : steps) {
            if (!question.isVisible())
                break;
            at += 100;
            if (step == QLatin1String("later")) {
                ticks.advance(1000);
                at += 1000;
            } else if (step.startsWith(QLatin1String("click "))) {
                const auto which = step.endsWith(QStringLiteral("Да")) ? QMessageBox::Yes : QMessageBox::No;
                QTest::mouseClick(question.button(which), Qt::LeftButton);
            } else if (step == QLatin1String("hold Enter")) {
                sendKey(question, QEvent::KeyPress, enter, false, at);
            } else if (step == QLatin1String("let go of Enter")) {
                sendKey(question, QEvent::KeyRelease, enter, false, at);
            } else if (step == QLatin1String("repeat Enter")) {
                sendKey(question, QEvent::KeyPress, enter, true, at);
                sendKey(question, QEvent::KeyRelease, enter, true, at);
            } else if (step.startsWith(QLatin1String("unmarked repeat Enter"))) {
                sendKey(question, QEvent::KeyRelease, enter, false, at);
                if (step.endsWith(QLatin1String("passed on")))
                    sendKey(question, QEvent::KeyRelease, enter, false, 0);
                sendKey(question, QEvent::KeyPress, enter, false, at);
            } else {
                const QKeyCombination key = QKeySequence(step)[0];
                sendKey(question, QEvent::KeyPress, key, false, at);
                sendKey(question, QEvent::KeyRelease, key, false, at + 50);
            }
        }
        if (question.isVisible())
            question.hide();
    });
    question.exec();
    return answer;
}

// The steps of a table row written as one line: "later, Tab, Return".
QStringList sequence(const char* line)
{
    return QString::fromUtf8(line).split(QStringLiteral(", "));
}

}  // namespace

void tst_GuardedQuestion::initTestCase()
{
    QVERIFY(installToolkitTranslation());
}

void tst_GuardedQuestion::answers_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Enter as it comes up") << sequence("Return") << "open";
    QTest::newRow("Enter twice as it comes up") << sequence("Return, Return") << "open";
    QTest::newRow("Escape as it comes up") << sequence("Escape") << "open";
    QTest::newRow("Tab and Enter as it comes up") << sequence("Tab, Return") << "open";
    QTest::newRow("Space as it comes up, released later") << sequence("Space, later") << "open";
    QTest::newRow("a held Enter's repeats") << sequence("later, repeat Enter, repeat Enter") << "open";
    QTest::newRow("a held Enter's repeats, unmarked") << sequence("later, unmarked repeat Enter, unmarked repeat Enter") << "open";
    QTest::newRow("a held Enter's repeats, unmarked, passed on by a screen reader's bridge") << sequence("later, unmarked repeat Enter passed on") << "open";
    QTest::newRow("Enter held as it comes up, pressed again unreleased") << sequence("hold Enter, later, hold Enter") << "open";
    QTest::newRow("Enter pressed once a held one is let go") << sequence("later, unmarked repeat Enter, let go of Enter, Return") << "Нет";
    QTest::newRow("Enter held as it comes up, let go, pressed once read") << sequence("hold Enter, let go of Enter, later, Return") << "Нет";
    QTest::newRow("Enter once read") << sequence("Return, later, Return") << "Нет";
    QTest::newRow("Escape once read") << sequence("later, Escape") << "Нет";
    QTest::newRow("Tab to Да, then Enter") << sequence("later, Tab, Return") << "Да";
    QTest::newRow("Tab to Да, then Space") << sequence("later, Tab, Space") << "Да";
    QTest::newRow("a click on Да as it comes up") << sequence("click Да") << "Да";
    QTest::newRow("a click on Нет as it comes up") << sequence("click Нет") << "Нет";
    // clang-format on
}

void tst_GuardedQuestion::answers()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, answer);
    ManualTicks ticks;
    GuardedQuestion question(QStringLiteral("Новая игра"), QStringLiteral("Заменить существующею игру?"),
                             QMessageBox::No, ticks, nullptr);
    QCOMPARE(play(question, ticks, steps), answer);
}

void tst_GuardedQuestion::defaultIsTheSafeAnswer_data()
{
    // clang-format off
    QTest::addColumn<QMessageBox::StandardButton>("safe");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Нет keeps the save") << QMessageBox::No << "Нет";
    QTest::newRow("Да keeps the edits") << QMessageBox::Yes << "Да";
    // clang-format on
}

void tst_GuardedQuestion::defaultIsTheSafeAnswer()
{
    QFETCH(QMessageBox::StandardButton, safe);
    QFETCH(QString, answer);
    ManualTicks ticks;
    GuardedQuestion question(QStringLiteral("KERNOVA"), QStringLiteral("Сохранить изменения?"), safe, ticks, nullptr);
    QCOMPARE(play(question, ticks, sequence("later, Return")), answer);
}

QTEST_MAIN(tst_GuardedQuestion)
#include "tst_guarded_question.moc"

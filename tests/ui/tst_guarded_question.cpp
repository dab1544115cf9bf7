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

// Plays `steps` on the question as it comes up and returns the caption of the button
// that answered it, or "open" when it is still waiting. Steps: "later" (the player takes
// a second to read), "click Да", "click Нет", "repeat Enter" (one auto-repeat of a held
// Enter), or a key for QKeySequence ("Return", "Tab", "Space").
QString play(GuardedQuestion& question, ManualTicks& ticks, const QStringList& steps)
{
    QString answer = QStringLiteral("open");
    QObject::connect(&question, &QMessageBox::buttonClicked, &question,
                     [&answer](QAbstractButton* button) { answer = button->text().remove(QLatin1Char('&')); });
    QTimer::singleShot(0, &question, [&] {
        if (!QTest::qWaitForWindowActive(&question))
            return question.hide();
        for (const QString& step : steps) {
            if (!question.isVisible())
                break;
            QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &question;
            if (step == QLatin1String("later")) {
                ticks.advance(1000);
            } else if (step.startsWith(QLatin1String("click "))) {
                const auto which = step.endsWith(QStringLiteral("Да")) ? QMessageBox::Yes : QMessageBox::No;
                QTest::mouseClick(question.button(which), Qt::LeftButton);
            } else if (step == QLatin1String("repeat Enter")) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                QApplication::sendEvent(focused, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                QApplication::sendEvent(focused, &release);
            } else {
                const QKeyCombination key = QKeySequence(step)[0];
                QTest::keyClick(focused, key.key(), key.keyboardModifiers());
            }
        }
        if (question.isVisible())
            question.hide();
    });
    question.exec();
    return answer;
}

}  // namespace

void tst_GuardedQuestion::initTestCase()
{
    QVERIFY(installToolkitTranslation());
}

void tst_GuardedQuestion::answers_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Enter as it comes up") << QStringList{"Return"} << "open";
    QTest::newRow("Enter twice as it comes up") << QStringList{"Return", "Return"} << "open";
    QTest::newRow("Escape as it comes up") << QStringList{"Escape"} << "open";
    QTest::newRow("Tab and Enter as it comes up") << QStringList{"Tab", "Return"} << "open";
    QTest::newRow("Space as it comes up, released later") << QStringList{"Space", "later"} << "open";
    QTest::newRow("a held Enter's repeats") << QStringList{"later", "repeat Enter", "repeat Enter"} << "open";
    QTest::newRow("Enter once read") << QStringList{"Return", "later", "Return"} << "Нет";
    QTest::newRow("Escape once read") << QStringList{"later", "Escape"} << "Нет";
    QTest::newRow("Tab to Да, then Enter") << QStringList{"later", "Tab", "Return"} << "Да";
    QTest::newRow("Tab to Да, then Space") << QStringList{"later", "Tab", "Space"} << "Да";
    QTest::newRow("a click on Да as it comes up") << QStringList{"click Да"} << "Да";
    QTest::newRow("a click on Нет as it comes up") << QStringList{"click Нет"} << "Нет";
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
    QTest::addColumn<QMessageBox::StandardButton>("safe");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Нет keeps the save") << QMessageBox::No << "Нет";
    QTest::newRow("Да keeps the edits") << QMessageBox::Yes << "Да";
}

void tst_GuardedQuestion::defaultIsTheSafeAnswer()
{
    QFETCH(QMessageBox::StandardButton, safe);
    QFETCH(QString, answer);
    ManualTicks ticks;
    GuardedQuestion question(QStringLiteral("KERNOVA"), QStringLiteral("Сохранить изменения?"), safe, ticks, nullptr);
    QCOMPARE(play(question, ticks, {QStringLiteral("later"), QStringLiteral("Return")}), answer);
}

QTEST_MAIN(tst_GuardedQuestion)
#include "tst_guarded_question.moc"

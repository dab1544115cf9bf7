#include "controls/button.h"
#include "missions/hack_panel.h"
#include "shell/dialog_tag.h"
#include "ui/game_fixture.h"
#include "ui/modal_player.h"

#include <QPlainTextEdit>
#include <QTest>

class tst_HackPanel : public QObject {
    Q_OBJECT

private slots:
    void contractButtonOpensTheConsole();
    void disabledButtonOpensNothing();

private:
    static HackPanel* panelOf(GameFixture& game)
    {
        return qobject_cast<HackPanel*>(game.window->panel(QStringLiteral("frmHack")));
    }
};

void tst_HackPanel::contractButtonOpensTheConsole()
{
    GameFixture game(GameFixture::WithWindow);
    game.context.mission.Title = QStringLiteral("Узнать пароль");
    HackPanel* panel = panelOf(game);
    panel->showContract(QStringLiteral("УЗНАТЬ ПАРОЛЬ\r\n\r\nПодключитесь."));
    QCOMPARE(panel->findChild<QPlainTextEdit*>(QStringLiteral("txtHackContract"))->toPlainText(),
             QStringLiteral("УЗНАТЬ ПАРОЛЬ\n\nПодключитесь."));

    QString caption;
    QWidget* owner = nullptr;
    ModalPlayer player;
    player.then(QStringLiteral("frmConsole"), [&](QWidget* console) {
        caption = console->windowTitle();
        owner = console->parentWidget();
        DialogTag::closeByProgram(console);
    });
    QTest::mouseClick(panel->findChild<Button*>(QStringLiteral("cmdHackContract")), Qt::LeftButton);

    QVERIFY(player.unexpected.isEmpty());
    QVERIFY(player.allPlayed());
    QCOMPARE(caption, QStringLiteral("Узнать пароль - HACK CONSOLE"));
    QCOMPARE(owner, game.window.data());
}

void tst_HackPanel::disabledButtonOpensNothing()
{
    GameFixture game(GameFixture::WithWindow);
    HackPanel* panel = panelOf(game);
    panel->disableContract();
    ModalPlayer player;
    QTest::mouseClick(panel->findChild<Button*>(QStringLiteral("cmdHackContract")), Qt::LeftButton);
    QTest::qWait(20);
    QVERIFY(player.unexpected.isEmpty());
}

QTEST_MAIN(tst_HackPanel)
#include "tst_hack_panel.moc"

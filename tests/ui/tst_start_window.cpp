#include "game_player.h"

#include "controls/button.h"
#include "shell/rc4.h"
#include "shell/save_file.h"
#include "shell/start_window.h"
#include "shell/toolkit_translation.h"
#include "ui/modal_player.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

class tst_StartWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void emptyFolder();
    void mazafakaIsPreselectedInAnyCase_data();
    void mazafakaIsPreselectedInAnyCase();
    void nameBoxMatchesIgnoringCase_data();
    void nameBoxMatchesIgnoringCase();
    void replacingAsks_data();
    void replacingAsks();
    void createOnAnExistingName_data();
    void createOnAnExistingName();
    void severalMatchesSelectTheLast_data();
    void severalMatchesSelectTheLast();
    void refusedNames_data();
    void refusedNames();
    void loadOpensTheSelectedGame();
    void relistsAfterLeavingAGame();
    void relistsWhenActivated();
    void activationKeepsThePlayersSelection();
    void decorativeTexts_data();
    void decorativeTexts();
    void subtitleAtTopUnderTheTitleAndAtBottom();

private:
    static QList<QLabel*> labelsShowing(QWidget* window, const QString& text);
    static void touch(GameFixture& game, const QString& fileName, const QByteArray& content = {});
    static StartWindow* start(GameFixture& game);
    static QStringList entries(const QListWidget* list);
};

void tst_StartWindow::initTestCase()
{
    QVERIFY(installToolkitTranslation());
}

void tst_StartWindow::cleanup()
{
    deleteAllWindows();
}

void tst_StartWindow::touch(GameFixture& game, const QString& fileName, const QByteArray& content)
{
    QFile file(game.path(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

StartWindow* tst_StartWindow::start(GameFixture& game)
{
    return StartWindow::showFresh(game.context);
}

QStringList tst_StartWindow::entries(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

void tst_StartWindow::emptyFolder()
{
    GameFixture game;
    touch(game, QStringLiteral(".kns"));
    StartWindow* window = start(game);
    auto* list1 = window->findChild<QListWidget*>(QStringLiteral("List1"));
    auto* list2 = window->findChild<QListWidget*>(QStringLiteral("List2"));
    QVERIFY(entries(list1).isEmpty());
    QVERIFY(entries(list2).isEmpty());
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : window->focusWidget(), list2);

    window->findChild<Button*>(QStringLiteral("cmdLoad"))->press();
    QVERIFY(windowsNamed(QStringLiteral("frmGame")).isEmpty());

    window->findChild<Button*>(QStringLiteral("cmdNew"))->press();
    QVERIFY(QFile::exists(game.path(QStringLiteral("Mazafaka.kns"))));
    QCOMPARE(QFileInfo(game.path(QStringLiteral("Mazafaka.kns"))).size(), 0);
    QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), 1);
    QCOMPARE(game.state.name(), QStringLiteral("Mazafaka"));
}

void tst_StartWindow::mazafakaIsPreselectedInAnyCase_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("lower") << "mazafaka.kns";
    QTest::newRow("upper") << "MAZAFAKA.kns";
}

void tst_StartWindow::mazafakaIsPreselectedInAnyCase()
{
    QFETCH(QString, fileName);
    GameFixture game;
    touch(game, QStringLiteral("Alpha.kns"));
    touch(game, fileName, "kept");
    StartWindow* window = start(game);
    auto* list1 = window->findChild<QListWidget*>(QStringLiteral("List1"));
    auto* list2 = window->findChild<QListWidget*>(QStringLiteral("List2"));
    QCOMPARE(entries(list1), QStringList({QStringLiteral("Alpha"), fileName.chopped(4)}));
    QCOMPARE(list1->currentRow(), 0);
    QCOMPARE(list2->selectedItems().size(), 1);
    QCOMPARE(list2->selectedItems().first()->text(), fileName.chopped(4));
}

void tst_StartWindow::nameBoxMatchesIgnoringCase_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    QTest::newRow("capitals") << "MAZAFAKA" << "Mazafaka";
    QTest::newRow("cyrillic") << "ХАКЕР" << "хакер";
    QTest::newRow("no match clears") << "Никто" << "";
    QTest::newRow("blanks count") << "хакер " << "";
}

void tst_StartWindow::nameBoxMatchesIgnoringCase()
{
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    GameFixture game;
    touch(game, QStringLiteral("Mazafaka.kns"));
    touch(game, QStringLiteral("хакер.kns"));
    StartWindow* window = start(game);
    auto* text1 = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* list2 = window->findChild<QListWidget*>(QStringLiteral("List2"));
    text1->clear();
    typeText(text1, typed);
    const auto items = list2->selectedItems();
    QCOMPARE(items.isEmpty() ? QString() : items.first()->text(), selected);
}

void tst_StartWindow::replacingAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_StartWindow::replacingAsks()
{
    QFETCH(bool, yes);
    GameFixture game;
    touch(game, QStringLiteral("Mazafaka.kns"), "old save");
    touch(game, QStringLiteral("Other.kns"), "other save");
    StartWindow* window = start(game);
    auto* text1 = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* list2 = window->findChild<QListWidget*>(QStringLiteral("List2"));
    // A typed name that matches nothing, then a click on an entry by hand: still asked.
    text1->setText(QStringLiteral("Новичок"));
    QVERIFY(list2->selectedItems().isEmpty());
    list2->setCurrentRow(1);

    QString title;
    QString question;
    QStringList buttons;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        question = box->text();
        buttons = yesNoCaptions(box);
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    window->findChild<Button*>(QStringLiteral("cmdNew"))->press();
    QCOMPARE(title, QStringLiteral("Новая игра"));
    QCOMPARE(question, QStringLiteral("Заменить существующею игру?"));
    QCOMPARE(buttons, QStringList({QStringLiteral("Да"), QStringLiteral("Нет")}));
    QCOMPARE(QFile::exists(game.path(QStringLiteral("Новичок.kns"))), yes);
    QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), yes ? 1 : 0);
    QFile other(game.path(QStringLiteral("Other.kns")));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("other save"));
}

void tst_StartWindow::createOnAnExistingName_data()
{
    QTest::addColumn<QString>("typed");  // empty: the name box as it comes up
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Mazafaka as it comes up, Yes") << QString() << "Mazafaka.kns" << true;
    QTest::newRow("Mazafaka as it comes up, No") << QString() << "Mazafaka.kns" << false;
    QTest::newRow("a typed name, Yes") << "Вася" << "Вася.kns" << true;
    QTest::newRow("a typed name, No") << "Вася" << "Вася.kns" << false;
}

// "Да" throws the old game away: its file is emptied and a new game starts; "Нет"
// leaves the file byte for byte as it was and no game opens.
void tst_StartWindow::createOnAnExistingName()
{
    QFETCH(QString, typed);
    QFETCH(QString, fileName);
    QFETCH(bool, yes);
    GameFixture game;
    {
        PlayerState played;
        played.setMoney(QStringLiteral("5000$"));
        played.setSoftOwned(1, true);
        played.setLastMission(103);
        clsRC4 cipher;
        QCOMPARE(writeSaveFile(game.path(fileName), SaveRecord::fromState(played), cipher), QString());
    }
    QFile file(game.path(fileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QCOMPARE(before.size(), 6040);
    touch(game, QStringLiteral("Other.kns"), "other save");

    StartWindow* window = start(game);
    if (!typed.isEmpty())
        retype(window->findChild<QLineEdit*>(QStringLiteral("Text1")), typed);
    bool asked = false;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        asked = true;
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    window->findChild<Button*>(QStringLiteral("cmdNew"))->press();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(asked);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), yes ? QByteArray() : before);
    QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), yes ? 1 : 0);
    QCOMPARE(windowsNamed(QStringLiteral("frmStart")).size(), yes ? 0 : 1);
    if (yes) {
        QCOMPARE(game.state.name(), fileName.chopped(4));
        QCOMPARE(game.state.money(), QStringLiteral("100$"));
        QVERIFY(!game.state.softOwned(1));
        QCOMPARE(game.state.lastMission(), 0);
    }
    QCOMPARE(QFileInfo(game.path(QStringLiteral("Other.kns"))).size(), 10);
}

void tst_StartWindow::severalMatchesSelectTheLast_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("typed");  // empty: the selection the listing makes
    QTest::newRow("listing")
        << QStringList{"Alpha.kns", "mazafaka.kns", "MAZAFAKA.kns", "Mazafaka.kns", "Zeta.kns"} << QString();
    QTest::newRow("typed name")
        << QStringList{"Alpha.kns", "хакер.kns", "Хакер.kns", "ХАКЕР.kns", "Zeta.kns"} << "хАкЕр";
}

void tst_StartWindow::severalMatchesSelectTheLast()
{
    QFETCH(QStringList, files);
    QFETCH(QString, typed);
    GameFixture game;
    if (!game.tellsLetterCaseApart())
        QSKIP("names that differ in letter case alone are one file here");
    for (const QString& fileName : files)
        touch(game, fileName);
    StartWindow* window = start(game);
    auto* list2 = window->findChild<QListWidget*>(QStringLiteral("List2"));
    if (!typed.isEmpty())
        retype(window->findChild<QLineEdit*>(QStringLiteral("Text1")), typed);
    const QString name = typed.isEmpty() ? QStringLiteral("mazafaka") : typed;
    QList<int> matches;
    for (int row = 0; row < list2->count(); ++row) {
        if (list2->item(row)->text().compare(name, Qt::CaseInsensitive) == 0)
            matches << row;
    }
    QCOMPARE(matches.size(), 3);
    const auto selected = list2->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(list2->row(selected.first()), matches.last());
}

void tst_StartWindow::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << "../escape";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("control character") << QStringLiteral("tab\there");
    QTest::newRow("too long") << QString(300, QLatin1Char('x'));
}

void tst_StartWindow::refusedNames()
{
    QFETCH(QString, name);
    GameFixture game;
    StartWindow* window = start(game);
    window->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(name);
    window->findChild<Button*>(QStringLiteral("cmdNew"))->press();
    QCOMPARE(windowsNamed(QStringLiteral("frmMsg")).size(), 1);
    QVERIFY(windowsNamed(QStringLiteral("frmGame")).isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(QDir(game.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QVERIFY(!QFile::exists(QDir(game.dir.path()).filePath(QStringLiteral("../escape.kns"))));
}

void tst_StartWindow::loadOpensTheSelectedGame()
{
    GameFixture game;
    touch(game, QStringLiteral("Alpha.kns"));
    touch(game, QStringLiteral("Beta.kns"));
    StartWindow* window = start(game);
    window->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(1);
    window->findChild<Button*>(QStringLiteral("cmdLoad"))->press();
    QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), 1);
    QCOMPARE(game.state.name(), QStringLiteral("Beta"));
    QVERIFY(windowsNamed(QStringLiteral("frmStart")).isEmpty());
}

void tst_StartWindow::relistsAfterLeavingAGame()
{
    GameFixture game;
    touch(game, QStringLiteral("Old.kns"));
    GameWindow* window = game.openGame(QStringLiteral("Old.kns"));
    touch(game, QStringLiteral("New.kns"));
    QFile::remove(game.path(QStringLiteral("Old.kns")));
    window->findChild<Button*>(QStringLiteral("cmdExit"))->press();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto starts = windowsNamed<StartWindow>(QStringLiteral("frmStart"));
    QCOMPARE(starts.size(), 1);
    QCOMPARE(entries(starts.first()->findChild<QListWidget*>(QStringLiteral("List1"))), QStringList({"New"}));
    QVERIFY(windowsNamed(QStringLiteral("frmGame")).isEmpty());
}

void tst_StartWindow::relistsWhenActivated()
{
    GameFixture game;
    touch(game, QStringLiteral("Alpha.kns"));
    StartWindow* window = start(game);
    auto* list1 = window->findChild<QListWidget*>(QStringLiteral("List1"));
    auto* list2 = window->findChild<QListWidget*>(QStringLiteral("List2"));
    touch(game, QStringLiteral("Beta.kns"));
    touch(game, QStringLiteral("mazafaka.kns"));
    QFile::remove(game.path(QStringLiteral("Alpha.kns")));
    list2->setFocus();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    QCOMPARE(entries(list1), QStringList({QStringLiteral("Beta"), QStringLiteral("mazafaka")}));
    QCOMPARE(entries(list2), entries(list1));
    QCOMPARE(list1->currentRow(), 0);
    QCOMPARE(window->focusWidget(), list1);
    QCOMPARE(list2->selectedItems().size(), 1);
    QCOMPARE(list2->selectedItems().first()->text(), QStringLiteral("mazafaka"));
}

// The player's first click into the window both picks a game and activates the window,
// which lists the games again; the pick must survive that.
void tst_StartWindow::activationKeepsThePlayersSelection()
{
    GameFixture game;
    touch(game, QStringLiteral("Alpha.kns"));
    touch(game, QStringLiteral("Beta.kns"));
    StartWindow* window = start(game);
    auto* list1 = window->findChild<QListWidget*>(QStringLiteral("List1"));
    auto* list2 = window->findChild<QListWidget*>(QStringLiteral("List2"));
    list1->setCurrentRow(1);
    list2->setCurrentRow(0);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    QCOMPARE(list1->selectedItems().size(), 1);
    QCOMPARE(list1->selectedItems().first()->text(), QStringLiteral("Beta"));
    QCOMPARE(list2->selectedItems().size(), 1);
    QCOMPARE(list2->selectedItems().first()->text(), QStringLiteral("Alpha"));

    window->findChild<Button*>(QStringLiteral("cmdLoad"))->press();
    QCOMPARE(game.state.name(), QStringLiteral("Beta"));
}

QList<QLabel*> tst_StartWindow::labelsShowing(QWidget* window, const QString& text)
{
    QList<QLabel*> found;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == text)
            found << label;
    }
    return found;
}

void tst_StartWindow::decorativeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("italic");
    QTest::newRow("title") << "KERNOVA" << 1 << false;
    QTest::newRow("maker") << "M O R V I K" << 1 << false;
    QTest::newRow("start") << "START" << 1 << false;
    QTest::newRow("subtitle") << "СИМУЛЯТОР ЖИЗНИ ХАКЕРА" << 3 << true;
}

void tst_StartWindow::decorativeTexts()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(bool, italic);
    GameFixture game;
    const QList<QLabel*> labels = labelsShowing(start(game), text);
    QCOMPARE(labels.size(), count);
    for (const QLabel* label : labels)
        QCOMPARE(label->font().italic(), italic);
}

void tst_StartWindow::subtitleAtTopUnderTheTitleAndAtBottom()
{
    GameFixture game;
    StartWindow* window = start(game);
    QList<QLabel*> subtitles = labelsShowing(window, QStringLiteral("СИМУЛЯТОР ЖИЗНИ ХАКЕРА"));
    QCOMPARE(subtitles.size(), 3);
    std::sort(subtitles.begin(), subtitles.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    const QLabel* title = labelsShowing(window, QStringLiteral("KERNOVA")).value(0);
    QVERIFY(title);
    const QWidget* below = window->findChild<QWidget*>(QStringLiteral("cmdNew"));
    // A small line at the very top, a large one under the title, a small one at the very
    // bottom under everything else.
    QVERIFY(subtitles.at(0)->geometry().bottom() < title->y());
    QVERIFY(subtitles.at(1)->geometry().center().y() > title->geometry().bottom());
    QVERIFY(subtitles.at(2)->y() > below->geometry().bottom());
    QVERIFY(subtitles.at(1)->font().pointSizeF() > subtitles.at(0)->font().pointSizeF());
    QCOMPARE(subtitles.at(2)->font().pointSizeF(), subtitles.at(0)->font().pointSizeF());
}

QTEST_MAIN(tst_StartWindow)
#include "tst_start_window.moc"

#include "app/game_application.h"
#include "app/game_flow.h"
#include "app/start_window.h"
#include "ui/game_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QRegularExpression>
#include <QTest>

// What the program tells the desktop: a dock matches its windows to the menu entry by
// the desktop file name (Wayland) or by the window class, the application's name, that
// the entry names (X11); every window shows the game's icon at the sizes a task bar and
// a switcher ask for.
class tst_GameApplication : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpGameApplication(); }
    void namesTheGameToTheDesktop();
    void everyWindowShowsTheIcon();
};

void tst_GameApplication::namesTheGameToTheDesktop()
{
    const QString entry = QDir(QStringLiteral(KERNOVA_SOURCE_DIR "/packaging"))
                              .filePath(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"));
    QFile file(entry);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(entry + QStringLiteral(" is not the game's desktop entry")));
    const QRegularExpression windowClass(QStringLiteral("^StartupWMClass=(.*)$"), QRegularExpression::MultilineOption);
    QCOMPARE(windowClass.match(QString::fromUtf8(file.readAll())).captured(1), QCoreApplication::applicationName());
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("kernova"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("KERNOVA"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(KERNOVA_PROJECT_VERSION));
}

void tst_GameApplication::everyWindowShowsTheIcon()
{
    GameFixture fixture(GameFixture::WithWindow);
    fixture.window->Msg(QStringLiteral("Проверка"));
    GameFlow::showStart(fixture.context);
    const auto windows = QApplication::topLevelWidgets();
    int shown = 0;
    for (QWidget* window : windows) {
        if (!window->isVisible())
            continue;
        ++shown;
        const QIcon icon = window->windowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        for (const int size : iconSizes()) {
            QVERIFY2(sizes.contains(QSize(size, size)),
                     qPrintable(window->objectName() + QStringLiteral(" has no icon of %1 px").arg(size)));
            // The picture itself, not only its size: a picture that failed to decode
            // would leave the window without one.
            const QImage picture = icon.pixmap(QSize(size, size), 1.0).toImage();
            QCOMPARE(picture.size(), QSize(size, size));
            QVERIFY2(picture.pixelColor(size / 2, size / 2).alpha() > 0,
                     qPrintable(window->objectName() + QStringLiteral(": the %1 px icon is blank").arg(size)));
        }
    }
    QVERIFY(shown >= 3);
}

QTEST_MAIN(tst_GameApplication)
#include "tst_game_application.moc"

#include "ui/window_controls.h"
#include "window_renderings.h"

#include "controls/light_button.h"
#include "controls/styled_button.h"
#include "shell/panel.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

// How the windows look, read off the same offscreen renderings kernova_render writes:
// key pixels with the colours the windows are given, the places of the navigation and
// main-menu buttons, the hover border, and the fonts of each kind of text.

namespace {

// Colours given by name only, as classes of colours; every other expected colour is
// exact ("#rrggbb").
bool isNamedColour(const QColor& colour, const QString& name)
{
    // The classes aren't disjoint: dark green lies wholly inside green, and an even grey from 192
    // to 208 is both grey and light grey. Red (red channel from 224) and dark red (96 to 160)
    // can't be mistaken for each other. The map is static, so it is built on the first call and
    // reused.
    static const QHash<QString, std::function<bool(int, int, int)>> classes = {
        {"grey", [](int r, int g, int b) { return r == g && g == b && r >= 96 && r <= 208; }},
        {"light grey", [](int r, int g, int b) { return r == g && g == b && r >= 192 && r < 255; }},
        {"red", [](int r, int g, int b) { return r >= 224 && g <= 32 && b <= 32; }},
        {"dark red", [](int r, int g, int b) { return r >= 96 && r <= 160 && g <= 32 && b <= 32; }},
        {"green", [](int r, int g, int b) { return g >= 96 && r <= 64 && b <= 64; }},
        {"dark green", [](int r, int g, int b) { return g >= 96 && g <= 160 && r <= 32 && b <= 32; }},
        {"blue", [](int r, int g, int b) { return b >= 192 && r <= 64 && g <= 64; }},
        {"pale orange", [](int r, int g, int b) { return r >= 240 && g >= 170 && g <= 240 && b >= 120 && b < g; }},
        {"dark purple", [](int r, int g, int b) { return r >= 96 && r <= 160 && b >= 96 && b <= 160 && g <= 32; }},
        {"dark teal", [](int r, int g, int b) { return g >= 96 && g <= 160 && b >= 96 && b <= 160 && r <= 32; }},
    };
    // A name that isn't in the table matches no colour, so a misspelt class in a test row shows up
    // as a failed check instead of passing unnoticed.
    const auto found = classes.find(name);
    return found != classes.end() && (*found)(colour.red(), colour.green(), colour.blue());
}

// `slack`: how far each channel may be off, for a text whose thin strokes cover no
// pixel whole.
bool colourIs(const QColor& colour, const QString& expected, int slack = 0)
{
    // The leading "#" alone decides how the expectation is read. A class already spans a range, so
    // `slack` has no effect on it.
    if (!expected.startsWith(QLatin1Char('#')))
        return isNamedColour(colour, expected);
    const QColor exact(expected);
    // The slack applies to the channels separately, not to their sum. With a slack of 6, "#ff8000"
    // accepts red from 249, green from 122 to 134 and blue up to 6.
    return qAbs(colour.red() - exact.red()) <= slack && qAbs(colour.green() - exact.green()) <= slack
           && qAbs(colour.blue() - exact.blue()) <= slack;
}

// Gives the three channels in decimal for failure messages; the expected values in the tables are
// hexadecimal, so "#808080" appears here as (128, 128, 128).
QString describe(const QColor& colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// The control at `path` under `window`: object names separated by "/", each found
// anywhere below the one before; "=text" names the label showing that text. An empty
// path is the window itself.
QWidget* controlAt(QWidget* window, const QString& path)
{
    QWidget* found = window;
    // Splitting at "/" means that neither an object name nor a label text in a path may contain a
    // slash. Skipping empty parts is what makes the empty path run no step and return the window.
    for (const QString& step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Catches a step that found nothing before the next one would search below it. A miss at
        // the last step leaves the loop and comes back as null as well, so callers get null for a
        // failure anywhere along the path.
        if (!found)
            return nullptr;
        if (step.startsWith(QLatin1Char('='))) {
            QWidget* label = nullptr;
            // The text has to match in full, not just in part. The loop goes on after a match, so
            // of several labels with the same text the last one in the search order is returned.
            for (QLabel* candidate : found->findChildren<QLabel*>()) {
                if (candidate->text() == step.mid(1))
                    label = candidate;
            }
            found = label;
        } else {
            // The search is recursive and by object name, so a step may skip any number of unnamed
            // containers in between.
            found = found->findChild<QWidget*>(step);
        }
    }
    return found;
}

// A control's place in its window's rendering.
QRect placeIn(const QWidget* window, const QWidget* control)
{
    // `control` has to be `window` itself or lie below it, as mapTo() requires. The result is used
    // directly as image coordinates, so the renderings must hold one image pixel for one widget
    // pixel.
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// The colour that covers most of `area`: the background of a text.
QColor mostCommon(const QImage& image, const QRect& area)
{
    // Counts how often each exact pixel value occurs. Smoothed glyph edges spread over many values
    // while a flat background piles up in one, so the background wins even when the text is dense.
    QHash<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops. The area must lie inside the image, since pixel() gives nothing meaningful
    // beyond it.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    // Starting below zero lets the first entry win whatever its count. An empty area has no
    // entries and yields black, from `best`. Where two values are equally frequent, the hash order
    // decides which is returned.
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor(best);
}

// Sum of the differences of the three channels, from 0 for equal colours to 765 between black and
// white. Alpha plays no part.
int distance(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The colour of a text: of all its pixels the one furthest from the background, where
// the glyphs cover a pixel whole.
QColor inkColour(const QImage& image, const QRect& area)
{
    const QColor background = mostCommon(image, area);
    // Starting from the background means an area of one colour returns that colour, so a label
    // that shows no text fails its ink check unless the expected colour is the background's own.
    QColor ink = background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Text on #707070 in #c0ffc0 lies 80 + 143 + 80 = 303 away where a glyph covers the
            // pixel whole, and about half that where it covers half of it. The maximum therefore
            // picks the true text colour and not a blend. Anything else in the area that contrasts
            // more strongly, such as a border, would be taken for the ink instead.
            if (distance(pixel, background) > distance(ink, background))
                ink = pixel;
        }
    }
    return ink;
}

// Rows of `area` that hold ink: pixels that differ clearly from the background.
int inkHeight(const QImage& image, const QRect& area)
{
    const QColor background = mostCommon(image, area);
    int top = -1;
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The threshold drops faint edge pixels. A caption of #ff8000 on a face of #404040
            // lies 191 + 64 + 64 = 319 away, so a pixel has to be covered by nearly half before
            // its row counts.
            if (distance(image.pixelColor(x, y), background) > 150) {
                if (top < 0)
                    top = y;
                // One such pixel is enough for a row, so the scan moves on to the next row after
                // the first.
                bottom = y;
                break;
            }
        }
    }
    // The result is the span from the first inked row to the last, blank rows between them
    // included. Two lines of text thus measure both lines and the space between, which
    // longTextsWrap() depends on. Without any ink the result is 0.
    return top < 0 ? 0 : bottom - top + 1;
}

// Passed to colourIs() for text colours only; fills are compared without slack because a flat area
// has the exact colour.
constexpr int kInkSlack = 6;

// The game window's seven panels.
const QStringList kPanels = {"frmMainMenu", "frmBank", "frmMagazin", "frmDesktop", "frmLessons", "frmPlus", "frmHack"};

// Where negative, a coordinate counts back from the right or bottom edge.
QPoint pointIn(const QRect& area, const QPoint& where)
{
    // right() is left + width - 1, so adding 1 makes -1 the last column. In an area from x = 10
    // with a width of 20, right() is 29: -1 gives 29, -3 gives 27 and 0 gives 10. Callers can so
    // name a distance from the far edge without knowing the control's size.
    return {where.x() < 0 ? area.right() + 1 + where.x() : area.left() + where.x(),
            where.y() < 0 ? area.bottom() + 1 + where.y() : area.top() + where.y()};
}

}  // namespace

// Qt Test runs the private slots in the order declared here, with initTestCase() first and
// cleanupTestCase() last. A slot with a `_data` partner runs once for each row the partner adds,
// and the test reads its row back with QFETCH by column name. Column names and types must
// therefore agree between the two.
class tst_Look : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keyPixels_data();
    void keyPixels();
    void statusFrameIsDotted_data();
    void statusFrameIsDotted();
    void buttons_data();
    void buttons();
    void navigationAndMainMenu_data();
    void navigationAndMainMenu();
    void controlsInTheirOrder_data();
    void controlsInTheirOrder();
    void fonts_data();
    void fonts();
    void longTextsWrap_data();
    void longTextsWrap();

private:
    // Looks a rendering up by name for the tests and for headingOf(). A missing one ends the whole
    // run: QVERIFY can't be used here because it leaves with a plain return, and this function has
    // to return a value.
    WindowRenderings::Rendering rendering(const QString& name) const
    {
        const WindowRenderings::Rendering found = m_renderings->find(name);
        if (found.image.isNull() || !found.window)
            qFatal("no rendering %s", qPrintable(name));
        return found;
    }

    // The path of a panel's heading, found by its text.
    QString headingOf(const QString& panel) const
    {
        // Reads the heading from the live panel, so the tables needn't repeat the text. It is
        // called while the data tables are built, which works because initTestCase() has already
        // made the renderings. The widget named after the panel must be a Panel, as the cast
        // doesn't check it.
        const auto* shown = static_cast<Panel*>(controlAt(rendering(QStringLiteral("frmGame-") + panel).window, panel));
        return panel + QStringLiteral("/=") + shown->heading()->text();
    }

    // Empty until initTestCase() has run and again after cleanupTestCase(), so rendering() may be
    // called only between the two.
    std::unique_ptr<WindowRenderings> m_renderings;
};

// Makes the renderings once for the whole run, so the many rows that look at the same window share
// one image.
void tst_Look::initTestCase()
{
    m_renderings = std::make_unique<WindowRenderings>();
}

// Frees the renderings at the end of the run; window pointers taken from them must not be kept
// beyond this point.
void tst_Look::cleanupTestCase()
{
    m_renderings.reset();
}

void tst_Look::keyPixels_data()
{
    // clang-format off
    QTest::addColumn<QString>("rendering");
    QTest::addColumn<QString>("control");
    // "fill": the pixel at `where` inside the control; "ink": the colour of the text
    // the control shows.
    QTest::addColumn<QString>("check");
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QString>("colour");

    const QString game = QStringLiteral("frmGame-frmMainMenu");
    // The game window: black, with the grey status frame at 6.4, 9.6 px, 599.2 × 96.8 px.
    QTest::newRow("game background") << game << "" << "fill" << QPoint(2, 2) << "#000000";
    QTest::newRow("game below the panels") << game << "" << "fill" << QPoint(300, -2) << "#000000";
    QTest::newRow("status frame fill") << game << "" << "fill" << QPoint(9, 52) << "#707070";
    QTest::newRow("status frame fill right") << game << "" << "fill" << QPoint(602, 104) << "#707070";
    QTest::newRow("right of the status frame") << game << "" << "fill" << QPoint(607, 50) << "#000000";
    for (const char* caption :
         {"Имя:", "Работа:", "Настроение:", "Награды и грамоты:", "Уровень:", "Денег в кармане:", "Сегодня:"}) {
        QTest::addRow("caption %s", caption) << game << QStringLiteral("=") + QString::fromUtf8(caption) << "ink" << QPoint() << "#c0ffc0";
    }
    for (const char* value : {"lName", "lblWork", "lblPlus", "lblLevel", "lblMoney", "lblDateTime"})
        QTest::addRow("value %s", value) << game << value << "ink" << QPoint() << "#80ff80";

    // Every panel: grey, a white heading, a light-green 3 px border round its box.
    for (const QString& panel : kPanels) {
        const QString shown = QStringLiteral("frmGame-") + panel;
        const QByteArray row = panel.toLatin1();
        QTest::addRow("%s background", row.constData()) << shown << panel << "fill" << QPoint(3, 150) << "#808080";
        QTest::addRow("%s background right", row.constData()) << shown << panel << "fill" << QPoint(-3, -3) << "#808080";
        QTest::addRow("%s heading", row.constData()) << shown << headingOf(panel) << "ink" << QPoint() << "#ffffff";
        for (const QPoint& edge : {QPoint(0, 100), QPoint(2, 100), QPoint(-1, 100), QPoint(-3, 100), QPoint(200, 0),
                                   QPoint(200, 2), QPoint(200, -1), QPoint(200, -3)}) {
            QTest::addRow("%s box border at %d, %d", row.constData(), edge.x(), edge.y()) << shown << panel + QStringLiteral("/box") << "fill" << edge << "#80ff80";
        }
        QTest::addRow("%s box", row.constData()) << shown << panel + QStringLiteral("/box") << "fill" << QPoint(4, 4) << (panel == QLatin1String("frmMainMenu") ? "#ffc080" : "#c0c0c0");
    }
    QTest::newRow("guess heading") << "frmGame-frmPlus" << "Label1_15" << "ink" << QPoint() << "red";
    QTest::newRow("guess tile 1") << "frmGame-frmPlus" << "lblUgaday_1" << "fill" << QPoint(5, 5) << "dark purple";
    QTest::newRow("guess tile 2") << "frmGame-frmPlus" << "lblUgaday_2" << "fill" << QPoint(5, 5) << "dark teal";
    QTest::newRow("guess tile 3") << "frmGame-frmPlus" << "lblUgaday_3" << "fill" << QPoint(5, 5) << "dark purple";
    QTest::newRow("guess figure") << "frmGame-frmPlus" << "lblUgaday_2" << "ink" << QPoint() << "#ffffff";

    // The message window: grey, its text in a box.
    QTest::newRow("message background") << "frmMsg" << "" << "fill" << QPoint(2, 2) << "grey";
    QTest::newRow("message background below") << "frmMsg" << "" << "fill" << QPoint(4, -3) << "grey";

    // The wait window: grey, white text, the light-blue track with the red bar in it,
    // here 1201 of the track's 2460 units wide.
    QTest::newRow("wait background") << "frmProgress" << "" << "fill" << QPoint(2, 2) << "grey";
    QTest::newRow("wait text") << "frmProgress" << "Label1" << "ink" << QPoint() << "#ffffff";
    QTest::newRow("wait track") << "frmProgress" << "Frame1" << "fill" << QPoint(-2, 5) << "#8080ff";
    QTest::newRow("wait track after the bar") << "frmProgress" << "Frame1" << "fill" << QPoint(83, 5) << "#8080ff";
    QTest::newRow("wait bar") << "frmProgress" << "Frame1" << "fill" << QPoint(1, 5) << "red";
    QTest::newRow("wait bar end") << "frmProgress" << "Frame1" << "fill" << QPoint(78, -2) << "red";

    // The console: white on black, a thin dark-red line above the input line.
    QTest::newRow("console output") << "frmConsole" << "txtConsole" << "fill" << QPoint(40, -8) << "#000000";
    QTest::newRow("console text") << "frmConsole" << "txtConsole" << "ink" << QPoint() << "#ffffff";
    QTest::newRow("console input") << "frmConsole" << "txtSend" << "fill" << QPoint(-40, 8) << "#000000";
    QTest::newRow("console line") << "frmConsole" << "Line1" << "fill" << QPoint(260, 0) << "dark red";
    QTest::newRow("console line end") << "frmConsole" << "Line1" << "fill" << QPoint(-2, -1) << "dark red";

    QTest::newRow("input background") << "frmInput" << "" << "fill" << QPoint(2, 2) << "grey";
    QTest::newRow("input prompt") << "frmInput" << "lbl" << "ink" << QPoint() << "#ffffff";
    QTest::newRow("editor background") << "frmEdit1File" << "txtEdit" << "fill" << QPoint(40, -8) << "light grey";

    QTest::newRow("start background") << "frmStart" << "" << "fill" << QPoint(2, 200) << "#000000";
    QTest::newRow("start title") << "frmStart" << "=KERNOVA" << "ink" << QPoint() << "red";
    QTest::newRow("start maker") << "frmStart" << "=M O R V I K" << "ink" << QPoint() << "dark red";
    QTest::newRow("start START") << "frmStart" << "=START" << "ink" << QPoint() << "dark green";
    QTest::newRow("start name box") << "frmStart" << "Text1" << "fill" << QPoint(3, 3) << "light grey";
    QTest::newRow("start name") << "frmStart" << "Text1" << "ink" << QPoint() << "green";

    QTest::newRow("browser heading strip") << "frmIE-frmNotFound" << "=Internet Explorer" << "fill" << QPoint(-3, 3) << "#ffffff";
    QTest::newRow("not-found page") << "frmIE-frmNotFound" << "frmNotFound" << "fill" << QPoint(20, -20) << "#ffffff";
    QTest::newRow("jokes page") << "frmIE-frmAnekdot" << "txtAnekdot" << "fill" << QPoint(10, -10) << "pale orange";
    QTest::newRow("vendor page") << "frmIE-frmPanda" << "frmPanda" << "fill" << QPoint(20, -10) << "pale orange";
    QTest::newRow("vendor heading") << "frmIE-frmPanda" << "=Panda Security" << "ink" << QPoint() << "dark red";
    QTest::newRow("vendor status line") << "frmIE-frmPanda" << "=Поиск обновлений... 100%" << "ink" << QPoint() << "green";
    QTest::newRow("vendor link") << "frmIE-frmPanda" << "lblAntirvirus" << "ink" << QPoint() << "blue";
    // clang-format on
}

// Checks one table row: finds the control, takes its rectangle in the window, and reads either a
// single pixel or the ink colour from the image.
void tst_Look::keyPixels()
{
    QFETCH(QString, rendering);
    QFETCH(QString, control);
    QFETCH(QString, check);
    QFETCH(QPoint, where);
    QFETCH(QString, colour);
    // The column variable fetched above has the same name as the method and hides it, so the call
    // needs `this->`.
    const WindowRenderings::Rendering shown = this->rendering(rendering);
    QWidget* widget = controlAt(shown.window, control);
    // Must come before placeIn(), which uses the control without a null check; the message gives
    // the path that led nowhere.
    QVERIFY2(widget, qPrintable(control));
    const QRect area = placeIn(shown.window, widget);
    const bool ink = check == QLatin1String("ink");
    // Whatever isn't "ink" is treated as a fill. For the empty path the area is the whole window,
    // so `where` then counts from the window's own edges.
    const QColor found = ink ? inkColour(shown.image, area) : shown.image.pixelColor(pointIn(area, where));
    QVERIFY2(colourIs(found, colour, ink ? kInkSlack : 0), qPrintable(describe(found)));
}

// The four sides of the status frame, given by their first and last pixel. They follow from its
// place at 6.4, 9.6 px, rounded to 6 and 10. Neighbouring sides share a corner pixel.
void tst_Look::statusFrameIsDotted_data()
{
    // clang-format off
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("top") << QPoint(6, 10) << QPoint(604, 10);
    QTest::newRow("bottom") << QPoint(6, 106) << QPoint(604, 106);
    QTest::newRow("left") << QPoint(6, 10) << QPoint(6, 106);
    QTest::newRow("right") << QPoint(604, 10) << QPoint(604, 106);
    // clang-format on
}

void tst_Look::statusFrameIsDotted()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const QImage image = rendering(QStringLiteral("frmGame-frmMainMenu")).image;
    // Light-green dots with the frame's grey between them, and nothing else.
    int dots = 0;
    int gaps = 0;
    // Walks one pixel at a time, down if both ends have the same x and otherwise to the right.
    // `from` and `to` must lie on one line, with `to` not before `from`, or the loop below would
    // never reach its end.
    const QPoint step = from.x() == to.x() ? QPoint(0, 1) : QPoint(1, 0);
    // Comparing with to + step includes the pixel at `to`: the top side has 599 pixels, from 6 to
    // 604, and the left side 97, from 10 to 106.
    for (QPoint at = from; at != to + step; at += step) {
        const QRgb pixel = image.pixel(at);
        // Both QRgb values contain alpha and rgb() sets it to opaque, so the rendering has to be
        // opaque for a match. There is no tolerance: a blended colour between dot and gap ends the
        // test at once.
        if (pixel == QColor(128, 255, 128).rgb())
            ++dots;
        else if (pixel == QColor(112, 112, 112).rgb())
            ++gaps;
        else
            QFAIL(qPrintable(describe(QColor(pixel))));
    }
    const int length = dots + gaps;
    // Asks for a fair share of both colours without fixing the pattern. Of 97 pixels at least 97 /
    // 5 = 19 must be dots and 19 gaps, so a solid line or a missing one fails.
    QVERIFY2(dots >= length / 5 && gaps >= length / 5, qPrintable(QStringLiteral("%1 of %2").arg(dots).arg(length)));
}

void tst_Look::buttons_data()
{
    // clang-format off
    QTest::addColumn<QString>("rendering");
    // The part of the window whose buttons are shown in it; empty for the whole window.
    QTest::addColumn<QString>("part");
    // The button the mouse is on, if any.
    QTest::addColumn<QString>("hovered");
    for (const char* panel : {"frmMainMenu", "frmBank", "frmMagazin", "frmLessons", "frmPlus", "frmHack"})
        QTest::addRow("%s", panel) << QStringLiteral("frmGame-") + QLatin1String(panel) << panel << "";
    QTest::newRow("frmDesktop") << "frmGame-frmDesktop-slots" << "frmDesktop" << "";
    QTest::newRow("hover in the game") << "frmGame-hover" << "frmMainMenu" << "cmdSoft";
    QTest::newRow("start") << "frmStart" << "" << "";
    QTest::newRow("message") << "frmMsg" << "" << "";
    QTest::newRow("input") << "frmInput" << "" << "";
    QTest::newRow("browser") << "frmIE-frmNotFound" << "" << "";
    QTest::newRow("hover in the browser") << "frmIE-hover" << "" << "cmdOpen";
    // clang-format on
}

void tst_Look::buttons()
{
    QFETCH(QString, rendering);
    QFETCH(QString, part);
    QFETCH(QString, hovered);
    const WindowRenderings::Rendering shown = this->rendering(rendering);
    QList<StyledButton*> buttons;
    for (StyledButton* button : shown.window->findChildren<StyledButton*>()) {
        // In the game window: the navigation rows and the buttons of the panel shown.
        const bool inPart = part.isEmpty() || button->parentWidget() == shown.window
                            || shown.window->findChild<QWidget*>(part)->isAncestorOf(button);
        if (inPart)
            buttons << button;
    }
    QVERIFY(!buttons.isEmpty());
    for (StyledButton* button : std::as_const(buttons)) {
        const bool light = qobject_cast<LightButton*>(button);
        const QRect area = placeIn(shown.window, button);
        const QString face = light ? QStringLiteral("#e0e0e0") : QStringLiteral("#404040");
        const QString caption = light ? QStringLiteral("#804000") : QStringLiteral("#ff8000");
        // The thin green border shows only on the button under the mouse.
        const QString edge = button->objectName() == hovered ? QStringLiteral("#00c000") : face;
        const QString name = button->objectName();
        const QColor inner = shown.image.pixelColor(pointIn(area, QPoint(3, 3)));
        QVERIFY2(colourIs(inner, face), qPrintable(name + describe(inner)));
        const QWidget* label = control<QWidget>(button, QStringLiteral("lbl"));
        const QColor ink = inkColour(shown.image, placeIn(shown.window, label));
        QVERIFY2(colourIs(ink, caption, kInkSlack), qPrintable(name + describe(ink)));
        // The caption shows whole on the face, not cut off at the edge of its label.
        const int captionInk = inkHeight(shown.image, area.adjusted(2, 2, -2, -2));
        const int capHeight = QFontMetrics(label->font()).capHeight();
        QVERIFY2(captionInk >= capHeight,
                 qPrintable(name
                            + QStringLiteral(": %1 px of caption, capitals of %2").arg(captionInk).arg(capHeight)));
        for (const QPoint& at : {QPoint(area.width() / 2, 0), QPoint(0, area.height() / 2),
                                 QPoint(area.width() / 2, -1), QPoint(-1, area.height() / 2)}) {
            const QColor pixel = shown.image.pixelColor(pointIn(area, at));
            QVERIFY2(colourIs(pixel, edge), qPrintable(name + describe(pixel)));
        }
        // The border is one pixel wide: the face starts right inside it.
        for (const QPoint& at : {QPoint(area.width() / 2, 1), QPoint(1, area.height() / 2),
                                 QPoint(area.width() / 2, -2), QPoint(-2, area.height() / 2)}) {
            const QColor pixel = shown.image.pixelColor(pointIn(area, at));
            QVERIFY2(colourIs(pixel, face), qPrintable(name + describe(pixel)));
        }
    }
}

void tst_Look::navigationAndMainMenu_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    // Three buttons above, four below, left to right, inside the status frame and under
    // its two rows of values; the main menu's buttons top to bottom, the last after a gap.
    QTest::newRow("bank") << "cmdBank" << "В банк" << QRect(14, 56, 186, 22);
    QTest::newRow("shop") << "cmdSoft" << "В магазин софта и железа" << QRect(213, 56, 186, 22);
    QTest::newRow("desktop") << "cmdDesktop" << "Рабочий стол" << QRect(412, 56, 186, 22);
    QTest::newRow("lessons") << "cmdLesson" << "Обучиться" << QRect(14, 81, 137, 22);
    QTest::newRow("entertainment") << "cmdPlus" << "Развлечения" << QRect(163, 81, 137, 22);
    QTest::newRow("hacking") << "cmdHack" << "Хакинг" << QRect(312, 81, 137, 22);
    QTest::newRow("main menu") << "cmdMainMenu" << "Главное меню KERNOVA" << QRect(461, 81, 137, 22);
    QTest::newRow("save") << "cmdSave" << "Сохранить игру" << QRect(195, 167, 220, 34);
    QTest::newRow("pause") << "cmdPause" << "Пауза" << QRect(195, 211, 220, 34);
    QTest::newRow("exit") << "cmdExit" << "Выйти из игры" << QRect(195, 255, 220, 34);
    QTest::newRow("delete") << "cmdDelete" << "Удалить игру" << QRect(195, 337, 220, 34);
    // clang-format on
}

void tst_Look::navigationAndMainMenu()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    const WindowRenderings::Rendering shown = rendering(QStringLiteral("frmGame-frmMainMenu"));
    auto* found = shown.window->findChild<StyledButton*>(button);
    QVERIFY(found);
    QCOMPARE(found->Caption(), caption);
    // First the widget's geometry must match without tolerance; the checks below then look at the
    // image, so a button that is placed properly but not drawn there still fails.
    QCOMPARE(placeIn(shown.window, found), place);
    // Drawn there: the face fills the rectangle to its corners, and just outside it the
    // status frame or the panel's box shows.
    for (const QPoint& corner : {QPoint(2, 2), QPoint(-3, 2), QPoint(2, -3), QPoint(-3, -3)})
        QVERIFY(colourIs(shown.image.pixelColor(pointIn(place, corner)), QStringLiteral("#404040")));
    // left() and right() are the outermost columns inside the button, so two pixels beyond them is
    // outside it, and still short of the next button given gaps of at least 12 px.
    for (const int x : {place.left() - 2, place.right() + 2})
        QVERIFY(!colourIs(shown.image.pixelColor(x, place.center().y()), QStringLiteral("#404040")));
}

void tst_Look::controlsInTheirOrder_data()
{
    // clang-format off
    QTest::addColumn<QString>("rendering");
    // What they stand in, wholly: a panel's box or the window ("").
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("controls");
    // Each one under the one before it, or else to its right; the two may share the one
    // row or column of pixels a label's box leaves clear beyond its text.
    QTest::addColumn<bool>("downwards");

    const QString game = QStringLiteral("frmGame-frmMainMenu");
    QTest::newRow("status, first row") << game << "" << QStringList{"=Имя:",        "lName",   "=Работа:",           "lblWork", "=Настроение:", "lblPlus", "=Награды и грамоты:"} << false;
    QTest::newRow("status, second row") << game << "" << QStringList{"=Уровень:", "lblLevel",  "=Денег в кармане:", "lblMoney",  "=Сегодня:", "lblDateTime"} << false;
    QTest::newRow("status, the two rows") << game << "" << QStringList{"lName", "lblLevel", "cmdBank", "cmdLesson"} << true;
    QTest::newRow("awards under their caption") << game << "" << QStringList{"=Награды и грамоты:", "NagradaComp"} << true;
    QTest::newRow("awards side by side") << game << "" << QStringList{"NagradaComp", "NagradaSoft"} << false;
    // In the first row, above the navigation buttons.
    QTest::newRow("awards above the upper row") << game << "" << QStringList{"NagradaComp", "cmdDesktop"} << true;
    QTest::newRow("second award above the upper row") << game << "" << QStringList{"NagradaSoft", "cmdDesktop"} << true;
    QTest::newRow("training") << "frmGame-frmLessons" << "frmLessons/box" << QStringList{"Button24", "Button13", "Button17", "Button22", "Button25"} << true;
    QTest::newRow("bank") << "frmGame-frmBank" << "frmBank/box" << QStringList{"lblBank", "txtBank", "cmdRestoreBank", "cmdAddBank", "lblNote", "Label1_11"} << true;
    QTest::newRow("bank account") << "frmGame-frmBank" << "frmBank/box" << QStringList{"=Счет:", "lblBank"} << false;
    QTest::newRow("bank amount") << "frmGame-frmBank" << "frmBank/box" << QStringList{"=Сумма:", "txtBank"} << false;
    QTest::newRow("shop columns") << "frmGame-frmMagazin" << "frmMagazin/box" << QStringList{"fraSoft", "fraComp"} << false;
    QTest::newRow("desktop slots") << "frmGame-frmDesktop-slots" << "frmDesktop/box" << QStringList{"imgIE", "IEStart", "imgOutlook", "OutlookStart"} << true;
    QTest::newRow("guessing") << "frmGame-frmPlus" << "frmPlus/box" << QStringList{"Label1_15", "lblUgaday_1", "Label1_18"} << true;
    QTest::newRow("guessing tiles") << "frmGame-frmPlus" << "frmPlus/box" << QStringList{"lblUgaday_1", "lblUgaday_2", "lblUgaday_3"} << false;
    QTest::newRow("contract") << "frmGame-frmHack" << "frmHack/box" << QStringList{"txtHackContract", "cmdHackContract"} << true;
    QTest::newRow("message") << "frmMsg" << "" << QStringList{"lbl", "cmdOK"} << true;
    QTest::newRow("wait") << "frmProgress" << "" << QStringList{"Label1", "Frame1"} << true;
    QTest::newRow("console") << "frmConsole" << "" << QStringList{"txtConsole", "Line1", "txtSend"} << true;
    QTest::newRow("quiz") << "frmInput" << "" << QStringList{"lbl", "txtEnter"} << true;
    QTest::newRow("quiz answer") << "frmInput" << "" << QStringList{"txtEnter", "cmdOK"} << false;
    QTest::newRow("start, loading") << "frmStart" << "" << QStringList{"List1", "cmdLoad"} << true;
    QTest::newRow("start, creating") << "frmStart" << "" << QStringList{"List2", "Text1", "cmdNew"} << true;
    QTest::newRow("start, the two lists") << "frmStart" << "" << QStringList{"List1", "List2"} << false;
    QTest::newRow("browser") << "frmIE-frmNotFound" << "" << QStringList{"=Internet Explorer", "cboAddress", "frmNotFound"} << true;
    QTest::newRow("browser address") << "frmIE-frmNotFound" << "" << QStringList{"cboAddress", "cmdOpen"} << false;
    // clang-format on
}

// Checks that the controls lie wholly inside their container and that each follows its predecessor
// in the given direction. Places are compared in window coordinates, so the controls may have
// different parents.
void tst_Look::controlsInTheirOrder()
{
    QFETCH(QString, rendering);
    QFETCH(QString, container);
    QFETCH(QStringList, controls);
    QFETCH(bool, downwards);
    QWidget* window = this->rendering(rendering).window;
    const QRect within = placeIn(window, controlAt(window, container));
    QRect before;
    for (const QString& name : std::as_const(controls)) {
        QWidget* control = controlAt(window, name);
        QVERIFY2(control, qPrintable(name));
        const QRect place = placeIn(window, control);
        // Both rectangles are in window coordinates. Touching the container's edge is allowed,
        // reaching over it isn't.
        QVERIFY2(within.contains(place), qPrintable(name));
        // A default QRect is invalid, so the first control in the list has nothing to follow and
        // only its containment is checked.
        if (before.isValid()) {
            // bottom() is the last row inside, so >= lets the next control start on that row:
            // after one covering rows 10 to 29 the next may start at 29, but not at 28. Only
            // neighbours are compared, and only along this one axis; an offset in the other
            // direction isn't noticed.
            const bool follows = downwards ? place.top() >= before.bottom() : place.left() >= before.right();
            QVERIFY2(follows, qPrintable(name));
        }
        before = place;
    }
}

void tst_Look::fonts_data()
{
    // clang-format off
    QTest::addColumn<QString>("rendering");
    QTest::addColumn<QString>("control");
    // Empty where no family is named.
    QTest::addColumn<QString>("family");
    // The font the family comes out as on Debian, metric-compatible with the one named;
    // empty where neither a family nor a kind of font is named. Where the named family
    // is not installed, the font asks for this one outright.
    QTest::addColumn<QString>("shownAs");
    // 0 where only "large" is asked for: at least 12 points; -1 where no size is named.
    QTest::addColumn<double>("points");
    // 1 for bold, 0 for regular, -1 where the weight is not named.
    QTest::addColumn<int>("bold");

    const QString sans = QStringLiteral("MS Sans Serif");
    const QString serif = QStringLiteral("Times New Roman");
    QTest::newRow("button caption") << "frmGame-frmMainMenu" << "cmdSave/lbl" << sans << "Liberation Sans" << 7.8 << 1;
    QTest::newRow("navigation caption") << "frmGame-frmMainMenu" << "cmdBank/lbl" << sans << "Liberation Sans" << 7.8 << 1;
    QTest::newRow("message button caption") << "frmMsg" << "cmdOK/lbl" << sans << "Liberation Sans" << 7.8 << 1;
    QTest::newRow("light button caption") << "frmIE-frmNotFound" << "cmdOpen/lbl" << sans << "Liberation Sans" << 7.8 << 1;
    QTest::newRow("message") << "frmMsg" << "lbl" << "" << "Liberation Serif" << -1.0 << 1;
    QTest::newRow("quiz prompt") << "frmInput" << "lbl" << serif << "Liberation Serif" << 10.2 << 1;
    QTest::newRow("quiz answer") << "frmInput" << "txtEnter" << serif << "Liberation Serif" << 10.2 << 0;
    QTest::newRow("editor") << "frmEdit1File" << "txtEdit" << serif << "Liberation Serif" << 10.2 << 0;
    QTest::newRow("console output") << "frmConsole" << "txtConsole" << "Tahoma" << "DejaVu Sans" << 9.0 << 0;
    QTest::newRow("console input") << "frmConsole" << "txtSend" << "Tahoma" << "DejaVu Sans" << 9.0 << 0;
    QTest::newRow("wait text") << "frmProgress" << "Label1" << "" << "" << -1.0 << 1;
    for (const QString& panel : kPanels) {
        QTest::addRow("%s heading", qPrintable(panel)) << QStringLiteral("frmGame-") + panel << headingOf(panel) << "" << "" << 0.0 << -1;
    }
    QTest::newRow("guess heading") << "frmGame-frmPlus" << "Label1_15" << "" << "" << 0.0 << -1;
    QTest::newRow("start title") << "frmStart" << "=KERNOVA" << "" << "" << 0.0 << -1;
    QTest::newRow("start START") << "frmStart" << "=START" << "" << "" << 0.0 << -1;
    QTest::newRow("start name") << "frmStart" << "Text1" << "" << "" << -1.0 << 1;
    QTest::newRow("vendor heading") << "frmIE-frmPanda" << "=Panda Security" << "" << "" << 0.0 << -1;
    // clang-format on
}

// Compares the widget's own font with the row; the rendered image isn't used here.
void tst_Look::fonts()
{
    QFETCH(QString, rendering);
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(QString, shownAs);
    QFETCH(double, points);
    QFETCH(int, bold);
    QWidget* widget = controlAt(this->rendering(rendering).window, control);
    QVERIFY2(widget, qPrintable(control));
    const QFont font = widget->font();
    // family() is the name asked for, not the font found for it. The expected name therefore
    // depends on whether the machine has the named family.
    if (!family.isEmpty())
        QCOMPARE(font.family(), QFontDatabase::families().contains(family) ? family : shownAs);
    // QFontInfo gives the font that is really used after matching, so the fonts named in `shownAs`
    // have to be available where the test runs.
    if (!shownAs.isEmpty())
        QCOMPARE(QFontInfo(font).family(), shownAs);
    // Three cases: a positive size must match, 0 means at least 12 points, and a negative one
    // falls through both branches unchecked. Comparing with 0 is exact because the value comes
    // straight from the table.
    if (points > 0)
        QCOMPARE(font.pointSizeF(), points);
    else if (points == 0)
        QVERIFY2(font.pointSizeF() >= 12, qPrintable(QString::number(font.pointSizeF())));
    // The comparison with 1 turns the column into a bool, since QCOMPARE needs both sides to have
    // the same type.
    if (bold >= 0)
        QCOMPARE(font.bold(), bold == 1);
}

// The two windows listed here both show their text in a label named "lbl", which longTextsWrap()
// looks for.
void tst_Look::longTextsWrap_data()
{
    // clang-format off
    QTest::addColumn<QString>("rendering");
    QTest::newRow("message") << "frmMsg";
    QTest::newRow("quiz question") << "frmInput";
    // clang-format on
}

void tst_Look::longTextsWrap()
{
    // The rendered text is wider than its label: it wraps at word boundaries onto a
    // second line instead of running off the label.
    QFETCH(QString, rendering);
    const WindowRenderings::Rendering shown = this->rendering(rendering);
    auto* label = windowText(shown.window);
    const QRect inside = placeIn(shown.window, label).adjusted(2, 2, -2, -2);
    const int lineHeight = label->fontMetrics().height();
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) > inside.width());
    const int ink = inkHeight(shown.image, inside);
    QVERIFY2(ink > lineHeight * 3 / 2,
             qPrintable(QStringLiteral("%1 px of ink, lines of %2").arg(ink).arg(lineHeight)));
}

// Supplies main() with the application object that widgets need. The include below it is required
// because a class with Q_OBJECT is defined in a .cpp file, so its moc output has to be compiled as
// part of this one.
QTEST_MAIN(tst_Look)
#include "tst_look.moc"

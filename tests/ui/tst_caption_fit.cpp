#include "window_renderings.h"

#include "app/game_language.h"

#include <QLabel>
#include <QTest>

// Every text a window shows fits the control it stands in, in both languages: a caption
// wider than its button or label is cut off on the screen. English words run longer or
// shorter than the Russian ones, so each language is measured on its own renderings.
class tst_CaptionFit : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { applyLanguage(Language::Russian); }
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
};

namespace {

// Where a label's text runs past its box, as "window: text (needed > room)".
QString overflow(const QString& window, const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty() || !label->isVisibleTo(label->window()) || label->textFormat() == Qt::RichText)
        return {};
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                  int(label->alignment()) | Qt::TextWordWrap, text);
        if (needed.height() <= room.height())
            return {};
        return QStringLiteral("%1: %2 (%3 px high > %4)").arg(window, text).arg(needed.height()).arg(room.height());
    }
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    if (widest <= room.width())
        return {};
    return QStringLiteral("%1: %2 (%3 px wide > %4)").arg(window, text).arg(widest).arg(room.width());
}

}  // namespace

void tst_CaptionFit::everyTextFitsItsControl_data()
{
    // clang-format off
    QTest::addColumn<Language>("language");
    QTest::newRow("Russian") << Language::Russian;
    QTest::newRow("English") << Language::English;
    // clang-format on
}

void tst_CaptionFit::everyTextFitsItsControl()
{
    QFETCH(Language, language);
    applyLanguage(language);
    const WindowRenderings renderings;
    QStringList overflows;
    for (const WindowRenderings::Rendering& rendering : renderings.all()) {
        if (!rendering.window)
            continue;
        const auto labels = rendering.window->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            const QString found = overflow(rendering.name, label);
            if (!found.isEmpty() && !overflows.contains(found))
                overflows << found;
        }
    }
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_CaptionFit)
#include "tst_caption_fit.moc"

// The yardstick of the benchmark: about the smallest Qt Widgets program there is, one
// fixed-size window with a label and a 500 ms timer, built with the game's flags. It
// measures itself the way the harness measures the game.
//   kernova_bench_baseline startup        prints first_paint_ms and exits
//   kernova_bench_baseline idle SECONDS   prints idle_cpu and peak_rss_kb
#include "probe.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString mode = args.value(1, QStringLiteral("startup"));

    QWidget window;
    window.setObjectName(QStringLiteral("baseline"));
    window.setFixedSize(520, 400);
    auto* label = new QLabel(QStringLiteral("0"), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    QTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, label, [&] { label->setText(QString::number(++ticks)); });
    timer.start(500);

    new BenchProbe::FirstPaintWatch(QStringLiteral("baseline"), [&](double ms) {
        BenchProbe::report(QStringLiteral("first_paint_ms"), ms);
        if (mode == QLatin1String("startup")) {
            QCoreApplication::exit(0);
            return;
        }
        BenchProbe::waitInEventLoop(1000);
        BenchProbe::CpuMeter meter;
        meter.start();
        BenchProbe::waitInEventLoop(args.value(2, QStringLiteral("30")).toInt() * 1000);
        BenchProbe::report(QStringLiteral("idle_cpu"), meter.stop());
        BenchProbe::report(QStringLiteral("peak_rss_kb"), static_cast<double>(BenchProbe::peakRssKb()));
        QCoreApplication::exit(0);
    });
    window.show();
    return QApplication::exec();
}

// kernova_bench: measures the game against the baseline program and prints one table.
//   kernova_bench [--baseline PATH] [--runs N] [--idle-seconds S] [--startup]
// Each measurement that needs a fresh process runs this program again with --child;
// the game itself has no command line.
#include "game_runs.h"
#include "probe.h"

#include "app/font_warm_up.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

using Values = QMap<QString, double>;

// CPU seconds per wall second: 0.005 is half a percent of one core.
constexpr double kIdleBudget = 0.005;
// Same unit as the idle budget, so 0.05 is five percent of one core while an animation runs.
constexpr double kWaitBudget = 0.05;
// Measured value divided by the baseline's: at most a tenth slower than the baseline window.
constexpr double kStartRatioBudget = 1.1;
// Also a ratio to the baseline, here of peak memory: a baseline of 100 MiB allows the game 120
// MiB.
constexpr double kMemoryRatioBudget = 1.2;
// "Well under a millisecond": a quarter of one, for the call with its repaint.
constexpr double kConsoleBudgetMs = 0.25;

// A child process of the benchmark, its start time passed on for the start-up rows.
class Child {
public:
    // The constructor already starts the process and does not wait for it. Two Child objects made
    // one after the other therefore run side by side until finish() is called on them.
    Child(const QString& program, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Read just before start(), so the child's start-up time includes the creation of the
        // process and the loading of its libraries.
        environment.insert(BenchProbe::launchVariable(), BenchProbe::launchValueNow());
        m_process.setProcessEnvironment(environment);
        // Standard error goes straight to the terminal; standard output stays captured, because
        // finish() reads the results from it.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, arguments);
    }

    // The child's "key=value" lines; empty when it failed or ran out of time.
    Values finish(int timeoutMs)
    {
        Values values;
        // Also false when the program could not be started at all, for example because of a wrong
        // --baseline path. The kill below then has nothing to do.
        if (!m_process.waitForFinished(timeoutMs)) {
            std::fprintf(stderr, "kernova_bench: %s %s did not finish\n", qPrintable(m_process.program()),
                         qPrintable(m_process.arguments().join(QLatin1Char(' '))));
            m_process.kill();
            // Reaps the killed process before the QProcess is destroyed.
            m_process.waitForFinished();
            return values;
        }
        // Read in one go after the end of the process; the few short lines of a child wait in
        // QProcess until then.
        const QList<QByteArray> lines = m_process.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            // Splits at the first '='. Lines without one, or with nothing before it, are skipped,
            // and so is the empty piece after the last newline. If a key comes twice, the later
            // value replaces the earlier one.
            const qsizetype equals = line.indexOf('=');
            if (equals > 0)
                values.insert(QString::fromUtf8(line.left(equals)), line.mid(equals + 1).toDouble());
        }
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
            std::fprintf(stderr, "kernova_bench: %s failed\n", qPrintable(m_process.program()));
        return values;
    }

private:
    QProcess m_process;
};

// Takes the list by value because it sorts it. An even count averages the two middle values: 12,
// 10, 15, 11 sorts to 10, 11, 12, 15 and gives 11.5. An empty list gives no value, which the table
// shows as "n/a".
std::optional<double> median(QList<double> values)
{
    if (values.isEmpty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// Keeps a missing key apart from a measured 0. QMap::value() would return 0 for both, and a figure
// that was never taken would then look like a very good one.
std::optional<double> value(const Values& values, const QString& key)
{
    const auto found = values.constFind(key);
    return found == values.cend() ? std::nullopt : std::optional<double>(*found);
}

// One line of the table, each cell already formatted as text. print() relies on there being five
// cells, in this order.
struct Row {
    QString name;
    QString measured;
    QString baseline;
    QString budget;
    QString result;
};

// Gathers the rows in the order they are added. Values are compared and turned into text at that
// moment, so print() only has to lay out strings.
class Table {
public:
    // A row checked against an absolute limit.
    void limit(const QString& name, std::optional<double> measured, std::optional<double> baseline, double budget,
               const QString& unit, int decimals)
    {
        // A missing value has no number to format and shows as "n/a".
        const auto text = [&](std::optional<double> v) {
            return v ? QString::number(*v, 'f', decimals) + unit : QStringLiteral("n/a");
        };
        // The budget is printed with the decimals of the measured value, so `decimals` must be
        // large enough to show it: 0.005 with two decimals would not read as 0.005.
        const QString budgetText = QStringLiteral("<= ") + QString::number(budget, 'f', decimals) + unit;
        // The baseline is shown for comparison only and does not enter the verdict; without one
        // the cell stays empty. A missing measurement fails, because the test asks for a value
        // before it compares.
        add({name, text(measured), baseline ? text(baseline) : QString(), budgetText,
             verdict(measured && *measured <= budget)});
    }

    // A row checked as a ratio to the baseline.
    void ratio(const QString& name, std::optional<double> measured, std::optional<double> baseline, double budget,
               const QString& unit, int decimals)
    {
        const auto text = [&](std::optional<double> v) {
            return v ? QString::number(*v, 'f', decimals) + unit : QStringLiteral("n/a");
        };
        QString result = verdict(false);
        // A ratio needs both values, and a baseline above zero to divide by. With 105 ms against
        // 100 ms, r is 1.05, which is within a budget of 1.1 and reads "pass (1.05x)".
        if (measured && baseline && *baseline > 0) {
            const double r = *measured / *baseline;
            result = verdict(r <= budget) + QStringLiteral(" (") + QString::number(r, 'f', 2) + QStringLiteral("x)");
        }
        add({name, text(measured), text(baseline),
             QStringLiteral("<= ") + QString::number(budget, 'f', 1) + QStringLiteral("x baseline"), result});
    }

    // A row without a budget: it is shown but never judged, so a missing value appears as "n/a"
    // and has no effect on the outcome.
    void info(const QString& name, std::optional<double> measured, const QString& unit, int decimals)
    {
        add({name, measured ? QString::number(*measured, 'f', decimals) + unit : QStringLiteral("n/a"), QString(),
             QString(), QStringLiteral("info")});
    }

    bool allPassed() const { return m_failed == 0; }

    void print() const
    {
        const Row header{QStringLiteral("row"), QStringLiteral("game"), QStringLiteral("baseline"),
                         QStringLiteral("budget"), QStringLiteral("result")};
        // One width for each column, starting at zero and raised to the longest cell found in it.
        QList<qsizetype> widths(5, 0);
        const auto cells = [](const Row& row) {
            return QStringList{row.name, row.measured, row.baseline, row.budget, row.result};
        };
        // The header takes part in the measuring, so a column of short or empty cells is still as
        // wide as its title.
        for (const Row& row : m_rows + QList<Row>{header}) {
            const QStringList c = cells(row);
            for (int i = 0; i < 5; ++i)
                widths[i] = std::max(widths[i], c.at(i).size());
        }
        const auto line = [&](const Row& row) {
            const QStringList c = cells(row);
            QString text = QStringLiteral("|");
            for (int i = 0; i < 5; ++i)
                text += QLatin1Char(' ') + c.at(i).leftJustified(widths[i]) + QStringLiteral(" |");
            std::printf("%s\n", qPrintable(text));
        };
        line(header);
        // Each column gets two dashes more than its width, for the spaces that line() puts on both
        // sides of a cell. A width of 4 gives six dashes.
        QString rule = QStringLiteral("|");
        for (qsizetype w : widths)
            rule += QString(w + 2, QLatin1Char('-')) + QLatin1Char('|');
        std::printf("%s\n", qPrintable(rule));
        for (const Row& row : m_rows)
            line(row);
        std::fflush(stdout);
    }

private:
    // A row that could not be measured (a child that failed or ran out of time) fails
    // too: it shows "n/a" and must not pass for a budget kept.
    QString verdict(bool passed)
    {
        if (!passed)
            ++m_failed;
        return passed ? QStringLiteral("pass") : QStringLiteral("FAIL");
    }
    void add(Row row) { m_rows.append(std::move(row)); }

    QList<Row> m_rows;
    int m_failed = 0;
};

// Runs in the child process. The result becomes its exit code, and anything but 0 makes the
// parent's Child::finish() print a failure.
int runChild(const QString& mode, const QStringList& args)
{
    if (mode == QLatin1String("startup"))
        return GameRuns::startup();
    // The seconds arrive as the first positional argument, as text; 30 stands in when it is left
    // out.
    if (mode == QLatin1String("idle"))
        return GameRuns::idle(args.value(0, QStringLiteral("30")).toInt());
    if (mode == QLatin1String("waits"))
        return GameRuns::waits();
    if (mode == QLatin1String("console"))
        return GameRuns::console();
    std::fprintf(stderr, "kernova_bench: unknown child mode %s\n", qPrintable(mode));
    return 2;
}

// `startupOnly`: the start-up rows alone, a matter of seconds.
int orchestrate(const QString& baseline, int runs, int idleSeconds, bool startupOnly)
{
    // The children are this same executable, so both sides always agree on modes and keys.
    const QString self = QCoreApplication::applicationFilePath();
    // One minute for a short child; the longer measurements build their limits on it.
    constexpr int kShortMs = 60000;
    Table table;

    std::fprintf(stderr, "kernova_bench: start-up, %d runs each\n", runs);
    QList<double> startMs;
    QList<double> gameMs;
    QList<double> baseMs;
    // The bound is inclusive because run 0 is thrown away: with 7 runs, eight pairs are started
    // and seven counted.
    for (int run = 0; run <= runs; ++run) {
        // Run 0 only warms the file cache for both programs. They take turns at going first:
        // the second of a pair starts faster, and in a fixed order the baseline, always
        // second, read about 3 % faster and the ratio about 4 % higher than in turns.
        const auto runGame = [&] {
            // finish() blocks until the child has ended, so the start-up runs never overlap and do
            // not compete for the processor.
            return Child(self, {QStringLiteral("--child"), QStringLiteral("startup")}).finish(kShortMs);
        };
        const auto runBase = [&] { return Child(baseline, {QStringLiteral("startup")}).finish(kShortMs); };
        Values game;
        Values base;
        // Of seven counted runs, the baseline goes first in 1, 3, 5 and 7 and the game in 2, 4 and
        // 6.
        if (run % 2 == 0) {
            game = runGame();
            base = runBase();
        } else {
            base = runBase();
            game = runGame();
        }
        if (run == 0)
            continue;
        // A run that did not print its key adds nothing, so the median is taken over the runs that
        // did, and the two lists may differ in length.
        if (const auto v = value(game, QStringLiteral("start_paint_ms")))
            startMs.append(*v);
        if (const auto v = value(game, QStringLiteral("game_paint_ms")))
            gameMs.append(*v);
        if (const auto v = value(base, QStringLiteral("first_paint_ms")))
            baseMs.append(*v);
    }
    table.ratio(QStringLiteral("start-up: start window first paint (median)"), median(startMs), median(baseMs),
                kStartRatioBudget, QStringLiteral(" ms"), 1);
    table.info(QStringLiteral("start-up: game window first paint after \"Создать\" (median)"), median(gameMs),
               QStringLiteral(" ms"), 1);
    if (startupOnly) {
        table.print();
        return table.allPassed() ? 0 : 1;
    }

    std::fprintf(stderr,
                 "kernova_bench: idle, %d s per panel, panels one after another in one process, "
                 "the baseline beside it\n",
                 idleSeconds);
    // Allows ten panels, each with its idle time and two seconds to spare, plus a minute for
    // starting: 30 s gives 32 * 10 + 60 = 380 s. Raise the ten if the game window gets more
    // panels.
    const int idleTimeoutMs = (idleSeconds + 2) * 10 * 1000 + kShortMs;
    // Both processes are started before either is waited for, so they idle under the same
    // conditions on the machine.
    Child gameIdle(self, {QStringLiteral("--child"), QStringLiteral("idle"), QString::number(idleSeconds)});
    Child baseIdle(baseline, {QStringLiteral("idle"), QString::number(idleSeconds)});
    const Values idle = gameIdle.finish(idleTimeoutMs);
    const Values base = baseIdle.finish(idleTimeoutMs);
    const std::optional<double> baseCpu = value(base, QStringLiteral("idle_cpu"));
    // QMap iterates in key order, so the panels are listed by name and not in the order they were
    // measured.
    for (auto it = idle.cbegin(); it != idle.cend(); ++it) {
        // The prefix "idle_cpu." is nine characters long; mid(9) leaves the object name of the
        // panel.
        if (it.key().startsWith(QLatin1String("idle_cpu.")))
            table.limit(QStringLiteral("idle: game window on ") + it.key().mid(9) + QStringLiteral(" (CPU s/s)"), *it,
                        baseCpu, kIdleBudget, QString(), 4);
    }
    // idle() prints this key last, so its absence means that the child did not get to the end. The
    // extra row without a value fails, even if some panels were reported before.
    if (!idle.contains(QStringLiteral("peak_rss_kb")))
        table.limit(QStringLiteral("idle: game window"), std::nullopt, baseCpu, kIdleBudget, QString(), 4);

    std::fprintf(stderr, "kernova_bench: wait animations\n");
    // Ten minutes, since the animations run one after another at their real speed.
    const Values waits = Child(self, {QStringLiteral("--child"), QStringLiteral("waits")}).finish(10 * kShortMs);
    // The first of each pair must equal a name in waitAnimations() in game_runs.cpp. An animation
    // added there gets no row until it is listed here too, and a name that does not match shows as
    // "n/a" and fails.
    const QList<std::pair<const char*, const char*>> animations = {
        {"growBar246", "wait: wait window bar, 246 steps (CPU s/s)"},
        {"training", "wait: training animation (CPU s/s)"},
        {"password", "wait: password guess (CPU s/s)"},
        {"pageLoad", "wait: browser page load (CPU s/s)"},
    };
    for (const auto& [key, name] : animations)
        table.limit(QString::fromUtf8(name), value(waits, QStringLiteral("wait_cpu.") + QLatin1String(key)),
                    std::nullopt, kWaitBudget, QString(), 4);

    // Peak memory arrives in KiB: 204800 becomes 200 MiB. A missing value stays missing instead of
    // turning into 0.
    const auto mib = [](std::optional<double> kb) { return kb ? std::optional<double>(*kb / 1024.0) : std::nullopt; };
    table.ratio(QStringLiteral("memory: peak RSS, game window open"), mib(value(idle, QStringLiteral("peak_rss_kb"))),
                mib(value(base, QStringLiteral("peak_rss_kb"))), kMemoryRatioBudget, QStringLiteral(" MiB"), 1);

    std::fprintf(stderr, "kernova_bench: console\n");
    const Values console = Child(self, {QStringLiteral("--child"), QStringLiteral("console")}).finish(kShortMs);
    table.limit(QStringLiteral("console: one Log call at 25,000 characters"),
                value(console, QStringLiteral("console_log_ms")), std::nullopt, kConsoleBudgetMs, QStringLiteral(" ms"),
                4);

    table.print();
    return table.allPassed() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The children show windows; the orchestrator only starts processes.
    std::unique_ptr<QCoreApplication> app;
    // Looked up by hand because the kind of application object has to be chosen before the parser
    // can run. Only the exact argument "--child" counts, with the mode as a separate argument,
    // which is how the parent passes it.
    bool child = false;
    for (int i = 1; i < argc; ++i)
        child = child || QByteArray(argv[i]) == "--child";
    // A child starts the way the game does.
    std::optional<FontWarmUp> fonts;
    if (child) {
        // Created before the QApplication, while listFonts() is called after it; start-up time is
        // being measured, so this order is part of the result.
        fonts.emplace();
        app = std::make_unique<QApplication>(argc, argv);
        fonts->listFonts();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption baselineOption(QStringLiteral("baseline"), QStringLiteral("The baseline program."),
                                            QStringLiteral("path"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Start-up runs of each program."),
                                        QStringLiteral("n"), QStringLiteral("7"));
    const QCommandLineOption idleOption(QStringLiteral("idle-seconds"), QStringLiteral("Idle seconds per panel."),
                                        QStringLiteral("s"), QStringLiteral("30"));
    const QCommandLineOption startupOption(QStringLiteral("startup"), QStringLiteral("The start-up rows alone."));
    const QCommandLineOption childOption(QStringLiteral("child"), QStringLiteral("Internal: one measurement."),
                                         QStringLiteral("mode"));
    parser.addOptions({baselineOption, runsOption, idleOption, startupOption, childOption});
    parser.addPositionalArgument(QStringLiteral("args"), QStringLiteral("Arguments of the child measurement."));
    // Ends the process by itself on --help or an unknown option, so the code below sees valid
    // options only.
    parser.process(*app);

    if (parser.isSet(childOption))
        return runChild(parser.value(childOption), parser.positionalArguments());
    // Without --baseline the program is expected in the directory of this executable.
    QString baseline = parser.value(baselineOption);
    if (baseline.isEmpty())
        baseline =
            QFileInfo(QCoreApplication::applicationFilePath()).dir().filePath(QStringLiteral("kernova_bench_baseline"));
    // Text that is not a number converts to 0, which is raised to 1 like any smaller value, so at
    // least one run is counted.
    return orchestrate(baseline, std::max(1, parser.value(runsOption).toInt()),
                       std::max(1, parser.value(idleOption).toInt()), parser.isSet(startupOption));
}

#include "crash_states.h"

#include "saves/rc4.h"
#include "saves/save_file.h"
#include "saves/save_record.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// Kills the save harness (SIGKILL) at random moments while it saves the two games of
// crash_states.h in turn over one save file, and looks at the file after each kill.
class tst_SaveCrash : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSavingLeavesOneWholeSave();
};

namespace {

constexpr int kRounds = 250;
// Up to this many completed saves are waited for before the kill; with none the kill
// may land in the very first save.
constexpr int kMostSavesWaited = 3;
// A random wait after them, long enough to reach well into the next save.
constexpr int kMostDelayUs = 4000;

QByteArray recordOf(bool second)
{
    PlayerState state;
    CrashStates::fill(state, second);
    return SaveRecord::fromState(state).toBytes();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool waitForLine(QProcess& process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(10000))
            return false;
    }
    process.readLine();
    return true;
}

}  // namespace

void tst_SaveCrash::killedWhileSavingLeavesOneWholeSave()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Хакер.kns"));
    const QByteArray before = recordOf(false);
    const QByteArray after = recordOf(true);
    QVERIFY(before != after);

    clsRC4 cipher;
    PlayerState start;
    CrashStates::fill(start, false);
    QVERIFY(writeSaveFile(path, SaveRecord::fromState(start), cipher).isWritten());

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const QString context = QStringLiteral("seed %1, round %2");
    int seenBefore = 0;
    int seenAfter = 0;
    for (int round = 0; round < kRounds; ++round) {
        const QByteArray where = context.arg(seed).arg(round).toUtf8();
        QProcess harness;
        harness.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        harness.start(QStringLiteral(KERNOVA_SAVE_HARNESS), {path});
        QVERIFY2(waitForLine(harness), where);  // "ready"
        const int saves = random.bounded(kMostSavesWaited + 1);
        for (int i = 0; i < saves; ++i)
            QVERIFY2(waitForLine(harness), where);
        QThread::usleep(random.bounded(kMostDelayUs));
        harness.kill();
        QVERIFY2(harness.waitForFinished(10000), where);
        // Killed while it ran: it never stops by itself, so a failed save shows here.
        QVERIFY2(harness.exitStatus() == QProcess::CrashExit, where);

        const QByteArray raw = fileBytes(path);
        QVERIFY2(raw.size() == SaveRecord::kSize, where);
        QVERIFY2(raw != before && raw != after, where);  // never the plain record
        const std::optional<SaveRecord> record = readSaveFile(path, cipher);
        QVERIFY2(record.has_value(), where);
        const QByteArray read = record->toBytes();
        QVERIFY2(read == before || read == after, where);
        (read == before ? seenBefore : seenAfter) += 1;
    }
    // Kills landed both after a save of one game and after a save of the other.
    QVERIFY2(seenBefore > 0 && seenAfter > 0, context.arg(seed).arg(kRounds).toUtf8());
}

QTEST_GUILESS_MAIN(tst_SaveCrash)
#include "tst_save_crash.moc"

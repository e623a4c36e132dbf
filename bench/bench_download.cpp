// The installer download against curl, over loopback from the development update
// server, and the SHA-256 it verifies with.
//
//   bench_download [RUNS] [MEGABYTES]
//
// Each run downloads the same file once with the library (InstallerDownload: written
// to disk as it arrives, hashed, checked, renamed) and once with curl -o, alternating
// which goes first; prints min/median/max throughput of both, their ratio, the growth
// of this process's resident size over the library's downloads, and the SHA-256 rate.

#include "crypto_p.h"
#include "installerdownload_p.h"
#include "../examples/demo/residentmemory.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Throughput of one series; main fills it in MB/s for the downloads and in GB/s for the hash.
struct Figures
{
    double min = 0, median = 0, max = 0;
};

// Takes its own copy, so sorting leaves the caller's samples in run order. The series must hold at
// least one value, since front() and back() are read unconditionally. For an even count the median
// is the upper of the two middle values: four samples give index 2.
Figures figures(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number becomes 0 in atoi and is raised to 1, so ours and rates each get a
    // sample.
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    const qint64 megabytes = argc > 2 ? qMax(1, atoi(argv[2])) : 200;
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));

    QTemporaryDir folder;
    const QString files = folder.filePath(QStringLiteral("files"));
    QDir().mkpath(files);
    QFile file(files + QStringLiteral("/setup.run"));
    file.open(QIODevice::WriteOnly);
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    // Filled as 32-bit words, hence the size divided by 4: 262144 words for the 1 MiB block.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qint64 i = 0; i < megabytes; ++i) {
        // Changing the first byte makes neighbouring blocks differ. It must happen before both the
        // write and the hash, so that the digest matches the file.
        block[0] = char(i);
        file.write(block);
        hash.addData(block);
    }
    file.close();
    const QByteArray digest = hash.result();
    const qint64 size = megabytes * 1024 * 1024;
    QFile answer(folder.filePath(QStringLiteral("answer.xml")));
    answer.open(QIODevice::WriteOnly);
    answer.write("<answer available='1'><version>9</version></answer>");
    answer.close();

    QProcess server;
    // waitForReadyRead() watches the current read channel, and the line with the port is read from
    // standard error.
    server.setReadChannel(QProcess::StandardError);
    server.start(QStringLiteral(UPDATE_SERVER_EXECUTABLE), {QStringLiteral("--port"), QStringLiteral("0"),
                                                            QStringLiteral("--answer"), answer.fileName(),
                                                            QStringLiteral("--files"), files});
    server.waitForStarted();
    QByteArray log;
    const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)/"));
    // Output may arrive in pieces, so it is gathered until the whole line matches; ten seconds
    // without new output also end the loop.
    while (!listening.match(QString::fromUtf8(log)).hasMatch() && server.waitForReadyRead(10000))
        log += server.readAllStandardError();
    const QString url = QStringLiteral("http://127.0.0.1:%1/files/setup.run")
                            .arg(listening.match(QString::fromUtf8(log)).captured(1));

    QNetworkAccessManager manager;
    std::vector<double> ours, theirs;
    // Baseline for the growth figure, taken once before the first download; peak then carries over
    // from run to run.
    const qint64 before = (qint64(residentKilobytes()) * 1024);
    qint64 peak = before;
    for (int run = 0; run < runs; ++run) {
        for (int turn = 0; turn < 2; ++turn) {
            // Run 0 goes library then curl, run 1 curl then library, and so on.
            const bool library = (run + turn) % 2 == 0;
            // A fresh folder for each turn, created before the clock starts and removed with its
            // file when the turn ends.
            QTemporaryDir target;
            QElapsedTimer clock;
            clock.start();
            if (library) {
                ZrPrivate::Update::InstallerDownload download(&manager);
                // The download reports through signals, so this loop runs until finished stores
                // the outcome in ok and quits it.
                QEventLoop loop;
                bool ok = false;
                QObject::connect(&download, &ZrPrivate::Update::InstallerDownload::finished, &loop,
                                 [&](bool success) {
                                     ok = success;
                                     loop.quit();
                                 });
                // Memory is sampled at each progress signal, while the transfer is under way.
                QObject::connect(&download, &ZrPrivate::Update::InstallerDownload::progress, &loop,
                                 [&] { peak = qMax(peak, (qint64(residentKilobytes()) * 1024)); });
                download.start(QUrl(url), size, digest, target.path());
                loop.exec();
                if (!ok) {
                    std::fprintf(stderr, "the library's download failed\n");
                    return 1;
                }
                // Bytes per millisecond divided by 1000 are decimal megabytes per second:
                // 209715200 bytes in 400 ms give 524288, shown as 524 MB/s.
                ours.push_back(size / clock.elapsed() / 1000.0);
            } else if (!curl.isEmpty()) {
                QProcess process;
                process.start(curl, {QStringLiteral("-s"), QStringLiteral("-o"), target.filePath(QStringLiteral("setup.run")), url});
                // -1 lifts the default 30-second limit, which a large file could exceed. The time
                // includes starting the curl process.
                process.waitForFinished(-1);
                theirs.push_back(size / clock.elapsed() / 1000.0);
            }
        }
    }
    server.kill();
    server.waitForFinished();

    const Figures a = figures(ours);
    std::printf("download of %lld MB over loopback, %d runs, alternating:\n", megabytes, runs);
    std::printf("  library     min %.0f  median %.0f  max %.0f MB/s\n", a.min, a.median, a.max);
    // Empty when curl was not found, and figures() needs at least one sample.
    if (!theirs.empty()) {
        const Figures b = figures(theirs);
        std::printf("  curl -o     min %.0f  median %.0f  max %.0f MB/s\n", b.min, b.median, b.max);
        std::printf("  ratio of medians (library / curl): %.2f\n", a.median / b.median);
    } else {
        std::printf("  curl not found: no peer figures\n");
    }
    std::printf("  resident size growth during the library's downloads: %.1f MB\n", (peak - before) / 1048576.0);

    // SHA-256 over 256 MB in 1 MB blocks, as the download feeds it.
    std::vector<double> rates;
    for (int run = 0; run < runs; ++run) {
        ZrPrivate::Crypto::Sha256 sha;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 256; ++i)
            sha.addData(block);
        // Finishing the digest belongs to the timed work.
        sha.result();
        // 256 blocks of 1 MiB are 0.25 GiB, so 0.125 seconds would give 2.00.
        rates.push_back(256.0 / 1024.0 / (clock.nsecsElapsed() / 1e9));
    }
    const Figures h = figures(rates);
    std::printf("SHA-256: min %.2f  median %.2f  max %.2f GB/s\n", h.min, h.median, h.max);
    return 0;
}

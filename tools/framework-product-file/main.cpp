// framework-product-file: writes encoded product files (product.info,
// product_extend.info) with the library's key and prints the text of existing ones.

#include "productfile_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

using namespace ZrPrivate;

namespace {

// The process exit codes: FileError also covers input that is refused for its content or size,
// UsageError only a wrong command line.
enum ExitCode { Success = 0, FileError = 1, UsageError = 2 };

void printTo(FILE *stream, const QString &text)
{
    // The text goes out as data, not as a format string, so a percent sign in a file name is
    // harmless.
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
}

QString usage()
{
    return QStringLiteral("Usage: framework-product-file encode IN.xml OUT.info\n"
                          "       framework-product-file decode IN.info\n"
                          "Enciphers a product file with the library's key, or prints the text of an\n"
                          "encoded one.");
}

// Returns the exit code so that callers can report and leave in one statement; everything goes to
// stderr, which keeps stdout for results.
int usageError(const QString &problem)
{
    printTo(stderr, QStringLiteral("framework-product-file: ") + problem);
    printTo(stderr, usage());
    return UsageError;
}

int fileError(const QString &problem)
{
    printTo(stderr, QStringLiteral("framework-product-file: ") + problem);
    return FileError;
}

// On failure, problem holds the message for the user and bytes may hold part of the file, so
// callers must not use it then.
bool readAll(const QString &path, QByteArray *bytes, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *bytes = file.readAll();
    // QFile::readAll returns whatever it got before an error, so a short read shows up only here.
    if (file.error() != QFileDevice::NoError) {
        *problem = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

int encode(const QString &inPath, const QString &outPath)
{
    QByteArray text;
    QString problem;
    if (!readAll(inPath, &text, &problem))
        return fileError(problem);

    // Readers of the plain file drop a byte-order mark; the encoded file must give
    // them the same text.
    const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");
    // Removes one mark at the very start: EF BB BF 3C becomes 3C. This comes before encoding, so
    // the mark does not count towards the size limit either.
    if (text.startsWith(bom))
        text.remove(0, bom.size());

    // Refuse what readers could not give back whole.
    if (text.contains('\0'))
        return fileError(QStringLiteral("%1 contains a zero byte, where readers would stop").arg(inPath));
    // The limit applies to the encoded bytes, so the size can be judged only after encoding; a
    // result of exactly maxEncodedSize is accepted.
    const QByteArray encoded = ProductFile::encode(text);
    if (encoded.size() > ProductFile::maxEncodedSize) {
        return fileError(QStringLiteral("%1 is too large: readers use at most %2 bytes of an encoded file")
                             .arg(inPath)
                             .arg(ProductFile::maxEncodedSize));
    }

    // QSaveFile writes to a temporary file and replaces the target only on commit. If opening,
    // writing or committing fails, an existing output file keeps its old content.
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(encoded) != encoded.size() || !out.commit())
        return fileError(QStringLiteral("cannot write %1: %2").arg(outPath, out.errorString()));
    return Success;
}

int decode(const QString &inPath)
{
    QByteArray encoded;
    QString problem;
    if (!readAll(inPath, &encoded, &problem))
        return fileError(problem);
    // Unlike encode, which refuses such a size, this only warns and goes on, and the exit code can
    // still be Success.
    if (encoded.size() > ProductFile::maxEncodedSize) {
        printTo(stderr,
                QStringLiteral("framework-product-file: warning: only the first %1 bytes of %2 are used")
                    .arg(ProductFile::maxEncodedSize)
                    .arg(inPath));
    }

    // The output is UTF-8 whatever the locale, unlike the messages, which use the local encoding.
    const QByteArray text = ProductFile::decode(encoded).toUtf8();
#ifdef Q_OS_WIN
    // In text mode Windows would write each line feed as carriage return and line feed, changing
    // the decoded text, so the mode is switched before the first byte.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // The flush makes a failure of buffered output, such as a full disk, count here instead of
    // being lost at exit. Empty text writes zero of zero bytes and succeeds.
    if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size())
        || std::fflush(stdout) != 0) {
        return fileError(QStringLiteral("cannot write to the standard output"));
    }
    return Success;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Without the program name, args[0] is the command, so "encode a.xml b.info" has size 3 and
    // "decode b.info" size 2.
    const QStringList args = app.arguments().mid(1);

    // Help counts only as the sole argument; being asked for, it goes to stdout with Success.
    if (args.size() == 1 && (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))) {
        printTo(stdout, usage());
        return Success;
    }
    if (args.isEmpty())
        return usageError(QStringLiteral("no command given"));

    const QString &command = args[0];
    if (command == QLatin1String("encode")) {
        if (args.size() != 3)
            return usageError(QStringLiteral("encode takes an input and an output file"));
        return encode(args[1], args[2]);
    }
    if (command == QLatin1String("decode")) {
        if (args.size() != 2)
            return usageError(QStringLiteral("decode takes one input file"));
        return decode(args[1]);
    }
    return usageError(QStringLiteral("unknown command \"%1\"").arg(command));
}

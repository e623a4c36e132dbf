// framework-update-server: a development update server for the framework's update
// checker, listening on 127.0.0.1 only.
//
//   framework-update-server --answer answer.xml [--port 8765] [--signing-key KEYFILE]
//                           [--files FOLDER]
//
// --signing-key signs every answer with a key of framework-update-key (the product's
// UpdateKey then accepts it); --files serves the folder's files as GET /files/NAME
// with byte ranges, and an answer file's <installer file="NAME" quit="0"/> announces
// one of them with its link, size and SHA-256. <beta_version> is announced instead
// of <version> to requests of the beta channel.
//
// Each request is logged to stderr. The answer file is read again for every request:
//
//   <answer available="auto" reason="1001">   auto: announce when the posted version
//     <version>2.0.0</version>                       is older than <version>; 1: always; 0: never
//     <download>https://example.com/setup.exe</download>
//     <history><![CDATA[<p>Release notes</p>]]></history>
//     <update_rules>                          optional: the forced-update rules
//       <minimum_version self_include="0">1.0.0</minimum_version>
//       <exclude_version>1.0.1;1.0.2</exclude_version>
//     </update_rules>
//   </answer>

#include "updateserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("framework-update-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Development update server for the framework's update checker."));
    parser.addHelpOption();
    const QCommandLineOption answerOption(QStringLiteral("answer"),
                                          QStringLiteral("The answer file, read again for every request."),
                                          QStringLiteral("file"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("The port on 127.0.0.1 (0 picks a free one)."),
                                        QStringLiteral("port"), QStringLiteral("8765"));
    const QCommandLineOption keyOption(QStringLiteral("signing-key"),
                                       QStringLiteral("Sign answers with this key of framework-update-key."),
                                       QStringLiteral("keyfile"));
    const QCommandLineOption filesOption(QStringLiteral("files"),
                                         QStringLiteral("Serve this folder's files as /files/NAME."),
                                         QStringLiteral("folder"));
    parser.addOption(answerOption);
    parser.addOption(portOption);
    parser.addOption(keyOption);
    parser.addOption(filesOption);
    parser.process(app);

    const QString answerFile = parser.value(answerOption);
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (answerFile.isEmpty() || !portOk || port > 65535) {
        std::fprintf(stderr, "usage: framework-update-server --answer FILE [--port N]\n");
        return 2;
    }
    if (!QFileInfo::exists(answerFile))
        std::fprintf(stderr, "warning: %s does not exist yet; requests get an error until it does\n",
                     qPrintable(answerFile));

    UpdateServer server(QFileInfo(answerFile).absoluteFilePath());
    if (parser.isSet(keyOption)) {
        QFile keyFile(parser.value(keyOption));
        const auto key = keyFile.open(QIODevice::ReadOnly)
            ? QByteArray::fromBase64Encoding(keyFile.read(256).trimmed(), QByteArray::AbortOnBase64DecodingErrors)
            : QByteArray::FromBase64Result{};
        if (!key || key.decoded.size() != 32) {
            std::fprintf(stderr, "%s is not a key of framework-update-key\n", qPrintable(parser.value(keyOption)));
            return 2;
        }
        server.setSigningKey(key.decoded);
    }
    if (parser.isSet(filesOption))
        server.setFilesFolder(QFileInfo(parser.value(filesOption)).absoluteFilePath());
    if (!server.listen(quint16(port))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u: %s\n", port, qPrintable(server.errorString()));
        return 1;
    }
    std::fprintf(stderr, "listening on http://127.0.0.1:%u/ answering from %s\n", unsigned(server.port()),
                 qPrintable(QFileInfo(answerFile).absoluteFilePath()));
    std::fflush(stderr);
    return app.exec();
}

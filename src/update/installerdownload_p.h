#ifndef FRAMEWORK_INSTALLERDOWNLOAD_P_H
#define FRAMEWORK_INSTALLERDOWNLOAD_P_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace ZrPrivate::Crypto {
class Sha256;
}

namespace ZrPrivate::Update {

/*
 * Downloads an announced installer into a folder and verifies it before anyone may
 * run it: http and https links only (redirects included), no more bytes than the
 * answer announced, the announced size and SHA-256, and room for it on the disk
 * before the first byte is written. A broken connection resumes where it stopped
 * (an HTTP Range request), a few times. The file is written as NAME.part and renamed
 * to NAME, executable by its owner, only once every check passed; a download that
 * fails any check leaves no file behind.
 */
class InstallerDownload : public QObject
{
    Q_OBJECT

public:
    enum class Failure {
        None,
        Canceled,
        NotWebLink, ///< the link, or a redirect, is not http or https
        NoSpace, ///< the announced size does not fit the disk
        CannotWrite,
        TooLong, ///< the server sent more than the announced size
        Network, ///< the connection broke more often than it may be resumed
        WrongSize, ///< the server ended before the announced size
        WrongDigest, ///< the SHA-256 is not the announced one
    };
    Q_ENUM(Failure)

    /// How often a broken connection is resumed before the download fails.
    static constexpr int maximumResumes = 3;

    explicit InstallerDownload(QNetworkAccessManager *manager, QObject *parent = nullptr);
    ~InstallerDownload() override;

    /// Starts downloading `url` (`size` bytes with SHA-256 `sha256`, raw) into `folder`.
    /// The result arrives through finished(), also for a link refused at once.
    void start(const QUrl &url, qint64 size, const QByteArray &sha256, const QString &folder);
    /// Stops the download and removes what it wrote; finished() reports Canceled.
    void cancel();

    /// The verified file after a successful download.
    QString filePath() const { return m_finalPath; }
    Failure failure() const { return m_failure; }
    /// How often the download was resumed after a broken connection.
    int resumes() const { return m_resumes; }

    /// Milliseconds without data before the connection counts as broken (30 s by default).
    void setTransferTimeout(int msecs) { m_transferTimeout = msecs; }

Q_SIGNALS:
    void progress(qint64 received, qint64 total);
    void finished(bool ok);

private:
    void request();
    void onReadyRead();
    void onFinished();
    void fail(Failure failure);
    // Stops the transfer and removes the partial file.
    void discard();
    void succeed();
    bool openPart();

    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<Crypto::Sha256> m_hash;
    QUrl m_url;
    qint64 m_size = 0;
    QByteArray m_sha256;
    QString m_partPath;
    QString m_finalPath;
    qint64 m_written = 0;
    qint64 m_requestedFrom = 0;
    qint64 m_replyStart = 0; ///< m_written when the current reply's body began
    bool m_checkedStatus = false;
    int m_resumes = 0;
    int m_transferTimeout = 30000;
    Failure m_failure = Failure::None;
    bool m_done = false;
};

/// The file name an installer link gets in the download folder: the link's last
/// path segment when it is a plain name, "installer" otherwise.
QString installerFileName(const QUrl &url);

} // namespace ZrPrivate::Update

#endif

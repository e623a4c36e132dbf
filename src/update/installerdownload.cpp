/*
 * Fetches one file over HTTP into a partial file, hashing the bytes as they arrive, and gives it
 * its final name only when length and digest match. start() checks its arguments and opens the
 * partial file, request() sends each GET, onReadyRead() writes and counts, and onFinished()
 * chooses between success, another request and failure. The file, m_written and m_hash must
 * describe the same bytes, because a resumed request continues all three. m_done marks the end: it
 * is set before finished() is emitted and makes later events do nothing.
 */
#include "installerdownload_p.h"

#include "crypto_p.h"
#include "safeurl_p.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTimer>

namespace ZrPrivate::Update {

namespace {
// Bounds each read in onReadyRead(); request() caps the reply's own buffer at four of these, 1
// MiB, so a large file is not gathered in memory.
constexpr qint64 readChunk = 256 * 1024;
} // namespace

QString installerFileName(const QUrl &url)
{
    // The first character may not be a dot or a dash, and separators match nowhere, so the name
    // stays inside the folder. "setup-2.1.exe" is kept, while ".hidden" and "my setup.exe" become
    // "installer". A name ending in ".part" is refused because that suffix marks unfinished files.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.+-]{0,127}$"));
    const QString name = url.fileName(QUrl::FullyDecoded);
    return plain.match(name).hasMatch() && !name.endsWith(QLatin1String(".part"))
        ? name
        : QStringLiteral("installer");
}

InstallerDownload::InstallerDownload(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
{ }

// Defined here because QFile and Sha256 are only forward-declared in the header. Destroying an
// unfinished download cleans up without emitting finished().
InstallerDownload::~InstallerDownload()
{
    if (!m_done)
        discard();
}

void InstallerDownload::start(const QUrl &url, qint64 size, const QByteArray &sha256, const QString &folder)
{
    m_url = url;
    m_size = size;
    m_sha256 = sha256;
    m_written = 0;
    m_resumes = 0;
    m_failure = Failure::None;
    m_done = false;
    m_hash = std::make_unique<Crypto::Sha256>();
    const QString name = installerFileName(url);
    m_finalPath = QDir(folder).filePath(name);
    m_partPath = m_finalPath + QStringLiteral(".part");

    // Early refusals go through a zero timer, so finished() comes after start() has returned.
    // m_partPath is cleared first, which keeps discard() from deleting a partial file this run did
    // not create.
    if (!isWebUrl(url) || !m_manager) {
        m_partPath.clear();
        QTimer::singleShot(0, this, [this] { fail(Failure::NotWebLink); });
        return;
    }
    // The digest is compared as 32 raw bytes, so a 64-digit hexadecimal string is refused here.
    if (size <= 0 || sha256.size() != 32 || !QDir().mkpath(folder)) {
        m_partPath.clear();
        QTimer::singleShot(0, this, [this] { fail(Failure::CannotWrite); });
        return;
    }
    // Room for the whole file first: a huge announcement must not fill the disk.
    QStorageInfo storage(folder);
    // A negative figure means that the free space is unknown; the download then goes ahead.
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < size) {
        m_partPath.clear();
        QTimer::singleShot(0, this, [this] { fail(Failure::NoSpace); });
        return;
    }
    // openPart() uses NewOnly, which fails on an existing file, so a leftover from an earlier run
    // has to go first.
    QFile::remove(m_partPath);
    if (!openPart()) {
        QTimer::singleShot(0, this, [this] { fail(Failure::CannotWrite); });
        return;
    }
    request();
}

bool InstallerDownload::openPart()
{
    m_file = std::make_unique<QFile>(m_partPath);
    // Owner only: nobody else may swap or read what will be run.
    return m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void InstallerDownload::request()
{
    QNetworkRequest request(m_url);
    request.setTransferTimeout(m_transferTimeout);
    // Under this policy a redirect waits until redirectAllowed() is emitted, which lets the
    // handler below check every target before it is contacted.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // Kept so that onReadyRead() can compare the server's answer with the offset asked for. With
    // 600 bytes written the header reads "bytes=600-".
    m_requestedFrom = m_written;
    if (m_written > 0)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_written) + '-');
    m_checkedStatus = false;
    QNetworkReply *reply = m_manager->get(request);
    reply->setReadBufferSize(4 * readChunk);
    m_reply = reply;
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &target) {
        if (reply != m_reply)
            return;
        if (isWebUrl(target)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            fail(Failure::NotWebLink); // stops this reply too
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, &InstallerDownload::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &InstallerDownload::onFinished);
}

void InstallerDownload::onReadyRead()
{
    QNetworkReply *reply = m_reply;
    if (!reply || m_done)
        return;
    // Runs once per reply, before any of its bytes reach the file, so the body of an error page is
    // never written.
    if (!m_checkedStatus) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 200 && m_requestedFrom > 0) {
            // The server ignored the range: it sends the whole file again.
            m_file->resize(0);
            m_file->seek(0);
            m_written = 0;
            // A running digest cannot be rewound, so it starts anew together with the file and the
            // count.
            m_hash = std::make_unique<Crypto::Sha256>();
        } else if (status == 206) {
            const QByteArray range = reply->rawHeader("Content-Range");
            const QByteArray expected = "bytes " + QByteArray::number(m_requestedFrom) + '-';
            // Bytes from another offset would corrupt the file. After a request from 600, "bytes
            // 600-999/1000" passes; the closing dash keeps "bytes 6000-" from passing too.
            if (!range.startsWith(expected)) {
                fail(Failure::Network);
                return;
            }
        } else if (status != 200) {
            return; // an error status: finished() reports it
        }
        m_checkedStatus = true;
        m_replyStart = m_written;
    }
    while (reply->bytesAvailable() > 0) {
        const QByteArray data = reply->read(readChunk);
        // Tested before writing, so the file never exceeds m_size: with 900 of 1000 bytes written,
        // a block of 100 is accepted and one of 101 fails.
        if (m_written + data.size() > m_size) {
            fail(Failure::TooLong);
            return;
        }
        if (m_file->write(data) != data.size()) {
            fail(Failure::CannotWrite);
            return;
        }
        m_hash->addData(data);
        m_written += data.size();
    }
    Q_EMIT progress(m_written, m_size);
}

void InstallerDownload::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || reply != sender() || m_done)
        return;
    // Takes in what is still buffered before the totals are judged. This may itself end the
    // download, hence the second look at m_done.
    onReadyRead();
    if (m_done)
        return;
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const bool refusedRedirect = error == QNetworkReply::InsecureRedirectError
        || error == QNetworkReply::ProtocolUnknownError
        || (target.isValid() && !isWebUrl(reply->url().resolved(target)));
    // Deletion waits for the event loop, so the reply can still be read below. With m_reply
    // cleared, a following fail() has only the file left to discard.
    reply->deleteLater();
    m_reply = nullptr;
    if (refusedRedirect) {
        fail(Failure::NotWebLink);
        return;
    }

    // All announced bytes: the digest decides, whatever happened to the connection after.
    if (m_written == m_size) {
        succeed();
        return;
    }
    const bool httpRefusal = status >= 400;
    // A reply that stops before its own length broke off, whatever the network stack
    // calls it (a closed connection is reported as an error only sometimes).
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // Counts this reply's bytes only. Resumed at 600 with a Content-Length of 400, a stop at 800
    // gives 200 < 400, so it broke off.
    const bool brokeOff =
        m_checkedStatus && length.isValid() && m_written - m_replyStart < length.toLongLong();
    // A clean but short ending is also retried; it becomes WrongSize only when the resumes are
    // used up. An HTTP status of 400 or more is never retried.
    if (error == QNetworkReply::NoError && !brokeOff && !httpRefusal && m_written < m_size
        && m_resumes >= maximumResumes) {
        fail(Failure::WrongSize);
        return;
    }
    if (httpRefusal || m_resumes >= maximumResumes) {
        fail(Failure::Network);
        return;
    }
    // Broken or ended early: ask for the rest.
    ++m_resumes;
    m_file->flush();
    // m_reply is null during this pause, and cancel() may end the download meanwhile, so m_done is
    // tested again.
    QTimer::singleShot(200, this, [this] {
        if (!m_done)
            request();
    });
}

void InstallerDownload::cancel()
{
    if (!m_done)
        fail(Failure::Canceled);
}

void InstallerDownload::succeed()
{
    // The digest covers the bytes as received; the file is not read back. A failed flush leaves an
    // error on the file, which separates CannotWrite from WrongDigest.
    if (!m_file->flush() || m_hash->result() != m_sha256) {
        fail(m_file->error() == QFileDevice::NoError ? Failure::WrongDigest : Failure::CannotWrite);
        return;
    }
    m_file->close();
    // QFile::rename() does not overwrite, so an older file of that name must be removed first.
    QFile::remove(m_finalPath);
    if (!QFile::rename(m_partPath, m_finalPath)) {
        fail(Failure::CannotWrite);
        return;
    }
    QFile::setPermissions(m_finalPath,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_done = true;
    m_failure = Failure::None;
    Q_EMIT finished(true);
}

void InstallerDownload::fail(Failure failure)
{
    if (m_done)
        return;
    // Set before discard() so that nothing triggered by the clean-up can report a second result.
    // The signal comes last, when failure() is set and the partial file has been dealt with.
    m_done = true;
    m_failure = failure;
    discard();
    Q_EMIT finished(false);
}

void InstallerDownload::discard()
{
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        // abort() emits finished() at once, so the connections are cut first to keep onFinished()
        // from running in the middle of the clean-up.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    // Closes the file before removal, since Windows does not delete a file that is open.
    m_file.reset();
    if (!m_partPath.isEmpty())
        QFile::remove(m_partPath);
}

} // namespace ZrPrivate::Update

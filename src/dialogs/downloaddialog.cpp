/*
 * Runs one installer download behind a modal window and reports how it ended. download() sets the
 * texts, starts the clock and the transfer, and then blocks in exec(); meanwhile progress signals
 * feed the bar and the details line. The transfer's finished signal closes the dialog as accepted
 * or rejected, while a cancel by the user goes through reject(), which stops the transfer first.
 * The result and the file path are read from the download object, which lives as long as the
 * dialog.
 */
#include "downloaddialog_p.h"

#include "dialogform_p.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace ZrPrivate {

using Failure = Update::InstallerDownload::Failure;

DownloadDialog::DownloadDialog(QNetworkAccessManager *manager, QWidget *parent)
    : ZrDialogBase(parent)
    , m_download(new Update::InstallerDownload(manager, this))
{
    setObjectName(QStringLiteral("ZrDownloadDialog"));
    resize(418, 130);
    QFrame *client = addClientFrame(this);
    auto *layout = new QVBoxLayout;
    QFrame *content = addFrame(client, QStringLiteral("frmContent"), layout);
    m_message = new QLabel(content);
    m_message->setObjectName(QStringLiteral("labelMessage"));
    layout->addWidget(m_message);
    m_progress = new QProgressBar(content);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    // The bar counts thousandths, so that byte counts beyond the range of int still fit.
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    m_progress->setMinimumWidth(400);
    layout->addWidget(m_progress);
    m_details = new QLabel(content);
    m_details->setObjectName(QStringLiteral("labelDetails"));
    layout->addWidget(m_details);

    QFrame *buttons = addButtonBoxBackground(client, new QHBoxLayout);
    buttons->layout()->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_cancel = new QPushButton(buttons);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->layout()->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &DownloadDialog::reject);

    connect(m_download, &Update::InstallerDownload::progress, this, &DownloadDialog::onProgress);
    // A failure calls the base class's reject(), since this class's own would cancel a download
    // that has already ended.
    connect(m_download, &Update::InstallerDownload::finished, this, [this](bool ok) {
        if (ok)
            accept();
        else
            ZrDialogBase::reject();
    });
    retranslateUi();
    postCreateDerivedDialog(true, false, nullptr);
}

DownloadDialog::~DownloadDialog() = default;

bool DownloadDialog::download(const QUrl &url, qint64 size, const QByteArray &sha256, const QString &folder)
{
    // The name has to be set before the texts are rebuilt, as the message line includes it.
    m_name = Update::installerFileName(url);
    retranslateUi();
    m_details->setText(detailsText(0, size, 0));
    m_clock.start();
    m_download->start(url, size, sha256, folder);
    // Both must hold: the dialog was accepted and the download recorded no failure.
    return exec() == QDialog::Accepted && m_download->failure() == Failure::None;
}

QString DownloadDialog::filePath() const
{
    return m_download->filePath();
}

Failure DownloadDialog::failure() const
{
    return m_download->failure();
}

QString DownloadDialog::failureText() const
{
    switch (m_download->failure()) {
    case Failure::None:
    case Failure::Canceled:
        return QString();
    case Failure::NotWebLink:
        return tr("The download link is not a web link.");
    case Failure::NoSpace:
        return tr("There is not enough free disk space for the download.");
    case Failure::CannotWrite:
        return tr("The download cannot be saved.");
    case Failure::Network:
        return tr("The download was interrupted. Please check your network connection.");
    case Failure::TooLong:
    case Failure::WrongSize:
    case Failure::WrongDigest:
        return tr("The downloaded file is damaged or not the announced one. It was deleted.");
    }
    return QString();
}

// QDialog sends Escape and a close through this virtual method too, so one override covers each
// way to cancel.
void DownloadDialog::reject()
{
    // Cancel, Escape and closing the window: stop and remove what was written.
    m_download->cancel();
    ZrDialogBase::reject();
}

// Without a known speed, given as 0, only the amounts are shown.
QString DownloadDialog::detailsText(qint64 received, qint64 total, double bytesPerSecond)
{
    const QLocale locale;
    QString text = tr("%1 of %2").arg(locale.formattedDataSize(received), locale.formattedDataSize(total));
    if (bytesPerSecond > 0) {
        text += QStringLiteral(" \u2014 ") + tr("%1/s").arg(locale.formattedDataSize(qint64(bytesPerSecond)));
        // Rounded to the nearest second: 60,000,000 bytes left at 4,000,000 per second give 15 s.
        // The lower bound of 0 covers more bytes received than announced.
        const qint64 seconds = qMax<qint64>(0, qint64((total - received) / bytesPerSecond + 0.5));
        // Minutes are rounded down and begin at two: 119 stays in seconds, 179 becomes 2 min.
        text += QStringLiteral(" \u2014 ")
            + (seconds >= 120 ? tr("about %n min left", nullptr, int(seconds / 60))
                              : tr("about %n s left", nullptr, int(seconds)));
    }
    return text;
}

void DownloadDialog::onProgress(qint64 received, qint64 total)
{
    // A total of 0 leaves the bar where it is and avoids a division by zero; 50 of 200 bytes give
    // 250.
    if (total > 0)
        m_progress->setValue(int(received * 1000 / total));
    // The speed is the average since the start, 3,000,000 bytes after 1.5 s being 2,000,000 per
    // second. In the first 0.2 s none is shown, as so short a time gives wild values.
    const double seconds = m_clock.elapsed() / 1000.0;
    m_details->setText(detailsText(received, total, seconds > 0.2 ? received / seconds : 0));
}

void DownloadDialog::changeEvent(QEvent *event)
{
    ZrDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// The details line is not set here; the next progress signal writes it in the new language.
void DownloadDialog::retranslateUi()
{
    setWindowTitle(tr("Update"));
    m_message->setText(m_name.isEmpty() ? tr("Downloading the update...") : tr("Downloading %1...").arg(m_name));
    m_cancel->setText(tr("Cancel"));
    m_progress->setAccessibleName(tr("Download progress"));
}

} // namespace ZrPrivate

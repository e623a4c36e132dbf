/*
 * Starts an update check on request and shows its answer above the update settings currently
 * stored. checkNow() only asks; the answer arrives through the updater's appUpdateCheckResult
 * signal in showResult(), which reads the details from the updater and then has refreshRules()
 * rebuild the table of settings. The updater may be null, in which case the page still shows and
 * edits the stored settings but its check button is disabled. Fixed texts are set in
 * retranslateUi(), which finds the captions by object name and the channels by their position in
 * the box.
 */
#include "updatepage.h"

#include <Framework.h>
#include <ZrApplicationUpdate.h>
#include <ZrProductInfo.h>
#include <ZrSettings.h>

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

UpdatePage::UpdatePage(QWidget *parent)
    : QWidget(parent)
    , m_check(new QPushButton(this))
    , m_channel(new QComboBox(this))
    , m_forgetSkipped(new QPushButton(this))
    , m_installer(new QLabel(this))
    , m_server(new QLabel(this))
    , m_status(new QLabel(this))
    , m_version(new QLabel(this))
    , m_download(new QLabel(this))
    , m_history(new QTextBrowser(this))
    , m_rules(new QFormLayout)
{
    setObjectName(QStringLiteral("updatePage"));
    m_check->setObjectName(QStringLiteral("checkForUpdates"));
    m_status->setObjectName(QStringLiteral("updateStatus"));
    m_status->setWordWrap(true);
    m_channel->setObjectName(QStringLiteral("updateChannel"));
    m_forgetSkipped->setObjectName(QStringLiteral("forgetSkippedVersion"));
    m_installer->setObjectName(QStringLiteral("updateInstaller"));
    m_installer->setWordWrap(true);
    for (QLabel *label : {m_server, m_version, m_download, m_installer})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Release notes come from a server: shown as rich text only, links not followed.
    m_history->setOpenLinks(false);
    m_history->setOpenExternalLinks(false);

    // Captions carry names, so that retranslateUi() finds them after a language switch.
    const auto caption = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        return label;
    };
    auto *answer = new QFormLayout;
    answer->addRow(caption("captionServer"), m_server);
    answer->addRow(caption("captionResult"), m_status);
    answer->addRow(caption("captionVersion"), m_version);
    answer->addRow(caption("captionDownload"), m_download);
    answer->addRow(caption("captionInstaller"), m_installer);
    auto *rules = new QGroupBox(this);
    rules->setObjectName(QStringLiteral("storedRules"));
    // m_rules was created without a parent; from here on the group box owns it and becomes the
    // parent of the labels that refreshRules() adds.
    rules->setLayout(m_rules);

    auto *actions = new QHBoxLayout;
    actions->addWidget(m_check);
    actions->addWidget(caption("captionChannel"));
    actions->addWidget(m_channel);
    actions->addWidget(m_forgetSkipped);
    actions->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(actions);
    layout->addLayout(answer);
    layout->addWidget(caption("captionNotes"));
    layout->addWidget(m_history, 1);
    layout->addWidget(rules);

    // A product without an updater has nothing to connect; retranslateUi() disables the button for
    // the same case.
    if (ZrApplicationUpdate *updater = Framework::applicationUpdate())
        connect(updater, &ZrApplicationUpdate::appUpdateCheckResult, this, &UpdatePage::showResult);
    connect(m_check, &QPushButton::clicked, this, &UpdatePage::checkNow);
    // The items start without text: retranslateUi() names them by index, 0 for stable and 1 for
    // beta, so this order must match it. The channel value itself travels as item data.
    m_channel->addItem(QString(), int(ZrSettings::StableChannel));
    m_channel->addItem(QString(), int(ZrSettings::BetaChannel));
    // Looks the stored channel up by its data, so the selection does not depend on enum values
    // matching box positions.
    m_channel->setCurrentIndex(m_channel->findData(int(ZrSettings::instance()->appUpdateChannel())));
    // activated is sent for a user's choice only, so selecting the stored channel from code does
    // not store it again.
    connect(m_channel, &QComboBox::activated, this, [this](int index) {
        ZrSettings::instance()->setAppUpdateChannel(ZrSettings::UpdateChannel(m_channel->itemData(index).toInt()));
        refreshRules();
    });
    // An empty version means that none is skipped, and the table then shows "none".
    connect(m_forgetSkipped, &QPushButton::clicked, this, [this] {
        ZrSettings::instance()->setAppSkippedVersion(QString());
        refreshRules();
    });
    // Comes after the captions, the group box and both channel items have been created, since it
    // looks them up.
    retranslateUi();
    refreshRules();
}

void UpdatePage::checkNow()
{
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    // The disabled button does not cover direct calls to this public method, so a missing updater
    // is checked here too.
    if (!updater)
        return;
    // Set before the check starts, so that a result reported during the call is not overwritten by
    // the waiting text.
    m_status->setText(tr("Asking the update server..."));
    QString reason;
    updater->checkApplicationUpdate(reason);
}

// Receives only the verdict and a reason from the signal; version, links, notes and installer data
// are read from the updater. The reason is shown only when there is no newer version.
void UpdatePage::showResult(bool bNewVersion, const QString &strReason)
{
    const ZrApplicationUpdate *updater = Framework::applicationUpdate();
    m_status->setText(bNewVersion ? tr("A newer version is available.") : strReason);
    if (updater) {
        m_version->setText(updater->newVersion());
        // Shown, not opened: a link from the server is opened only once it is known to be http(s).
        m_download->setText(updater->downloadUrl());
        m_history->setHtml(updater->historyHtml());
        // An empty installer address means the answer offers a download link only. Otherwise the
        // raw checksum bytes are printed as hexadecimal, so the 32 bytes of a SHA-256 give 64
        // digits.
        m_installer->setText(updater->installerUrl().isEmpty()
                                 ? tr("none (Update Now opens the download link)")
                                 : tr("%1, %2 bytes, SHA-256 %3")
                                       .arg(updater->installerUrl())
                                       .arg(updater->installerSize())
                                       .arg(QString::fromLatin1(updater->installerSha256().toHex())));
    }
    // A check can change the stored rules, such as the last check time, so the table is rebuilt
    // even when no updater is there to fill the labels above.
    refreshRules();
}

// Rebuilds the table from scratch, captions included, so the same method serves changed settings
// and a changed language.
void UpdatePage::refreshRules()
{
    // removeRow() deletes the row's widgets along with the row and moves the rest up, so row 0 is
    // the right one until the form is empty. Without this, a second call would append the eleven
    // rows again.
    while (m_rules->rowCount() > 0)
        m_rules->removeRow(0);
    const ZrSettings *settings = ZrSettings::instance();
    const uint last = settings->appUpdateLastCheckTime();
    auto yesNo = [](bool value) {
        return value ? tr("yes") : tr("no");
    };
    // A channel other than beta is shown as stable. The last row depends on the product's keys:
    // with none it reads "no", and with two the count replaces %n, giving "yes, by 2 key(s) of the
    // product" where no translation is loaded.
    const QList<QPair<QString, QString>> rows = {
        {tr("Automatic checks"), yesNo(settings->appAutoUpdateEnabled())},
        {tr("Check interval (days)"), QString::number(settings->appUpdateCheckInterval())},
        {tr("Last check"), last ? QDateTime::fromSecsSinceEpoch(last).toString(Qt::ISODate) : tr("never")},
        {tr("Minimum version"), settings->appForceMinVersion()},
        {tr("Minimum version must update too"), yesNo(settings->isSelfVersionIncluded())},
        {tr("Excluded versions"), settings->appExcludeVersion()},
        {tr("Download link"), settings->appDownloadUrl()},
        {tr("This version must update"), yesNo(settings->isRealForceAppUpdate())},
        {tr("Skipped version"), settings->appSkippedVersion().isEmpty() ? tr("none") : settings->appSkippedVersion()},
        {tr("Channel"), settings->appUpdateChannel() == ZrSettings::BetaChannel ? tr("beta") : tr("stable")},
        {tr("Answers must be signed"),
         ZrProductInfo::instance()->updateKeys().isEmpty()
             ? tr("no")
             : tr("yes, by %n key(s) of the product", nullptr, int(ZrProductInfo::instance()->updateKeys().size()))},
    };
    for (const auto &row : rows) {
        // Created without a parent; addRow() places it in the form, whose group box adopts it. The
        // caption label is made by addRow() itself.
        auto *value = new QLabel(row.second);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_rules->addRow(row.first + QLatin1Char(':'), value);
    }
}

void UpdatePage::retranslateUi()
{
    // The names must match those given to the captions in the constructor; one that is not found
    // is skipped silently and its label keeps its old text.
    const QPair<const char *, QString> captions[] = {
        {"captionServer", tr("Update server:")}, {"captionResult", tr("Result:")},
        {"captionVersion", tr("New version:")},  {"captionDownload", tr("Download link:")},
        {"captionNotes", tr("Release notes:")},  {"captionInstaller", tr("Installer:")},
        {"captionChannel", tr("Channel:")},
    };
    for (const auto &caption : captions) {
        if (auto *label = findChild<QLabel *>(QLatin1String(caption.first)))
            label->setText(caption.second);
    }
    if (auto *rules = findChild<QGroupBox *>(QStringLiteral("storedRules")))
        rules->setTitle(tr("Stored update settings"));
    m_check->setText(tr("Check for updates now"));
    m_channel->setItemText(0, tr("Stable releases"));
    m_channel->setItemText(1, tr("Beta releases"));
    m_forgetSkipped->setText(tr("Forget the skipped version"));
    const bool supported = Framework::applicationUpdate() != nullptr;
    m_check->setEnabled(supported);
    m_server->setText(ZrProductInfo::instance()->updateUrl());
    // With an updater present the status is left alone, so a language change does not wipe out the
    // last result.
    if (!supported)
        m_status->setText(tr("This product does not check for updates."));
}

void UpdatePage::changeEvent(QEvent *event)
{
    // The table's captions and values are translated while it is built, so it is rebuilt in
    // addition to the fixed texts.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        refreshRules();
    }
    QWidget::changeEvent(event);
}

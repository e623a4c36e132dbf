/*
 * Starts an update check on request and shows the answer held by the framework's updater next to
 * the rules stored in ZrSettings. checkNow() only starts the check; the answer comes back through
 * the appUpdateCheckResult signal to showResult(), which fills the labels and the notes and then
 * has refreshRules() read the settings again. Framework::applicationUpdate() can be null: the
 * button is then disabled, while the stored rules are still listed. A language change renews the
 * captions and the rule rows.
 */
#include "updatepage.h"

#include <Framework.h>
#include <ZrApplicationUpdate.h>
#include <ZrProductInfo.h>
#include <ZrSettings.h>

#include <QDateTime>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

UpdatePage::UpdatePage(QWidget *parent)
    : QWidget(parent)
    , m_check(new QPushButton(this))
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
    for (QLabel *label : {m_server, m_version, m_download})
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
    auto *rules = new QGroupBox(this);
    rules->setObjectName(QStringLiteral("storedRules"));
    rules->setLayout(m_rules);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_check, 0, Qt::AlignLeft);
    layout->addLayout(answer);
    layout->addWidget(caption("captionNotes"));
    layout->addWidget(m_history, 1);
    layout->addWidget(rules);

    // The signal is the updater's own, so showResult() runs for its result whoever started the
    // check.
    if (ZrApplicationUpdate *updater = Framework::applicationUpdate())
        connect(updater, &ZrApplicationUpdate::appUpdateCheckResult, this, &UpdatePage::showResult);
    connect(m_check, &QPushButton::clicked, this, &UpdatePage::checkNow);
    // The captions and the group box are looked up by object name, so they must exist before this
    // call.
    retranslateUi();
    refreshRules();
}

void UpdatePage::checkNow()
{
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    if (!updater)
        return;
    // Set before the check starts, so that a result delivered during the call is not overwritten
    // by this text.
    m_status->setText(tr("Asking the update server..."));
    QString reason;
    updater->checkApplicationUpdate(reason);
}

// strReason appears only when bNewVersion is false. The stored rules are read again at the end,
// because an answer can have changed them.
void UpdatePage::showResult(bool bNewVersion, const QString &strReason)
{
    const ZrApplicationUpdate *updater = Framework::applicationUpdate();
    m_status->setText(bNewVersion ? tr("A newer version is available.") : strReason);
    if (updater) {
        m_version->setText(updater->newVersion());
        // Shown, not opened: a link from the server is opened only once it is known to be http(s).
        m_download->setText(updater->downloadUrl());
        m_history->setHtml(updater->historyHtml());
    }
    refreshRules();
}

void UpdatePage::refreshRules()
{
    // removeRow() also deletes the row's widgets and moves the later rows up, so row 0 is removed
    // until none is left. No pointer to a value label may be kept across a refresh.
    while (m_rules->rowCount() > 0)
        m_rules->removeRow(0);
    const ZrSettings *settings = ZrSettings::instance();
    // 0 stands for no recorded check and shows as "never"; other values are seconds since the
    // start of 1970, shown in local time.
    const uint last = settings->appUpdateLastCheckTime();
    auto yesNo = [](bool value) {
        return value ? tr("yes") : tr("no");
    };
    const QList<QPair<QString, QString>> rows = {
        {tr("Automatic checks"), yesNo(settings->appAutoUpdateEnabled())},
        {tr("Check interval (days)"), QString::number(settings->appUpdateCheckInterval())},
        {tr("Last check"), last ? QDateTime::fromSecsSinceEpoch(last).toString(Qt::ISODate) : tr("never")},
        {tr("Minimum version"), settings->appForceMinVersion()},
        {tr("Minimum version must update too"), yesNo(settings->isSelfVersionIncluded())},
        {tr("Excluded versions"), settings->appExcludeVersion()},
        {tr("Download link"), settings->appDownloadUrl()},
        {tr("This version must update"), yesNo(settings->isRealForceAppUpdate())},
    };
    for (const auto &row : rows) {
        // Created without a parent: addRow() puts the label under the group box that holds
        // m_rules.
        auto *value = new QLabel(row.second);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_rules->addRow(row.first + QLatin1Char(':'), value);
    }
}

// The object names must match those set in the constructor: a name changed in one place only
// leaves its text unset, without an error.
void UpdatePage::retranslateUi()
{
    const QPair<const char *, QString> captions[] = {
        {"captionServer", tr("Update server:")}, {"captionResult", tr("Result:")},
        {"captionVersion", tr("New version:")},  {"captionDownload", tr("Download link:")},
        {"captionNotes", tr("Release notes:")},
    };
    for (const auto &caption : captions) {
        if (auto *label = findChild<QLabel *>(QLatin1String(caption.first)))
            label->setText(caption.second);
    }
    if (auto *rules = findChild<QGroupBox *>(QStringLiteral("storedRules")))
        rules->setTitle(tr("Stored update settings"));
    m_check->setText(tr("Check for updates now"));
    const bool supported = Framework::applicationUpdate() != nullptr;
    m_check->setEnabled(supported);
    m_server->setText(ZrProductInfo::instance()->updateUrl());
    // Written only without an updater, so a language change leaves the last check's result
    // standing.
    if (!supported)
        m_status->setText(tr("This product does not check for updates."));
}

void UpdatePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        refreshRules();
    }
    QWidget::changeEvent(event);
}

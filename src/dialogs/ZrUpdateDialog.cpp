/*
 * Offers a new version with its release notes and records whether the user wants it now, later or
 * not at all. setUpdateInfo() fills in the notes and the version and has to run before the dialog
 * is shown, since the skip button depends on it. "Update Now" accepts while the other two buttons
 * reject, so after the dialog closes the caller tells the outcomes apart with isUpdateRequested()
 * and isVersionSkipped(). Forced mode, read from the settings at construction, takes away the
 * choices to wait or skip.
 */
#include "ZrUpdateDialog.h"

#include "Framework.h"
#include "ZrApplicationUpdate.h"
#include "ZrSettings.h"
#include "dialogform_p.h"
#include "releasenotesview_p.h"
#include "safeurl_p.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

class ZrUpdateDialogPrivate
{
public:
    QLabel *label = nullptr;
    ZrPrivate::ReleaseNotesView *webView = nullptr;
    QPushButton *btnUpdateNow = nullptr;
    QPushButton *btnRemindMeLater = nullptr;
    QPushButton *btnSkipVersion = nullptr;
    QString version;
    // This and versionSkipped start false and nothing sets them back, so one dialog object stands
    // for one question.
    bool updateChosen = false;
    bool versionSkipped = false;
    // Read once in the constructor; it governs the buttons and the label text for the dialog's
    // whole life.
    bool forcedMode = false;
};

ZrUpdateDialog::ZrUpdateDialog(QWidget *parent)
    : ZrDialogBase(parent)
    , d(new ZrUpdateDialogPrivate)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZrUpdateDialog"));
    resize(418, 249);
    QFrame *client = ZrPrivate::addClientFrame(this);
    auto *contentLayout = new QVBoxLayout;
    QFrame *content = ZrPrivate::addFrame(client, QStringLiteral("frmContent"), contentLayout);
    d->label = new QLabel(content);
    d->label->setObjectName(QStringLiteral("label"));
    d->label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    contentLayout->addWidget(d->label);
    auto *borderLayout = new QVBoxLayout;
    borderLayout->setContentsMargins(0, 0, 0, 0);
    QFrame *border = ZrPrivate::addFrame(content, QStringLiteral("frmWebViewBorder"), borderLayout);
    d->webView = new ZrPrivate::ReleaseNotesView(border);
    d->webView->setObjectName(QStringLiteral("webView"));
    d->webView->setMinimumSize(400, 190);
    borderLayout->addWidget(d->webView);

    QFrame *buttons = ZrPrivate::addButtonBoxBackground(client, new QHBoxLayout);
    d->btnSkipVersion = new QPushButton(buttons);
    d->btnSkipVersion->setObjectName(QStringLiteral("btnSkipVersion"));
    buttons->layout()->addWidget(d->btnSkipVersion);
    // The expanding spacer keeps the skip button at the left and pushes the other two to the
    // right, also while the skip button is hidden.
    buttons->layout()->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->btnUpdateNow = new QPushButton(buttons);
    d->btnUpdateNow->setObjectName(QStringLiteral("btnUpdateNow"));
    buttons->layout()->addWidget(d->btnUpdateNow);
    d->btnRemindMeLater = new QPushButton(buttons);
    d->btnRemindMeLater->setObjectName(QStringLiteral("btnRemindMeLater"));
    buttons->layout()->addWidget(d->btnRemindMeLater);

    Framework::customStyleNoEtchWin8(client);
    connect(d->webView, &ZrPrivate::ReleaseNotesView::anchorClicked, this,
            &ZrUpdateDialog::onWebViewLinkClicked);

    d->forcedMode = ZrSettings::instance()->isRealForceAppUpdate();
    d->btnRemindMeLater->setEnabled(!d->forcedMode);
    // A required update cannot be skipped; nor can a version the checker did not name.
    d->btnSkipVersion->setVisible(false);
    // Needs forcedMode and the widgets above, since it picks the label text by the one and writes
    // to the others.
    retranslateUi();

    connect(d->btnUpdateNow, &QPushButton::clicked, this, &ZrUpdateDialog::onBtnUpdateNowClicked);
    connect(d->btnRemindMeLater, &QPushButton::clicked, this, &ZrUpdateDialog::onBtnRemindMeLaterClicked);
    connect(d->btnSkipVersion, &QPushButton::clicked, this, &ZrUpdateDialog::onBtnSkipVersionClicked);
    postCreateDerivedDialog(true, false, nullptr);
    // Keyboard users start on the choice, not in the notes.
    d->btnUpdateNow->setFocus();
}

ZrUpdateDialog::~ZrUpdateDialog() = default;

bool ZrUpdateDialog::setUpdateInfo(ZrApplicationUpdate *updater)
{
    // Without an updater nothing is changed, and the skip button stays as it was.
    if (!updater)
        return false;
    d->webView->setReleaseNotes(updater->historyHtml());
    // The notes and the version are read here and the updater is not kept, so a later change in it
    // needs another call.
    d->version = updater->newVersion();
    d->btnSkipVersion->setVisible(!d->forcedMode && !d->version.isEmpty());
    return true;
}

bool ZrUpdateDialog::isUpdateRequested() const
{
    // Asks the settings again instead of using forcedMode. A forced update therefore counts as
    // requested even if the dialog was closed with Escape, when updateChosen is still false.
    return d->updateChosen || ZrSettings::instance()->isRealForceAppUpdate();
}

void ZrUpdateDialog::onBtnUpdateNowClicked()
{
    d->updateChosen = true;
    accept();
}

void ZrUpdateDialog::onBtnRemindMeLaterClicked()
{
    reject();
}

bool ZrUpdateDialog::isVersionSkipped() const
{
    return d->versionSkipped;
}

void ZrUpdateDialog::onBtnSkipVersionClicked()
{
    // Repeats the conditions that show the button, so that a click triggered from code cannot
    // store an empty version or skip a forced update.
    if (d->forcedMode || d->version.isEmpty())
        return;
    // Stored in the settings before the dialog closes, so the choice is on record when the caller
    // regains control. The result is the same rejection as for "Remind Me Later"; versionSkipped
    // makes the difference.
    ZrSettings::instance()->setAppSkippedVersion(d->version);
    d->versionSkipped = true;
    reject();
}

void ZrUpdateDialog::onWebViewLinkClicked(const QUrl &url)
{
    // The notes come from the network: only web links leave the dialog.
    ZrPrivate::openWebUrl(url);
}

void ZrUpdateDialog::changeEvent(QEvent *event)
{
    ZrDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void ZrUpdateDialog::retranslateUi()
{
    setWindowTitle(tr("Update"));
    // The wording follows forcedMode, so a language change keeps the right one of the two
    // sentences.
    d->label->setText(d->forcedMode ? tr("You have to update this program to go on using it.")
                                    : tr("A new version is available. Would you like to update now?"));
    d->btnUpdateNow->setText(tr("Update Now"));
    d->btnRemindMeLater->setText(tr("Remind Me Later"));
    d->btnSkipVersion->setText(tr("Skip This Version"));
    d->webView->setAccessibleName(tr("Release notes"));
}

/*
 * Shows what ZrFileUtils reports about optical drives and folder access, together with the last
 * hand-over from a later start. The captions, the hand-over text and the folder verdict are
 * written by retranslateUi() from stored state, so showHandOver() and checkFolder() store their
 * outcome and then call it, and a language change can repeat it without asking again. The drive
 * rows are not stored: refreshDrives() rebuilds them from the system when the page is shown, the
 * button is clicked or the language changes.
 */
#include "filespage.h"

#include <ZrFileUtils.h>

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The widgets start without a parent; the layouts installed on the page and on the two group boxes
// adopt them, so each one must be put in a layout to be shown inside the page and deleted with it.
FilesPage::FilesPage(QWidget *parent)
    : QWidget(parent)
    , m_singleInstance(new QLabel)
    , m_handOver(new QLabel)
    , m_drivesGroup(new QGroupBox)
    , m_drives(new QTreeWidget)
    , m_drivesState(new QLabel)
    , m_refresh(new QPushButton)
    , m_folderGroup(new QGroupBox)
    , m_tempFolder(new QLabel)
    , m_folder(new QLineEdit)
    , m_browse(new QPushButton)
    , m_check(new QPushButton)
    , m_folderState(new QLabel)
{
    setObjectName(QStringLiteral("filesPage"));
    m_singleInstance->setWordWrap(true);
    m_handOver->setObjectName(QStringLiteral("handOver"));
    m_handOver->setWordWrap(true);
    m_handOver->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_handOver->hide();

    m_drives->setObjectName(QStringLiteral("opticalDrives"));
    m_drives->setColumnCount(3);
    m_drives->setRootIsDecorated(false);
    m_drives->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *drives = new QVBoxLayout(m_drivesGroup);
    drives->addWidget(m_drives);
    auto *driveButtons = new QHBoxLayout;
    driveButtons->addWidget(m_drivesState, 1);
    driveButtons->addWidget(m_refresh);
    drives->addLayout(driveButtons);

    m_folder->setObjectName(QStringLiteral("checkedFolder"));
    m_folder->setText(QDir::homePath());
    m_tempFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_folderState->setObjectName(QStringLiteral("folderState"));
    auto *folder = new QVBoxLayout(m_folderGroup);
    folder->addWidget(m_tempFolder);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);
    folderRow->addWidget(m_check);
    folder->addLayout(folderRow);
    folder->addWidget(m_folderState);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_singleInstance);
    layout->addWidget(m_handOver);
    layout->addWidget(m_drivesGroup, 1);
    layout->addWidget(m_folderGroup);

    connect(m_refresh, &QPushButton::clicked, this, &FilesPage::refreshDrives);
    connect(m_browse, &QPushButton::clicked, this, &FilesPage::browseFolder);
    connect(m_check, &QPushButton::clicked, this, &FilesPage::checkFolder);
    // A verdict belongs to the path it was made for, so typing drops it. Going back to -1 also
    // keeps a later retranslateUi() from writing the old verdict again.
    connect(m_folder, &QLineEdit::textEdited, this, [this] {
        m_lastCheck = -1;
        m_folderState->clear();
    });
    retranslateUi();
}

void FilesPage::showHandOver(const QStringList &arguments, const QString &folder)
{
    m_handOverArguments = arguments;
    m_handOverFolder = folder;
    // Must be set before retranslateUi(), which skips the hand-over text while it is false. A
    // further hand-over simply replaces the stored one.
    m_handedOver = true;
    m_handOver->show();
    retranslateUi();
}

void FilesPage::refreshDrives()
{
    m_drives->clear();
    QStringList roots;
    // A false return means the listing itself failed, which is told apart from a successful
    // listing with no roots, handled after the loop. The tree is already cleared, so no stale rows
    // stay beside the message.
    if (!ZrFileUtils::getCDDrivers(roots)) {
        m_drivesState->setText(tr("The drives of this system cannot be listed."));
        return;
    }
    for (const QString &root : std::as_const(roots)) {
        QString kind = tr("no video disc, or no disc");
        // The DVD test goes first, so a disc that passes both tests is shown as DVD-Video.
        if (ZrFileUtils::isDVDDiscInDriver(root))
            kind = tr("DVD-Video");
        else if (ZrFileUtils::isBDDiscInDriver(root))
            kind = tr("Blu-ray");
        const QString volume = ZrFileUtils::getCDVolumeName(root);
        // The tree takes ownership of the item, and the clear() at the next refresh deletes it.
        m_drives->addTopLevelItem(new QTreeWidgetItem(
            {ZrFileUtils::makeOSLikePath(root), kind, volume.isEmpty() ? tr("(no UDF volume)") : volume}));
    }
    m_drivesState->setText(roots.isEmpty() ? tr("This system has no optical drive.")
                                           : tr("Optical drives: %1").arg(roots.size()));
}

void FilesPage::browseFolder()
{
    const QString chosen = ZrFileUtils::getExistingDirectory(this, tr("Folder to check"), m_folder->text());
    // A cancelled dialog leaves both the path and its verdict as they were.
    if (chosen.isEmpty())
        return;
    // setText() does not emit textEdited, so the reset connected in the constructor does not run
    // here; the check that follows replaces the old verdict.
    m_folder->setText(QDir::toNativeSeparators(chosen));
    checkFolder();
}

void FilesPage::checkFolder()
{
    // The field holds the path as the user sees it, so separators are turned back into Qt's form
    // first. The result is 1 for writable and 0 for not.
    m_lastCheck = ZrFileUtils::isFolderPathWritable(QDir::fromNativeSeparators(m_folder->text())) ? 1 : 0;
    retranslateUi();
}

void FilesPage::retranslateUi()
{
    m_singleInstance->setText(
        tr("The demo runs once per user: starting it again hands that start's arguments "
           "and folder to this window, brings it to the front, and the new start ends."));
    if (m_handedOver) {
        QStringList quoted;
        for (const QString &argument : std::as_const(m_handOverArguments))
            quoted << QLatin1Char('"') + argument + QLatin1Char('"');
        // tr() fills in %n and picks the plural form; the two strings then go in with a single
        // arg() call, so a "%2" inside an argument is not taken for a placeholder. The arguments
        // --page and filesPage give a count of 2 and the list "--page" "filesPage".
        m_handOver->setText(tr("A later start sent %n argument(s): %1\nfrom the folder %2", nullptr,
                               int(m_handOverArguments.size()))
                                .arg(quoted.isEmpty() ? tr("(none)") : quoted.join(QLatin1Char(' ')),
                                     QDir::toNativeSeparators(m_handOverFolder)));
    }
    m_drivesGroup->setTitle(tr("Optical drives"));
    m_drives->setHeaderLabels({tr("Drive"), tr("Disc"), tr("Volume name")});
    m_refresh->setText(tr("Refresh"));
    m_folderGroup->setTitle(tr("Writable folder"));
    m_tempFolder->setText(
        tr("Temporary folder: %1").arg(ZrFileUtils::makeOSLikePath(ZrFileUtils::getTempDirectory())));
    m_browse->setText(tr("Browse..."));
    m_check->setText(tr("Check"));
    // With -1 neither branch runs, and the label stays as it is.
    if (m_lastCheck == 1)
        m_folderState->setText(tr("A file can be created, written and deleted in this folder."));
    else if (m_lastCheck == 0)
        m_folderState->setText(tr("This folder cannot be written."));
}

void FilesPage::showEvent(QShowEvent *event)
{
    refreshDrives(); // a disc may have come or gone meanwhile
    QWidget::showEvent(event);
}

void FilesPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The rows and the state line hold translated words such as the disc kind, so they are
        // built anew.
        refreshDrives();
    }
    QWidget::changeEvent(event);
}

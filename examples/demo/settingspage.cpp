/*
 * Shows the values held by ZrSettings in a form and writes a user's change back as soon as it is
 * made. A table of folder captions with their getters and setters drives the folder rows, while
 * the other controls have handlers of their own. refresh() is the way back: it reloads the
 * controls from the settings, the product information, the resource manager and the reseller file
 * on disk, with signals blocked where loading a value would otherwise store it again. Captions are
 * kept as untranslated source texts, so retranslateUi() can translate them anew. The rows and
 * groups must therefore exist before the constructor's closing calls to these two.
 */
#include "settingspage.h"

#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>
#include <ZrSettings.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Ties one folder row to its pair of ZrSettings accessors through member pointers, so that a
// single loop and one store method can serve the whole table.
struct FolderSetting
{
    // Source text only, marked for translation in the SettingsPage context; tr() is applied when
    // it is shown.
    const char *label;
    QString (ZrSettings::*get)() const;
    void (ZrSettings::*set)(const QString &);
};

// The position in this table identifies a row: m_folders has its edits in the same order, and the
// handlers capture the index. "Videos:" is entry 1, so its edit is named "folder1" and
// storeFolder(1) ends in setOutputVideoDir().
const FolderSetting folderSettings[] = {
    {QT_TRANSLATE_NOOP("SettingsPage", "Output folder:"), &ZrSettings::outputRootDir,
     &ZrSettings::setOutputRootDir},
    {QT_TRANSLATE_NOOP("SettingsPage", "Videos:"), &ZrSettings::outputVideoDir,
     &ZrSettings::setOutputVideoDir},
    {QT_TRANSLATE_NOOP("SettingsPage", "Audio:"), &ZrSettings::outputAudioDir,
     &ZrSettings::setOutputAudioDir},
    {QT_TRANSLATE_NOOP("SettingsPage", "Pictures:"), &ZrSettings::outputPictureDir,
     &ZrSettings::setOutputPictureDir},
    {QT_TRANSLATE_NOOP("SettingsPage", "Documents:"), &ZrSettings::outputDocumentDir,
     &ZrSettings::setOutputDocumentDir},
    {QT_TRANSLATE_NOOP("SettingsPage", "Flash:"), &ZrSettings::outputFlashDir,
     &ZrSettings::setOutputFlashDir},
    {QT_TRANSLATE_NOOP("SettingsPage", "Temporary files:"), &ZrSettings::outputTempDir,
     &ZrSettings::setOutputTempDir},
    {QT_TRANSLATE_NOOP("SettingsPage", "Snapshots:"), &ZrSettings::snapshotDir, &ZrSettings::setSnapshotDir},
};

// The demo's own reseller file, and where the product files expect one.
QString shippedAffiliateFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/affiliate/affiliate.xml");
}

QString activeAffiliateFile()
{
    return ZrResourceMgr::instance()->productDir() + QStringLiteral("/affiliate.xml");
}

// Borrows SettingsPage::tr(), because a free function has no translation context of its own.
QString yesNo(bool value)
{
    return value ? SettingsPage::tr("yes") : SettingsPage::tr("no");
}

QString orNone(const QString &text)
{
    return text.isEmpty() ? SettingsPage::tr("(none)") : text;
}

// Replaces the list and selects the stored value. An empty list disables the box, as there is
// nothing to choose.
void showChoices(QComboBox *combo, const QStringList &installed, const QString &current)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(installed);
    // Adding items to an empty box selects the first one, so the index is set explicitly.
    // findText() gives -1 for a value that is not installed, which leaves the box without a
    // selection instead of showing a wrong one.
    combo->setCurrentIndex(combo->findText(current));
    combo->setEnabled(!installed.isEmpty());
}

QLabel *selectableLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

} // namespace

SettingsPage::SettingsPage(QWidget *parent)
    : QWidget(parent)
    , m_snapshotFormat(new QComboBox(this))
    , m_skin(new QComboBox(this))
    , m_language(new QComboBox(this))
    , m_storedLook(selectableLabel(this))
    , m_autoUpdate(new QCheckBox(this))
    , m_interval(new QSpinBox(this))
    , m_lastCheck(selectableLabel(this))
    , m_rules(selectableLabel(this))
    , m_purchaseUrl(selectableLabel(this))
    , m_affiliateState(selectableLabel(this))
    , m_affiliate(new QCheckBox(this))
    , m_affiliateNote(selectableLabel(this))
{
    setObjectName(QStringLiteral("settingsPage"));
    m_snapshotFormat->setObjectName(QStringLiteral("snapshotFormat"));
    // The three formats are suggestions: another one can be typed, and refresh() can show a stored
    // format that is not in the list.
    m_snapshotFormat->setEditable(true);
    m_snapshotFormat->addItems({QStringLiteral("JPEG"), QStringLiteral("PNG"), QStringLiteral("BMP")});
    m_skin->setObjectName(QStringLiteral("storedSkin"));
    m_language->setObjectName(QStringLiteral("storedLanguage"));
    m_autoUpdate->setObjectName(QStringLiteral("autoUpdate"));
    m_interval->setObjectName(QStringLiteral("updateInterval"));
    m_interval->setRange(1, 365);
    m_purchaseUrl->setObjectName(QStringLiteral("purchaseUrl"));
    m_affiliate->setObjectName(QStringLiteral("affiliateSwitch"));

    auto *folders = new QFormLayout;
    createFolderRows(folders);
    folders->addRow(rowLabel(QT_TR_NOOP("Snapshot format:")), m_snapshotFormat);

    auto *look = new QFormLayout;
    look->addRow(rowLabel(QT_TR_NOOP("Skin:")), m_skin);
    look->addRow(rowLabel(QT_TR_NOOP("Language:")), m_language);
    look->addRow(rowLabel(QT_TR_NOOP("Stored:")), m_storedLook);

    auto *update = new QFormLayout;
    update->addRow(m_autoUpdate);
    update->addRow(rowLabel(QT_TR_NOOP("Every (days, 30 = monthly):")), m_interval);
    update->addRow(rowLabel(QT_TR_NOOP("Last check:")), m_lastCheck);
    update->addRow(rowLabel(QT_TR_NOOP("Server's rules:")), m_rules);

    auto *purchase = new QFormLayout;
    purchase->addRow(rowLabel(QT_TR_NOOP("Purchase link:")), m_purchaseUrl);
    purchase->addRow(rowLabel(QT_TR_NOOP("Installation:")), m_affiliateState);
    purchase->addRow(m_affiliate);
    purchase->addRow(m_affiliateNote);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(addGroup(QT_TR_NOOP("Output folders"), folders));
    layout->addWidget(addGroup(QT_TR_NOOP("Skin and language"), look));
    layout->addWidget(addGroup(QT_TR_NOOP("Updates"), update));
    layout->addWidget(addGroup(QT_TR_NOOP("Purchase"), purchase));
    layout->addStretch(1);

    // textActivated comes from user action only, so the refresh() in these three handlers cannot
    // trigger them again.
    connect(m_snapshotFormat, &QComboBox::textActivated, this, [this](const QString &format) {
        ZrSettings::instance()->setSnapshotFormat(format);
        refresh();
    });
    // Stored the way the main windows store a choice from their menus, and applied at once.
    connect(m_skin, &QComboBox::textActivated, this, [this](const QString &name) {
        ZrSettings::instance()->setCurrentSkin(name);
        ZrResourceMgr::instance()->setCurrentSkin(name);
        refresh();
    });
    connect(m_language, &QComboBox::textActivated, this, [this](const QString &code) {
        ZrSettings::instance()->setCurrentLanguage(code);
        ZrResourceMgr::instance()->setCurrentLanguage(code);
        refresh();
    });
    // Also starts or stops the update checker's timer when the product has one.
    connect(m_autoUpdate, &QCheckBox::toggled, this,
            [](bool on) { ZrSettings::instance()->setAppAutoUpdateEnabled(on); });
    // valueChanged also fires when the value is set from code, hence the blocker in refresh().
    // With the spin box's default keyboard tracking, typing 30 stores 3 and then 30.
    connect(m_interval, &QSpinBox::valueChanged, this,
            [](int days) { ZrSettings::instance()->setAppUpdateCheckInterval(days); });
    // toggled also follows setChecked(), so refresh() must block it, or merely showing the state
    // would remove or copy the file.
    connect(m_affiliate, &QCheckBox::toggled, this, &SettingsPage::switchAffiliate);

    retranslateUi();
    refresh();
}

// Hands the form to a new group box, which takes over the layout and becomes the parent of the
// widgets in it. The title stays empty until retranslateUi() fills it from m_titles; the stored
// pointer must outlive the page, as string literals do.
QGroupBox *SettingsPage::addGroup(const char *title, QFormLayout *form)
{
    auto *group = new QGroupBox(this);
    group->setLayout(form);
    m_titles.append({group, title});
    return group;
}

// Returns a caption without text and records its source text for retranslateUi().
QLabel *SettingsPage::rowLabel(const char *text)
{
    auto *label = new QLabel(this);
    m_labels.append({label, text});
    return label;
}

void SettingsPage::createFolderRows(QFormLayout *form)
{
    for (const FolderSetting &setting : folderSettings) {
        // Taken before the edit is appended, so it equals both the table index and the edit's
        // later place in m_folders.
        const int index = int(m_folders.size());
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("folder%1").arg(index));
        auto *browse = new QPushButton(this);
        auto *line = new QHBoxLayout;
        line->addWidget(edit, 1);
        line->addWidget(browse);
        form->addRow(rowLabel(setting.label), line);
        // editingFinished is also emitted when the field loses focus without a change, which is
        // why storeFolder() compares before it stores.
        connect(edit, &QLineEdit::editingFinished, this, [this, index] { storeFolder(index); });
        connect(browse, &QPushButton::clicked, this, [this, index] { browseFolder(index); });
        m_folders.append(edit);
    }
}

void SettingsPage::storeFolder(int index)
{
    const FolderSetting &setting = folderSettings[index];
    ZrSettings *settings = ZrSettings::instance();
    const QString dir = m_folders.at(index)->text();
    // The folder shown is often a default: storing it unchanged would pin it, so that
    // a media folder no longer follows the output folder.
    if (dir != (settings->*setting.get)())
        (settings->*setting.set)(dir);
    // Other rows may show folders derived from the one just stored, so the whole form is read
    // again.
    refresh();
}

void SettingsPage::browseFolder(int index)
{
    const QString dir =
        QFileDialog::getExistingDirectory(this, tr(folderSettings[index].label), m_folders.at(index)->text());
    // An empty result means the dialog was cancelled; the stored folder stays as it is.
    if (dir.isEmpty())
        return;
    // setText() does not emit editingFinished, so the store is called directly. It reads the
    // folder from the edit, which must therefore be filled first.
    m_folders.at(index)->setText(dir);
    storeFolder(index);
}

// Installs or removes the reseller file, then shows the outcome. refresh() sets the check box from
// the file on disk, so after a failure it returns to the real state.
void SettingsPage::switchAffiliate(bool on)
{
    const QString active = activeAffiliateFile();
    // Needed for switching on as well: QFile::copy() refuses to overwrite an existing file.
    QFile::remove(active);
    // Switching off is judged by the file's absence, not by the result of remove(), so it also
    // succeeds when there was no file to begin with.
    const bool done = on ? QFile::copy(shippedAffiliateFile(), active) : !QFileInfo::exists(active);
    m_affiliateError = done ? QString() : tr("Could not change %1.").arg(active);
    retranslateUi();
    refresh();
}

// Loads the stored state into the controls and composes the texts that depend on it. It runs after
// a change, on show and on a language change, so it must not store anything itself.
void SettingsPage::refresh()
{
    ZrSettings *settings = ZrSettings::instance();
    const ZrProductInfo *product = ZrProductInfo::instance();
    const ZrResourceMgr *resources = ZrResourceMgr::instance();

    // One edit per folder setting, in the same order.
    qsizetype row = 0;
    for (const FolderSetting &setting : folderSettings) {
        if (row >= m_folders.size())
            break;
        QLineEdit *edit = m_folders.at(row++);
        // An edit with the focus may hold a half-typed path, which must not be overwritten.
        if (!edit->hasFocus())
            edit->setText((settings->*setting.get)());
    }
    {
        const QSignalBlocker blocker(m_snapshotFormat);
        m_snapshotFormat->setCurrentText(settings->snapshotFormat());
    }

    showChoices(m_skin, resources->installSkins(), settings->currentSkin(product->defaultSkin()));
    showChoices(m_language, resources->installLanguages(),
                settings->currentLanguage(product->defaultLanguage()));
    // An invalid default, unlike the product defaults passed above, lets this line tell a missing
    // entry from a stored one: its toString() is empty, which orNone() shows as "(none)".
    const QVariant none;
    m_storedLook->setText(
        tr("skin %1, language %2")
            .arg(orNone(settings->applicationParam(QStringLiteral("Skin"), none).toString()),
                 orNone(settings->applicationParam(QStringLiteral("Language"), none).toString())));

    {
        // Without these blockers, loading the two values would call their setters. The spin box
        // also clamps to 1..365, so a stored 0 would show as 1, and that 1 must not be written
        // back.
        const QSignalBlocker autoBlocker(m_autoUpdate);
        const QSignalBlocker intervalBlocker(m_interval);
        m_autoUpdate->setChecked(settings->appAutoUpdateEnabled());
        m_interval->setValue(settings->appUpdateCheckInterval());
    }
    // Seconds since the epoch; 0 stands for no check so far.
    const uint last = settings->appUpdateLastCheckTime();
    m_lastCheck->setText(last ? QDateTime::fromSecsSinceEpoch(last).toString(Qt::ISODate) : tr("never"));
    const QString verdict = settings->isRealForceAppUpdate() ? tr("Version %1 must be updated before use.")
                                                             : tr("Version %1 may be used.");
    // The four values go in with one arg() call, so a "%20" inside a download link is not taken
    // for a placeholder. The verdict numbers its own placeholder from 1 again and is therefore
    // filled separately before the texts are joined.
    m_rules->setText(tr("minimum version %1 (itself included: %2), exempt versions %3, download %4.")
                         .arg(orNone(settings->appForceMinVersion()),
                              yesNo(settings->isSelfVersionIncluded()), orNone(settings->appExcludeVersion()),
                              orNone(settings->appDownloadUrl()))
                     + QLatin1Char(' ') + verdict.arg(product->productVersion()));

    m_purchaseUrl->setText(orNone(product->purchaseUrl()));
    m_affiliateState->setText(product->isAffiliate()
                                  ? tr("reseller build, ID %1").arg(orNone(product->affiliateID()))
                                  : tr("direct sale"));
    {
        // The file itself is the state; no setting records the switch. Without a shipped file
        // there is nothing to copy, so the box is disabled.
        const QSignalBlocker blocker(m_affiliate);
        m_affiliate->setChecked(QFileInfo::exists(activeAffiliateFile()));
        m_affiliate->setEnabled(QFileInfo::exists(shippedAffiliateFile()));
    }
}

void SettingsPage::retranslateUi()
{
    for (const auto &[group, title] : std::as_const(m_titles))
        group->setTitle(tr(title));
    for (const auto &[label, text] : std::as_const(m_labels))
        label->setText(tr(text));
    // Finds the buttons by type, including those now inside group boxes. Another kind of push
    // button added to this page would get this text too.
    for (QPushButton *browse : findChildren<QPushButton *>())
        browse->setText(tr("Browse..."));
    m_autoUpdate->setText(tr("Check for updates automatically"));
    m_affiliate->setText(tr("Install the demo's reseller file as product/affiliate.xml"));
    const QString note = tr("The product files are read at start-up: the purchase link above changes "
                            "at the next start of the demo.");
    // An error takes the place of the note until a later switch succeeds and clears it.
    m_affiliateNote->setText(m_affiliateError.isEmpty() ? note : m_affiliateError);
}

void SettingsPage::showEvent(QShowEvent *event)
{
    refresh(); // an update check may have stored new rules meanwhile
    QWidget::showEvent(event);
}

void SettingsPage::changeEvent(QEvent *event)
{
    // Both calls are needed: retranslateUi() covers the fixed captions, while texts such as
    // "never", "yes" and the verdict are put together in refresh().
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        refresh();
    }
    QWidget::changeEvent(event);
}

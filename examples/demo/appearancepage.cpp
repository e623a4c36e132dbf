/*
 * Shows the installed skins, colour schemes and languages, and passes a user's choice first to
 * ZrResourceMgr, which applies it, and then to ZrSettings, which stores it. The controls follow
 * the manager's change signals rather than the click, so a change made elsewhere shows here too. A
 * language change arrives as a change event and runs retranslateUi, which rewrites the texts and
 * refills the lists. List rows and scheme entries carry untranslated values as item data, so the
 * handlers do not depend on the visible texts.
 */
#include "appearancepage.h"

#include "skinpreviewdialog.h"

#include <ZrResourceMgr.h>
#include <ZrSettings.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Display names of the demo's skins, translated in the context the framework looks
// them up in (ZrResourceMgr::nativeSkinName).
[[maybe_unused]] const char *const skinNames[] = {
    QT_TRANSLATE_NOOP("ZrResourceMgr", "Daylight"),
    QT_TRANSLATE_NOOP("ZrResourceMgr", "Midnight"),
    QT_TRANSLATE_NOOP("ZrResourceMgr", "Compact"),
    QT_TRANSLATE_NOOP("ZrResourceMgr", "Plain"),
};

// Holds the skin name or language code of a row in both lists; the row's text is only its display
// name.
constexpr int codeRole = Qt::UserRole;

// Selects the row that carries `code` and makes it the current one. Without a match every row ends
// up unselected, while the current row stays where it was. The list's own signals are blocked
// meanwhile.
void selectCode(QListWidget *list, const QString &code)
{
    const QSignalBlocker blocker(list);
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        item->setSelected(item->data(codeRole).toString() == code);
        if (item->isSelected())
            list->setCurrentItem(item);
    }
}

} // namespace

// The child widgets start without a parent; the layouts below hand them to the page or to their
// group box, which then owns them.
AppearancePage::AppearancePage(QWidget *parent)
    : QWidget(parent)
    , m_skinGroup(new QGroupBox)
    , m_skins(new QListWidget)
    , m_scheme(new QComboBox)
    , m_languageGroup(new QGroupBox)
    , m_languages(new QListWidget)
    , m_previewGroup(new QGroupBox)
    , m_sample(new QLabel)
    , m_facts(new QLabel)
    , m_note(new QLabel)
    , m_previewButton(new QPushButton)
{
    setObjectName(QStringLiteral("appearancePage"));
    m_skins->setObjectName(QStringLiteral("skinList"));
    m_scheme->setObjectName(QStringLiteral("skinScheme"));
    m_languages->setObjectName(QStringLiteral("languageList"));
    m_sample->setObjectName(QStringLiteral("lblSkinSample"));
    m_note->setObjectName(QStringLiteral("lblAppearanceNote"));
    m_sample->setWordWrap(true);
    m_note->setWordWrap(true);
    m_facts->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *skinLayout = new QVBoxLayout(m_skinGroup);
    skinLayout->addWidget(m_skins);
    skinLayout->addWidget(m_scheme);
    auto *languageLayout = new QVBoxLayout(m_languageGroup);
    languageLayout->addWidget(m_languages);
    auto *previewLayout = new QVBoxLayout(m_previewGroup);
    previewLayout->addWidget(m_sample);
    previewLayout->addWidget(m_facts);
    previewLayout->addWidget(m_previewButton, 0, Qt::AlignLeft);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_skinGroup, 0, 0);
    layout->addWidget(m_languageGroup, 0, 1);
    layout->addWidget(m_previewGroup, 1, 0, 1, 2);
    layout->addWidget(m_note, 2, 0, 1, 2);
    // Extra height goes to the lists; the preview and the note keep to what they need.
    layout->setRowStretch(0, 1);

    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // itemClicked and, below, activated report user actions only, so selecting a row or an index
    // from code does not come back as a new choice.
    connect(m_skins, &QListWidget::itemClicked, this, &AppearancePage::chooseSkin);
    connect(m_scheme, qOverload<int>(&QComboBox::activated), this, &AppearancePage::chooseScheme);
    connect(resources, &ZrResourceMgr::skinSchemeChanged, this, &AppearancePage::showScheme);
    connect(m_languages, &QListWidget::itemClicked, this, &AppearancePage::chooseLanguage);
    connect(m_previewButton, &QPushButton::clicked, this, &AppearancePage::showPreviewDialog);
    // The facts are refreshed as well because the length of the style sheet changes with the skin.
    connect(resources, &ZrResourceMgr::skinChanged, this, [this](const QString &name) {
        selectCode(m_skins, name);
        updateFacts();
    });
    connect(resources, &ZrResourceMgr::languageChanged, this,
            [this](const QString &code) { selectCode(m_languages, code); });

    // Gives the still empty controls their first texts and entries, through the same path as a
    // later language change.
    retranslateUi();
}

void AppearancePage::retranslateUi()
{
    m_skinGroup->setTitle(tr("Skin"));
    {
        // Clearing and refilling loses the chosen entry, so showScheme() has to run afterwards to
        // restore it from the manager.
        const QSignalBlocker blocker(m_scheme);
        m_scheme->clear();
        m_scheme->addItem(tr("Light"), int(ZrResourceMgr::SkinScheme_Light));
        m_scheme->addItem(tr("Dark"), int(ZrResourceMgr::SkinScheme_Dark));
        m_scheme->addItem(tr("Follow the system"), int(ZrResourceMgr::SkinScheme_FollowSystem));
        m_scheme->setToolTip(tr("Skins with a dark variant show it when you choose Dark, or when the system "
                                "asks for dark colours and you choose to follow it."));
    }
    showScheme();
    m_languageGroup->setTitle(tr("Language"));
    m_previewGroup->setTitle(tr("Preview"));
    m_previewButton->setText(tr("Show a framed dialog"));
    m_sample->setText(tr("Skins restyle every window at once: colours, fonts, sizes, images, the title "
                         "bar's buttons and the window outline. Languages translate the framework's "
                         "texts and the application's together."));
    m_note->setText(tr("Your choice is stored and applied again at the next start."));
    fillSkins();
    fillLanguages();
    updateFacts();

    // The tab that holds this page follows the language too.
    if (auto *stack = qobject_cast<QStackedWidget *>(parentWidget())) {
        // Matches only when the page is itself a tab, whose parent is the tab widget's inner
        // stack. Under another parent, such as a scroll area's viewport, the title is left to the
        // owner of the tabs.
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setTabText(tabs->indexOf(this), tr("Appearance"));
    }
}

// Rebuilds the list instead of renaming its rows, so it also picks up the installed skins anew.
// Clearing drops the selection, which is set again from the manager at the end.
void AppearancePage::fillSkins()
{
    const ZrResourceMgr *resources = ZrResourceMgr::instance();
    const QSignalBlocker blocker(m_skins);
    m_skins->clear();
    for (const QString &name : resources->installSkins()) {
        auto *item = new QListWidgetItem(resources->nativeSkinName(name), m_skins);
        item->setData(codeRole, name);
        // For a skin N, an existing N.rcc in the skin folder makes it a package, even if a folder
        // N is there too; otherwise the tip calls it a folder.
        const bool package =
            QFileInfo::exists(resources->skinDir() + QLatin1Char('/') + name + QStringLiteral(".rcc"));
        item->setToolTip(package ? tr("%1: a package, skin/%1.rcc").arg(name)
                                 : tr("%1: a folder, skin/%1").arg(name));
    }
    selectCode(m_skins, resources->currentSkin());
}

void AppearancePage::fillLanguages()
{
    const ZrResourceMgr *resources = ZrResourceMgr::instance();
    const QSignalBlocker blocker(m_languages);
    m_languages->clear();
    for (const QString &code : resources->installLanguages()) {
        // The ISO name of the language part ("zh" of "zh_CN"), in the current language.
        const QByteArray iso = code.section(QLatin1Char('_'), 0, 0).toLatin1();
        // A code without an underscore, such as "de", is looked up whole. Passing both names to
        // one arg() call fills the markers in a single pass, so a percent sign in the first name
        // cannot be taken for the second marker.
        const QString text = tr("%1 (%2)").arg(resources->nativeLanguageName(code),
                                               ZrResourceMgr::longLanguage(iso.constData()));
        auto *item = new QListWidgetItem(text, m_languages);
        item->setData(codeRole, code);
        item->setToolTip(code);
    }
    selectCode(m_languages, resources->currentLanguage());
}

// The values are a snapshot, taken when the texts are set and after each skin change. A scale of
// 1.5 shows as 1.50, with one and a half times stdDPI, rounded, as the dpi.
void AppearancePage::updateFacts()
{
    const double scale = ZrResourceMgr::getZoomDPI();
    m_facts->setText(tr("Screen scale factor: %1 (%2 dpi). Style sheet in use: %3 characters.")
                         .arg(scale, 0, 'f', 2)
                         .arg(qRound(scale * ZrResourceMgr::stdDPI))
                         .arg(qApp->styleSheet().size()));
}

// Unlike chooseLanguage, this does not compare with the current skin, so clicking the selected row
// sets and stores it again.
void AppearancePage::chooseSkin(QListWidgetItem *item)
{
    const QString name = item->data(codeRole).toString();
    ZrResourceMgr::instance()->setCurrentSkin(name);
    ZrSettings::instance()->setCurrentSkin(name);
}

void AppearancePage::chooseScheme(int index)
{
    // The scheme comes from the entry's data, so the entries can be reordered without changing
    // what they mean.
    const auto scheme = ZrResourceMgr::SkinScheme(m_scheme->itemData(index).toInt());
    ZrResourceMgr::instance()->setSkinScheme(scheme);
    ZrSettings::instance()->setSkinScheme(scheme);
}

// Shows the manager's scheme in the box. If no entry carries it, findData() gives -1 and the box
// shows no choice.
void AppearancePage::showScheme()
{
    const QSignalBlocker blocker(m_scheme);
    m_scheme->setCurrentIndex(m_scheme->findData(int(ZrResourceMgr::instance()->skinScheme())));
}

void AppearancePage::chooseLanguage(QListWidgetItem *item)
{
    // Copied out before the switch: a language change leads to fillLanguages(), which clears the
    // list and deletes the clicked item, so `item` must not be used after setCurrentLanguage().
    const QString code = item->data(codeRole).toString();
    // Clicking the language already in use would otherwise retranslate for nothing.
    if (code == ZrResourceMgr::instance()->currentLanguage())
        return;
    ZrResourceMgr::instance()->setCurrentLanguage(code);
    ZrSettings::instance()->setCurrentLanguage(code);
}

// show() returns at once, so the dialog lives on the heap and deletes itself when closed. Each
// click makes a new one.
void AppearancePage::showPreviewDialog()
{
    auto *dialog = new SkinPreviewDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

// Qt sends LanguageChange when the installed translators change; the base class still gets every
// event afterwards.
void AppearancePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

/*
 * Builds a dialog from nested frames: an icon and a wrapping text in a content area, with an OK
 * button row below. The frames, the labels and the button box carry object names, through which a
 * style sheet can reach them. retranslateUi() writes the title and the text; the constructor, a
 * skin change and a language change go through it, so the text follows both.
 */
#include "skinpreviewdialog.h"

#include "clientframe.h"

#include <ZrResourceMgr.h>

#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

// The labels and the button box start without a parent; the layouts they are added to place them
// under this dialog, which then deletes them.
SkinPreviewDialog::SkinPreviewDialog(QWidget *parent)
    : ZrDialogBase(parent)
    , m_icon(new QLabel)
    , m_info(new QLabel)
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok))
{
    setObjectName(QStringLiteral("skinPreviewDialog"));
    auto *top = new QVBoxLayout(this);
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    auto *client = new QFrame;
    client->setObjectName(QStringLiteral("zrDialogExClient"));
    top->addWidget(client);
    auto *clientLayout = new QVBoxLayout(client);
    clientLayout->setSpacing(0);
    clientLayout->setContentsMargins(0, 0, 0, 0);

    auto *content = new QFrame;
    content->setObjectName(QStringLiteral("frmContent"));
    auto *contentLayout = new QVBoxLayout(content);
    auto *container = new QFrame;
    container->setObjectName(QStringLiteral("frmContentContainer"));
    auto *row = new QHBoxLayout(container);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon->setObjectName(QStringLiteral("labelicon"));
    // int() drops the fraction of the zoomed size: a factor of 1.25 gives 40 pixels, 1.33 gives
    // 42.
    const int side = int(32 * ZrResourceMgr::getZoomDPI());
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(side, side));
    m_info->setObjectName(QStringLiteral("labelinfo"));
    m_info->setMinimumSize(320, 40);
    m_info->setWordWrap(true);
    row->addWidget(m_icon);
    row->addWidget(m_info, 1);
    contentLayout->addWidget(container);
    clientLayout->addWidget(content);

    auto *buttonRow = new QFrame;
    buttonRow->setObjectName(QStringLiteral("frmButtonBoxBackGround"));
    buttonRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *buttonLayout = new QVBoxLayout(buttonRow);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    buttonLayout->addWidget(m_buttons);
    clientLayout->addWidget(buttonRow);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    retranslateUi();
    postCreateDerivedDialog(true, false, nullptr);
}

// Asks ZrResourceMgr for the current skin on each call. growToFit() comes last, since a new
// language or skin name can lengthen the text.
void SkinPreviewDialog::retranslateUi()
{
    setWindowTitle(tr("Skin preview"));
    m_info->setText(
        tr("This dialog is framed by the framework: its title bar, background, mask and "
           "button row follow the current skin \"%1\". Switch the skin or the language "
           "while it is open.")
            .arg(ZrResourceMgr::instance()->nativeSkinName(ZrResourceMgr::instance()->currentSkin())));
    growToFit(this);
}

// The name in the text comes from ZrResourceMgr and not from strSkinName, so the manager must
// already report the new skin when this runs.
void SkinPreviewDialog::on_skinChanged(const QString &strSkinName)
{
    retranslateUi(); // the text names the skin
    ZrDialogBase::on_skinChanged(strSkinName);
}

void SkinPreviewDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ZrDialogBase::changeEvent(event);
}

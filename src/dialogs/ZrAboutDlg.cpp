/*
 * Builds the About box once in the constructor, then fills it from ZrProductInfo and
 * ZrResourceMgr. Name and version exist twice, in a one-row frame and in a stacked one:
 * rebuildContent() writes both pairs, and setHorzProductVersion() only swaps which frame is
 * visible. retranslateUi() sets short captions that rebuildContent() replaces with the real data,
 * so the two run in that order, at construction and again on a language change. A new link colour
 * needs only rebuildContent().
 */
#include "ZrAboutDlg.h"

#include "ZrProductInfo.h"
#include "ZrResourceMgr.h"
#include "dialogform_p.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QVBoxLayout>

// Plain pointers to widgets in the dialog's tree; the labels are deleted by their Qt parents, not
// from here.
class ZrAboutDlgPrivate
{
public:
    QLabel *lblAboutImage = nullptr;
    QFrame *frmHorzProductVersion = nullptr;
    QFrame *frmVertProductVersion = nullptr;
    QLabel *labelProduct = nullptr;
    QLabel *labelVersion = nullptr;
    QLabel *labelProduct2 = nullptr;
    QLabel *labelVersion2 = nullptr;
    QLabel *labelHomePage = nullptr;
    QLabel *labelSupport = nullptr;
    QLabel *labelCopyright = nullptr;
    // Must agree with the frames' visibility, because the setter returns early on an equal value.
    // The constructor hides the stacked frame to match this default.
    bool horizontal = true;
    // A default QColor is invalid, which rebuildContent() takes as "write no colour into the
    // links".
    QColor linkColor;
};

namespace {

// The parent must already have its layout, since the label is added to it without a check.
QLabel *addLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    parent->layout()->addWidget(label);
    return label;
}

// Hands back the layout it was given, so that one can be created, set up and passed on in a single
// expression.
QBoxLayout *tight(QBoxLayout *layout, const char *name)
{
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

void makeBold(QLabel *label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

QSize pictureSize()
{
    const double zoom = ZrResourceMgr::getZoomDPI();
    return QSize(int(zoom * 476), int(zoom * 138));
}

} // namespace

ZrAboutDlg::ZrAboutDlg(QWidget *parent)
    : ZrDialogBase(parent)
    , d(new ZrAboutDlgPrivate)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZrAboutDlg"));
    resize(476, 294);
    QFrame *client = ZrPrivate::addClientFrame(this);
    layout()->setObjectName(QStringLiteral("verticalLayout_2"));
    client->layout()->setObjectName(QStringLiteral("verticalLayout_4"));

    QFrame *imageRow = ZrPrivate::addFrame(client, QStringLiteral("frmAboutImageContainter"),
                                           tight(new QHBoxLayout, "horizontalLayout_3"));
    // Equal expanding spacers on both sides keep the fixed-size picture in the middle when the
    // dialog is wider.
    imageRow->layout()->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->lblAboutImage = addLabel(imageRow, "lblAboutImage");
    d->lblAboutImage->setAlignment(Qt::AlignCenter);
    imageRow->layout()->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *contentLayout = new QVBoxLayout;
    contentLayout->setObjectName(QStringLiteral("verticalLayout"));
    QFrame *content = ZrPrivate::addFrame(client, QStringLiteral("frmContent"), contentLayout);

    d->frmHorzProductVersion = ZrPrivate::addFrame(content, QStringLiteral("frmHorzProductVersion"),
                                                   tight(new QHBoxLayout, "horizontalLayout"));
    d->labelProduct = addLabel(d->frmHorzProductVersion, "labelProduct");
    makeBold(d->labelProduct);
    d->labelProduct->setWordWrap(true);
    d->labelProduct->setMinimumHeight(30);
    // Takes up the spare width, pushing the name to the left edge and the version to the right.
    d->frmHorzProductVersion->layout()->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->labelVersion = addLabel(d->frmHorzProductVersion, "labelVersion");
    d->labelVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *vertLayout = new QVBoxLayout;
    vertLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    d->frmVertProductVersion =
        ZrPrivate::addFrame(content, QStringLiteral("frmVertProductVersion"), vertLayout);
    // The second pair has object names of its own, so a style sheet can address each pair
    // separately.
    d->labelProduct2 = addLabel(d->frmVertProductVersion, "labelProduct_2");
    makeBold(d->labelProduct2);
    d->labelProduct2->setAlignment(Qt::AlignCenter);
    d->labelProduct2->setWordWrap(true);
    d->labelVersion2 = addLabel(d->frmVertProductVersion, "labelVersion_2");
    d->labelVersion2->setAlignment(Qt::AlignCenter);

    d->labelHomePage = addLabel(content, "labelHomePage");
    d->labelHomePage->setOpenExternalLinks(true);
    d->labelSupport = addLabel(content, "labelSupport");
    d->labelSupport->setOpenExternalLinks(true);
    // The links are reached with Tab and followed with Enter, too.
    for (QLabel *link : {d->labelHomePage, d->labelSupport})
        link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    d->labelCopyright = addLabel(content, "labelCopyright");

    // The captions must come first: after rebuildContent() they would overwrite the product's
    // data.
    retranslateUi();
    d->lblAboutImage->setFixedSize(pictureSize());
    d->frmVertProductVersion->hide();
    rebuildContent();
    postCreateDerivedDialog(true, false, nullptr);
}

ZrAboutDlg::~ZrAboutDlg() = default;

bool ZrAboutDlg::horzProductVersion() const
{
    return d->horizontal;
}

// Both frames already hold current texts, so no rebuild is needed here.
void ZrAboutDlg::setHorzProductVersion(bool horizontal)
{
    if (horizontal == d->horizontal)
        return;
    d->horizontal = horizontal;
    d->frmHorzProductVersion->setVisible(horizontal);
    d->frmVertProductVersion->setVisible(!horizontal);
}

QColor ZrAboutDlg::linkFontColor() const
{
    return d->linkColor;
}

void ZrAboutDlg::setLinkFontColor(const QColor &color)
{
    d->linkColor = color;
    // The colour is written into the links' markup, so existing labels change only when their text
    // is made again.
    rebuildContent();
}

void ZrAboutDlg::changeEvent(QEvent *event)
{
    // The base class sees every change event, including the language change handled below.
    ZrDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        rebuildContent();
    }
}

void ZrAboutDlg::retranslateUi()
{
    setWindowTitle(tr("About"));
    d->labelProduct->setText(tr("Product"));
    d->labelProduct2->setText(tr("Product"));
    d->labelVersion->setText(tr("version"));
    d->labelVersion2->setText(tr("version"));
    d->labelHomePage->setText(tr("Home page"));
    d->labelSupport->setText(tr("Support"));
    d->labelCopyright->setText(tr("Copyright"));
}

void ZrAboutDlg::rebuildContent()
{
    const ZrProductInfo *product = ZrProductInfo::instance();
    auto link = [this](const QString &url) {
        // The links come from the product's own files; escaped so that any text stays one link.
        const QString target = url.toHtmlEscaped();
        // Passing both values to one arg() call replaces the markers in a single pass. With
        // chained calls, a sequence such as %20 inside the address could itself be taken for a
        // marker.
        if (d->linkColor.isValid()) {
            return QStringLiteral(" <a href=\"%1\" style=\"color:%2\">%1</a>")
                .arg(target, d->linkColor.name());
        }
        return QStringLiteral(" <a href=\"%1\">%1</a>").arg(target);
    };

    const QString name = product->productName();
    d->labelProduct->setText(name);
    d->labelProduct2->setText(name);
    const QString version = tr("Version: %1").arg(product->productVersion());
    d->labelVersion->setText(version);
    d->labelVersion2->setText(version);
    // The anchor makes QLabel detect rich text by itself; the text format is not set explicitly.
    d->labelHomePage->setText(tr("Home page:") + link(product->homePage()));
    d->labelSupport->setText(tr("Support:") + link(product->supportUrl()));
    // Rich text: assistive technology gets the plain words and the address.
    d->labelHomePage->setAccessibleName(tr("Home page:") + QLatin1Char(' ') + product->homePage());
    d->labelSupport->setAccessibleName(tr("Support:") + QLatin1Char(' ') + product->supportUrl());
    d->labelCopyright->setText(
        tr("Copyright \u00a9 %1 %2").arg(product->foundToYear(), product->companyFullName()));

    // A missing or unreadable file gives a null pixmap: scaling is skipped and the label is left
    // empty, but its fixed size keeps the layout unchanged.
    QPixmap picture(ZrResourceMgr::instance()->aboutImagePath());
    // Fits the picture inside the box without distortion. At zoom 1, a 952 x 552 picture is scaled
    // by 0.25, the smaller of 0.5 and 0.25, to 238 x 138, and the label centres it.
    if (!picture.isNull())
        picture = picture.scaled(pictureSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    d->lblAboutImage->setPixmap(picture);
}

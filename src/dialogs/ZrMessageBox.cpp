/*
 * Builds a small modal box from an icon, a text and a row of standard buttons, and turns the click
 * that closes it into the dialog's result code. The static functions pass through runMessage(),
 * which creates a box, fills it, runs exec() and maps the result to a standard button. A click
 * reaches buttonClicked(), which hands the button's own value to done(), so exec() returns that
 * value and not QDialog::Accepted. The icon kind is remembered, so a skin icon that arrives late
 * or a language change can refresh the box.
 */
#include "ZrMessageBox.h"

#include "ZrResourceMgr.h"
#include "accessiblewidgets_p.h"
#include "dialogform_p.h"

#include <QAccessible>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The labels and the button box are created with Qt parents, which delete them; these pointers own
// nothing.
class ZrMessageBoxPrivate
{
public:
    void nameIcon();

    QLabel *labelIcon = nullptr;
    QLabel *labelInfo = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    // The kind last given to setIcon(Icon), not necessarily the picture on screen, since
    // setIcon(const QIcon &) leaves it alone. It selects the accessible name and decides whether a
    // new skin icon is shown at once.
    ZrMessageBox::Icon iconKind = ZrMessageBox::NoIcon;
    QIcon iconOK;
    QIcon iconWrong;
};

// What the icon says, for those who cannot see it.
void ZrMessageBoxPrivate::nameIcon()
{
    QString name;
    // tr() is called through ZrMessageBox because this class is no QObject; the words are looked
    // up in that class's translation context.
    switch (iconKind) {
    case ZrMessageBox::Information:
        name = ZrMessageBox::tr("Information");
        break;
    case ZrMessageBox::Warning:
        name = ZrMessageBox::tr("Warning");
        break;
    case ZrMessageBox::Critical:
        name = ZrMessageBox::tr("Error");
        break;
    case ZrMessageBox::Question:
        name = ZrMessageBox::tr("Question");
        break;
    case ZrMessageBox::OK:
        name = ZrMessageBox::tr("Success");
        break;
    case ZrMessageBox::Wrong:
        name = ZrMessageBox::tr("Failure");
        break;
    // The name stays empty here, which clears one set for an earlier kind.
    case ZrMessageBox::NoIcon:
        break;
    }
    labelIcon->setAccessibleName(name);
}

namespace {

// SetIcon is a callable that receives the box, so both message() overloads share this code
// although they need different setIcon() overloads.
template<class SetIcon>
QDialogButtonBox::StandardButton runMessage(QWidget *parent, const QString &title, const QString &text,
                                            SetIcon setIcon, QDialogButtonBox::StandardButtons buttons,
                                            QDialogButtonBox::StandardButton defaultButton,
                                            QDialogButtonBox::StandardButton fallbackButton)
{
    // On the heap and guarded: a parent deleted while the box runs (from a timer or a
    // network reply) deletes the box with it, and the caller gets the fallback.
    QPointer<ZrMessageBox> box = new ZrMessageBox(parent);
    box->setMsgTitle(title);
    box->setLabelInfo(text);
    setIcon(*box);
    // The buttons go in before the default is chosen, because setDefaultButton() searches the
    // buttons present in the box.
    box->setButtons(buttons);
    box->setDefaultButton(defaultButton);
    // Measured last, when the text, the icon and the buttons that decide the size are in place.
    box->adjustSize();
    const int result = box->exec();
    if (!box)
        return fallbackButton;
    // The result is already copied out, and a non-null guard means that no parent has deleted the
    // box, so it is deleted here.
    delete box;
    // No standard button has the value -1, so this cannot be mistaken for an answer.
    if (result == -1)
        return fallbackButton;
    // A rejected box ends with QDialog::Rejected, which is 0 and so equals NoButton; a click on Ok
    // ends with 0x400, the value of QDialogButtonBox::Ok.
    return QDialogButtonBox::StandardButton(result);
}

} // namespace

ZrMessageBox::ZrMessageBox(QWidget *parent)
    : ZrDialogBase(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , d(new ZrMessageBoxPrivate)
{
    ZrPrivate::installAccessibleFactory();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZrMessageBox"));
    resize(350, 81);
    QFrame *client = ZrPrivate::addClientFrame(this);
    QFrame *content = ZrPrivate::addFrame(client, QStringLiteral("frmContent"), new QVBoxLayout);
    auto *containerLayout = new QHBoxLayout;
    containerLayout->setContentsMargins(0, 0, 0, 0);
    QFrame *container = ZrPrivate::addFrame(content, QStringLiteral("frmContentContainer"), containerLayout);

    d->labelIcon = new QLabel(container);
    d->labelIcon->setObjectName(QStringLiteral("labelicon"));
    containerLayout->addWidget(d->labelIcon);
    d->labelInfo = new QLabel(container);
    d->labelInfo->setObjectName(QStringLiteral("labelinfo"));
    d->labelInfo->setMinimumSize(320, 40);
    d->labelInfo->setWordWrap(true);
    d->labelInfo->setOpenExternalLinks(true);
    // Stretch 1 gives the text the spare width, and the icon keeps its own.
    containerLayout->addWidget(d->labelInfo, 1);

    QFrame *buttons = ZrPrivate::addButtonBoxBackground(client, new QVBoxLayout);
    d->buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, buttons);
    d->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttons->layout()->addWidget(d->buttonBox);

    // clicked() names the button; accepted() and rejected() would not tell which standard button
    // was pressed.
    connect(d->buttonBox, &QDialogButtonBox::clicked, this, &ZrMessageBox::buttonClicked);
    postCreateDerivedDialog(true, false, nullptr);
}

// Defaulted here, where ZrMessageBoxPrivate is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
ZrMessageBox::~ZrMessageBox() = default;

void ZrMessageBox::setMsgTitle(const QString &title)
{
    setWindowTitle(title);
}

void ZrMessageBox::setLabelInfo(const QString &text)
{
    d->labelInfo->setText(text);
}

// Draws through the QIcon overload, then records the kind and renames the icon from it. NoIcon
// yields an empty icon and a null pixmap, so the label shows no picture.
void ZrMessageBox::setIcon(Icon kind)
{
    setIcon(messageBoxIcon(kind));
    d->iconKind = kind;
    d->nameIcon();
}

void ZrMessageBox::setIcon(const QIcon &icon)
{
    // The cast drops the fraction: a zoom of 1.25 gives 40, and 1.5 gives 48.
    const int side = int(32 * ZrResourceMgr::getZoomDPI());
    const QSize size(side, side);
    QPixmap pixmap = icon.pixmap(size, QIcon::Normal, QIcon::Off);
    // An icon without a picture that large gives a smaller one: the box's icon has one size.
    if (!pixmap.isNull() && pixmap.deviceIndependentSize().toSize() != size) {
        // scaled() counts device pixels, so the logical size is multiplied by the ratio: 32 x 32
        // at ratio 2 asks for 64 x 64. A picture that is not square is stretched to the square.
        pixmap =
            pixmap.scaled(size * pixmap.devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    d->labelIcon->setPixmap(pixmap);
}

QIcon ZrMessageBox::messageBoxIcon(Icon kind) const
{
    switch (kind) {
    case Information:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    case Warning:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case Critical:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    case Question:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    case OK:
        return d->iconOK;
    case Wrong:
        return d->iconWrong;
    case NoIcon:
        break;
    }
    return QIcon();
}

QIcon ZrMessageBox::iconOK() const
{
    return d->iconOK;
}

// A stylesheet sets its properties when the widget is polished, which can be after setIcon(OK)
// drew an empty icon. The new icon is stored first because setIcon(OK) reads it back through
// messageBoxIcon().
void ZrMessageBox::setIconOK(const QIcon &icon)
{
    d->iconOK = icon;
    if (d->iconKind == OK)
        setIcon(OK);
}

QIcon ZrMessageBox::iconWrong() const
{
    return d->iconWrong;
}

// Works as setIconOK() does, for the kind Wrong.
void ZrMessageBox::setIconWrong(const QIcon &icon)
{
    d->iconWrong = icon;
    if (d->iconKind == Wrong)
        setIcon(Wrong);
}

// The old standard buttons are deleted and new ones made, so a default set earlier and pointers
// from button() do not outlive this call.
void ZrMessageBox::setButtons(QDialogButtonBox::StandardButtons buttons)
{
    d->buttonBox->setStandardButtons(buttons);
}

QPushButton *ZrMessageBox::addButton(QDialogButtonBox::StandardButton button)
{
    return d->buttonBox->addButton(button);
}

QPushButton *ZrMessageBox::addButton(const QString &text, QDialogButtonBox::StandardButton button)
{
    QPushButton *added = d->buttonBox->addButton(button);
    // QDialogButtonBox returns null for a value that is no standard button.
    if (added)
        added->setText(text);
    return added;
}

QAbstractButton *ZrMessageBox::button(QDialogButtonBox::StandardButton which) const
{
    return d->buttonBox->button(which);
}

void ZrMessageBox::setDefaultButton(QPushButton *button)
{
    if (button && d->buttonBox->buttons().contains(button))
        button->setDefault(true);
}

void ZrMessageBox::setDefaultButton(QDialogButtonBox::StandardButton which)
{
    if (which != QDialogButtonBox::NoButton) {
        // The cast gives null when the box lacks this button, and the pointer overload then
        // changes nothing.
        setDefaultButton(qobject_cast<QPushButton *>(button(which)));
        return;
    }
    // Each standard button is one bit, so doubling walks through them. With Cancel and Save in the
    // box, 0x400 (Ok) finds nothing and 0x800 finds Save. Yes has the YesRole, so a box with just
    // Yes and No gets no default from this loop.
    for (quint32 value = QDialogButtonBox::Ok; value <= QDialogButtonBox::RestoreDefaults; value <<= 1) {
        auto *candidate = qobject_cast<QPushButton *>(button(QDialogButtonBox::StandardButton(value)));
        if (candidate && d->buttonBox->buttonRole(candidate) == QDialogButtonBox::AcceptRole) {
            candidate->setDefault(true);
            return;
        }
    }
}

// The value passed on is a standard-button bit, so code that calls exec() itself compares the
// result with those and not with QDialog::Accepted.
void ZrMessageBox::buttonClicked(QAbstractButton *button)
{
    done(d->buttonBox->standardButton(button));
}

void ZrMessageBox::changeEvent(QEvent *event)
{
    ZrDialogBase::changeEvent(event);
    // Only the icon's name is renewed here; the title and the text came from the caller, who has
    // to set them again.
    if (event->type() == QEvent::LanguageChange)
        d->nameIcon();
}

void ZrMessageBox::showEvent(QShowEvent *event)
{
    ZrDialogBase::showEvent(event);
    // Sent after the base class has handled the event, and again each time the box is shown anew.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QDialogButtonBox::StandardButton ZrMessageBox::message(QWidget *parent, const QString &title,
                                                       const QString &text, Icon icon,
                                                       QDialogButtonBox::StandardButtons buttons,
                                                       QDialogButtonBox::StandardButton defaultButton,
                                                       QDialogButtonBox::StandardButton fallbackButton)
{
    return runMessage(
        parent, title, text, [icon](ZrMessageBox &box) { box.setIcon(icon); }, buttons, defaultButton,
        fallbackButton);
}

QDialogButtonBox::StandardButton ZrMessageBox::message(QWidget *parent, const QString &title,
                                                       const QString &text, const QIcon &icon,
                                                       QDialogButtonBox::StandardButtons buttons,
                                                       QDialogButtonBox::StandardButton defaultButton,
                                                       QDialogButtonBox::StandardButton fallbackButton)
{
    // The lambda holds only a reference to the icon, which is enough because runMessage() calls it
    // before returning.
    return runMessage(
        parent, title, text, [&icon](ZrMessageBox &box) { box.setIcon(icon); }, buttons, defaultButton,
        fallbackButton);
}

// This and the three functions below differ only in the icon kind they pass to message().
QDialogButtonBox::StandardButton ZrMessageBox::critical(QWidget *parent, const QString &title,
                                                        const QString &text,
                                                        QDialogButtonBox::StandardButtons buttons,
                                                        QDialogButtonBox::StandardButton defaultButton,
                                                        QDialogButtonBox::StandardButton fallbackButton)
{
    return message(parent, title, text, Critical, buttons, defaultButton, fallbackButton);
}

QDialogButtonBox::StandardButton ZrMessageBox::information(QWidget *parent, const QString &title,
                                                           const QString &text,
                                                           QDialogButtonBox::StandardButtons buttons,
                                                           QDialogButtonBox::StandardButton defaultButton,
                                                           QDialogButtonBox::StandardButton fallbackButton)
{
    return message(parent, title, text, Information, buttons, defaultButton, fallbackButton);
}

QDialogButtonBox::StandardButton ZrMessageBox::question(QWidget *parent, const QString &title,
                                                        const QString &text,
                                                        QDialogButtonBox::StandardButtons buttons,
                                                        QDialogButtonBox::StandardButton defaultButton,
                                                        QDialogButtonBox::StandardButton fallbackButton)
{
    return message(parent, title, text, Question, buttons, defaultButton, fallbackButton);
}

QDialogButtonBox::StandardButton ZrMessageBox::warning(QWidget *parent, const QString &title,
                                                       const QString &text,
                                                       QDialogButtonBox::StandardButtons buttons,
                                                       QDialogButtonBox::StandardButton defaultButton,
                                                       QDialogButtonBox::StandardButton fallbackButton)
{
    return message(parent, title, text, Warning, buttons, defaultButton, fallbackButton);
}

#include "ZrDialogEx.h"

#include "windowframing_p.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

class ZrDialogExPrivate
{
public:
    ZrPrivate::WindowFraming *framing = nullptr;
    QPointer<QWidget> content;
    QSize initialSize{-1, -1};
    bool initialSizeGiven = false;
    // The size the content was made at (a designer form's geometry), invalid when it
    // was never given one: then its size hint.
    QSize designedSize;
    bool shownOnce = false;
};

ZrDialogEx::ZrDialogEx(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
    , d(new ZrDialogExPrivate)
{
    setObjectName(QStringLiteral("zrDialogEx"));
    d->framing = new ZrPrivate::WindowFraming(this);
}

ZrDialogEx::~ZrDialogEx() = default;

bool ZrDialogEx::prevSetContentWindow(QWidget *content)
{
    if (!content)
        return false;
    // The search is recursive but reaches only buttons that exist now, so call this after the
    // content has built its form.
    for (QPushButton *button : content->findChildren<QPushButton *>()) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }
    return true;
}

bool ZrDialogEx::setContentWindow(QWidget *content, bool withTitleBar)
{
    if (d->content || !content)
        return false;
    d->content = content;
    // Before the host's layout takes it over and sets its geometry.
    if (content->testAttribute(Qt::WA_Resized))
        d->designedSize = content->size();
    updateWindowFlag();
    // Content widgets that announce flag changes (a declared signal, found by name).
    if (content->metaObject()->indexOfSignal("windowFlagChange(Qt::WindowFlags)") >= 0)
        connect(content, SIGNAL(windowFlagChange(Qt::WindowFlags)), this,
                SLOT(on_windowFlagChange(Qt::WindowFlags)));
    d->framing->hostContent(content, withTitleBar, false, QStringLiteral("zrDialogExClient"));
    // Escape reaches the host from the content too.
    content->installEventFilter(this);
    updateWindowMask();
    // done() sends accepted() or rejected() itself: relaying those as well would
    // end the host twice.
    if (auto *dialog = qobject_cast<QDialog *>(content))
        connect(dialog, &QDialog::finished, this, &QDialog::done);
    return true;
}

bool ZrDialogEx::postSetContentWindow(QWidget *)
{
    return true;
}

QWidget *ZrDialogEx::contentWindow() const
{
    return d->content;
}

void ZrDialogEx::setInitialSize(QSize size)
{
    d->initialSize = size;
    d->initialSizeGiven = true;
}

void ZrDialogEx::updateWindowFlag()
{
    if (!d->content)
        return;
    const Qt::WindowFlags content = d->content->windowFlags();
    Qt::WindowFlags flags = ZrPrivate::WindowFraming::withCaptionFlagsOf(windowFlags(), content);
    // Copied separately from the caption flags, and only ever added: a content without the hint
    // clears nothing here.
    if (content & Qt::WindowStaysOnTopHint)
        flags |= Qt::WindowStaysOnTopHint;
    d->framing->applyWindowFlags(flags);
}

// For a content that is not a QDialog this returns false, and Escape is left to
// QDialog::keyPressEvent(), which rejects the host itself.
bool ZrDialogEx::handleKeyPress(QKeyEvent *event)
{
    auto *dialog = qobject_cast<QDialog *>(d->content.data());
    if (!dialog || event->key() != Qt::Key_Escape)
        return false;
    dialog->reject();
    event->accept();
    return true;
}

void ZrDialogEx::updateWindowMask()
{
    d->framing->updateWindowMask();
}

bool ZrDialogEx::eventFilter(QObject *watched, QEvent *event)
{
    if (d->content && watched == d->content && event->type() == QEvent::KeyPress
        && handleKeyPress(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void ZrDialogEx::keyPressEvent(QKeyEvent *event)
{
    if (!handleKeyPress(event))
        QDialog::keyPressEvent(event);
}

void ZrDialogEx::resizeEvent(QResizeEvent *event)
{
    if (d->initialSize.width() >= 0 && d->initialSize.height() >= 0) {
        const QSize size = d->initialSize;
        // Cleared before resize(), which can re-enter this method. With 800x600 pending, the
        // nested event finds (-1, -1) and takes the ordinary path below.
        d->initialSize = QSize(-1, -1);
        event->ignore();
        resize(size);
        // resize() sends no event when the size is unchanged, so the mask is renewed here too.
        updateWindowMask();
        return;
    }
    updateWindowMask();
    QDialog::resizeEvent(event);
}

void ZrDialogEx::closeEvent(QCloseEvent *event)
{
    if (!d->content) {
        QDialog::closeEvent(event);
        return;
    }
    ZrPrivate::WindowFraming::closeThroughContent(d->content, event);
}

void ZrDialogEx::showEvent(QShowEvent *event)
{
    // A QDialog content hides itself when it ends; showing the host again shows it too.
    if (d->content && d->content->isHidden())
        d->content->show();
    // The first showing gives the content its own size, unless the application sized
    // the host itself (resize(), setInitialSize()) or shows it maximised.
    const bool firstShowing = !d->shownOnce && !event->spontaneous();
    d->shownOnce = true;
    if (firstShowing && d->content && !d->initialSizeGiven && !testAttribute(Qt::WA_Resized)
        && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        if (QLayout *hostLayout = layout())
            hostLayout->activate();
        const QSize wanted = d->designedSize.isValid() ? d->designedSize : d->content->sizeHint();
        const QSize bounded = wanted.expandedTo(d->content->minimumSizeHint())
                                  .expandedTo(d->content->minimumSize())
                                  .boundedTo(d->content->maximumSize());
        if (bounded.isValid() && bounded != d->content->size()) {
            resize(size() + bounded - d->content->size());
            // resize() marks the host as sized by the application; it was not.
            setAttribute(Qt::WA_Resized, false);
        }
    }
    QDialog::showEvent(event);
}

bool ZrDialogEx::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (d->framing->nativeEvent(eventType, message, result))
        return true;
    return QDialog::nativeEvent(eventType, message, result);
}

void ZrDialogEx::on_skinChanged(const QString &)
{
    updateWindowMask();
}

void ZrDialogEx::on_languageChanged(const QString &) { }

void ZrDialogEx::on_windowFlagChange(Qt::WindowFlags flag)
{
    // Relays only; the host's own flags are not touched here.
    Q_EMIT windowFlagChange(flag);
}

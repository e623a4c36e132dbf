#include "ZrDialogEx.h"

#include "windowframing_p.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

constexpr Qt::WindowFlags captionFlags = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

class ZrDialogExPrivate
{
public:
    ZrPrivate::WindowFraming *framing = nullptr;
    QPointer<QWidget> content;
    QSize initialSize{-1, -1};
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
    updateWindowFlag();
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Content widgets that announce flag changes (a declared signal, found by name).
    if (content->metaObject()->indexOfSignal("windowFlagChange(Qt::WindowFlags)") >= 0)
        connect(content, SIGNAL(windowFlagChange(Qt::WindowFlags)), this,
                SLOT(on_windowFlagChange(Qt::WindowFlags)));

    auto *client = new QFrame(this);
    client->setObjectName(QStringLiteral("zrDialogExClient"));
    auto *clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (content->layout())
        layout->setSizeConstraint(content->layout()->sizeConstraint());
    layout->addWidget(client);
    d->framing->wrap(withTitleBar, false, nullptr, QStringLiteral("zrDialogExClient"));
    clientLayout->addWidget(content);
    content->show();

    setWindowTitle(content->windowTitle());
    setWindowIcon(content->windowIcon());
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
}

void ZrDialogEx::updateWindowFlag()
{
    if (!d->content)
        return;
    const Qt::WindowFlags content = d->content->windowFlags();
    Qt::WindowFlags flags = (windowFlags() & ~captionFlags) | (content & captionFlags);
    if (content & Qt::WindowStaysOnTopHint)
        flags |= Qt::WindowStaysOnTopHint;
    d->framing->applyWindowFlags(flags);
}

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
    if (d->content && watched == d->content) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (handleKeyPress(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        case QEvent::WindowTitleChange:
            setWindowTitle(d->content->windowTitle());
            break;
        case QEvent::WindowIconChange:
            setWindowIcon(d->content->windowIcon());
            break;
        default:
            break;
        }
    }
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
        d->initialSize = QSize(-1, -1);
        event->ignore();
        resize(size);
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
    if (d->content->close())
        event->accept();
    else
        event->ignore();
}

void ZrDialogEx::showEvent(QShowEvent *event)
{
    // A QDialog content hides itself when it ends; showing the host again shows it too.
    if (d->content && d->content->isHidden())
        d->content->show();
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
    Q_EMIT windowFlagChange(flag);
}

#ifndef FRAMEWORK_TESTS_MODALDRIVER_H
#define FRAMEWORK_TESTS_MODALDRIVER_H

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

// Drives a modal dialog from inside its exec(): once the application's active modal
// widget is a visible T, `action` runs on it, once. When none shows within the time
// limit, every visible dialog is closed so that exec() returns and the test fails
// instead of hanging; expired() tells it.
class ModalDriver
{
public:
    template<class T = QDialog>
    void whenShown(std::function<void(T *)> action, int timeoutMs = 5000)
    {
        m_expired = false;
        cancel();
        auto *timer = new QTimer;
        m_timer = timer;
        const QDeadlineTimer deadline(timeoutMs);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, deadline, action] {
            T *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (dialog && dialog->isVisible()) {
                timer->deleteLater();
                timer->stop();
                action(dialog);
                return;
            }
            if (deadline.hasExpired()) {
                timer->deleteLater();
                timer->stop();
                m_expired = true;
                closeAllDialogs();
            }
        });
        timer->start(5);
    }

    bool expired() const { return m_expired; }
    // Stops waiting: for a test that expects no dialog at all.
    void cancel()
    {
        if (m_timer) {
            m_timer->stop();
            m_timer->deleteLater();
        }
    }

    static void closeAllDialogs()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
                dialog->done(-2);
        }
    }

    // The ways a user ends a dialog.
    static void pressEscape(QWidget *dialog)
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target && dialog->isAncestorOf(target) ? target : dialog, Qt::Key_Escape);
    }
    static void pressEnter(QWidget *dialog)
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target && dialog->isAncestorOf(target) ? target : dialog, Qt::Key_Return);
    }
    static void clickTitleBarClose(QWidget *dialog)
    {
        auto *close = dialog->findChild<QToolButton *>(QStringLiteral("btnClose"));
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
    }
    static void click(QWidget *dialog, const QString &objectName)
    {
        auto *button = dialog->findChild<QAbstractButton *>(objectName);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // "Escape", "Enter", "Close" (the title bar's button), or the object name of a
    // button to click.
    static void end(QWidget *dialog, const QString &how)
    {
        if (how == QLatin1String("Escape"))
            pressEscape(dialog);
        else if (how == QLatin1String("Enter"))
            pressEnter(dialog);
        else if (how == QLatin1String("Close"))
            clickTitleBarClose(dialog);
        else
            click(dialog, how);
    }

private:
    bool m_expired = false;
    QPointer<QTimer> m_timer;
};

#endif

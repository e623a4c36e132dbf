#ifndef FRAMEWORK_TESTS_MODALWATCHER_H
#define FRAMEWORK_TESTS_MODALWATCHER_H

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <functional>

// Records every dialog window the code under test shows, the moment it is shown,
// and ends each one the way the test says (rejected unless told otherwise) once
// its modal loop runs, so that no exec() hangs.
class ModalWatcher : public QObject
{
public:
    struct Seen
    {
        QString className;
        QString title;
        QStringList texts; // of the dialog's labels
        qint64 shownAtMs;
    };

    ModalWatcher()
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }
    ~ModalWatcher() override { qApp->removeEventFilter(this); }

    QList<Seen> seen;
    // How to end a dialog of a class; a missing entry rejects it. An action may
    // leave the dialog open.
    QHash<QString, std::function<void(QDialog *)>> actions;
    qint64 elapsedMs() const { return m_clock.elapsed(); }
    QStringList classNames() const
    {
        QStringList names;
        for (const Seen &s : seen)
            names << s.className;
        return names;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isWindow())
            record(dialog);
        return false;
    }

private:
    void record(QDialog *dialog)
    {
        Seen s{QString::fromLatin1(dialog->metaObject()->className()),
               dialog->windowTitle(),
               {},
               m_clock.elapsed()};
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                s.texts << label->text();
        }
        seen.append(s);
        const auto action = actions.value(s.className);
        QPointer<QDialog> guard(dialog);
        // Queued: it runs inside the dialog's own modal loop.
        QTimer::singleShot(0, this, [guard, action] {
            if (!guard || !guard->isVisible())
                return;
            if (action)
                action(guard);
            else
                guard->reject();
        });
    }

    QElapsedTimer m_clock;
};

#endif

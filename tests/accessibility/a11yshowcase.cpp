// Shows the library's windows and dialogs one at a time for an outside AT-SPI
// client, on commands read line by line from standard input:
//
//   show <kind>   create and show a window (Showcase::kinds()), answered "shown <kind>"
//   restore       bring the current window back to its normal state
//   german        switch the application to German, answered "german"
//   quit          leave
//
// It reports on standard output what the window does: "state minimized",
// "state maximized", "state normal" and "closed <kind>".
#include "showcase.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class StateReporter : public QObject
{
public:
    StateReporter(QWidget *window, const QString &kind)
        : QObject(window)
        , m_kind(kind)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WindowStateChange) {
            if (window->isMinimized())
                say(QStringLiteral("state minimized"));
            else if (window->isMaximized())
                say(QStringLiteral("state maximized"));
            else
                say(QStringLiteral("state normal"));
        } else if (event->type() == QEvent::Close) {
            // Reported once the close went through (a refusal leaves the window).
            QPointer<QWidget> guard(window);
            const QString kind = m_kind;
            QMetaObject::invokeMethod(
                qApp,
                [guard, kind] {
                    if (!guard || !guard->isVisible())
                        say(QStringLiteral("closed ") + kind);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString m_kind;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("framework-a11y-showcase"));
    // Windows come and go on command; the program ends on "quit" only.
    QApplication::setQuitOnLastWindowClosed(false);
    QTranslator german;
    QPointer<QWidget> current;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QTextStream in(stdin);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        const QString line = in.readLine().trimmed();
        if (line.isNull() || line == QLatin1String("quit")) {
            QApplication::quit();
        } else if (line.startsWith(QLatin1String("show "))) {
            const QString kind = line.mid(5);
            if (current)
                delete current;
            current = Showcase::create(kind);
            if (!current) {
                say(QStringLiteral("unknown ") + kind);
                return;
            }
            new StateReporter(current, kind);
            current->show();
            current->activateWindow();
            say(QStringLiteral("shown ") + kind);
        } else if (line == QLatin1String("restore") && current) {
            current->showNormal();
            current->activateWindow();
        } else if (line == QLatin1String("german")) {
            say(Showcase::switchToGerman(german) ? QStringLiteral("german") : QStringLiteral("no german"));
        }
    });
    say(QStringLiteral("ready"));
    return app.exec();
}

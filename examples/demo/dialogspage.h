#ifndef DEMO_DIALOGSPAGE_H
#define DEMO_DIALOGSPAGE_H

#include <QWidget>

class QCheckBox;
class QLabel;

// The standard dialogs: message boxes of each kind, text input, a progress dialog
// over a cancellable fake job, the waiting indicators, the about box, the update
// prompt fed by the update server (forced or not) and the start-up gate.
class DialogsPage : public QWidget
{
    Q_OBJECT

public:
    explicit DialogsPage(QWidget *parent = nullptr);

    // Opens one of the dialogs by name ("message", "about", "update"), as the
    // buttons do; for scripts that take pictures of them.
    void open(const QString &name);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showMessage(int kind);
    void askForText();
    void runFakeJob();
    void showWaiting();
    void showAbout();
    void showUpdatePrompt();
    void runUpdatePrompt();
    void runGate();
    void setForced(bool forced);
    void report(const QString &text);
    void retranslateUi();

    QLabel *m_result;
    QCheckBox *m_forced;
    QString m_serverMinimum;
    QList<QWidget *> m_texts;
};

#endif

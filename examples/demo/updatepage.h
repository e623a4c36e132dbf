#ifndef DEMO_UPDATEPAGE_H
#define DEMO_UPDATEPAGE_H

#include <QWidget>

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTextBrowser;

// Asks the update server on demand and shows its answer (signed by the demo maker's
// key, with an installer), the channel, the skipped version and the rules it left in
// the settings. Help > Update... runs the whole flow: the prompt, then the installer
// downloaded, verified and started. Run scripts/run-demo-server.sh for a server.
class UpdatePage : public QWidget
{
    Q_OBJECT

public:
    explicit UpdatePage(QWidget *parent = nullptr);

    /// Asks the update server now ("Check for updates now").
    void checkNow();
    /// Shows the answer of a check, as the updater reports it.
    void showResult(bool bNewVersion, const QString &strReason);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshRules();
    void retranslateUi();

    QPushButton *m_check;
    QComboBox *m_channel;
    QPushButton *m_forgetSkipped;
    QLabel *m_installer;
    QLabel *m_server;
    QLabel *m_status;
    QLabel *m_version;
    QLabel *m_download;
    QTextBrowser *m_history;
    QFormLayout *m_rules;
};

#endif

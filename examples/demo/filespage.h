#ifndef DEMO_FILESPAGE_H
#define DEMO_FILESPAGE_H

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// What ZrFileUtils finds on this machine: the optical drives with the kind and
// volume name of their discs, the temporary folder, and whether a folder the user
// picks can really be written. Also tells that the demo runs once per user, and what
// a later start handed over.
class FilesPage : public QWidget
{
    Q_OBJECT

public:
    explicit FilesPage(QWidget *parent = nullptr);

    /// Shows what a later start of the demo handed over.
    void showHandOver(const QStringList &arguments, const QString &folder);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refreshDrives();
    void browseFolder();
    void checkFolder();
    void retranslateUi();

    QLabel *m_singleInstance;
    QLabel *m_handOver;
    // The last hand-over, shown again in a new language.
    QStringList m_handOverArguments;
    QString m_handOverFolder;
    bool m_handedOver = false;
    QGroupBox *m_drivesGroup;
    QTreeWidget *m_drives;
    QLabel *m_drivesState;
    QPushButton *m_refresh;
    QGroupBox *m_folderGroup;
    QLabel *m_tempFolder;
    QLineEdit *m_folder;
    QPushButton *m_browse;
    QPushButton *m_check;
    QLabel *m_folderState;
    // The answer of the last check, shown again in a new language.
    int m_lastCheck = -1;
};

#endif

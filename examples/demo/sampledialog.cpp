#include "sampledialog.h"

#include "clientframe.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

SampleDialog::SampleDialog(QWidget *parent)
    : ZrDialogBase(parent, Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("sampleDialog"));
    setWindowTitle(tr("Framed dialog"));

    QWidget *content = createClientFrame(this, QStringLiteral("zrDialogExClient"), QMargins(16, 12, 16, 14));
    auto *contentLayout = static_cast<QVBoxLayout *>(content->layout());
    auto *note =
        new QLabel(tr("This dialog derives from ZrDialogBase. Drag it by any free area, resize it at "
                      "its edges; its outline comes from the skin's mask image."),
                   content);
    note->setWordWrap(true);
    contentLayout->addWidget(note);
    auto *form = new QFormLayout;
    form->addRow(tr("Output name:"), new QLineEdit(tr("holiday-video"), content));
    form->addRow(QString(), new QCheckBox(tr("Open the folder when done"), content));
    contentLayout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, content);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    contentLayout->addWidget(buttons);

    setMinimumSize(360, 200);
    postCreateDerivedDialog(true, false, nullptr);
}

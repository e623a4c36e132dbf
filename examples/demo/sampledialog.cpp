/*
 * Builds a small form inside the framework's client frame and lets the base class finish the
 * window around it. The constructor creates the widgets first, then fills in their texts through
 * retranslateUi(), and calls postCreateDerivedDialog() last. A language change runs
 * retranslateUi() again on the same widgets.
 */
#include "sampledialog.h"

#include "clientframe.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

SampleDialog::SampleDialog(QWidget *parent)
    : ZrDialogBase(parent, Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("sampleDialog"));
    QWidget *content = createClientFrame(this, QStringLiteral("zrDialogExClient"), QMargins(16, 12, 16, 14));
    // The cast is unchecked: it relies on createClientFrame() giving the content widget a
    // QVBoxLayout.
    auto *contentLayout = static_cast<QVBoxLayout *>(content->layout());
    m_note = new QLabel(content);
    m_note->setWordWrap(true);
    contentLayout->addWidget(m_note);
    auto *form = new QFormLayout;
    m_nameLabel = new QLabel(content);
    m_openFolder = new QCheckBox(content);
    // The sample name is translated once, here. It is the user's text from then on, so
    // retranslateUi() leaves it alone.
    form->addRow(m_nameLabel, new QLineEdit(tr("holiday-video"), content));
    form->addRow(QString(), m_openFolder);
    contentLayout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, content);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    contentLayout->addWidget(buttons);

    setMinimumSize(360, 200);
    retranslateUi();
    postCreateDerivedDialog(true, false, nullptr);
}

void SampleDialog::retranslateUi()
{
    setWindowTitle(tr("Framed dialog"));
    m_note->setText(tr("This dialog derives from ZrDialogBase. Drag it by any free area, resize it at "
                       "its edges; its outline comes from the skin's mask image."));
    m_nameLabel->setText(tr("Output name:"));
    m_openFolder->setText(tr("Open the folder when done"));
    // Translated texts differ in length, so the size is adjusted after every change of text, not
    // just at construction.
    growToFit(this);
}

void SampleDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ZrDialogBase::changeEvent(event);
}

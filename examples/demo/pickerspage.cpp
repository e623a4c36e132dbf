#include "pickerspage.h"

#include "splash.h"

#include <ZrColorDialog.h>
#include <ZrFontDialog.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PickersPage::PickersPage(QWidget *parent)
    : QWidget(parent)
    , m_note(new QLabel(this))
    , m_sample(new QLabel(this))
    , m_facts(new QLabel(this))
    , m_colorButton(new QPushButton(this))
    , m_fontButton(new QPushButton(this))
    , m_splashButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("pickersPage"));
    auto *layout = new QVBoxLayout(this);
    m_note->setWordWrap(true);
    layout->addWidget(m_note);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_colorButton);
    buttons->addWidget(m_fontButton);
    buttons->addWidget(m_splashButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_sample->setObjectName(QStringLiteral("pickerSample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumHeight(120);
    m_sample->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_sample, 1);
    layout->addWidget(m_facts);

    connect(m_colorButton, &QPushButton::clicked, this, &PickersPage::openColorDialog);
    connect(m_fontButton, &QPushButton::clicked, this, &PickersPage::openFontDialog);
    connect(m_splashButton, &QPushButton::clicked, this, [this] {
        DemoSplash splash;
        splash.step(QT_TRANSLATE_NOOP("DemoSplash", "Showing the start-up picture again..."), 2500);
        splash.finish(window());
    });
    m_sample->setFont(QFont(QStringLiteral("DejaVu Serif"), 22));
    retranslate();
    updateSample();
}

ZrColorDialog *PickersPage::openColorDialog()
{
    // The dialog deletes itself once it is done; the page hears of an accepted colour.
    auto *dialog = new ZrColorDialog(m_color, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open(this, SLOT(applyColor(QColor)));
    return dialog;
}

ZrFontDialog *PickersPage::openFontDialog()
{
    auto *dialog = new ZrFontDialog(m_sample->font(), window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open(this, SLOT(applyFont(QFont)));
    return dialog;
}

void PickersPage::applyColor(const QColor &color)
{
    m_color = color;
    updateSample();
}

void PickersPage::applyFont(const QFont &font)
{
    m_sample->setFont(font);
    updateSample();
}

void PickersPage::updateSample()
{
    m_sample->setStyleSheet(QStringLiteral("#pickerSample { color: %1; }").arg(m_color.name()));
    const QFont font = m_sample->font();
    m_facts->setText(tr("Colour %1, font %2 %3 pt").arg(m_color.name(), font.family()).arg(font.pointSize()));
}

void PickersPage::retranslate()
{
    m_note->setText(tr("The framework's colour and font dialogs are framed and skinned like every other "
                       "window of the family. The colour dialog keeps its custom colours in the same store "
                       "as the toolkit's own; colours drag between its wells, its swatch and other "
                       "applications. The font dialog filters the families by writing system."));
    m_colorButton->setText(tr("Choose a colour..."));
    m_fontButton->setText(tr("Choose a font..."));
    m_splashButton->setText(tr("Show the splash screen"));
    m_sample->setText(tr("The quick brown fox jumps over the lazy dog"));
}

void PickersPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        updateSample();
    }
    QWidget::changeEvent(event);
}

/*
 * Lets the user pick a colour and a font in non-blocking dialogs and shows both on a sample
 * sentence. The dialogs report an accepted choice to applyColor() or applyFont(), which store it
 * and call updateSample() to rebuild the sample and the line of facts. Until a colour is accepted
 * m_color stays invalid, and sampleColor() answers with the label's own text colour instead.
 * retranslate() only stores the sentence, so updateSample() has to follow it.
 */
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
    // A longer language's sentence wraps rather than widening the page.
    m_sample->setWordWrap(true);
    // Set explicitly, so that the label does not have to guess whether the generated span is
    // markup.
    m_sample->setTextFormat(Qt::RichText);
    m_sample->setMinimumHeight(120);
    m_sample->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_sample, 1);
    layout->addWidget(m_facts);

    connect(m_colorButton, &QPushButton::clicked, this, &PickersPage::openColorDialog);
    connect(m_fontButton, &QPushButton::clicked, this, &PickersPage::openFontDialog);
    connect(m_splashButton, &QPushButton::clicked, this, [this] {
        // The splash lives only for this handler. QT_TRANSLATE_NOOP just marks the text for the
        // "DemoSplash" context and passes it on untranslated.
        DemoSplash splash;
        splash.step(QT_TRANSLATE_NOOP("DemoSplash", "Showing the start-up picture again..."), 2500);
        splash.finish(window());
    });
    // The font and the sentence must both be set before updateSample(), which puts them into the
    // markup.
    m_font = QFont(QStringLiteral("DejaVu Serif"), 22);
    retranslate();
    updateSample();
}

// Returns while the dialog is still open, so a caller can move it. The pointer is good only until
// the dialog closes, because it then deletes itself. The slot is found by its name at run time:
// renaming applyColor() without changing the string still compiles, but the choice no longer
// arrives.
ZrColorDialog *PickersPage::openColorDialog()
{
    // The dialog deletes itself once it is done; the page hears of an accepted colour.
    auto *dialog = new ZrColorDialog(sampleColor(), window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open(this, SLOT(applyColor(QColor)));
    return dialog;
}

ZrFontDialog *PickersPage::openFontDialog()
{
    // Starts from the font in use, so reopening the dialog continues from the last accepted
    // choice.
    auto *dialog = new ZrFontDialog(m_font, window());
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
    m_font = font;
    updateSample();
}

// The sample is rich text: a skin's style sheet decides the fonts of plain labels,
// while the text's own style keeps what the dialogs chose.
void PickersPage::updateSample()
{
    // Both decorations can be on together: they are joined by a space into "underline
    // line-through", while an empty list becomes "none", as for the initial font.
    QStringList decoration;
    if (m_font.underline())
        decoration << QStringLiteral("underline");
    if (m_font.strikeOut())
        decoration << QStringLiteral("line-through");
    QString style =
        QStringLiteral("font-family:'%1'; font-size:%2pt; font-weight:%3; font-style:%4; "
                       "text-decoration:%5")
            .arg(m_font.family())
            .arg(m_font.pointSize())
            .arg(int(m_font.weight()))
            .arg(m_font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"))
            .arg(decoration.isEmpty() ? QStringLiteral("none") : decoration.join(QLatin1Char(' ')));
    // Without a chosen colour no colour rule is written, which leaves the text to the label's own
    // colour and lets it follow a change of skin.
    if (m_color.isValid())
        style += QStringLiteral("; color:") + m_color.name();
    // The sentence is escaped because a translation may contain characters that rich text would
    // read as markup.
    m_sample->setText(QStringLiteral("<span style=\"%1\">%2</span>").arg(style, m_text.toHtmlEscaped()));
    // The first arg() fills %1 and %2 together and the second fills %3. An accepted pure red with
    // the initial font reads "Colour #ff0000, font DejaVu Serif 22 pt".
    m_facts->setText(
        tr("Colour %1, font %2 %3 pt").arg(sampleColor().name(), m_font.family()).arg(m_font.pointSize()));
}

QColor PickersPage::sampleColor() const
{
    // The Active group is named explicitly, so the answer does not depend on whether the window
    // has the focus. The same value is the starting colour of the colour dialog.
    return m_color.isValid() ? m_color : m_sample->palette().color(QPalette::Active, m_sample->foregroundRole());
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
    m_text = tr("The quick brown fox jumps over the lazy dog");
}

void PickersPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Needed after retranslate(), since the sample and the facts still show the previous
        // language.
        updateSample();
    } else if (event->type() == QEvent::StyleChange && !m_color.isValid()) {
        // The skin's text colour is the sample's: the facts name it.
        updateSample();
    }
    QWidget::changeEvent(event);
}

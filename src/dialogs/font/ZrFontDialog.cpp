#include "ZrFontDialog.h"

#include "ZrResourceMgr.h"
#include "fontlistview_p.h"
#include "fontname_p.h"
#include "pickerform_p.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

// The wanted values change through setCurrentFont() and the highlight and size slots, not through
// a row that the dialog picks as a fallback. A style missing in one family is therefore found
// again in the next family that has it. The widgets belong to the dialog's widget tree.
class ZrFontDialogPrivate
{
public:
    explicit ZrFontDialogPrivate(ZrFontDialog *q)
        : q(q)
    { }

    // Whether the style wants an edit's text selected when its list is used.
    bool selectsAssociatedText() const
    {
        return q->style()->styleHint(QStyle::SH_FontDialog_SelectAssociatedText, nullptr, q);
    }

    // setText() drops any selection, so the text is selected after it.
    void showSelected(QLineEdit *edit, const QString &text, bool focused)
    {
        edit->setText(text);
        if (focused && selectsAssociatedText())
            edit->selectAll();
    }

    ZrFontDialog *const q;
    QString family;
    // Both the combo box row and the value of QFontDatabase::WritingSystem.
    int writingSystem = 0;
    QString style;
    // 0 means that no size is wanted yet; updateSizes() then shows the list's first size.
    int size = 0;
    // Set by updateStyles() for the family and style shown. When true, updateSizes() keeps a size
    // that is not in the list.
    bool smoothScalable = false;

    QLabel *familyAccel = nullptr;
    QLineEdit *familyEdit = nullptr;
    ZrFontListView *familyList = nullptr;
    QLabel *styleAccel = nullptr;
    QLineEdit *styleEdit = nullptr;
    ZrFontListView *styleList = nullptr;
    QLabel *sizeAccel = nullptr;
    QLineEdit *sizeEdit = nullptr;
    ZrFontListView *sizeList = nullptr;
    QGroupBox *effects = nullptr;
    QCheckBox *strikeout = nullptr;
    QCheckBox *underline = nullptr;
    QGroupBox *sample = nullptr;
    QLineEdit *sampleEdit = nullptr;
    QLabel *writingSystemAccel = nullptr;
    QComboBox *writingSystemCombo = nullptr;

    // The result: set by done() on acceptance, and reset to a default font on any other end.
    QFont selectedFont;
    // The sample's font as the dialog chose it; the sample edit may show it differently
    // where a skin's sheet names fonts (see updateSampleFont).
    QFont sampleFont;
    // Becomes null if the receiver is deleted while the dialog is open, and done() then skips the
    // disconnect.
    QPointer<QObject> receiver;
    QByteArray member;
};

namespace {

// Ordered from weakest to strongest; in updateFamilies() a match only gives way to a stronger one.
enum class Match { None, LastResort, ApplicationFont, Family };

// Whole point sizes from 1 to 512. Qt's own validator lets a number above the range
// stand as unfinished input while it has no more digits than the top; here it is refused.
class SizeValidator : public QIntValidator
{
public:
    explicit SizeValidator(QObject *parent)
        : QIntValidator(1, 512, parent)
    { }

    State validate(QString &input, int &pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        bool ok = false;
        const int value = input.toInt(&ok);
        // 600 has as many digits as 512, so Qt calls it unfinished; here it is refused. Empty text
        // and 0 stay unfinished, so the edit can be cleared while typing.
        return state == Intermediate && ok && value > top() ? Invalid : state;
    }
};

// The first row whose size is at least `size`, else the last row.
int rowForSize(const ZrFontListView *list, int size)
{
    // With sizes 8, 9, 10 and 12, a wanted 11 gives row 3, and so does 80. An empty list gives -1.
    const int rows = list->count();
    for (int i = 0; i < rows; ++i) {
        if (list->text(i).toInt() >= size)
            return i;
    }
    return rows - 1;
}

// Writes the font as a style sheet rule for the sample edit. The rule finds the edit by its object
// name, so the two must agree. Quotes are taken out of the family because they would end the
// quoted name in the sheet.
QString sampleSheet(const QFont &font)
{
    QString family = font.family();
    family.remove(QLatin1Char('"'));
    // A font set in pixels has a point size of -1 and is written in px instead.
    const QString size = font.pointSize() > 0
        ? QString::number(font.pointSize()) + QStringLiteral("pt")
        : QString::number(qMax(font.pixelSize(), 1)) + QStringLiteral("px");
    QStringList decoration;
    if (font.underline())
        decoration << QStringLiteral("underline");
    if (font.strikeOut())
        decoration << QStringLiteral("line-through");
    // One arg() call with all the texts replaces the markers in a single pass, so a percent sign
    // with a digit in a family name is not taken for a marker.
    return QStringLiteral(
               "#sampleEdit { font-family: \"%1\"; font-size: %2; font-weight: %3; font-style: %4; "
               "text-decoration: %5; }")
        .arg(family, size, QString::number(int(font.weight())),
             font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"),
             decoration.isEmpty() ? QStringLiteral("none") : decoration.join(QLatin1Char(' ')));
}

// For rows chosen by the dialog itself: a highlighted signal would run the slots, which store the
// row's text as the user's wish.
void setCurrentSilently(ZrFontListView *list, int row)
{
    const QSignalBlocker blocker(list);
    list->setCurrentItem(row);
}

QString familyPart(const QString &name)
{
    QString foundry, family;
    ZrPrivate::parseFontName(name, foundry, family);
    return family;
}

} // namespace

ZrFontDialog::ZrFontDialog(QWidget *parent)
    : ZrDialogBase(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , d(new ZrFontDialogPrivate(this))
{
    init();
    postCreateDerivedDialog(true, false, nullptr);
}

ZrFontDialog::ZrFontDialog(const QFont &initial, QWidget *parent)
    : ZrDialogBase(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , d(new ZrFontDialogPrivate(this))
{
    init();
    // Needs the widgets that init() builds, and replaces the family chosen there.
    setCurrentFont(initial);
    postCreateDerivedDialog(true, false, nullptr);
}

ZrFontDialog::~ZrFontDialog() = default;

void ZrFontDialog::init()
{
    setWindowTitle(tr("Select Font"));

    QFrame *content = ZrPrivate::buildPickerForm(this).content;

    d->familyList = new ZrFontListView(content);
    d->familyList->setObjectName(QStringLiteral("familyList"));
    d->familyEdit = new QLineEdit(content);
    d->familyEdit->setObjectName(QStringLiteral("familyEdit"));
    d->familyEdit->setReadOnly(true);
    // The read-only edit only mirrors its list, so focus given to it goes to the list.
    d->familyEdit->setFocusProxy(d->familyList);
    d->familyAccel = new QLabel(content);
    d->familyAccel->setIndent(2);
    d->familyAccel->setBuddy(d->familyList);

    d->styleList = new ZrFontListView(content);
    d->styleList->setObjectName(QStringLiteral("styleList"));
    d->styleEdit = new QLineEdit(content);
    d->styleEdit->setObjectName(QStringLiteral("styleEdit"));
    d->styleEdit->setReadOnly(true);
    d->styleEdit->setFocusProxy(d->styleList);
    d->styleAccel = new QLabel(content);
    d->styleAccel->setIndent(2);
    d->styleAccel->setBuddy(d->styleList);

    d->sizeList = new ZrFontListView(content);
    d->sizeList->setObjectName(QStringLiteral("sizeList"));
    d->sizeEdit = new QLineEdit(content);
    d->sizeEdit->setObjectName(QStringLiteral("sizeEdit"));
    // Keeps the edit out of the Tab order. A click, its label's shortcut and a press on the size
    // list still give it focus.
    d->sizeEdit->setFocusPolicy(Qt::ClickFocus);
    d->sizeEdit->setValidator(new SizeValidator(d->sizeEdit));
    d->sizeAccel = new QLabel(content);
    d->sizeAccel->setIndent(2);
    d->sizeAccel->setBuddy(d->sizeEdit);

    d->effects = new QGroupBox(content);
    auto *effectsLayout = new QVBoxLayout(d->effects);
    d->strikeout = new QCheckBox(d->effects);
    d->strikeout->setObjectName(QStringLiteral("strikeout"));
    d->underline = new QCheckBox(d->effects);
    d->underline->setObjectName(QStringLiteral("underline"));
    effectsLayout->addWidget(d->strikeout);
    effectsLayout->addWidget(d->underline);

    d->sample = new QGroupBox(content);
    auto *sampleLayout = new QHBoxLayout(d->sample);
    d->sampleEdit = new QLineEdit(d->sample);
    d->sampleEdit->setObjectName(QStringLiteral("sampleEdit"));
    // The edit's size hint grows with the sample font; ignoring it keeps a large size from pushing
    // the layout about.
    d->sampleEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    d->sampleEdit->setAlignment(Qt::AlignCenter);
    d->sampleEdit->setText(QStringLiteral("AaBbYyZz"));
    d->sampleFont = d->sampleEdit->font();
    sampleLayout->addWidget(d->sampleEdit);

    d->writingSystemCombo = new QComboBox(content);
    d->writingSystemCombo->setObjectName(QStringLiteral("writingSystemCombo"));
    d->writingSystemAccel = new QLabel(content);
    d->writingSystemAccel->setIndent(2);
    d->writingSystemAccel->setBuddy(d->writingSystemCombo);
    // Rows must match the enum's values, since the slot casts the row back. The loop therefore
    // stops at an empty name; skipping one would shift the rows after it.
    for (int i = 0; i < QFontDatabase::WritingSystemsCount; ++i) {
        const QString name = QFontDatabase::writingSystemName(QFontDatabase::WritingSystem(i));
        if (name.isEmpty())
            break;
        d->writingSystemCombo->addItem(name);
    }

    // activated() comes from the user's choice only, not from changes made in code.
    connect(d->writingSystemCombo, &QComboBox::activated, this, &ZrFontDialog::_q_writingSystemHighlighted);
    connect(d->familyList, &ZrFontListView::highlighted, this, &ZrFontDialog::_q_familyHighlighted);
    connect(d->styleList, &ZrFontListView::highlighted, this, &ZrFontDialog::_q_styleHighlighted);
    connect(d->sizeList, &ZrFontListView::highlighted, this, &ZrFontDialog::_q_sizeHighlighted);
    connect(d->sizeEdit, &QLineEdit::textChanged, this, &ZrFontDialog::_q_sizeChanged);
    // clicked() is not emitted by setChecked(), so setCurrentFont() can set both boxes without
    // updating the sample for each.
    connect(d->strikeout, &QCheckBox::clicked, this, &ZrFontDialog::_q_updateSample);
    connect(d->underline, &QCheckBox::clicked, this, &ZrFontDialog::_q_updateSample);

    // The chain reads or writes the lists, the edits, the check boxes and the sample, so all of
    // them must exist by now.
    updateFamilies();
    if (d->familyList->count() > 0)
        d->familyList->setCurrentItem(0);

    auto *grid = new QGridLayout(content);
    const int spacing = grid->spacing();
    // spacing() is -1 when the horizontal and vertical spacings differ; the layout is then left
    // alone. Otherwise the even spacing gives way to narrow empty columns 1 and 3 and rows 3 and
    // 6, which place the gaps just where they are wanted.
    if (spacing >= 0) {
        grid->setSpacing(0);
        grid->setColumnMinimumWidth(1, spacing);
        grid->setColumnMinimumWidth(3, spacing);
        grid->setRowMinimumHeight(3, grid->contentsMargins().bottom());
        grid->setRowMinimumHeight(6, 2);
    }
    grid->addWidget(d->familyAccel, 0, 0);
    grid->addWidget(d->styleAccel, 0, 2);
    grid->addWidget(d->sizeAccel, 0, 4);
    grid->addWidget(d->familyEdit, 1, 0);
    grid->addWidget(d->styleEdit, 1, 2);
    grid->addWidget(d->sizeEdit, 1, 4);
    grid->addWidget(d->familyList, 2, 0);
    grid->addWidget(d->styleList, 2, 2);
    grid->addWidget(d->sizeList, 2, 4);
    grid->setColumnStretch(0, 38);
    grid->setColumnStretch(2, 24);
    grid->setColumnStretch(4, 10);
    grid->addWidget(d->effects, 4, 0);
    // The sample spans rows 4 to 7 and columns 2 to 4, beside the effects and the writing system.
    grid->addWidget(d->sample, 4, 2, 4, 3);
    grid->addWidget(d->writingSystemAccel, 5, 0);
    grid->addWidget(d->writingSystemCombo, 7, 0);

    const double zoom = ZrResourceMgr::getZoomDPI();
    // Equal minimum and maximum sizes fix the dialog's size: a zoom of 1.25 gives 625 x 500.
    const QSize fixed(int(std::trunc(500 * zoom)), int(std::trunc(400 * zoom)));
    resize(fixed);
    setMinimumSize(fixed);
    setMaximumSize(fixed);

    d->sizeEdit->installEventFilter(this);
    d->familyList->installEventFilter(this);
    d->styleList->installEventFilter(this);
    d->sizeList->installEventFilter(this);
    // Presses reach a list's viewport, not the list.
    d->sizeList->viewport()->installEventFilter(this);
    d->familyList->setFocus();
    retranslateStrings();
}

void ZrFontDialog::retranslateStrings()
{
    d->familyAccel->setText(tr("&Font"));
    d->styleAccel->setText(tr("Font st&yle"));
    d->sizeAccel->setText(tr("&Size"));
    d->effects->setTitle(tr("Effects"));
    d->strikeout->setText(tr("Stri&keout"));
    d->underline->setText(tr("&Underline"));
    d->sample->setTitle(tr("Sample"));
    d->writingSystemAccel->setText(tr("Wr&iting System"));

    // The lists and the sample have no label of their own that screen readers find.
    const auto plain = [](QString text) {
        // Removes the shortcut marker, so "Font st&yle" is read out as "Font style".
        return text.remove(QLatin1Char('&'));
    };
    // These names are read back from the labels, so they have to follow the setText() calls above.
    d->familyList->setAccessibleName(plain(d->familyAccel->text()));
    d->familyEdit->setAccessibleName(plain(d->familyAccel->text()));
    d->styleList->setAccessibleName(plain(d->styleAccel->text()));
    d->styleEdit->setAccessibleName(plain(d->styleAccel->text()));
    d->sizeList->setAccessibleName(plain(d->sizeAccel->text()));
    d->sizeEdit->setAccessibleName(plain(d->sizeAccel->text()));
    d->sampleEdit->setAccessibleName(d->sample->title());
}

QFont ZrFontDialog::currentFont() const
{
    return d->sampleFont;
}

// Stores the font's parts as the wanted values and lets updateFamilies() carry them through the
// lists to the sample. What the system lacks is shown by the nearest fallback.
void ZrFontDialog::setCurrentFont(const QFont &font)
{
    d->family = font.family();
    d->style = QFontDatabase::styleString(font);
    // Qt 6 lists a family's styles by their real names ("Book", "Regular"), while the
    // style string of a font without a style name is made up ("Normal"): take the
    // name of the style the font resolves to instead, so that it is found.
    if (font.styleName().isEmpty()) {
        const QString resolved = QFontInfo(font).styleName();
        if (!resolved.isEmpty())
            d->style = resolved;
    }
    d->size = font.pointSize();
    // A font set in pixels has no point size; QFontInfo gives that of the font actually used.
    if (d->size == -1)
        d->size = QFontInfo(font).pointSize();
    // Set before updateFamilies(), because the end of the chain reads both boxes.
    d->strikeout->setChecked(font.strikeOut());
    d->underline->setChecked(font.underline());
    updateFamilies();
}

QFont ZrFontDialog::selectedFont() const
{
    return d->selectedFont;
}

// Connects the receiver for one showing only. The receiver and a copy of the member's name are
// kept so that done() can undo the connection; otherwise a second open() would call the receiver
// twice.
void ZrFontDialog::open(QObject *receiver, const char *member)
{
    connect(this, SIGNAL(fontSelected(QFont)), receiver, member);
    d->receiver = receiver;
    d->member = member;
    QDialog::open();
}

void ZrFontDialog::parseFontName(const QString &name, QString &foundry, QString &family)
{
    ZrPrivate::parseFontName(name, foundry, family);
}

// Top of the chain: lists the families of the writing system and shows the best match for the
// wanted one, without changing that wish. A family missing here can so be found again after a
// switch to another writing system.
void ZrFontDialog::updateFamilies()
{
    const QStringList families = QFontDatabase::families(QFontDatabase::WritingSystem(d->writingSystem));
    // Refilling with the same families (a new wanted font, the same writing system)
    // keeps the model and spares the view its relayout.
    if (families != d->familyList->stringList()) {
        // A highlighted signal during the refill would overwrite the wanted family before it is
        // looked up below.
        const QSignalBlocker blocker(d->familyList);
        d->familyList->setStringList(families);
    }

    QString foundryName, familyName;
    parseFontName(d->family, foundryName, familyName);
    const QFont defaultFont;
    // Qt 6 has no last-resort family of its own any more: the system's general font
    // is what it falls back to.
    const QString lastResort = familyPart(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    const QString applicationFont = familyPart(defaultFont.family());

    // Preference runs from family and foundry, through the family from another foundry and the
    // application font, to the system's general font. If the wanted family is missing, with the
    // general font at row 3 and the application font at row 7, row 7 is taken.
    int found = -1;
    int candidate = -1;
    Match kind = Match::None;
    for (int i = 0; i < families.size(); ++i) {
        QString foundry, family;
        parseFontName(families.at(i), foundry, family);
        if (family == familyName) {
            if (foundry == foundryName) {
                found = i;
                break;
            }
            // Of several foundries' entries of the family, the first one counts.
            if (kind != Match::Family)
                candidate = i;
            kind = Match::Family;
        }
        if (kind == Match::None && family == lastResort) {
            candidate = i;
            kind = Match::LastResort;
        }
        if ((kind == Match::None || kind == Match::LastResort) && family == applicationFont) {
            candidate = i;
            kind = Match::ApplicationFont;
        }
    }
    // With no match of any kind the first row is shown.
    const int row = found >= 0 ? found : kind != Match::None ? candidate : 0;
    setCurrentSilently(d->familyList, row);

    d->showSelected(d->familyEdit, d->familyList->currentText(), d->familyList->hasFocus());
    updateStyles();
}

// Looks for the wanted style by name, then under its other slanted name, and falls back to the
// first row. "Bold Italic" finds "Bold Oblique" in this way. The wanted style itself stays as it
// was.
void ZrFontDialog::updateStyles()
{
    const QString family = d->familyList->currentText();
    const QStringList styles = family.isEmpty() ? QStringList() : QFontDatabase::styles(family);
    if (styles != d->styleList->stringList()) {
        const QSignalBlocker blocker(d->styleList);
        d->styleList->setStringList(styles);
    }
    if (styles.isEmpty()) {
        d->styleEdit->clear();
        d->smoothScalable = false;
    } else {
        int row = -1;
        if (!d->style.isEmpty()) {
            row = int(styles.indexOf(d->style));
            if (row < 0) {
                // One retry with the other name of a slanted style.
                QString other = d->style;
                if (other.contains(QLatin1String("Italic")))
                    other.replace(QLatin1String("Italic"), QLatin1String("Oblique"));
                else if (other.contains(QLatin1String("Oblique")))
                    other.replace(QLatin1String("Oblique"), QLatin1String("Italic"));
                if (other != d->style)
                    row = int(styles.indexOf(other));
            }
        }
        setCurrentSilently(d->styleList, row < 0 ? 0 : row);
        d->showSelected(d->styleEdit, d->styleList->currentText(), d->styleList->hasFocus());
        // Asked after the row is set, as it depends on the style shown, and before updateSizes(),
        // which reads the answer.
        d->smoothScalable = QFontDatabase::isSmoothlyScalable(family, d->styleList->currentText());
    }
    updateSizes();
}

void ZrFontDialog::updateSizes()
{
    const QString family = d->familyList->currentText();
    if (family.isEmpty()) {
        d->sizeEdit->clear();
    } else {
        const QList<int> sizes = QFontDatabase::pointSizes(family, d->styleList->currentText());
        QStringList texts;
        texts.reserve(sizes.size());
        for (int size : sizes)
            texts.append(QString::number(size));
        {
            const QSignalBlocker blocker(d->sizeList);
            if (texts != d->sizeList->stringList())
                d->sizeList->setStringList(texts);
            // For a size that is not listed this marks the next larger one, or the last row.
            d->sizeList->setCurrentItem(rowForSize(d->sizeList, d->size));
        }
        // Keeps _q_sizeChanged() from storing a fallback as the wish. With 11 wanted and only 10
        // and 12 on offer, the edit shows 12 while d->size stays 11, and a scalable family chosen
        // next shows 11 again.
        const QSignalBlocker blocker(d->sizeEdit);
        // No size wanted yet (a dialog without an initial font): the list's choice.
        if (d->smoothScalable && d->size > 0)
            d->sizeEdit->setText(QString::number(d->size));
        else
            d->showSelected(d->sizeEdit, d->sizeList->currentText(), d->sizeList->hasFocus());
    }
    // Called directly, since the blocked signals above do not bring the sample up to date.
    _q_updateSample();
}

void ZrFontDialog::_q_familyHighlighted(int i)
{
    // Here the user's choice becomes the wish. The wanted style and size are kept, and
    // updateStyles() looks for them in the new family.
    d->family = d->familyList->text(i);
    d->showSelected(d->familyEdit, d->family, d->familyList->hasFocus());
    updateStyles();
}

void ZrFontDialog::_q_styleHighlighted(int i)
{
    const QString style = d->styleList->text(i);
    d->showSelected(d->styleEdit, style, d->styleList->hasFocus());
    // Stored before updateSizes(), because the sample at the end of the chain is built from
    // d->style.
    d->style = style;
    updateSizes();
}

void ZrFontDialog::_q_sizeHighlighted(int i)
{
    const QString size = d->sizeList->text(i);
    // Tests the edit's focus, not the list's: eventFilter() moves the focus to the edit on a
    // press, and arrow keys typed there reach the list. If the text changes, _q_sizeChanged() has
    // already done the work below, and the second update stops at the equal font.
    d->showSelected(d->sizeEdit, size, d->sizeEdit->hasFocus());
    d->size = size.toInt();
    _q_updateSample();
}

void ZrFontDialog::_q_sizeChanged(const QString &text)
{
    const int size = text.toInt();
    // Ends the round when the text brings no new size. Empty text counts as 0.
    if (size == d->size)
        return;
    d->size = size;
    // Silent, so that the list does not write back into the edit: while 11 is typed, the row for
    // 12 may be marked but must not replace the text.
    if (d->sizeList->count() > 0)
        setCurrentSilently(d->sizeList, rowForSize(d->sizeList, size));
    _q_updateSample();
}

void ZrFontDialog::_q_writingSystemHighlighted(int i)
{
    d->writingSystem = i;
    // Replaces the sample text, including anything typed into it, with one in the chosen writing
    // system.
    d->sampleEdit->setText(QFontDatabase::writingSystemSample(QFontDatabase::WritingSystem(i)));
    updateFamilies();
}

void ZrFontDialog::_q_updateSample()
{
    const QString family = d->familyList->currentText();
    // Taken from the edit, not from d->size: where a fixed-size font falls back from 11 to 12, the
    // sample has to be 12.
    const int size = d->sizeEdit->text().toInt();
    // A point size must be positive: an empty size edit takes the default font's.
    QFont font = QFontDatabase::font(family, d->style, size > 0 ? size : QFont().pointSize());
    font.setStrikeOut(d->strikeout->isChecked());
    font.setUnderline(d->underline->isChecked());
    if (family.isEmpty())
        d->sampleEdit->clear();
    updateSampleFont(font);
}

void ZrFontDialog::updateSampleFont(const QFont &font)
{
    // Several paths lead here for a single change; stopping at an equal font keeps
    // currentFontChanged() from being sent twice.
    if (font == d->sampleFont)
        return;
    // Stored before the signal, so that a listener calling currentFont() gets the new font.
    d->sampleFont = font;
    d->sampleEdit->setFont(font);
    // A skin's sheet that names a font for every widget would show its own font in the
    // sample: a sheet of the sample's own names the chosen one, and wins.
    d->sampleEdit->setStyleSheet(sampleSheet(font));
    Q_EMIT currentFontChanged(font);
}

bool ZrFontDialog::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (object == d->sizeEdit
            && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp
                || key->key() == Qt::Key_PageDown)) {
            const int row = d->sizeList->currentItem();
            // The list gets a copy of the key and moves its row, and its highlighted signal then
            // writes the new size into the edit. The original stops here, so the edit does not act
            // on it as well.
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                           ushort(key->count()));
            QCoreApplication::sendEvent(d->sizeList, &copy);
            if (row != d->sizeList->currentItem() && d->selectsAssociatedText())
                d->sizeEdit->selectAll();
            return true;
        }
        if ((object == d->familyList || object == d->styleList)
            && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Return in these two lists accepts the dialog, and the list does not see the key.
            key->accept();
            accept();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && d->selectsAssociatedText()) {
        if (object == d->familyList)
            d->familyEdit->selectAll();
        else if (object == d->styleList)
            d->styleEdit->selectAll();
        else if (object == d->sizeList)
            d->sizeEdit->selectAll();
    } else if (event->type() == QEvent::MouseButtonPress
               && (object == d->sizeList || object == d->sizeList->viewport())) {
        // Sizes can be typed right after a press on the list. The event still goes on, so the list
        // handles the press too.
        d->sizeEdit->setFocus();
    }
    return ZrDialogBase::eventFilter(object, event);
}

void ZrFontDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateStrings();
    ZrDialogBase::changeEvent(event);
}

void ZrFontDialog::done(int result)
{
    ZrDialogBase::done(result);
    if (result == QDialog::Accepted) {
        const QFont current = currentFont();
        // selectedFont still holds the previous result at this point, so the signal is sent only
        // if the accepted font differs from it.
        if (current != d->selectedFont)
            Q_EMIT currentFontChanged(current);
        d->selectedFont = current;
        Q_EMIT fontSelected(d->selectedFont);
    } else {
        d->selectedFont = QFont();
    }
    // The disconnect follows fontSelected(), or the receiver given to open() would miss the
    // result. It also runs after a cancel, so the connection does not outlast this showing.
    if (d->receiver)
        disconnect(this, SIGNAL(fontSelected(QFont)), d->receiver, d->member.constData());
    d->receiver = nullptr;
    d->member.clear();
}

/*
 * Lays out a sample of common Qt widgets twice, in an enabled and a disabled column, so that a
 * skin's two states can be compared side by side. The widgets are built without translatable
 * texts; they get object names instead, and the text functions find them by these names on
 * construction and on each language change. Construction therefore has to finish before
 * retranslateUi() first runs. Item widgets are refilled on a language change, which resets their
 * selection, while typed text and numeric values stay.
 */
#include "gallerypage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDial>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Texts the widgets show, translated when the page is built or retranslated.
void setTexts(QWidget *column)
{
    // Both columns use the same object names, so the search starts at the column and not at the
    // page. QAbstractButton covers the push, check, radio and tool buttons alike, and a name that
    // is not found is skipped.
    const auto set = [column](const char *name, const QString &text) {
        if (auto *button = column->findChild<QAbstractButton *>(QLatin1String(name)))
            button->setText(text);
    };
    set("galleryPush", GalleryPage::tr("Push button"));
    set("galleryCheck", GalleryPage::tr("Check box"));
    set("galleryRadio1", GalleryPage::tr("Radio one"));
    set("galleryRadio2", GalleryPage::tr("Radio two"));
    set("galleryTool", GalleryPage::tr("Tool"));
    if (auto *edit = column->findChild<QLineEdit *>(QStringLiteral("galleryLine")))
        edit->setPlaceholderText(GalleryPage::tr("Line edit"));
    if (auto *combo = column->findChild<QComboBox *>(QStringLiteral("galleryCombo"))) {
        // Clearing avoids doubled entries; the first item added to the empty box becomes the
        // current one again.
        combo->clear();
        combo->addItems({GalleryPage::tr("First choice"), GalleryPage::tr("Second choice")});
    }
    if (auto *list = column->findChild<QListWidget *>(QStringLiteral("galleryList"))) {
        list->clear();
        list->addItems({GalleryPage::tr("List item one"), GalleryPage::tr("List item two"),
                        GalleryPage::tr("List item three")});
        // Unlike a combo box, a list does not select an item by itself, so the first row is chosen
        // to show the selected look.
        list->setCurrentRow(0);
    }
    if (auto *tree = column->findChild<QTreeWidget *>(QStringLiteral("galleryTree"))) {
        tree->clear();
        tree->setHeaderLabels({GalleryPage::tr("Name"), GalleryPage::tr("Size")});
        // Passing the tree as parent adds the item to it and hands over ownership; the expanded
        // state can only be set on an item that is in a tree.
        auto *folder = new QTreeWidgetItem(tree, {GalleryPage::tr("Folder"), QString()});
        new QTreeWidgetItem(folder, {GalleryPage::tr("File"), QStringLiteral("12 KB")});
        folder->setExpanded(true);
    }
    if (auto *tabs = column->findChild<QTabWidget *>(QStringLiteral("galleryTabs"))) {
        // The tabs are renamed in place, so the current tab survives; the indexes follow the order
        // in buildColumn().
        tabs->setTabText(0, GalleryPage::tr("Tab one"));
        tabs->setTabText(1, GalleryPage::tr("Tab two"));
    }
}

} // namespace

GalleryPage::GalleryPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("galleryPage"));
    auto *layout = new QVBoxLayout(this);

    // A main window of its own carries the tool bar and the dock widget.
    m_frame = new QMainWindow;
    m_frame->setObjectName(QStringLiteral("galleryFrame"));
    // QMainWindow starts out with the window flag; Qt::Widget makes it an ordinary child that can
    // sit in the page's layout.
    m_frame->setWindowFlags(Qt::Widget);
    auto *tools = m_frame->addToolBar(QString());
    tools->setObjectName(QStringLiteral("galleryToolBar"));
    tools->addAction(QStringLiteral("A"));
    tools->addAction(QStringLiteral("B"))->setEnabled(false);
    tools->addSeparator();
    auto *fileButton = new QToolButton;
    fileButton->setObjectName(QStringLiteral("galleryFileButton"));
    fileButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_fileButton = fileButton;
    // The lambda captures the page and reads m_chosenFile only on a click, so the label may be
    // created after this connection. A cancelled dialog returns an empty name and leaves the label
    // alone.
    connect(m_fileButton, &QAbstractButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, tr("Choose a file"));
        if (!file.isEmpty())
            m_chosenFile->setText(file);
    });
    tools->addWidget(m_fileButton);
    m_chosenFile = new QLabel;
    tools->addWidget(m_chosenFile);

    auto *columns = new QWidget;
    auto *columnsLayout = new QHBoxLayout(columns);
    columnsLayout->addWidget(buildColumn(true));
    columnsLayout->addWidget(buildColumn(false));
    m_frame->setCentralWidget(columns);

    auto *dock = new QDockWidget(m_frame);
    dock->setObjectName(QStringLiteral("galleryDock"));
    auto *notes = new QTextEdit;
    notes->setMinimumWidth(110);
    dock->setWidget(notes);
    m_frame->addDockWidget(Qt::RightDockWidgetArea, dock);
    layout->addWidget(m_frame);
    // Runs last, as it uses both columns and the file button without checking them.
    retranslateUi();
}

// Creates one column and records it for retranslateUi(): the enabled one at index 0, the disabled
// one at index 1. The box has no parent yet; the caller's layout takes it over.
QWidget *GalleryPage::buildColumn(bool enabled)
{
    auto *box = new QGroupBox;
    m_columns[enabled ? 0 : 1] = box;
    auto *form = new QFormLayout(box);
    // Names a widget and returns it, so that it can be created, named and added in one expression.
    // The names have to match those in setTexts().
    auto named = [](QWidget *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    form->addRow(named(new QPushButton, "galleryPush"));
    auto *checks = new QHBoxLayout;
    checks->addWidget(named(new QCheckBox, "galleryCheck"));
    auto *radio = new QRadioButton;
    // Radio buttons with the same parent exclude each other, so each column has its own pair and
    // its own checked button.
    radio->setChecked(true);
    checks->addWidget(named(radio, "galleryRadio1"));
    checks->addWidget(named(new QRadioButton, "galleryRadio2"));
    auto *tool = new QToolButton;
    tool->setPopupMode(QToolButton::MenuButtonPopup);
    checks->addWidget(named(tool, "galleryTool"));
    form->addRow(checks);
    form->addRow(named(new QLineEdit, "galleryLine"));
    form->addRow(named(new QComboBox, "galleryCombo"));
    auto *spin = new QSpinBox;
    spin->setValue(42);
    auto *doubleSpin = new QDoubleSpinBox;
    doubleSpin->setValue(3.5);
    auto *spins = new QHBoxLayout;
    spins->addWidget(spin);
    spins->addWidget(doubleSpin);
    // A fixed value instead of the current time keeps both columns alike on every run.
    spins->addWidget(new QDateTimeEdit(QDateTime(QDate(2026, 12, 24), QTime(18, 0))));
    form->addRow(spins);
    auto *slider = new QSlider(Qt::Horizontal);
    // The default ranges differ slightly: 60 is out of 99 for the slider and out of 100 for the
    // progress bar, which therefore shows 60%.
    slider->setValue(60);
    auto *progress = new QProgressBar;
    progress->setValue(60);
    form->addRow(slider);
    form->addRow(progress);
    auto *dial = new QDial;
    dial->setFixedSize(48, 48);
    auto *bars = new QHBoxLayout;
    bars->addWidget(dial);
    bars->addWidget(new QScrollBar(Qt::Horizontal), 1);
    form->addRow(bars);
    auto *list = new QListWidget;
    list->setMaximumHeight(70);
    form->addRow(named(list, "galleryList"));
    auto *tree = new QTreeWidget;
    tree->setMaximumHeight(80);
    form->addRow(named(tree, "galleryTree"));
    auto *tabs = new QTabWidget;
    // Two tabs have to exist here because setTexts() names the indexes 0 and 1.
    tabs->addTab(new QLabel(QStringLiteral("1")), QString());
    tabs->addTab(new QLabel(QStringLiteral("2")), QString());
    tabs->setMaximumHeight(70);
    form->addRow(named(tabs, "galleryTabs"));
    // Qt passes the disabled state on to the children, so one call covers the whole column.
    box->setEnabled(enabled);
    return box;
}

void GalleryPage::retranslateUi()
{
    m_columns[0]->setTitle(tr("Enabled"));
    m_columns[1]->setTitle(tr("Disabled"));
    // The same function serves both boxes, as its lookups stay within the one it is given.
    for (QGroupBox *column : m_columns)
        setTexts(column);
    m_fileButton->setText(tr("Open a file..."));
    if (auto *tools = m_frame->findChild<QToolBar *>(QStringLiteral("galleryToolBar")))
        tools->setWindowTitle(tr("Tool bar"));
    if (auto *dock = m_frame->findChild<QDockWidget *>(QStringLiteral("galleryDock")))
        dock->setWindowTitle(tr("Dock widget"));
}

void GalleryPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

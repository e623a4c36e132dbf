#ifndef DEMO_WIDGETTREE_H
#define DEMO_WIDGETTREE_H

// A window's widgets as plain Qt would build them, for bench/bench_startup: the demo
// writes its main window's tree at its first paint (--dump-widgets FILE), and the
// bare peer program builds the same widgets from it with nothing but Qt.
//
// Each widget is written as the nearest Qt class it derives from, with its object
// name, its text, its items (combo boxes, list widgets), a label's word wrapping and
// text selection, and where its parent put it:
// a tab, a stacked page, a scroll area's widget, a splitter pane, a tool box page,
// a cell of its parent's grid or form layout, or the next place of its parent's box
// layout. Widgets of a layout nested inside another go into the parent's own layout.
// Parts the Qt widgets make themselves (a combo box's popup, a scroll area's bars,
// anything named "qt_...") are left out, as are the framework's frame and title bar;
// the menu bar is written once, with its menus.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDateTimeEdit>
#include <QDial>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequenceEdit>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <map>

namespace WidgetTree {

using Factory = std::function<QWidget *()>;

// The Qt classes the peer can make, by name.
inline const std::map<QString, Factory> &factories()
{
    static const std::map<QString, Factory> all = [] {
        std::map<QString, Factory> f;
#define WIDGET_TREE_CLASS(Class)                                                                             \
    f[QStringLiteral(#Class)] = [] {                                                                         \
        return static_cast<QWidget *>(new Class);                                                            \
    };
        WIDGET_TREE_CLASS(QWidget)
        WIDGET_TREE_CLASS(QFrame)
        WIDGET_TREE_CLASS(QLabel)
        WIDGET_TREE_CLASS(QPushButton)
        WIDGET_TREE_CLASS(QCommandLinkButton)
        WIDGET_TREE_CLASS(QToolButton)
        WIDGET_TREE_CLASS(QCheckBox)
        WIDGET_TREE_CLASS(QRadioButton)
        WIDGET_TREE_CLASS(QLineEdit)
        WIDGET_TREE_CLASS(QTextEdit)
        WIDGET_TREE_CLASS(QTextBrowser)
        WIDGET_TREE_CLASS(QPlainTextEdit)
        WIDGET_TREE_CLASS(QComboBox)
        WIDGET_TREE_CLASS(QFontComboBox)
        WIDGET_TREE_CLASS(QSpinBox)
        WIDGET_TREE_CLASS(QDoubleSpinBox)
        WIDGET_TREE_CLASS(QDateTimeEdit)
        WIDGET_TREE_CLASS(QDateEdit)
        WIDGET_TREE_CLASS(QTimeEdit)
        WIDGET_TREE_CLASS(QKeySequenceEdit)
        WIDGET_TREE_CLASS(QSlider)
        WIDGET_TREE_CLASS(QScrollBar)
        WIDGET_TREE_CLASS(QDial)
        WIDGET_TREE_CLASS(QProgressBar)
        WIDGET_TREE_CLASS(QLCDNumber)
        WIDGET_TREE_CLASS(QGroupBox)
        WIDGET_TREE_CLASS(QTabWidget)
        WIDGET_TREE_CLASS(QStackedWidget)
        WIDGET_TREE_CLASS(QScrollArea)
        WIDGET_TREE_CLASS(QSplitter)
        WIDGET_TREE_CLASS(QToolBox)
        WIDGET_TREE_CLASS(QListWidget)
        WIDGET_TREE_CLASS(QTreeWidget)
        WIDGET_TREE_CLASS(QTableWidget)
        WIDGET_TREE_CLASS(QCalendarWidget)
        WIDGET_TREE_CLASS(QDialogButtonBox)
#undef WIDGET_TREE_CLASS
        return f;
    }();
    return all;
}

// The nearest class of `widget` the peer can make.
inline QString qtClassOf(const QWidget *widget)
{
    for (const QMetaObject *meta = widget->metaObject(); meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        if (factories().count(name))
            return name;
    }
    return QStringLiteral("QWidget");
}

// Widgets whose children are their own parts, never the application's.
inline bool makesItsOwnParts(const QWidget *widget)
{
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const QLabel *>(widget) || qobject_cast<const QProgressBar *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QCalendarWidget *>(widget)
        || qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QDialogButtonBox *>(widget)
        || (qobject_cast<const QAbstractScrollArea *>(widget) && !qobject_cast<const QScrollArea *>(widget));
}

inline bool isFrameworkChrome(const QWidget *widget)
{
    return widget->inherits("ZrWinTitleBar") || widget->inherits("ZrWidgetFrame");
}

inline QJsonArray menuActions(const QWidget *menu)
{
    QJsonArray actions;
    for (QAction *action : menu->actions()) {
        QJsonObject entry;
        if (action->isSeparator()) {
            entry[QStringLiteral("separator")] = true;
        } else {
            entry[QStringLiteral("text")] = action->text();
            if (action->isCheckable())
                entry[QStringLiteral("checkable")] = true;
            if (action->menu())
                entry[QStringLiteral("menu")] = menuActions(action->menu());
        }
        actions.append(entry);
    }
    return actions;
}

// Where `widget` sits in its parent, written into `node`.
inline void writePlace(const QWidget *widget, QJsonObject &node)
{
    QWidget *parent = widget->parentWidget();
    if (!parent)
        return;
    // A tab widget's and a tool box's pages sit in helpers of their own.
    // (A tab page's parent is the tab widget's stack; a tool box page and a scroll
    // area's widget sit in a viewport, a tool box's inside a scroll area of its own.)
    QWidget *owner = parent;
    for (int level = 0; owner && level < 3; ++level, owner = owner->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(owner); tabs && tabs->indexOf(widget) >= 0) {
            node[QStringLiteral("place")] = QStringLiteral("tab");
            node[QStringLiteral("tabText")] = tabs->tabText(tabs->indexOf(widget));
            return;
        }
        if (auto *box = qobject_cast<QToolBox *>(owner); box && box->indexOf(widget) >= 0) {
            node[QStringLiteral("place")] = QStringLiteral("toolbox");
            node[QStringLiteral("tabText")] = box->itemText(box->indexOf(widget));
            return;
        }
        if (auto *area = qobject_cast<QScrollArea *>(owner); area && area->widget() == widget) {
            node[QStringLiteral("place")] = QStringLiteral("scroll");
            return;
        }
    }
    if (qobject_cast<QStackedWidget *>(parent)) {
        node[QStringLiteral("place")] = QStringLiteral("stack");
        return;
    }
    if (qobject_cast<QSplitter *>(parent)) {
        node[QStringLiteral("place")] = QStringLiteral("splitter");
        return;
    }
    QLayout *layout = parent->layout();
    const int index = layout ? layout->indexOf(const_cast<QWidget *>(widget)) : -1;
    if (index < 0) {
        node[QStringLiteral("place")] = layout ? QStringLiteral("layout") : QStringLiteral("free");
        return;
    }
    node[QStringLiteral("place")] = QStringLiteral("layout");
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rows = 1, columns = 1;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        node[QStringLiteral("cell")] = QJsonArray{row, column, rows, columns};
    } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        int row = 0;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &row, &role);
        node[QStringLiteral("cell")] = QJsonArray{row, int(role)};
    }
}

inline QJsonObject describe(const QWidget *widget)
{
    QJsonObject node;
    node[QStringLiteral("class")] = qtClassOf(widget);
    if (!widget->objectName().isEmpty())
        node[QStringLiteral("name")] = widget->objectName();
    if (widget->isHidden())
        node[QStringLiteral("hidden")] = true;
    for (const char *property : {"text", "title", "placeholderText"}) {
        const QVariant value = widget->property(property);
        if (value.userType() == QMetaType::QString && !value.toString().isEmpty())
            node[QLatin1String(property)] = value.toString();
    }
    if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
        QJsonArray items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        node[QStringLiteral("items")] = items;
    } else if (auto *list = qobject_cast<const QListWidget *>(widget)) {
        QJsonArray items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        node[QStringLiteral("items")] = items;
    } else if (auto *buttons = qobject_cast<const QDialogButtonBox *>(widget)) {
        node[QStringLiteral("standardButtons")] = int(buttons->standardButtons());
    } else if (auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->wordWrap())
            node[QStringLiteral("wordWrap")] = true;
        if (label->textInteractionFlags() != QLabel().textInteractionFlags())
            node[QStringLiteral("textInteraction")] = int(label->textInteractionFlags());
    }
    if (QLayout *layout = widget->layout())
        node[QStringLiteral("layout")] = QString::fromLatin1(layout->metaObject()->className());
    writePlace(widget, node);

    QList<QWidget *> children;
    if (auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            children.append(tabs->widget(i));
    } else if (auto *box = qobject_cast<const QToolBox *>(widget)) {
        for (int i = 0; i < box->count(); ++i)
            children.append(box->widget(i));
    } else if (auto *area = qobject_cast<const QScrollArea *>(widget)) {
        if (area->widget())
            children.append(area->widget());
    } else if (!makesItsOwnParts(widget)) {
        for (QObject *child : widget->children()) {
            auto *childWidget = qobject_cast<QWidget *>(child);
            if (childWidget && !childWidget->isWindow()
                && !childWidget->objectName().startsWith(QLatin1String("qt_"))
                && !isFrameworkChrome(childWidget) && !qobject_cast<QMenuBar *>(childWidget))
                children.append(childWidget);
        }
    }
    QJsonArray nodes;
    for (QWidget *child : children)
        nodes.append(describe(child));
    if (!nodes.isEmpty())
        node[QStringLiteral("children")] = nodes;
    return node;
}

// Writes `window`'s tree and its menu bar's menus to `path`.
inline bool write(const QWidget *window, const QString &path)
{
    QJsonObject root;
    root[QStringLiteral("window")] = describe(window);
    root[QStringLiteral("title")] = window->windowTitle();
    root[QStringLiteral("size")] = QJsonArray{window->width(), window->height()};
    if (auto *bar = window->findChild<QMenuBar *>())
        root[QStringLiteral("menus")] = menuActions(bar);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) > 0;
}

inline void addMenuActions(QWidget *menu, const QJsonArray &actions)
{
    for (const QJsonValue &value : actions) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("separator")).toBool()) {
            if (auto *plain = qobject_cast<QMenu *>(menu))
                plain->addSeparator();
            continue;
        }
        const QString text = entry.value(QStringLiteral("text")).toString();
        if (entry.contains(QStringLiteral("menu"))) {
            QMenu *sub = qobject_cast<QMenuBar *>(menu) ? qobject_cast<QMenuBar *>(menu)->addMenu(text)
                                                        : qobject_cast<QMenu *>(menu)->addMenu(text);
            addMenuActions(sub, entry.value(QStringLiteral("menu")).toArray());
        } else {
            QAction *action = new QAction(text, menu);
            action->setCheckable(entry.value(QStringLiteral("checkable")).toBool());
            menu->addAction(action);
        }
    }
}

// One widget of the tree, without its children.
inline QWidget *make(const QJsonObject &node)
{
    const auto known = factories().find(node.value(QStringLiteral("class")).toString());
    QWidget *widget = known != factories().end() ? known->second() : new QWidget;
    widget->setObjectName(node.value(QStringLiteral("name")).toString());
    for (const char *property : {"text", "title", "placeholderText"}) {
        const QJsonValue value = node.value(QLatin1String(property));
        if (value.isString())
            widget->setProperty(property, value.toString());
    }
    const QJsonArray items = node.value(QStringLiteral("items")).toArray();
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        for (const QJsonValue &item : items)
            combo->addItem(item.toString());
    } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
        for (const QJsonValue &item : items)
            list->addItem(item.toString());
    } else if (auto *buttons = qobject_cast<QDialogButtonBox *>(widget)) {
        buttons->setStandardButtons(
            QDialogButtonBox::StandardButtons(node.value(QStringLiteral("standardButtons")).toInt()));
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setWordWrap(node.value(QStringLiteral("wordWrap")).toBool());
        if (const QJsonValue flags = node.value(QStringLiteral("textInteraction")); flags.isDouble())
            label->setTextInteractionFlags(Qt::TextInteractionFlags(flags.toInt()));
    }
    const QString layoutClass = node.value(QStringLiteral("layout")).toString();
    if (layoutClass == QLatin1String("QGridLayout"))
        new QGridLayout(widget);
    else if (layoutClass == QLatin1String("QFormLayout"))
        new QFormLayout(widget);
    else if (layoutClass == QLatin1String("QHBoxLayout"))
        new QHBoxLayout(widget);
    else if (!layoutClass.isEmpty())
        new QVBoxLayout(widget);
    return widget;
}

// Puts the children of `node` into `widget`, each in its place before its own
// children are made, as code that builds a window from the top down does.
inline void fill(QWidget *widget, const QJsonObject &node)
{
    // Cells of a grid or form first: widgets of nested layouts, appended as rows of
    // their own, must not take a row a cell names.
    QJsonArray ordered;
    for (bool cells : {true, false}) {
        for (const QJsonValue &value : node.value(QStringLiteral("children")).toArray()) {
            if (value.toObject().contains(QStringLiteral("cell")) == cells)
                ordered.append(value);
        }
    }
    for (const QJsonValue &value : ordered) {
        const QJsonObject childNode = value.toObject();
        QWidget *child = make(childNode);
        const QString place = childNode.value(QStringLiteral("place")).toString();
        const QString tabText = childNode.value(QStringLiteral("tabText")).toString();
        const QJsonArray cell = childNode.value(QStringLiteral("cell")).toArray();
        if (auto *tabs = qobject_cast<QTabWidget *>(widget); tabs && place == QLatin1String("tab")) {
            tabs->addTab(child, tabText);
        } else if (auto *box = qobject_cast<QToolBox *>(widget); box && place == QLatin1String("toolbox")) {
            box->addItem(child, tabText);
        } else if (auto *area = qobject_cast<QScrollArea *>(widget);
                   area && place == QLatin1String("scroll")) {
            area->setWidget(child);
            area->setWidgetResizable(true);
        } else if (auto *stack = qobject_cast<QStackedWidget *>(widget)) {
            stack->addWidget(child);
        } else if (auto *splitter = qobject_cast<QSplitter *>(widget)) {
            splitter->addWidget(child);
        } else if (auto *grid = qobject_cast<QGridLayout *>(widget->layout()); grid && cell.size() == 4) {
            grid->addWidget(child, cell[0].toInt(), cell[1].toInt(), cell[2].toInt(), cell[3].toInt());
        } else if (auto *form = qobject_cast<QFormLayout *>(widget->layout()); form && cell.size() == 2) {
            form->setWidget(cell[0].toInt(), QFormLayout::ItemRole(cell[1].toInt()), child);
        } else if (widget->layout() && place == QLatin1String("layout")) {
            widget->layout()->addWidget(child);
        } else {
            child->setParent(widget);
        }
        if (childNode.value(QStringLiteral("hidden")).toBool())
            child->hide();
        fill(child, childNode);
    }
}

// The whole tree of `node`.
inline QWidget *build(const QJsonObject &node)
{
    QWidget *widget = make(node);
    fill(widget, node);
    return widget;
}

} // namespace WidgetTree

#endif

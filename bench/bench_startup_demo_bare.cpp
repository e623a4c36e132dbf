// The bare peer of the demo in bench_startup: the demo's main window as plain Qt
// builds it, from the tree the demo wrote at its first paint (--dump-widgets): the
// same Qt widget classes with the same texts and items (labels wrapping and selectable
// where the demo's are) in the same tabs, pages and layout cells, the same menus in a
// menu bar at the top, and the demo's composed style sheet set with
// qApp->setStyleSheet(); shown, and ended after its first paint.
// Layouts nested inside others are laid flat into their widget's own layout, and the
// framework's frame and title bar are not built: both make the peer's work lighter.
//
//   bench_startup_demo_bare WIDGET_TREE_FILE STYLE_SHEET_FILE

#include "exitonfirstpaint.h"
#include "widgettree.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: bench_startup_demo_bare WIDGET_TREE_FILE STYLE_SHEET_FILE\n", stderr);
        return 2;
    }
    QFile sheet(QString::fromLocal8Bit(argv[2]));
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    QFile treeFile(QString::fromLocal8Bit(argv[1]));
    if (!treeFile.open(QIODevice::ReadOnly))
        return 1;
    const QJsonObject tree = QJsonDocument::fromJson(treeFile.readAll()).object();
    if (!tree.value(QStringLiteral("window")).isObject())
        return 1;

    std::unique_ptr<QWidget> window(WidgetTree::build(tree.value(QStringLiteral("window")).toObject()));
    auto *bar = new QMenuBar(window.get());
    WidgetTree::addMenuActions(bar, tree.value(QStringLiteral("menus")).toArray());
    if (auto *layout = qobject_cast<QBoxLayout *>(window->layout()))
        layout->insertWidget(0, bar);
    window->setWindowTitle(tree.value(QStringLiteral("title")).toString());
    const QJsonArray size = tree.value(QStringLiteral("size")).toArray();
    window->resize(size.at(0).toInt(780), size.at(1).toInt(640));
    ExitOnFirstPaint exit(window.get());
    window->show();
    return app.exec();
}

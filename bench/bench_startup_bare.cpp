// The bare Qt program bench_startup measures the demo against: the demo's window
// content with plain Qt (a menu bar with the same menus and entries, a tab widget
// with six pages, the first a form of 25 facts, the last the widget gallery), the
// demo's composed style sheet set with qApp->setStyleSheet(), shown, and ended after
// its first paint, printing its resident memory then as the demo does ("rss-kb N").
//
// Its four middle pages are filled with ordinary widgets (labels, buttons, edits,
// check boxes, combo boxes in turn) until the window holds as many widgets as the
// demo's ("widgets N" in the demo's output).
//
//   bench_startup_bare STYLE_SHEET_FILE [WIDGETS]

#include "gallerypage.h"
#include "residentmemory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

namespace {

class Window : public QWidget
{
public:
    explicit Window(int widgets)
    {
        auto *layout = new QVBoxLayout(this);
        auto *bar = new QMenuBar;
        QMenu *file = bar->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("Framed &dialog..."));
        file->addSeparator();
        file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
        QMenu *windows = bar->addMenu(QStringLiteral("&Windows"));
        windows->addAction(QStringLiteral("&Hosted main window..."));
        windows->addAction(QStringLiteral("&Native-frame window..."));
        QMenu *tools = bar->addMenu(QStringLiteral("&Tools"));
        QMenu *skins = tools->addMenu(QStringLiteral("S&kin"));
        for (const char *name : {"Compact", "Daylight", "Midnight"})
            skins->addAction(QLatin1String(name))->setCheckable(true);
        QMenu *languages = tools->addMenu(QStringLiteral("&Language"));
        for (const char *name : {"Deutsch", "English", "简体中文"})
            languages->addAction(QString::fromUtf8(name))->setCheckable(true);
        QMenu *help = bar->addMenu(QStringLiteral("&Help"));
        for (const char *entry : {"&Purchase", "", "&User Help", "&Online Help", "&Support", "Up&date...", "",
                                  "&Home Page", "&Visit Product", "", "&About...", "About &Qt"}) {
            if (*entry)
                help->addAction(QLatin1String(entry));
            else
                help->addSeparator();
        }
        layout->addWidget(bar);

        auto *tabs = new QTabWidget;
        auto *facts = new QWidget;
        auto *form = new QFormLayout(facts);
        for (int i = 0; i < 25; ++i)
            form->addRow(QStringLiteral("Fact %1:").arg(i),
                         new QLabel(QStringLiteral("https://www.example.com/%1/").arg(i)));
        tabs->addTab(facts, QStringLiteral("Product"));
        QList<QVBoxLayout *> pages;
        for (const char *title : {"Updates", "Settings", "Appearance", "Windows"}) {
            auto *page = new QWidget;
            pages.append(new QVBoxLayout(page));
            tabs->addTab(page, QLatin1String(title));
        }
        tabs->addTab(new GalleryPage, QStringLiteral("Widgets"));
        layout->addWidget(tabs);
        for (int i = 0; QApplication::allWidgets().size() < widgets; ++i) {
            QVBoxLayout *page = pages.at(i % pages.size());
            switch (i % 5) {
            case 0:
                page->addWidget(new QLabel(QStringLiteral("Label %1").arg(i)));
                break;
            case 1:
                page->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i)));
                break;
            case 2:
                page->addWidget(new QLineEdit);
                break;
            case 3:
                page->addWidget(new QCheckBox(QStringLiteral("Option %1").arg(i)));
                break;
            default:
                page->addWidget(new QComboBox);
                break;
            }
        }
        setWindowTitle(QStringLiteral("Lumen Video Converter"));
        resize(780, 640);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        QTimer::singleShot(0, qApp, [] {
            QTextStream(stdout) << "rss-kb " << residentKilobytes() << " widgets "
                                << QApplication::allWidgets().size() << Qt::endl;
            QCoreApplication::quit();
        });
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1) {
        QFile sheet(QString::fromLocal8Bit(argv[1]));
        if (sheet.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    Window window(argc > 2 ? atoi(argv[2]) : 0);
    window.show();
    return app.exec();
}

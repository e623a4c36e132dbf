#ifndef BENCH_STARTUPCONTENT_H
#define BENCH_STARTUPCONTENT_H

#include "gallerypage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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

#include "exitonfirstpaint.h"

// The window content both start-up programs of bench_startup show, built the same
// way in both: a tab widget with a form of 25 facts, four pages of 30 ordinary
// widgets each and the demo's widget gallery.
inline QTabWidget *buildStartupContent()
{
    auto *tabs = new QTabWidget;
    auto *facts = new QWidget;
    auto *form = new QFormLayout(facts);
    for (int i = 0; i < 25; ++i)
        form->addRow(QStringLiteral("Fact %1:").arg(i),
                     new QLabel(QStringLiteral("https://www.example.com/%1/").arg(i)));
    tabs->addTab(facts, QStringLiteral("Product"));
    for (const char *title : {"Updates", "Settings", "Appearance", "Windows"}) {
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        for (int i = 0; i < 30; ++i) {
            switch (i % 5) {
            case 0:
                layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(i)));
                break;
            case 1:
                layout->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i)));
                break;
            case 2:
                layout->addWidget(new QLineEdit);
                break;
            case 3:
                layout->addWidget(new QCheckBox(QStringLiteral("Option %1").arg(i)));
                break;
            default:
                layout->addWidget(new QComboBox);
                break;
            }
        }
        tabs->addTab(page, QLatin1String(title));
    }
    tabs->addTab(new GalleryPage, QStringLiteral("Widgets"));
    return tabs;
}

// The application's own menus: File (named as the framework reuses it) and Windows.
inline void addApplicationMenus(QMenuBar *bar)
{
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addAction(QStringLiteral("Framed &dialog..."));
    QMenu *windows = bar->addMenu(QStringLiteral("&Windows"));
    windows->addAction(QStringLiteral("&Hosted main window..."));
    windows->addAction(QStringLiteral("&Native-frame window..."));
}

#endif

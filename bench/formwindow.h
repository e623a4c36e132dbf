/*
 * Builds and shows a synthetic form window whose size is set by a widget count, cycling through
 * five widget kinds in a fixed order so that equal counts give equal windows. The caller owns the
 * window, and the layouts hand it every box and field as children.
 */
#ifndef FRAMEWORK_BENCH_FORMWINDOW_H
#define FRAMEWORK_BENCH_FORMWINDOW_H

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <memory>

// A window of `count` widgets in group boxes of 50, the kinds a converter's forms use.
inline std::unique_ptr<QWidget> makeWindow(int count)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("demoWindow"));
    auto *grid = new QGridLayout(window.get());
    int made = 0;
    // Each box counts as one widget, so 120 gives boxes of 50, 50 and 20; a count of 0 gives a
    // window without boxes.
    for (int group = 0; made < count; ++group) {
        auto *box = new QGroupBox(QStringLiteral("Group %1").arg(group));
        auto *layout = new QGridLayout(box);
        ++made;
        for (int i = 0; i < 49 && made < count; ++i, ++made) {
            QWidget *widget = nullptr;
            switch (i % 5) {
            case 0:
                widget = new QLabel(QStringLiteral("Label %1").arg(i));
                break;
            case 1:
                widget = new QPushButton(QStringLiteral("Button %1").arg(i));
                break;
            case 2:
                widget = new QLineEdit(QStringLiteral("Text %1").arg(i));
                break;
            case 3:
                widget = new QCheckBox(QStringLiteral("Option %1").arg(i));
                break;
            default: {
                auto *combo = new QComboBox;
                combo->addItems({QStringLiteral("MP4"), QStringLiteral("MKV"), QStringLiteral("AVI")});
                widget = combo;
            }
            }
            // 49 fields fill a grid of 7 by 7.
            layout->addWidget(widget, i / 7, i % 7);
        }
        grid->addWidget(box, group / 10, group % 10);
    }
    window->resize(1600, 1000);
    window->show();
    // Delivers the events already posted, such as layout requests, since no event loop runs here.
    QCoreApplication::sendPostedEvents();
    return window;
}

#endif

#include "colortables_p.h"

#include <QSettings>

namespace ZrPrivate {

namespace {

struct Tables
{
    Tables()
    {
        for (int g = 0; g < 4; ++g) {
            for (int r = 0; r < 4; ++r) {
                for (int b = 0; b < 3; ++b)
                    basic[(g * 4 + r) * 3 + b] = qRgb(r * 85, g * 85, b == 0 ? 0 : b == 1 ? 127 : 255);
            }
        }
        for (QRgb &color : custom)
            color = 0xffffffff;
    }

    QRgb basic[ColorTables::basicCount];
    QRgb custom[ColorTables::customCount];
    bool customSetByProgram = false;
    QSize fieldSize = QSize(220, 200);
};

Tables &tables()
{
    static Tables instance;
    return instance;
}

QSettings customStore()
{
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject"));
}

} // namespace

QRgb *ColorTables::basic()
{
    return tables().basic;
}

QRgb *ColorTables::custom()
{
    return tables().custom;
}

bool ColorTables::customSetByProgram()
{
    return tables().customSetByProgram;
}

void ColorTables::setCustomByProgram(int index, QRgb color)
{
    if (index < 0 || index >= customCount)
        return;
    tables().custom[index] = color;
    tables().customSetByProgram = true;
}

QString ColorTables::settingsKey(int index)
{
    return QStringLiteral("Qt/customColors/") + QString::number(index);
}

void ColorTables::loadCustom()
{
    if (customSetByProgram())
        return;
    const QSettings store = customStore();
    for (int i = 0; i < customCount; ++i) {
        const QVariant value = store.value(settingsKey(i));
        if (!value.isValid())
            continue;
#ifdef Q_OS_WIN
        // The registry keeps the colour as a typed 32-bit DWORD, which reads back as
        // a signed int: its bits are the colour, as the toolkit's own dialog reads them.
        if (value.typeId() == QMetaType::Int) {
            tables().custom[i] = QRgb(uint(value.toInt()));
            continue;
        }
#endif
        // A file keeps text, read as such: a negative or fractional number is as wrong
        // as a word.
        bool ok = false;
        const uint rgb = value.toString().toUInt(&ok);
        if (ok)
            tables().custom[i] = rgb;
    }
}

void ColorTables::saveCustom()
{
    if (customSetByProgram())
        return;
    QSettings store = customStore();
    for (int i = 0; i < customCount; ++i)
        store.setValue(settingsKey(i), uint(tables().custom[i]));
}

QSize ColorTables::fieldSize()
{
    return tables().fieldSize;
}

void ColorTables::useSmallField()
{
    tables().fieldSize = QSize(150, 100);
}

} // namespace ZrPrivate

// Prints the custom colours the toolkit's own colour dialog reads from its store, one
// "#AARRGGBB" a line, so that a test can check that both dialogs share them.
#include <QApplication>
#include <QColorDialog>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        out << QColor(QColorDialog::customColor(i)).name(QColor::HexArgb) << '\n';
    return 0;
}

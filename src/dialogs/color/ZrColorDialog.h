#ifndef ZRCOLORDIALOG_H
#define ZRCOLORDIALOG_H

#include "ZrDialogBase.h"
#include "framework_export.h"

#include <QColor>

#include <memory>

/**
 * The framework's colour dialog, framed and skinned: 48 basic colours, 16 custom
 * colours shared with every colour dialog of the process and kept between runs in
 * the same store as QColorDialog's, a hue/saturation field with a value strip,
 * editors for hue, saturation, value, red, green and blue, and a swatch. Colours
 * drag between the swatch, the wells and other applications. Every colour it gives
 * is opaque.
 *
 * Construct it, run exec() or open(), and read selectedColor().
 */
class FRAMEWORK_EXPORT ZrColorDialog : public ZrDialogBase
{
    Q_OBJECT
    Q_PROPERTY(QColor currentColor READ currentColor WRITE setCurrentColor NOTIFY currentColorChanged)

public:
    explicit ZrColorDialog(QWidget *parent = nullptr);
    ZrColorDialog(const QColor &initial, QWidget *parent);
    /// Saves the custom colours unless the program set them itself.
    ~ZrColorDialog() override;

    QColor currentColor() const;
    /// Shows `color` (made opaque) and selects its cell when it is a basic or custom colour.
    void setCurrentColor(const QColor &color);
    /// The colour of the last acceptance; invalid before any and after a rejection.
    QColor selectedColor() const;

    /// Shows the dialog window-modal; `member` of `receiver` gets colorSelected(QColor)
    /// once, when this showing is accepted.
    void open(QObject *receiver, const char *member);
    using QDialog::open;

    static int customCount();
    /// The custom colour at `index`; opaque white outside 0..15.
    static QRgb customColor(int index);
    /// Sets a custom colour (ignored outside 0..15). From then on this process
    /// neither loads nor saves the stored custom colours.
    static void setCustomColor(int index, QRgb color);
    /// Replaces a basic colour (ignored outside 0..47).
    static void setStandardColor(int index, QRgb color);

Q_SIGNALS:
    void currentColorChanged(const QColor &color);
    void colorSelected(const QColor &color);

protected:
    void init(const QColor &initial);
    void retranslateStrings();
    /// Selects the first basic or else custom cell holding `color`; false when none does.
    bool selectColor(const QColor &color);
    void setCurrentColor(QRgb rgb);
    void setCurrentQColor(const QColor &color);
    QColor currentQColor() const;
    QRgb d_currentColor() const;
    /// Always 255: the dialog's colours are opaque, whatever the alpha editor shows.
    int currentAlpha() const;
    void setCurrentAlpha(int a);
    void showAlpha(bool show);
    bool isAlphaVisible() const;

    void changeEvent(QEvent *event) override;
    void done(int result) override;

protected Q_SLOTS:
    void _q_addCustom();
    void _q_newHsv(int h, int s, int v);
    void _q_newColorTypedIn(QRgb rgb);
    void _q_newCustom(int row, int col);
    void _q_newStandard(int row, int col);

private:
    Q_DISABLE_COPY(ZrColorDialog)
    std::unique_ptr<class ZrColorDialogPrivate> const d;
};

#endif

#ifndef ZRFONTDIALOG_H
#define ZRFONTDIALOG_H

#include "ZrDialogBase.h"
#include "framework_export.h"

#include <QFont>

#include <memory>

/**
 * The framework's font dialog, framed and skinned, at a fixed size scaled to the
 * screen: family, style and point size from the font database, strikeout and
 * underline, a writing-system filter and a sample. Choosing a writing system
 * refills the families, a family its styles, a style its sizes; what was wanted
 * last (family, style, size) is kept across refills.
 *
 * Construct it, run exec() or open(), and read selectedFont().
 */
class FRAMEWORK_EXPORT ZrFontDialog : public ZrDialogBase
{
    Q_OBJECT
    Q_PROPERTY(QFont currentFont READ currentFont WRITE setCurrentFont NOTIFY currentFontChanged)

public:
    explicit ZrFontDialog(QWidget *parent = nullptr);
    ZrFontDialog(const QFont &initial, QWidget *parent);
    ~ZrFontDialog() override;

    /// The font of the sample.
    QFont currentFont() const;
    /// Wants the family, style, point size and effects of `font` and refills the lists.
    void setCurrentFont(const QFont &font);
    /// The font of the last acceptance; a default QFont before any and after a rejection.
    QFont selectedFont() const;

    /// Shows the dialog window-modal; `member` of `receiver` gets fontSelected(QFont)
    /// once, when this showing is accepted.
    void open(QObject *receiver, const char *member);
    using QDialog::open;

Q_SIGNALS:
    void currentFontChanged(const QFont &font);
    void fontSelected(const QFont &font);

protected:
    void init();
    void retranslateStrings();
    void updateFamilies();
    void updateStyles();
    void updateSizes();
    void updateSampleFont(const QFont &font);

    void changeEvent(QEvent *event) override;
    void done(int result) override;

protected Q_SLOTS:
    void _q_sizeChanged(const QString &text);
    void _q_familyHighlighted(int i);
    void _q_writingSystemHighlighted(int i);
    void _q_styleHighlighted(int i);
    void _q_sizeHighlighted(int i);
    void _q_updateSample();

private:
    Q_DISABLE_COPY(ZrFontDialog)
    bool eventFilter(QObject *object, QEvent *event) override;
    /// Splits "Family [Foundry]" into its parts, each word capitalised.
    static void parseFontName(const QString &name, QString &foundry, QString &family);
    friend class ZrFontDialogPrivate;

    std::unique_ptr<class ZrFontDialogPrivate> const d;
};

#endif

#ifndef ZRABOUTDLG_H
#define ZRABOUTDLG_H

#include "ZrDialogBase.h"
#include "framework_export.h"

#include <QColor>

#include <memory>

class ZrAboutDlgPrivate;

/**
 * The product's About box: its picture across the top, then name and version,
 * links to the home page and to support, and the copyright line with the company
 * and the years, all from ZrProductInfo. The texts are rebuilt on a language
 * change.
 *
 * Skins choose one row or two for name and version with
 * `qproperty-horzProductVersion` and colour the links with `qproperty-linkFontColor`;
 * they address "ZrAboutDlg", "frmAboutImageContainter", "lblAboutImage",
 * "frmContent", "frmHorzProductVersion" ("labelProduct", "labelVersion"),
 * "frmVertProductVersion" ("labelProduct_2", "labelVersion_2"), "labelHomePage",
 * "labelSupport" and "labelCopyright".
 */
class FRAMEWORK_EXPORT ZrAboutDlg : public ZrDialogBase
{
    Q_OBJECT
    Q_PROPERTY(bool horzProductVersion READ horzProductVersion WRITE setHorzProductVersion)
    Q_PROPERTY(QColor linkFontColor READ linkFontColor WRITE setLinkFontColor)

public:
    explicit ZrAboutDlg(QWidget *parent = nullptr);
    ~ZrAboutDlg() override;

    /// True (the default): name and version side by side; false: one above the other.
    bool horzProductVersion() const;
    void setHorzProductVersion(bool horizontal);
    /// The links' colour; invalid (the default) leaves them to the style.
    QColor linkFontColor() const;
    void setLinkFontColor(const QColor &color);

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(ZrAboutDlg)
    void retranslateUi();
    void rebuildContent();

    std::unique_ptr<ZrAboutDlgPrivate> const d;
};

#endif

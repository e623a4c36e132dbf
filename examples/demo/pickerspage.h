#ifndef DEMO_PICKERSPAGE_H
#define DEMO_PICKERSPAGE_H

#include <QColor>
#include <QFont>
#include <QWidget>

class QLabel;

// The framework's colour and font dialogs, applied to a sample text.
class PickersPage : public QWidget
{
    Q_OBJECT

public:
    explicit PickersPage(QWidget *parent = nullptr);

    // Open the dialogs without waiting; they delete themselves when done and apply
    // what is accepted.
    class ZrColorDialog *openColorDialog();
    class ZrFontDialog *openFontDialog();

private Q_SLOTS:
    void applyColor(const QColor &color);
    void applyFont(const QFont &font);

private:
    void updateSample();
    QColor sampleColor() const;
    void changeEvent(QEvent *event) override;
    void retranslate();

    QLabel *m_note;
    QLabel *m_sample;
    QLabel *m_facts;
    class QPushButton *m_colorButton;
    class QPushButton *m_fontButton;
    class QPushButton *m_splashButton;
    // Invalid until the user picks one: the sample then has the skin's text colour.
    QColor m_color;
    QFont m_font;
    QString m_text;
};

#endif

/*
 * Sets a label's text and resizes the label to it in one of two ways.
 */
#include "label_caption.h"

#include <QFontMetrics>
#include <QLabel>

void fitToCaption(QLabel* label, CaptionFit fit)
{
    if (fit == CaptionFit::SizeHint) {
        label->adjustSize();
        return;
    }
    const QFontMetrics metrics = label->fontMetrics();
    label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
}

void setCaption(QLabel* label, const QString& caption, CaptionFit fit)
{
    // An unchanged caption returns before the fit, even if fit differs.
    if (label->text() == caption)
        return;
    label->setText(caption);
    fitToCaption(label, fit);
}

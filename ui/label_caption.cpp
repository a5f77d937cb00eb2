#include "label_caption.h"

#include <QFontMetrics>
#include <QLabel>

void FitToCaption(QLabel* label, CaptionFit fit)
{
    if (fit == CaptionFit::SizeHint) {
        label->adjustSize();
        return;
    }
    const QFontMetrics metrics = label->fontMetrics();
    label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
}

void SetCaption(QLabel* label, const QString& caption, CaptionFit fit)
{
    if (label->text() == caption)
        return;
    label->setText(caption);
    FitToCaption(label, fit);
}

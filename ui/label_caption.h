#pragma once

class QLabel;
class QString;

// How a label that sizes itself to its caption takes the caption's size.
enum class CaptionFit
{
    // Qt's size hint for the text, as the start screen's labels have always been fitted.
    SizeHint,
    // The caption's advance, trailing spaces included, and one line's height: the table's labels.
    Advance
};

void fitToCaption(QLabel* label, CaptionFit fit);
// Shows a new caption and fits the label to it. A label mirrored after every event keeps its
// place and size while its caption stays the same.
void setCaption(QLabel* label, const QString& caption, CaptionFit fit);

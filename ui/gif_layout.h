#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>

// The parts of a GIF up to the end of its first frame, which is all the game reads of one,
// walked as Qt's reader walks them. That reader takes the first length of a graphic control or
// application extension as the length of a block even when it is 0, so a file may hide another
// frame from a reader that follows the format to the letter.
struct GifLayout
{
    QSize screen; // the logical screen as the header gives it
    QRect frame;  // the first frame; empty when the file has none
    // What the last graphic control extension before the frame says, or, where it is too short
    // to say (Qt's reader then reads what an earlier block left), the costlier answer: that the
    // frame is to be restored to what lay beneath it, and has a transparent colour.
    bool restored = false;
    bool transparent = false;
    bool complete = false; // the file holds the first frame's data to its end
};

GifLayout gifLayout(const QByteArray& file);

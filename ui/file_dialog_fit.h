#pragma once

class QFileDialog;

// Opens Qt's own file dialog wide enough for the detail view's size, type and date columns and
// for the side bar's entries, whole, in the user's language: Qt sizes the columns for English
// samples ("128.88 GB", "mp3Folder"), and restores the side bar's width of an earlier dialog.
// The widths come from the fonts and the texts the columns will show, and the dialog stays on
// its owner's screen. A native dialog sizes itself.
void fitFileDialogToItsColumns(QFileDialog& dialog);

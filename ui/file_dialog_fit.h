#pragma once

#include <QStringList>

class QFileDialog;
class QListView;
class QSplitter;
class QTreeView;

// The parts of Qt's own file dialog that the fit sizes, found by the object names Qt gives them
// (the same on Qt 6.4 and 6.8: "treeView", "sidebar", "splitter"). A part is null where this Qt
// names it otherwise; all are where the dialog is the desktop's own.
struct FileDialogParts
{
    QTreeView* view = nullptr;
    QListView* sideBar = nullptr;
    QSplitter* splitter = nullptr;

    // The names of the parts not found.
    QStringList missing() const;
};

FileDialogParts fileDialogParts(const QFileDialog& dialog);

// Opens Qt's own file dialog wide enough for the detail view's size, type and date columns and
// for the side bar's entries, whole, in the user's language: Qt sizes the columns for English
// samples ("128.88 GB", "mp3Folder"), and restores the side bar's width of an earlier dialog.
// The widths come from the fonts and the texts the columns will show, and the dialog stays on
// its owner's screen. A native dialog sizes itself. A Qt whose dialog lacks one of the parts is
// told on the standard error, and its dialog keeps Qt's sizes.
void fitFileDialogToItsColumns(QFileDialog& dialog);

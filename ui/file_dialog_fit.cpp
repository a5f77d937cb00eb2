#include "file_dialog_fit.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <algorithm>

namespace {

// The columns of the detail view, as its file system model orders them.
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The widest size the model writes for each unit, from bytes to tebibytes, as it writes them:
// in the system's locale.
QStringList sizeSamples()
{
    constexpr qint64 kUnit = 1024;
    constexpr qint64 kLargestUnit = kUnit * kUnit * kUnit * kUnit;
    const QLocale system = QLocale::system();
    QStringList samples;
    for (qint64 unit = 1; unit <= kLargestUnit; unit *= kUnit)
        samples << system.formattedDataSize(unit * kUnit - 1);
    return samples;
}

// The widest dates: two-digit days and hours, every month's name, morning and evening.
QStringList dateSamples()
{
    const QLocale system = QLocale::system();
    QStringList samples;
    for (int month = 1; month <= 12; ++month) {
        for (const int hour : {11, 23}) {
            samples << system.toString(QDateTime(QDate(2000, month, 28), QTime(hour, 58, 58)),
                                       QLocale::ShortFormat);
        }
    }
    return samples;
}

// The types of what the dialog lists: folders, and the files of its filters.
QStringList typeSamples(const QFileDialog& dialog)
{
    QStringList samples;
    if (const QAbstractFileIconProvider* icons = dialog.iconProvider())
        samples << icons->type(QFileInfo(QCoreApplication::applicationDirPath()));
    static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)$"));
    const QMimeDatabase mimes;
    for (const QString& filter : dialog.nameFilters()) {
        const QString inParentheses = patterns.match(filter).captured(1);
        for (const QString& pattern : inParentheses.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            samples << mimes.mimeTypeForFile(pattern, QMimeDatabase::MatchExtension).comment();
    }
    return samples;
}

// The width of the widest of the texts in a cell of the view, as its style draws the cell.
int cellWidth(const QTreeView& view, const QStringList& texts)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.features = QStyleOptionViewItem::HasDisplay;
    int widest = 0;
    for (const QString& text : texts) {
        option.text = text;
        widest = std::max(widest,
                          view.style()
                              ->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view)
                              .width());
    }
    return widest;
}

void fitColumn(QTreeView& view, int column, int contentWidth)
{
    QHeaderView* header = view.header();
    header->resizeSection(column, std::max(header->sectionSizeHint(column), contentWidth));
}

// The side bar as wide as its widest entry.
int widestEntryWidth(const QListView& sideBar)
{
    int widest = 0;
    const QAbstractItemModel* entries = sideBar.model();
    for (int row = 0; entries && row < entries->rowCount(); ++row)
        widest = std::max(widest, sideBar.sizeHintForIndex(entries->index(row, 0)).width());
    return widest + 2 * sideBar.frameWidth();
}

} // namespace

QStringList FileDialogParts::missing() const
{
    QStringList names;
    if (!view)
        names << QStringLiteral("treeView");
    if (!sideBar)
        names << QStringLiteral("sidebar");
    if (!splitter)
        names << QStringLiteral("splitter");
    return names;
}

FileDialogParts fileDialogParts(const QFileDialog& dialog)
{
    return {dialog.findChild<QTreeView*>(QStringLiteral("treeView")),
            dialog.findChild<QListView*>(QStringLiteral("sidebar")),
            dialog.findChild<QSplitter*>(QStringLiteral("splitter"))};
}

void fitFileDialogToItsColumns(QFileDialog& dialog)
{
    const FileDialogParts parts = fileDialogParts(dialog);
    const QStringList missing = parts.missing();
    // None of them: the desktop's own dialog, which sizes itself.
    if (missing.size() == 3 || !dialog.layout())
        return;
    if (!missing.isEmpty()) {
        qWarning("Qt's file dialog has no part named %s: it keeps Qt's sizes",
                 qPrintable(missing.join(QStringLiteral(", "))));
        return;
    }
    QTreeView* view = parts.view;
    QListView* sideBar = parts.sideBar;
    QSplitter* splitter = parts.splitter;

    // The names vary without end: their column keeps Qt's width, or the one the user left it.
    fitColumn(*view, kNameColumn, view->header()->sectionSize(kNameColumn));
    fitColumn(*view, kSizeColumn, cellWidth(*view, sizeSamples()));
    fitColumn(*view, kTypeColumn, cellWidth(*view, typeSamples(dialog)));
    fitColumn(*view, kDateColumn, cellWidth(*view, dateSamples()));

    // Room for the columns and for the scroll bar of a long folder.
    const int viewWidth = view->header()->length() + 2 * view->frameWidth() +
                          view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    const int sideBarWidth = widestEntryWidth(*sideBar);
    const QMargins margins = dialog.layout()->contentsMargins();
    const int around = margins.left() + margins.right() + splitter->handleWidth();
    int width = std::max(dialog.width(), around + sideBarWidth + viewWidth);

    // On the owner's screen, with room for a frame like the owner's.
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : dialog.screen();
    const int frameWidth = owner ? owner->frameGeometry().width() - owner->width() : 0;
    width = std::min(width, screen->availableGeometry().width() - frameWidth);

    dialog.resize(width, dialog.height());
    splitter->setSizes({sideBarWidth, width - around - sideBarWidth});
}

#include "qt_dialogs.h"

#include "blank_icon.h"
#include "centred_dialog.h"
#include "file_dialog_fit.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace {

// A window manager draws the title in a face of its own, often wider than the program's: a
// quarter more makes room for that. The icon and the three buttons beside the title take about
// two lines' height each, and their padding two more.
constexpr int kTitleFacePercent = 125;
constexpr int kTitleBarRoomInLines = 10;

QString titleOrProgram(const QString& title)
{
    return title.isEmpty() ? kProgramTitle : title;
}

QString withoutCarriageReturns(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A window manager shortens a title that does not fit its title bar. Title bars draw in bold.
int titleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) * kTitleFacePercent / 100 +
           kTitleBarRoomInLines * metrics.height();
}

// The width a dialog's content must reach, inside the margins of its layout, for the whole title
// to show.
int contentWidthForTitle(const QWidget& dialog, const QString& title)
{
    const QStyle* style = dialog.style();
    return titleBarWidth(title) - style->pixelMetric(QStyle::PM_LayoutLeftMargin) -
           style->pixelMetric(QStyle::PM_LayoutRightMargin);
}

// Qt sets the text of a box without an icon in by an icon's indent. With no width the indent
// keeps the rows it spans, and so the room above the buttons, and the text spans the box from the
// left margin to the right.
void dropIconIndent(QGridLayout& grid)
{
    QLayoutItem* indent = grid.itemAtPosition(0, 0);
    QLayoutItem* text = grid.itemAtPosition(0, 1);
    if (!indent || !indent->spacerItem() || !text || !text->widget())
        return;
    indent->spacerItem()->changeSize(0, 1, QSizePolicy::Fixed, QSizePolicy::Fixed);
    QWidget* label = text->widget();
    grid.removeWidget(label);
    grid.addWidget(label, 0, 0, 1, grid.columnCount());
}

} // namespace

QtDialogs::QtDialogs(std::function<QWidget*()> owner) : owner_(std::move(owner)) {}

QWidget* QtDialogs::owner() const
{
    QWidget* owner = owner_();
    return owner ? owner : QApplication::activeWindow();
}

MessageAnswer QtDialogs::message(const QString& text, MessageButtons buttons, MessageIcon icon,
                                 const QString& title)
{
    const QMessageBox::StandardButtons standard =
        buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    CentredDialog<QMessageBox> box(toQtIcon(icon), titleOrProgram(title),
                                   withoutCarriageReturns(text), standard, owner());
    box.setWindowIcon(blankWindowIcon());
    // The box sizes itself to its layout when shown: a strut below the buttons keeps it as wide
    // as its title.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (icon == MessageIcon::None)
        dropIconIndent(*grid);
    grid->addItem(new QSpacerItem(contentWidthForTitle(box, box.windowTitle()), 0,
                                  QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
    // Escape, the window's close, Enter and Space mean No: nothing happens without an explicit
    // Yes, so the second of two quick taps (a stake confirmed, then the insurance question)
    // takes no money and leaves nothing.
    if (buttons == MessageButtons::YesNo) {
        box.setEscapeButton(QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
    }
    const int pressed = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString QtDialogs::prompt(const QString& text, const QString& title)
{
    CentredDialog<QInputDialog> dialog(owner());
    dialog.setWindowTitle(titleOrProgram(title));
    dialog.setWindowIcon(blankWindowIcon());
    dialog.setLabelText(text);
    dialog.setTextValue(QString());
    // The entry line spans the dialog: as wide as the title, it keeps the whole title showing.
    dialog.findChild<QLineEdit*>()->setMinimumWidth(
        contentWidthForTitle(dialog, dialog.windowTitle()));
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString QtDialogs::openFile(const QString& title, const QString& filter)
{
    CentredDialog<QFileDialog> dialog(owner(), title, QString(), qtFileFilter(filter));
    dialog.setWindowIcon(blankWindowIcon());
    dialog.setFileMode(QFileDialog::ExistingFile);
    fitFileDialogToItsColumns(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList choices;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        choices << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return choices.join(QLatin1String(";;"));
}

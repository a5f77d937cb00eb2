#include "qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QString TitleOrProgram(const QString& title)
{
    return title.isEmpty() ? kProgramTitle : title;
}

QString WithoutCarriageReturns(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QMessageBox::Icon ToQtIcon(MessageIcon icon)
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

} // namespace

QtDialogs::QtDialogs(std::function<QWidget*()> owner) : owner_(std::move(owner)) {}

QWidget* QtDialogs::Owner() const
{
    QWidget* owner = owner_();
    return owner ? owner : QApplication::activeWindow();
}

MessageAnswer QtDialogs::message(const QString& text, MessageButtons buttons, MessageIcon icon,
                                 const QString& title)
{
    const QMessageBox::StandardButtons standard =
        buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(ToQtIcon(icon), TitleOrProgram(title), WithoutCarriageReturns(text), standard,
                    Owner());
    // Escape or the window's close means No: nothing happens without an explicit Yes.
    if (buttons == MessageButtons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    const int pressed = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString QtDialogs::prompt(const QString& text, const QString& title)
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(Owner(), TitleOrProgram(title), text,
                                                 QLineEdit::Normal, QString(), &accepted);
    return accepted ? answer : QString();
}

QString QtDialogs::openFile(const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(Owner(), title, QString(), QtFileFilter(filter));
}

QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList choices;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        choices << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return choices.join(QLatin1String(";;"));
}

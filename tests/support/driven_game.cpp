// The whole game, its own main() included, with a player at its controls: built with
// app/main.cpp, this starts with the application and plays the moves MIRTAVO_DRIVE names through
// the real windows, as a person would. Each message box is written to standard output as it
// shows ("message: " and its text on one line, its line breaks as "\n"), then answered: Yes
// where it asks, else OK. The game ends through its own exit button.
//
//   leave-after-chips  select «Анна», Start, type SMALLCHIPSPLEASE at the table, «Уйти.»
//   new-player         type «Вера» and Start
//
// A test runs it as a child with a file-size limit, as a shell with ulimit -f would.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

template <typename Control> Control* findShown(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (auto* control = window->findChild<Control*>(name); control && control->isVisible())
            return control;
    }
    return nullptr;
}

// Tells the message box, then answers it.
void answerMessageBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    QString text = box->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    std::printf("message: %s\n", text.toUtf8().constData());
    std::fflush(stdout);
    QAbstractButton* answer = box->button(QMessageBox::Yes);
    if (!answer)
        answer = box->button(QMessageBox::Ok);
    if (answer)
        answer->click();
}

// The moves, one a tick once the window it needs is shown; the last is the exit button.
class Player : public QObject
{
public:
    explicit Player(QString plan) : plan_(std::move(plan)) {}

    void move()
    {
        if (QApplication::activeModalWidget())
            return;
        auto* start = findShown<QPushButton>(QStringLiteral("cmdStart"));
        auto* leave = findShown<QPushButton>(QStringLiteral("cmdGoOut"));
        if (step_ == 0 && start) {
            ++step_;
            if (plan_ == QLatin1String("leave-after-chips")) {
                auto* list = findShown<QListWidget>(QStringLiteral("FileGamer"));
                const QList<QListWidgetItem*> items =
                    list->findItems(QStringLiteral("Анна.mvg"), Qt::MatchExactly);
                if (!items.isEmpty())
                    list->setCurrentItem(items.first());
            } else {
                findShown<QLineEdit>(QStringLiteral("txtNewName"))->insert(QStringLiteral("Вера"));
            }
            start->click();
        } else if (step_ == 1 && leave) {
            ++step_;
            QTest::keyClicks(leave->window(), QStringLiteral("SMALLCHIPSPLEASE"));
            leave->click();
        } else if (step_ >= 1 && start) {
            step_ = 3;
            findShown<QPushButton>(QStringLiteral("cmdExit"))->click();
        }
    }

private:
    QString plan_;
    int step_ = 0;
};

void startPlaying()
{
    const QString plan = qEnvironmentVariable("MIRTAVO_DRIVE");
    if (plan.isEmpty())
        return;
    auto* player = new Player(plan);
    player->setParent(QCoreApplication::instance());
    auto* moves = new QTimer(player);
    QObject::connect(moves, &QTimer::timeout, player, &Player::move);
    moves->start(50);
    auto* answers = new QTimer(player);
    QObject::connect(answers, &QTimer::timeout, &answerMessageBox);
    answers->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startPlaying)

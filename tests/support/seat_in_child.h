#pragma once

#include "core/player_seats.h"
#include "core/seated_player_file.h"

#include <QByteArray>
#include <QString>
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Another copy of the game seating a player, in a real second process: a forked child takes the
// seat through PlayerSeats and tells the test through a pipe whether it got it. It then waits to
// be killed, or to be told to leave, which saves the player as the table does. The child is
// killed when this goes, if the test has not crashed it before.
class SeatInChild
{
public:
    SeatInChild(const QString& folder, const QString& name)
    {
        int fromChild[2];
        int toChild[2];
        if (pipe(fromChild) != 0 || pipe(toChild) != 0)
            return;
        child_ = fork();
        if (child_ == 0) {
            ::close(fromChild[0]);
            ::close(toChild[1]);
            PlayerSeats seats(folder);
            Seat seat = seats.take(name);
            const char seated = seat ? 'y' : 'n';
            (void)!write(fromChild[1], &seated, 1);
            qint32 money = 0;
            if (read(toChild[0], &money, sizeof money) == sizeof money) {
                const FileOutcome saved = saveSeatedPlayer(seat, folder, name, money, 0.0, 0);
                const QByteArray message = saved.message.toUtf8();
                (void)!write(fromChild[1], message.constData(), std::size_t(message.size()));
                _exit(saved.ok ? 0 : 1);
            }
            for (;;)
                pause();
        }
        ::close(fromChild[1]);
        ::close(toChild[0]);
        fromChild_ = fromChild[0];
        toChild_ = toChild[1];
        char seated = 'n';
        if (child_ > 0 && read(fromChild_, &seated, 1) == 1)
            seated_ = seated == 'y';
    }

    ~SeatInChild()
    {
        crash();
        ::close(fromChild_);
        ::close(toChild_);
    }

    SeatInChild(const SeatInChild&) = delete;
    SeatInChild& operator=(const SeatInChild&) = delete;

    bool seated() const { return seated_; }

    // Ends the child with SIGKILL, as a crash would: its lock file stays behind. Returns once the
    // child is reaped, since until then its process id still counts as running.
    void crash()
    {
        if (child_ <= 0)
            return;
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        child_ = -1;
    }

    // Leaves the table with the money, saving the player through the seat, and ends the child.
    // What the player is told when the save fails, or "" once it is saved.
    QString leave(qint32 money)
    {
        if (child_ <= 0 || write(toChild_, &money, sizeof money) != sizeof money)
            return QStringLiteral("the child is gone");
        QByteArray message;
        char buffer[512];
        for (ssize_t got; (got = read(fromChild_, buffer, sizeof buffer)) > 0;)
            message.append(buffer, got);
        waitpid(child_, nullptr, 0);
        child_ = -1;
        return QString::fromUtf8(message);
    }

private:
    pid_t child_ = -1;
    int fromChild_ = -1;
    int toChild_ = -1;
    bool seated_ = false;
};

#pragma once

#include "core/player_seats.h"

#include <QString>
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Another copy of the game seating a player, in a real second process: a forked child takes the
// seat through PlayerSeats, tells the test through a pipe whether it got it, then waits to be
// killed. The child is killed when this goes, if the test has not crashed it before.
class SeatInChild
{
public:
    SeatInChild(const QString& folder, const QString& name)
    {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        child_ = fork();
        if (child_ == 0) {
            ::close(ends[0]);
            PlayerSeats seats(folder);
            const Seat seat = seats.take(name);
            const char seated = seat ? 'y' : 'n';
            (void)!write(ends[1], &seated, 1);
            for (;;)
                pause();
        }
        ::close(ends[1]);
        char seated = 'n';
        if (child_ > 0 && read(ends[0], &seated, 1) == 1)
            seated_ = seated == 'y';
        ::close(ends[0]);
    }

    ~SeatInChild() { crash(); }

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

private:
    pid_t child_ = -1;
    bool seated_ = false;
};

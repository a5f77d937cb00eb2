#pragma once

// Counts a wait for as long as it lasts, also when the wait is left by an exception.
class WaitCounter
{
public:
    explicit WaitCounter(int& count) : count_(count) { ++count_; }
    ~WaitCounter() { --count_; }
    WaitCounter(const WaitCounter&) = delete;
    WaitCounter& operator=(const WaitCounter&) = delete;

private:
    int& count_;
};

#pragma once

#include <array>
#include <cstdlib>

// The game numbers its decks, shoes and hand slots from 1. This keeps that numbering in the code
// and stops any index outside the array instead of reading or writing past it.
template <typename T, int N> class OneBasedArray
{
public:
    static constexpr int size() { return N; }

    T& operator[](int index)
    {
        check(index);
        return items_[index - 1];
    }
    const T& operator[](int index) const
    {
        check(index);
        return items_[index - 1];
    }

    void fill(const T& value) { items_.fill(value); }
    bool operator==(const OneBasedArray& other) const { return items_ == other.items_; }
    bool operator!=(const OneBasedArray& other) const { return items_ != other.items_; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static void check(int index)
    {
        if (index < 1 || index > N)
            std::abort();
    }

    std::array<T, N> items_{};
};

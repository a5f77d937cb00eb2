#!/usr/bin/env python3
"""Prints the deck that shuffleOfFixedValuesGivesOneOrder in test_table_play.cpp expects.

It works the shuffle out as the table does it, in single precision: each product and each sum
rounded to float, then rounded to a whole number with ties to even. Python's arithmetic is
double precision, which holds a float's product or sum exactly, so rounding each step to float
afterwards gives what float arithmetic gives.
"""
import struct


def f32(value):
    """The float nearest to value, a tie to the even one, as C++ rounds a double to float."""
    return struct.unpack("f", struct.pack("f", value))[0]


def whole(value):
    """value rounded to a whole number, a tie to the even one (Python's round does that)."""
    return round(value)


# The card table: suit 1 to 4, each from 2 to the ace (14); a code is rank * 10 + suit.
deck = [None] + [rank * 10 + suit for suit in range(1, 5) for rank in range(2, 15)]

# The values the test hands the random source, in the order it hands them out.
values = [f32(0.25)] + [f32(float(k * 389 % 1009) / f32(1009.0)) for k in range(120)]

swaps = whole(f32(f32(200.0 * values[0]) + 10.0))
assert 2 * swaps == len(values) - 1, "the test's values are one swap's worth each"
for n in range(swaps):
    i = whole(f32(f32(51.0 * values[1 + 2 * n]) + 1.0))
    j = whole(f32(f32(51.0 * values[2 + 2 * n]) + 1.0))
    deck[i], deck[j] = deck[j], deck[i]

for row in range(4):
    print(", ".join(str(code) for code in deck[1 + 13 * row : 14 + 13 * row]) + ",")

#!/usr/bin/python3
"""Checks what Orca said by itself while play_a_hand.py played, from its debug log: the chosen
player and money on the start screen, the cut the table awaits, both of the player's cards and the dealer's up card after
the deal, nothing of the covered card before it was turned, the outcome and the money after the
hand, the focus on "Уйти." after it, and the rules on the rules screen. Orca must never have
failed on a change of a name or a description, and must have gone on speaking to the end.

Usage: check_orca_log.py ORCA_LOG PLAYER MONEY_BEFORE MONEY_AFTER (such as "1000 $")"""

import re
import sys

RANKS = ("двойка тройка четвёрка пятёрка шестёрка семёрка восьмёрка девятка десятка "
         "валет дама король туз").split()
SUITS = ("червей", "пик", "треф", "бубен")
CARD = "(?:%s) (?:%s)" % ("|".join(RANKS), "|".join(SUITS))
OUTCOMES = "Победа|Поражение|Ничья|Сдался|Страховался"


def fail(message, said):
    print("screen reader check: Orca %s; it said:\n  %s" % (message, "\n  ".join(said)),
          file=sys.stderr)
    sys.exit(1)


def main():
    log_path, player, money_before, money = sys.argv[1:5]
    with open(log_path, encoding="utf-8", errors="replace") as log:
        lines = log.read().splitlines()
    # A name or description change sent with the object in place of its text breaks Orca 43.
    # Orca also gives up, harmlessly, on a caret event of the stake prompt's field that comes
    # after the prompt has gone; that it went on speaking is checked below, to the rules screen.
    for line in lines:
        if "bad content sent to speak" in line or \
                "ERROR: Could not process object:property-change" in line:
            fail("failed on an event: " + line, [])
    said = [m.group(1) for m in (re.search(r"SPEECH OUTPUT: '(.*?)' ?\{", line)
                                 for line in lines) if m]

    def first(pattern, after=0):
        for i in range(after, len(said)):
            match = re.search(pattern, said[i])
            if match:
                return i, match
        fail("never said /%s/ (from line %d)" % (pattern, after), said)

    at, _ = first(re.escape(player) + r", Состояние " + re.escape(money_before))
    at, _ = first(r"Сдвиньте колоду", at)
    at, _ = first(r"У вас (%s) и (%s), \d+\." % (CARD, CARD), at)
    dealt = at
    at, _ = first(r"У дилера %s\." % CARD, at)
    # The focus lands on "Уйти." as the hand ends, told before or after the outcome.
    first(r"Уйти", at)
    at, turned = first(r"Закрытая карта дилера: (%s)" % CARD, at)
    hole = turned.group(1)
    for line in said[:at]:
        if hole in line:
            fail("told the covered card (%s) before it was turned: %r" % (hole, line), said)
    outcome_at, _ = first(OUTCOMES, at)
    money_at, told = first(r"Деньги: (-?\d+ \$)", at)
    if told.group(1) != money:
        fail("told the money %s, the player's file holds %s" % (told.group(1), money), said)
    rules_at, _ = first(r"Вы являетесь Игроком\. Цель игрока", money_at)
    print("screen reader check: Orca said, from the deal to the outcome:")
    for line in said[dealt:money_at + 1]:
        print("  " + line)
    print("screen reader check: and on the rules screen:")
    for line in said[max(rules_at - 2, money_at + 1):rules_at + 1]:
        print("  " + (line if len(line) < 100 else line[:100] + "…"))


main()

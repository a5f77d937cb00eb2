#!/usr/bin/python3
"""Plays as a blind player who knows the game plays: keys only, through the X server (xdotool),
each pressed once the sentence of the one before is due, and nothing looked at in between:
neither the accessibility tree nor the screen. It picks the first saved player, plays four hands
on a deck the check has fixed (a bust; Stay, then waiting for the outcome; a split, with double
taps at Split and at the pause between its hands; double taps at the table's opening and between
hands), leaves the table, goes round the rules screen's Tab stops, and chooses a card back in
the settings by typing its file's name.

For every key it writes down when it was pressed and what Orca must say for it within the time
allowed, or must not say until the next key: check_orca_log.py judges that from Orca's log once
Orca has quit. Each hand's money is what this deck gives; a second tap that acted on the money
would change it.

Usage: play_a_hand.py PLAN_OUT PICTURE (PLAN_OUT: a JSON file of the keys pressed and what they
must bring; PICTURE: a card back to choose in the settings, by a path of plain letters)"""

import json
import subprocess
import sys
import time

# Pauses, in seconds: a listener who moves on once a control's name is said, who waits for a
# sentence after an action, and who waits, touching nothing, for the dealer's play.
NAME = 0.6
ACTION = 1.2
OUTCOME = 3.0

START_TITLE = 'Карточная игра "Mirtavo"'
# What a tap on a control that should take none would bring: the start screen after leaving the
# table, a stake prompt, or an action on the money.
LEFT_TABLE = START_TITLE
ASKED_STAKE = r"Введите ставку"
ACTED = r"Сдался|Удвоен|Страховк|Ставка удвоена"

steps = []


def press(what, keys, wait, expect=(), forbid=(), double=False, typed=None):
    """Presses the keys (or types the text) and waits, touching nothing."""
    at = time.time()
    if typed is not None:
        subprocess.run(["xdotool", "type", "--delay", "60", typed], check=True)
    elif double:
        # Two taps 200 ms apart, as a player taps twice.
        subprocess.run(["xdotool", "key", "--delay", "200", *keys], check=True)
    else:
        subprocess.run(["xdotool", "key", *keys], check=True)
    steps.append({"what": what, "at": at, "expect": list(expect), "forbid": list(forbid)})
    time.sleep(wait)


def tab(name, pattern=None):
    press("Tab to %s" % name, ["Tab"], NAME, [pattern or name])


def double_tap(where):
    """Two taps where the focus rests on nothing that acts: Orca has nothing to say to them."""
    press("double tap on Space %s" % where, ["space", "space"], ACTION, forbid=[r"."],
          double=True)


def bet(deal):
    """From the summary between hands: the betting area, the stake prompt, 100 and Enter."""
    tab("the betting area", r"Поле ставки")
    press("Space on the betting area", ["space"], ACTION, [ASKED_STAKE])
    press("the stake typed", [], NAME, typed="100")
    press("Enter on the stake", ["Return"], ACTION, deal)


def main():
    plan_out, picture = sys.argv[1:3]

    # The start screen opens on «Правила»: the list is the last Tab stop, one Shift+Tab away.
    press("Shift+Tab into the list", ["shift+Tab"], NAME,
          [r"Сохранённые игроки", r"^Слепой\.?$"])
    press("Down in the list", ["Down"], NAME, [r"Слепой, Состояние 1000 \$"])
    tab("«Начать игру»", r"Начать игру")
    press("Enter on «Начать игру»", ["Return"], ACTION, [r"Сдвиньте колоду"])
    double_tap("as the table opens")
    tab("the first strip", r"Срез колоды 1")
    press("Space on the strip", ["space"], ACTION, [r"Колода сдвинута"])

    # A bust: 20 against a five, and a jack.
    bet([r"У вас дама червей и валет треф, 20\.", r"У дилера пятёрка бубен\."])
    tab("Hit", r"Hit: ещё карту")
    press("Space on Hit", ["space"], ACTION,
          [r"У вас ещё валет бубен, 30, перебор", r"Закрытая карта дилера: двойка треф",
           r"Поражение\. Деньги: 900 \$"])
    double_tap("between hands")

    # Stay on 6 against a three: the dealer draws to 24.
    bet([r"У вас четвёрка треф и двойка бубен, 6\.", r"У дилера тройка червей\."])
    tab("Hit", r"Hit: ещё карту")
    tab("Stay", r"Stay: хватит")
    press("Space on Stay, then waiting", ["space"], OUTCOME,
          [r"Закрытая карта дилера: тройка пик", r"король червей", r"восьмёрка бубен, 24, перебор",
           r"Победа\. Деньги: 1000 \$"])
    double_tap("between hands")

    # A pair of tens, split: 17 against a bust, then 20 against 20.
    bet([r"У вас десятка червей и десятка треф, 20\.", r"У дилера четвёрка червей\."])
    tab("Hit", r"Hit: ещё карту")
    tab("Stay", r"Stay: хватит")
    tab("Double", r"Double: удвоить")
    tab("Split", r"Split: разбить")
    press("double tap on Split", ["space", "space"], ACTION,
          [r"Первая рука", r"семёрка червей, 17"], [LEFT_TABLE, ASKED_STAKE, ACTED], double=True)
    tab("Hit", r"Hit: ещё карту")
    tab("Stay", r"Stay: хватит")
    press("Space on Stay of the first hand, then waiting", ["space"], OUTCOME,
          [r"Победа", r"Деньги: 1100 \$", r"Вторая рука: нажмите пробел"])
    press("double tap at the pause between the hands", ["space", "space"], ACTION,
          [r"Вторая рука\.", r"валет пик, 20"], [LEFT_TABLE, ASKED_STAKE, ACTED], double=True)
    tab("Hit", r"Hit: ещё карту")
    tab("Stay", r"Stay: хватит")
    press("Space on Stay of the second hand, then waiting", ["space"], OUTCOME,
          [r"четвёрка пик, 20", r"Ничья", r"Деньги: 1100 \$"])

    # Away from the table, and round the rules: the text is read at one Tab stop only.
    tab("the betting area", r"Поле ставки")
    tab("«Уйти.»", r"Уйти из-за стола")
    press("Space on «Уйти.»", ["space"], ACTION, [START_TITLE])
    press("Enter on «Правила»", ["Return"], ACTION, [r"Правила игры", r"Область правил"],
          [r"Вы являетесь Игроком"])
    press("Tab to the scroll bar", ["Tab"], NAME, [r"Прокрутка правил"],
          [r"Вы являетесь Игроком"])
    press("Tab to the text", ["Tab"], ACTION, [r"Текст правил", r"Вы являетесь Игроком"])

    # A card back chosen by typing its name, closed with Enter while the completion list is
    # open: the settings keep the keyboard, and Enter presses their buttons.
    # Back on a window it saw before, Orca 48 tells its focused control alone.
    press("Alt+F4 on the rules", ["alt+F4"], ACTION, [r"Правила игры (push )?button"])
    tab("«Выход»", r"Выход из игры")
    tab("«Настройки»", r"Настройки игры")
    press("Enter on «Настройки»", ["Return"], ACTION, [r"Загрузить рубашку из файла"])
    press("Enter on «Загрузить»", ["Return"], ACTION, [r"Выберите себе по вкусу"])
    press("the card back's file typed", [], ACTION, typed=picture)
    press("Enter with the completion list open", ["Return"], ACTION,
          [r"Загрузить рубашку из файла"])
    tab("«OK»", r"OK: сохранить настройки")
    press("Enter on «OK»", ["Return"], ACTION, [r"Настройки игры (push )?button"])

    with open(plan_out, "w", encoding="utf-8") as out:
        json.dump(steps, out, ensure_ascii=False, indent=1)


main()

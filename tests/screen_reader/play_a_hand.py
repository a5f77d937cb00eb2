#!/usr/bin/python3
"""Plays a whole hand as a player who cannot see the screen or use a mouse would: only Tab, the
arrow keys, Space and typed text go in (through xdotool, as from a keyboard), and everything the
player learns comes from the real accessibility bridge (AT-SPI), as Orca reads it: where the
focus is, and the cards on the table.

Run by check-screen-reader.sh, which starts the virtual screen, the session bus, the bridge and
the game."""

import os
import re
import subprocess
import sys
import time

import pyatspi

START_TITLE = 'Карточная игра "Mirtavo"'
TABLE_TITLE = "Остановись вовремя!!!"
PLAYER_ENTRY = sys.argv[1] if len(sys.argv) > 1 else "Слепой.mvg"

RANKS = ("двойка тройка четвёрка пятёрка шестёрка семёрка восьмёрка девятка десятка "
         "валет дама король туз").split()
SUITS = ("червей", "пик", "треф", "бубен")
CARD = "(?:%s) (?:%s)" % ("|".join(RANKS), "|".join(SUITS))


def fail(message):
    print("screen reader check: " + message, file=sys.stderr)
    sys.exit(1)


def await_value(what, find, seconds=15):
    """The first value find() gives that is not None, within the seconds given."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            value = find()
        except Exception:  # the tree changes while it is read
            value = None
        if value is not None:
            return value
        time.sleep(0.1)
    fail("no " + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "mirtavo":
            return app
    return None


def window(title):
    app = application()
    if app is None:
        return None
    for child in app:
        if child is not None and child.name == title:
            return child
    return None


def nodes(root):
    yield root
    for child in root:
        if child is not None:
            yield from nodes(child)


def named(root, name):
    for node in nodes(root):
        if node.name == name:
            return node
    return None


def described(root, description):
    for node in nodes(root):
        if node.description == description:
            return node
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def texts(root):
    """Every name and description a screen reader can reach below root, hidden nodes included."""
    found = []
    for node in nodes(root):
        found += [node.name, node.description]
    return found


def offers_press(node):
    action = node.queryAction()
    return any(action.getName(i) == "Press" for i in range(action.nActions))


def let_orca_speak():
    """Waits a moment, as a listener would, while the check runs Orca (MIRTAVO_WITH_ORCA set):
    Orca reads what it says from the game as it comes to each event, and a control gone by then
    tells it nothing."""
    if os.environ.get("MIRTAVO_WITH_ORCA"):
        time.sleep(1.5)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)


def is_focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def focused(root):
    """The control that has the focus below root, and in a focused list its current entry. (A
    list's current entry says it is focused even while the list is not.)"""
    found = next((node for node in nodes(root) if node != root and is_focused(node)), None)
    while found is not None:
        inner = next((child for child in found if child is not None and is_focused(child)), None)
        if inner is None:
            return found
        found = inner
    return None


def tab_to(root, name, presses=80):
    """Tabs on until the focus is on the control of that name, as a reader tells it."""
    for _ in range(presses):
        node = await_value("focus in %r" % root.name, lambda: focused(root) or False, 3)
        if node and node.name == name:
            return node
        # A list is focused with its current entry: its name is the list's.
        if node and node.parent and node.parent.name == name:
            return node.parent
        key("Tab")
        time.sleep(0.05)
    fail("Tab never reached %r" % name)


def card_names(table, place):
    """The names of the table's card images of one row, by slot."""
    names = {}
    for node in nodes(table):
        match = re.fullmatch(place + r" (\d)(?:: (.*))?", node.name)
        if match:
            names[int(match.group(1))] = (match.group(2), showing(node))
    return names


def main():
    start = await_value("start screen", lambda: window(START_TITLE))
    players = tab_to(start, "Сохранённые игроки")
    # The list's current entry is the first; Space chooses it (an arrow would move on).
    entry = await_value("entry " + PLAYER_ENTRY, lambda: focused(players))
    # An entry is told by its player.
    if entry.name.split(",")[0] != PLAYER_ENTRY.removesuffix(".mvg"):
        fail("the list's first entry is %r" % entry.name)
    key("space")
    await_value("the player chosen",
                lambda: True if entry.getState().contains(pyatspi.STATE_SELECTED) else None)
    let_orca_speak()
    tab_to(start, "Начать игру")
    key("space")

    table = await_value("table", lambda: window(TABLE_TITLE))
    # The table tells the cut awaited as its window becomes active; a dialog opened before Orca
    # has taken that would leave the table inactive for it, and the sentence unsaid.
    let_orca_speak()
    strip = tab_to(table, "Срез колоды 1")
    if not offers_press(strip):
        fail("a strip offers no press action")
    key("space")
    await_value("the cut", lambda: True if not showing(strip) else None)
    area = await_value("focus on the betting area", lambda: (
        lambda node: node if node is not None and node.name == "Поле ставки" else None)(
            focused(table)))
    if not offers_press(area):
        fail("the betting area offers no press action")
    key("space")
    await_value("stake prompt", lambda: window("Началось!!!"))
    type_text("100")
    key("Return")

    # The deal is done when the card back covers the hole card. A dealer's ace asks about
    # insurance on the way: Escape declines it.
    def dealt():
        if window("Возможен Миртаво") is not None:
            key("Escape")
            return None
        back = named(table, "Закрытая карта дилера")
        return card_names(table, "Карта дилера") if back is not None and showing(back) else None

    dealer = await_value("deal", dealt)
    let_orca_speak()
    player = card_names(table, "Карта игрока")
    for slot in (1, 2):
        card, shown = player.get(slot, (None, False))
        if not card or not re.fullmatch(CARD, card) or not shown:
            fail("player's card %d is told as %r" % (slot, player.get(slot)))
    if not re.fullmatch(CARD, dealer[1][0]):
        fail("dealer's first card is told as %r" % (dealer[1][0],))
    hole, hole_shown = dealer.get(2, (None, False))
    if hole is not None or hole_shown:
        fail("the covered card is told as %r" % (hole,))
    before = texts(table)

    tab_to(table, "Stay: хватит")
    key("space")
    turned = await_value("hole card turned over",
                         lambda: card_names(table, "Карта дилера").get(2, (None,))[0])
    if not re.fullmatch(CARD, turned):
        fail("the turned card is told as %r" % turned)
    if any(turned in text for text in before):
        fail("the covered card (%s) was told before it was turned over" % turned)
    told = await_value("outcome", lambda: described(table, "Итог раздачи").name or None)
    let_orca_speak()
    money = described(table, "Деньги игрока").name
    print("screen reader check: player %s, %s; dealer %s, %s; %s, %s" % (
        player[1][0], player[2][0], dealer[1][0], turned, told, money))

    tab_to(table, "Уйти из-за стола")
    key("space")
    start = await_value("start screen again", lambda: window(START_TITLE))
    # The rules, for Orca to read them.
    tab_to(start, "Правила игры")
    key("space")
    await_value("rules screen", lambda: window("Правила игры."))
    let_orca_speak()
    print(money)


main()

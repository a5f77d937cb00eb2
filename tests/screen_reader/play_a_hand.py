#!/usr/bin/python3
"""Plays the opening of a hand the way a screen reader sees the game, through the real
accessibility bridge (AT-SPI), and checks what it is told of the cards.

Run by check-screen-reader.sh, which starts the virtual screen, the session bus, the bridge and
the game. Clicks and keys go in through xdotool, as a player's would; everything read comes
from AT-SPI, as Orca reads it."""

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


def press(node):
    """The node's press action, as a screen reader's user gives it."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    fail("%r offers no press action" % node.name)


def click(node):
    """A real mouse click in the middle of the node, where it lies on the screen."""
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x = extents.x + extents.width // 2
    y = extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)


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
    players = await_value("player list", lambda: named(start, "Сохранённые игроки"))
    entry = await_value("entry " + PLAYER_ENTRY, lambda: named(players, PLAYER_ENTRY))
    click(entry)
    press(await_value("start button", lambda: named(start, "Начать игру")))

    table = await_value("table", lambda: window(TABLE_TITLE))
    strip = await_value("cut strip", lambda: named(table, "Срез колоды 26"))
    click(strip)
    await_value("the cut", lambda: True if not showing(strip) else None)

    stake = await_value("stake label", lambda: described(table, "Ставка"))
    # The stake label stands inside the betting area, near its top: a little left of it and
    # further down is inside the area too, off the label.
    extents = stake.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x - 10), str(extents.y + 60), "click",
                    "1"], check=True)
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

    press(named(table, "Хватит"))
    turned = await_value("hole card turned over",
                         lambda: card_names(table, "Карта дилера").get(2, (None,))[0])
    if not re.fullmatch(CARD, turned):
        fail("the turned card is told as %r" % turned)
    if any(turned in text for text in before):
        fail("the covered card (%s) was told before it was turned over" % turned)
    told = await_value("outcome", lambda: described(table, "Итог раздачи").name or None)
    print("screen reader check: player %s, %s; dealer %s, %s; %s" % (
        player[1][0], player[2][0], dealer[1][0], turned, told))

    press(named(table, "Уйти из-за стола"))
    await_value("start screen again", lambda: window(START_TITLE))


main()

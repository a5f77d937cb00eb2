#!/usr/bin/python3
"""Judges what Orca said while play_a_hand.py played, from Orca's debug log after Orca quit: for
each key, every sentence it must bring is said within ALLOWED seconds of the key, none twice,
and nothing it must not bring is said before the next key. Orca must never have failed on an
event.

Prints, for each key, what Orca said for it and how long after the key.

Usage: check_orca_log.py ORCA_LOG PLAN (the JSON file play_a_hand.py wrote)"""

import datetime
import json
import re
import sys

ALLOWED = 3.0
# Orca's own words for the keys it echoes, a typed character among them, which may come after
# the next key; they are no sentence of the game's.
KEY_ECHO = re.compile(r"^(tab|space|return|down|up|(left |right )?(shift|alt)|f\d+|slash|dot|.)\s*$",
                      re.IGNORECASE)


def spoken(lines, day_start):
    """(seconds since the epoch, text) of each SPEECH OUTPUT line, from its time stamp."""
    said = []
    previous = None
    for line in lines:
        match = re.match(r"(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\{", line)
        if not match:
            continue
        hours, minutes, seconds, text = match.groups()
        at = day_start + int(hours) * 3600 + int(minutes) * 60 + float(seconds)
        # Past midnight the clock starts again from 0.
        if previous is not None and at < previous - 43200:
            at += 86400
        previous = at
        said.append((at, text))
    return said


def main():
    log_path, plan_path = sys.argv[1:3]
    with open(log_path, encoding="utf-8", errors="replace") as log:
        lines = log.read().splitlines()
    with open(plan_path, encoding="utf-8") as plan_file:
        plan = json.load(plan_file)
    failures = []
    for line in lines:
        if "bad content sent to speak" in line or \
                "ERROR: Could not process object:property-change" in line:
            failures.append("Orca failed on an event: " + line)

    # Orca stamps its lines with the time of day on the same clock as the keys.
    first = datetime.datetime.fromtimestamp(plan[0]["at"])
    day_start = first.replace(hour=0, minute=0, second=0, microsecond=0).timestamp()
    said = spoken(lines, day_start)

    for i, step in enumerate(plan):
        at = step["at"]
        until = plan[i + 1]["at"] if i + 1 < len(plan) else at + ALLOWED
        heard = [(t, text) for t, text in said if at <= t < until and not KEY_ECHO.match(text)]
        print("  %s:" % step["what"])
        for t, text in heard:
            print("    +%.2f s  %s" % (t - at, text if len(text) < 160 else text[:160] + "…"))
        # A sentence may come after the next key, as long as it comes in time.
        in_time = [(t, text) for t, text in said if at <= t <= at + ALLOWED]
        for pattern in step["expect"]:
            if not any(re.search(pattern, text) for _, text in in_time):
                late = [t - at for t, text in said if t >= at and re.search(pattern, text)]
                failures.append("%s: Orca did not say /%s/ within %.0f s%s" % (
                    step["what"], pattern, ALLOWED,
                    " (it did %.1f s after the key)" % late[0] if late else ""))
        texts = [text for _, text in heard]
        for text in sorted(set(texts)):
            if texts.count(text) > 1:
                failures.append("%s: Orca said %r %d times" % (step["what"], text,
                                                               texts.count(text)))
        for pattern in step["forbid"]:
            for t, text in heard:
                if re.search(pattern, text):
                    failures.append("%s: Orca said %r (+%.2f s)" % (step["what"], text, t - at))
    if failures:
        print("screen reader check: " + "\n  ".join(failures), file=sys.stderr)
        sys.exit(1)


main()

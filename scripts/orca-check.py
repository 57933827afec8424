# SPDX-License-Identifier: GPL-3.0-or-later
# The player's side of scripts/orca-check, run inside its D-Bus session: the
# game first, Orca after it (a screen reader started later must still find
# the game), then a whole 4 x 4 game by keys, choosing every press from what
# Orca said and nothing else, and the winner's name edited by word and line.
# Keys go through AT-SPI's keyboard synthesis, as Orca's own do.
import os
import re
import subprocess
import sys
import time

work, game_dir = sys.argv[1], sys.argv[2]
log_path = os.path.join(work, "orca.log")
procs = []


def start(name, cmd, **kw):
    out = open(os.path.join(work, name + ".out"), "w")
    procs.append(subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT, **kw))
    return procs[-1]


def say(*text):
    print(*text, flush=True)


failures = []


def check(ok, what):
    say(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


start("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
time.sleep(1)
game_first = os.environ.get("ZT_GAME_FIRST") == "1"


def start_game():
    env = dict(os.environ, LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
    return start("game", [os.path.join(game_dir, "zantrope")], cwd=game_dir, env=env)


if os.environ.get("ZT_DESKTOP_A11Y") == "1":
    # The desktop's accessibility switch on before anything starts, as a
    # desktop where a screen reader ran once leaves it.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], stdout=subprocess.DEVNULL, check=False)
if game_first:
    game = start_game()
    time.sleep(3)

# Orca's debug log holds every utterance; line-buffered, it can be read as
# it speaks.
prefs = os.path.join(work, "orca-prefs")
os.makedirs(prefs, exist_ok=True)
with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
    f.write("import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n")
start("orca", ["orca", "-u", prefs, "--debug-file=" + log_path])
if not game_first:
    time.sleep(4)
    game = start_game()

import pyatspi  # noqa: E402  only once the session's buses are up

KEYCODES = {"space": 65, "Return": 36, "Left": 113, "Right": 114, "Up": 111, "Down": 116,
            "Home": 110, "End": 115, "Control_L": 37, "Shift_L": 50, "q": 24}
log_at = 0


def heard():
    global log_at
    if not os.path.exists(log_path):
        return []
    with open(log_path, encoding="utf-8", errors="replace") as f:
        f.seek(log_at)
        data = f.read()
        log_at = f.tell()
    return re.findall(r"SPEECH OUTPUT: '(.*?)'", data)


def settle(first_wait):
    """What Orca says from now until it has been quiet for a while."""
    time.sleep(first_wait)
    said = heard()
    quiet = 0
    while quiet < 3:
        time.sleep(0.25)
        more = heard()
        said += more
        quiet = 0 if more else quiet + 1
    return said


def press(key, mods=(), wait=0.3):
    for m in mods:
        pyatspi.Registry.generateKeyboardEvent(KEYCODES[m], None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(KEYCODES[key], None, pyatspi.KEY_PRESSRELEASE)
    if mods:
        # Held a while, as fingers do: Orca tells word from character moves
        # by the modifiers down when the caret moves.
        time.sleep(0.4)
    for m in reversed(mods):
        pyatspi.Registry.generateKeyboardEvent(KEYCODES[m], None, pyatspi.KEY_RELEASE)
    said = settle(wait)
    say("%-16s -> %s" % ("+".join(list(mods) + [key]), " | ".join(said)))
    return said


# Waits for Orca to read the game's window.
deadline = time.time() + 30
said = []
while time.time() < deadline and not any("Игровое поле" in s for s in said):
    said += heard()
    time.sleep(0.5)
say("start            -> " + " | ".join(said))
check(any("Игровое поле" in s for s in said), "Orca reads the board" + (" though started after the game" if game_first else ""))

CELL = re.compile(r"ряд (\d+), колонка (\d+): (закрыта|открыта: (.+?)|угадана: (.+?))\.?$")

said = press("space", wait=0.5)
check(any(CELL.match(s) for s in said), "a deal by Space puts the focus on a tile at once")
said = press("space")
check(any("раскладываются" in s for s in said), "a press during the deal's fade says why it does nothing")
time.sleep(4.5)
heard()

rows = cols = 4
at = (1, 1)  # the focus frame, row and column, as the speech last told
faces = {}  # (row, col) -> face heard when it opened
found = set()
moves_heard = []


def go(target):
    """Moves the frame with the arrows, Home and End."""
    global at
    r, c = target
    if c == 1 and at[1] != 1:
        press("Home")
        at = (at[0], 1)
    if c == cols and at[1] != cols:
        press("End")
        at = (at[0], cols)
    while at[0] != r:
        press("Down" if at[0] < r else "Up")
        at = (at[0] + (1 if at[0] < r else -1), at[1])
    while at[1] != c:
        press("Right" if at[1] < c else "Left")
        at = (at[0], at[1] + (1 if at[1] < c else -1))


open_now = []  # tiles up, in the order they were turned


def turn(target, again=False):
    """Turns the tile at target; the face as Orca read it. again: Space once
    more at once, while the tile is still turning."""
    go(target)
    if again:
        pyatspi.Registry.generateKeyboardEvent(KEYCODES["space"], None, pyatspi.KEY_PRESSRELEASE)
        time.sleep(0.15)
    said = press("space", wait=0.9)
    if again:
        check(any("переворачивается" in s for s in said), "a press on a turning tile says why it does nothing")
    if len(open_now) == 2:
        open_now.clear()
    open_now.append(target)
    face = None
    for s in said:
        for part in s.split(". "):
            m = CELL.match(part)
            if m and (int(m.group(1)), int(m.group(2))) == target and m.group(4):
                face = m.group(4)
        m = re.search(r"Сделано ходов : (\d+)", s)
        if m:
            moves_heard.append(int(m.group(1)))
        m = re.search(r"Пара найдена: (.+?)(\.|$)", s)
        if m:
            found.update(k for k, v in faces.items() if v == m.group(1))
            if face == m.group(1):
                found.add(target)
            open_now.clear()
    if face is None:
        check(False, "turning %s is heard with its face" % (target,))
    else:
        faces[target] = face
    return face, said


cells = [(r, c) for r in range(1, rows + 1) for c in range(1, cols + 1)]
first_refusal_done = False
ended = []
for _ in range(64):
    if len(found) == len(cells):
        break
    open_faces = {}
    pair = None
    for k, v in faces.items():
        if k in found:
            continue
        if v in open_faces:
            pair = (open_faces[v], k)
            break
        open_faces[v] = k
    if pair:
        said = []
        for k in pair:
            if k not in found and k not in open_now[-1:]:
                _, said = turn(k)
    else:
        unknown = [k for k in cells if k not in faces]
        face, said = turn(unknown[0], again=not first_refusal_done)
        first_refusal_done = True
        partner = next((k for k, v in faces.items() if v == face and k != unknown[0] and k not in found), None)
        second = partner or next(k for k in cells if k not in faces)
        _, said = turn(second)
    ended += [s for s in said if "игра окончена" in s]
    if ended:
        break

check(len(found) == len(cells), "every pair found from speech alone (%d of %d tiles)" % (len(found), len(cells)))
check(bool(ended), "the end of the game is announced")
check(bool(moves_heard) and moves_heard == sorted(moves_heard), "the move count is spoken: %s" % moves_heard)

# The winner's name: the dialog opens after the fade.
said = settle(5)
say("name dialog      -> " + " | ".join(said))
check(any("Аноним" in s for s in said) and not any("Анони" in s and "Аноним" not in s for s in said),
      "the name dialog reads the whole pre-filled name, never without its last letter")
for key, mods in [("End", ()), ("Home", ()), ("Right", ("Control_L",)), ("Left", ("Control_L",)),
                  ("End", ("Shift_L",))]:
    press(key, mods)
pyatspi.Registry.generateKeyboardEvent(0, "Orca Player", pyatspi.KEY_STRING)
settle(0.5)
heard_by_key = {}
for key, mods in [("Home", ()), ("Right", ("Control_L",)), ("Right", ("Control_L",)), ("Left", ("Control_L",)),
                  ("Left", ("Control_L",)), ("End", ("Shift_L",)), ("End", ())]:
    heard_by_key.setdefault("+".join(list(mods) + [key]), []).append(" ".join(press(key, mods)))
words = heard_by_key["Control_L+Right"] + heard_by_key["Control_L+Left"]
check(any("Player" in s for s in words) and any("Orca" in s for s in words),
      "Ctrl+arrows read the typed name's words: %s" % words)
check(any("Orca Player" in s for s in heard_by_key["Shift_L+End"]), "Shift+End reads the selection")
best = press("Return", wait=1.0)  # the name: the best-players table comes up
check(any("Orca Player" in s for s in best), "the best-players list opens on the winner's own row")
check(any("номинации: маленькая игра" in s for s in best), "the list is named by its label with the category")
press("Return", wait=1.0)  # and goes
records = open(os.path.join(game_dir, "Quorvel.cnf"), "rb").read() if os.path.exists(
    os.path.join(game_dir, "Quorvel.cnf")) else b""
check(b"Orca Player" in records, "the won result is saved under the typed name")
press("q", ("Control_L",), wait=1.0)
try:
    game.wait(10)
    check(True, "the game quits by Ctrl+Q, nothing hangs")
except subprocess.TimeoutExpired:
    check(False, "the game quits by Ctrl+Q, nothing hangs")

for p in reversed(procs):
    if p.poll() is None:
        p.terminate()
say("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)

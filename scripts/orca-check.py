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
# A window manager, as on a desktop: it gives the windows the keyboard focus
# and hands it back when a dialog closes.
start("openbox", ["openbox"])
time.sleep(1)
game_first = os.environ.get("ZT_GAME_FIRST") == "1"


# What the game says, in each language it is played in.
RU = dict(locale="ru_RU.UTF-8", board="Игровое поле", row="ряд", col="колонка", closed="закрыта",
          open="открыта", matched="угадана", turning="переворачивается",
          moves="Сделано ходов : ", pair="Пара найдена: ", over="игра окончена", anonymous="Аноним",
          category="номинации: маленькая игра", game="Игра", setup="Настройка", help="Помощь",
          start_item="Начать", small="Маленькая", medium="Средняя", pictures="Картинки...",
          new_game="Новая игра", found="Найдено пар", unavailable="недоступно")
EN = dict(locale="en_US.UTF-8", board="Game board", row="row", col="column", closed="face down",
          open="face up", matched="matched", turning="still turning",
          moves="Moves made: ", pair="Pair found: ", over="game over", anonymous="Anonymous",
          category="Best players: small board (4 × 4)", game="Game", setup="Settings", help="Help",
          start_item="Start", small="Small", medium="Medium", pictures="Picture Library...",
          new_game="New game", found="Pairs found", unavailable="unavailable")
LANGUAGES = {"ru": RU, "en": EN}
languages = [LANGUAGES[x] for x in os.environ.get("ZT_LANGUAGES", "ru en").split()]
lang = languages[0]


def start_game():
    env = dict(os.environ, LANG=lang["locale"], LC_ALL=lang["locale"])
    return start("game-" + lang["locale"][:2], [os.path.join(game_dir, "zantrope")], cwd=game_dir, env=env)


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
    # Qt reads the desktop's accessibility switch once, as the game starts:
    # the game waits for Orca to turn it on, which on a busy machine takes
    # longer than the few seconds it usually does.
    deadline = time.time() + 60
    while time.time() < deadline:
        answer = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                 "org.freedesktop.DBus.Properties.Get", "string:org.a11y.Status",
                                 "string:IsEnabled"], capture_output=True, text=True).stdout
        if "true" in answer:
            break
        time.sleep(0.5)
    time.sleep(1)
    game = start_game()

import pyatspi  # noqa: E402  only once the session's buses are up

KEYCODES = {"space": 65, "Return": 36, "Left": 113, "Right": 114, "Up": 111, "Down": 116,
            "Home": 110, "End": 115, "Control_L": 37, "Shift_L": 50, "q": 24, "F2": 68, "F10": 76, "F11": 95,
            "Escape": 9, "KP_Enter": 104, "Insert": 118, "equal": 21, "minus": 20}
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


def wait_for(words, timeout=30):
    """What Orca says until one of its utterances holds words."""
    deadline = time.time() + timeout
    said = []
    while time.time() < deadline and not any(words in s for s in said):
        said += heard()
        time.sleep(0.5)
    return said


def joined(said):
    return " | ".join(said)


def cell_pattern():
    return re.compile(r"%s (\d+), %s (\d+): (%s|%s: (.+?)|%s: (.+?))\.?$" % (
        lang["row"], lang["col"], lang["closed"], lang["open"], lang["matched"]))


def cells_in(said):
    pattern = cell_pattern()
    return [m for s in said for part in s.split(". ") for m in [pattern.match(part)] if m]


def whole_game(rows=4, cols=4):
    """Plays the board dealt by Space to the end from speech alone; the
    checks along the way as before."""
    CELL = cell_pattern()
    said = press("space", wait=0.5)
    check(any(CELL.match(s) for s in said), "a deal by Space puts the focus on a tile at once")
    check(any(lang["new_game"] in s for s in said), "a deal by Space is told as a new game: %s" % joined(said))
    # A key during the deal's fade ends it; a click would be refused, with
    # its reason told.
    press("space")
    time.sleep(4.5)
    heard()
    state = dict(at=(1, 1))
    faces = {}
    found = set()
    moves_heard = []
    open_now = []

    def go(target):
        r, c = target
        at = state["at"]
        if c == 1 and at[1] != 1:
            press("Home")
            at = (at[0], 1)
        if c == cols and at[1] != cols:
            press("End")
            at = (at[0], cols)
        while at[0] != r:
            said = press("Down" if at[0] < r else "Up")
            at = (at[0] + (1 if at[0] < r else -1), at[1])
            # One cell a key: the row's other cells are not read.
            if len(cells_in(said)) != 1:
                check(False, "Up and Down read the focused cell alone: %s" % joined(said))
        while at[1] != c:
            press("Right" if at[1] < c else "Left")
            at = (at[0], at[1] + (1 if at[1] < c else -1))
        state["at"] = at

    def turn(target, again=False):
        go(target)
        if again:
            pyatspi.Registry.generateKeyboardEvent(KEYCODES["space"], None, pyatspi.KEY_PRESSRELEASE)
            time.sleep(0.15)
        said = press("space", wait=0.9)
        if again:
            check(any(lang["turning"] in s for s in said), "a press on a turning tile says why it does nothing")
        if len(open_now) == 2:
            open_now.clear()
        open_now.append(target)
        face = None
        for s in said:
            for part in s.split(". "):
                m = CELL.match(part)
                if m and (int(m.group(1)), int(m.group(2))) == target and m.group(4):
                    face = m.group(4)
            m = re.search(re.escape(lang["moves"]) + r"(\d+)", s)
            if m:
                moves_heard.append(int(m.group(1)))
            m = re.search(re.escape(lang["pair"]) + r"(.+?)(\.|$)", s)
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
    status_heard = []
    for _ in range(64):
        if len(found) == len(cells):
            break
        pair = None
        open_faces = {}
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
        ended += [s for s in said if lang["over"] in s]
        if ended:
            break
        if len(found) >= 2 and not status_heard:
            status_heard = score_on_demand(moves_heard[-1] if moves_heard else None)

    check(len(found) == len(cells), "every pair found from speech alone (%d of %d tiles)" % (len(found), len(cells)))
    check(bool(ended), "the end of the game is announced")
    check(bool(moves_heard) and moves_heard == sorted(moves_heard), "the move count is spoken: %s" % moves_heard)


def score_on_demand(moves):
    """Where-am-I and Orca's status bar command in the middle of a game."""
    said = press("KP_Enter", wait=0.8)
    check(bool(cells_in(said)), "where-am-I reads the focused cell: %s" % joined(said))
    # Orca+KP_Enter twice: the status bar.
    pyatspi.Registry.generateKeyboardEvent(KEYCODES["Insert"], None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(KEYCODES["KP_Enter"], None, pyatspi.KEY_PRESSRELEASE)
    time.sleep(0.1)
    pyatspi.Registry.generateKeyboardEvent(KEYCODES["KP_Enter"], None, pyatspi.KEY_PRESSRELEASE)
    pyatspi.Registry.generateKeyboardEvent(KEYCODES["Insert"], None, pyatspi.KEY_RELEASE)
    said = settle(0.8)
    say("%-16s -> %s" % ("Orca+KP_Enter x2", joined(said)))
    check(any(lang["moves"] in s and lang["found"] in s for s in said),
          "the status bar reads the moves and the pairs: %s" % joined(said))
    if moves is not None:
        check(any("%s%d" % (lang["moves"], moves) in s for s in said), "the status bar's count is the game's")
    return said or ["-"]


def menus():
    """F10 and the arrows across the three menus; Escape twice back to the board."""
    said = press("F10", wait=0.6)
    check(any(lang["game"] in s for s in said) and any(lang["start_item"] in s for s in said),
          "F10 opens %s on its first item: %s" % (lang["game"], joined(said)))
    said = press("Right", wait=0.6)
    check(any(lang["setup"] in s for s in said) and any(lang["small"] in s for s in said) and not any(
        lang["board"] in s for s in said),
          "Right speaks %s and its item, not the board: %s" % (lang["setup"], joined(said)))
    said = press("Right", wait=0.6)
    check(any(lang["help"] in s for s in said), "a second Right speaks %s: %s" % (lang["help"], joined(said)))
    press("Left", wait=0.6)
    said = press("Down", wait=0.6)
    check(any(lang["medium"] in s for s in said), "the first Down goes to the second item: %s" % joined(said))
    press("Escape", wait=0.5)
    said = press("Escape", wait=0.8)
    return said


def disabled_item():
    """During a game every size item is off: read as unavailable, not skipped."""
    press("F10", wait=0.6)
    said = press("Right", wait=0.6)
    check(any(lang["setup"] in s and lang["small"] in s and lang["unavailable"] in s for s in said),
          "a disabled item is reached and read as unavailable: %s" % joined(said))
    said = press("Return", wait=0.6)
    press("Escape", wait=0.5)
    press("Escape", wait=0.8)


def stop_game():
    """Game, the first item (Start, off in a game) and Down to Stop."""
    said = press("F10", wait=0.6)
    check(any(lang["game"] in s and lang["start_item"] in s and lang["unavailable"] in s for s in said),
          "F10 in a game reaches %s, read as unavailable: %s" % (lang["start_item"], joined(said)))
    press("Down", wait=0.6)
    press("Return", wait=1.0)


def medium_board():
    """Settings, Medium: a 6 x 6 board; F2 deals it, Down from row 1 reads one cell."""
    press("F10", wait=0.6)
    press("Right", wait=0.6)
    press("Down", wait=0.6)
    said = press("Return", wait=0.8)
    said = press("F2", wait=0.8)
    check(any(lang["new_game"] in s and "6" in s for s in said),
          "F2 tells the new game and its size: %s" % joined(said))
    time.sleep(5)
    heard()
    # The first arrow after a deal by F2 shows the frame on row 1.
    said = press("Down", wait=0.6)
    check(len(cells_in(said)) == 1 and cells_in(said)[0].group(1) == "1",
          "the first arrow after a deal reads the one cell: %s" % joined(said))
    said = press("Down", wait=0.6)
    check(len(cells_in(said)) == 1 and cells_in(said)[0].group(1) == "2",
          "Down from row 1 on 6 x 6 reads the one cell: %s" % joined(said))
    stop_game()
    return said


def open_dialog_by_typing():
    """F10, Right, Up, Return: the open dialog; the library's name typed, Return
    while the completion list is open. The board speaks again after."""
    press("F10", wait=0.6)
    press("Right", wait=0.6)
    said = press("Up", wait=0.6)
    check(any(lang["pictures"] in s for s in said), "Up reaches %s: %s" % (lang["pictures"], joined(said)))
    said = press("Return", wait=2.0)
    pyatspi.Registry.generateKeyboardEvent(0, "Zantrope", pyatspi.KEY_STRING)
    said = settle(1.5)
    say("%-16s -> %s" % ("typed Zantrope", joined(said)))
    check(any("Zantrope.dxg" in s for s in said), "the completion list is announced: %s" % joined(said))
    pyatspi.Registry.generateKeyboardEvent(0, ".dxg", pyatspi.KEY_STRING)
    said = settle(1.0)
    say("%-16s -> %s" % ("typed .dxg", joined(said)))
    said = press("Return", wait=2.0)
    check(any(lang["board"] in s for s in said), "the dialog closes onto the board, which speaks: %s" % joined(said))
    said = press("space", wait=0.8)
    check(any(lang["new_game"] in s for s in said) and bool(cells_in(said)),
          "and Space on it deals, heard: %s" % joined(said))
    return said


def session(language):
    global lang, game
    lang = language
    if lang is not languages[0]:
        game = start_game()
    said = wait_for(lang["board"])
    if not any(lang["board"] in s for s in said):
        # Now and then a game started on a busy machine is never seen by the
        # accessibility registry; a second start is.
        say("start            -> " + joined(said) + " (not heard: the game again)")
        game.terminate()
        game.wait(10)
        game = start_game()
        said = wait_for(lang["board"])
    say("start            -> " + joined(said))
    check(any(lang["board"] in s for s in said),
          "Orca reads the board" + (" though started after the game" if game_first else ""))

    menus()
    whole_game()
    # The winner's name: the dialog opens after the fade.
    said = settle(5)
    say("name dialog      -> " + joined(said))
    check(any(lang["anonymous"] in s for s in said) and not any(
        lang["anonymous"][:-1] in s and lang["anonymous"] not in s for s in said),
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
    check(any(lang["category"] in s for s in best), "the list is named by its label with the category")
    said = press("Escape", wait=1.0)  # and goes
    check(any(lang["board"] in s for s in said), "Escape closes the best list, and the board speaks: %s" % joined(said))
    records = open(os.path.join(game_dir, "Quorvel.cnf"), "rb").read() if os.path.exists(
        os.path.join(game_dir, "Quorvel.cnf")) else b""
    check(b"Orca Player" in records, "the won result is saved under the typed name")

    # A game under way for the menu's disabled items.
    press("space", wait=0.5)
    time.sleep(4.5)
    heard()
    disabled_item()
    stop_game()
    medium_board()
    open_dialog_by_typing()
    # Back to the small board the next language's game starts with.
    stop_game()
    press("F10", wait=0.6)
    press("Right", wait=0.6)
    press("Return", wait=0.8)

    press("q", ("Control_L",), wait=1.0)
    try:
        game.wait(10)
        check(True, "the game quits by Ctrl+Q, nothing hangs")
    except subprocess.TimeoutExpired:
        check(False, "the game quits by Ctrl+Q, nothing hangs")


for language in languages:
    say("== " + language["locale"])
    session(language)

for p in reversed(procs):
    if p.poll() is None:
        p.terminate()
# The speech server Orca spawned runs on its own; its pid file names it.
try:
    with open(os.path.join(os.environ["HOME"], ".cache", "speech-dispatcher", "pid")) as f:
        os.kill(int(f.read().split()[0]), 15)
except (OSError, ValueError, IndexError):
    pass
say("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)

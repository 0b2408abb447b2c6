#!/usr/bin/env bash
# Every include of the game runs down the table of rooms in DESIGN.md: a
# file includes its own room, the rooms its room may include and those
# below them, and none of tools/, tests/, bench/ or fuzz/; the outside
# libraries (SDL, GL, the browser, Bullet, SQLite) only from the rooms that
# name them. Run by CTest as `bash include_rule.sh GAME` (GAME unused);
# `bash include_rule.sh - ROOT` checks another tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
[[ "${1:-}" == "-" && -n "${2:-}" ]] && root="$(cd "$2" && pwd)"
exec python3 - "$root" <<'EOF'
import os, re, sys

root = sys.argv[1]
# The headers each outside library is known by.
LIBRARIES = {
    "SDL": re.compile(r"^(SDL2?/|SDL[_.])"),
    "GL": re.compile(r"^(epoxy/|GLES\d?/|GL/)"),
    "browser": re.compile(r"^emscripten(/|\.h$)"),
    "Bullet": re.compile(r"^(bt[A-Z]\w*\.h$|BulletCollision/|BulletDynamics/|LinearMath/)"),
    "SQLite": re.compile(r"^sqlite3\.h$"),
}
ABOVE_THE_GAME = ("tools/", "tests/", "bench/", "fuzz/")

# The table: | `room/` | what | `below/` ... | Libraries |
rooms = {}
with open(os.path.join(root, "DESIGN.md")) as f:
    for line in f:
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 4 or not re.fullmatch(r"`[\w/]+/`", cells[0]):
            continue
        room = cells[0].strip("`")
        rooms[room] = (re.findall(r"`([\w/]+/)`", cells[2]), {l.strip() for l in cells[3].split(",") if l.strip()})
if not rooms:
    sys.exit("FAIL: no table of rooms in DESIGN.md")
for room, (below, libs) in rooms.items():
    for b in below:
        if b not in rooms:
            sys.exit(f"FAIL: DESIGN.md: room {room} may include {b}, which is no room of the table")
    for l in libs:
        if l not in LIBRARIES:
            sys.exit(f"FAIL: DESIGN.md: room {room} names library {l!r}; known: {', '.join(LIBRARIES)}")

def reach(room, seen=None):
    seen = set() if seen is None else seen
    if room not in seen:
        seen.add(room)
        for b in rooms[room][0]:
            reach(b, seen)
    return seen

def room_of(path):
    best = None
    for r in rooms:
        if path.startswith(r) and (best is None or len(r) > len(best)):
            best = r
    return best

def resolve(name, source):
    # As the compiler looks: beside the file, then the include folders.
    for base in (os.path.dirname(source), "", "gameplay"):
        p = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(root, p)):
            return p
    return None

include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
faults, files = [], 0
for top in ("app", "content", "gameplay", "platform"):
    for dirpath, _, names in os.walk(os.path.join(root, top)):
        for n in sorted(names):
            if not n.endswith((".h", ".hpp", ".cpp", ".cc")) and "compat-std" not in dirpath:
                continue
            path = os.path.relpath(os.path.join(dirpath, n), root)
            room = room_of(path)
            if room is None:
                faults.append(f"{path}: in no room of the table")
                continue
            files += 1
            allowed = reach(room)
            with open(os.path.join(root, path), errors="replace") as f:
                for lineno, line in enumerate(f, 1):
                    m = include.match(line)
                    if not m:
                        continue
                    kind, name = m.groups()
                    where = f"{path}:{lineno}: {room} includes {name}"
                    lib = next((l for l, pat in LIBRARIES.items() if pat.search(name)), None)
                    if lib:
                        if lib not in rooms[room][1]:
                            faults.append(f"{where}, a header of {lib}, which only {', '.join(r for r in rooms if lib in rooms[r][1])} may reach")
                        continue
                    target = resolve(name, path) if kind == '"' else None
                    if target is None:
                        if name.startswith(ABOVE_THE_GAME):
                            faults.append(f"{where}, above the game")
                        continue
                    if target.startswith(ABOVE_THE_GAME):
                        faults.append(f"{where}, above the game")
                        continue
                    to = room_of(target)
                    if to is None:
                        faults.append(f"{where}, in no room of the table")
                    elif to not in allowed:
                        faults.append(f"{where}, in {to}, which is not below it")
for fault in faults:
    print("FAIL: " + fault)
if faults:
    sys.exit(1)
if files < 100:
    sys.exit(f"FAIL: only {files} files read under {root}")
print(f"ok: {files} files, every include runs down the {len(rooms)} rooms")
EOF

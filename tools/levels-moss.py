#!/usr/bin/env python3
"""Lists the moss cells of the board level designs that ordinary moves reach
only rarely (not a test; a help for level design). Usage:
  tools/levels-moss.py [FILE_NUMBERS...]      (default: all 108 designs)

Usable cells are cells without a stone or a door and not below one (a stone
or door keeps the cells below it empty until it goes). For a moss cell it
counts
  lines   the lines of three usable cells through it (what a swap must make),
  shapes  the connected sets of three usable cells holding it (what a chain
          or a group of three must cover).
A pearl on its way down rests on the cell above a moss cell until that cell's
item goes, so below a pearl's start both are counted again without the cell
above. A cell is reported when
  - below a pearl no line is left (only a bomb or a blast can clear it once
    the pearl sits on it) or only one line,
  - at most two shapes are left (a dead end),
  - or it is at the foot of its column or on a stone or door with at most
    five shapes (a bottom corner): the items there change only when they are
    themselves removed, so such a cell waits for its few neighbours;
  - or it lies below a stone or door itself.
Two more places are narrow ones where pearls crowd the few lines:
  - an arm: pearls start above the cell in its own column and in a column
    beside it, the cell lies at a side of the board (no usable cell left or
    right of it), the row below it has no line of three through the cell
    below (the arm is at most two cells wide), and with both pearls resting
    on the cells above at most two lines are left;
  - beside a pearl stack: a cell beside it holds a pearl's start with another
    pearl starting below that, the cell's column ends on a stone or door, and
    with the pearls on their start cells and resting above it at most one
    line is left.
And one far from where most moves happen:
  - a far side: the cell lies in the outermost column of a board twelve or
    more columns wide, no line of three runs across the two lowest cells of
    its column (only moves through the column itself ever change them), and
    it lies right on them, or below a pearl's start one cell higher (the
    pearl comes to rest on them and stays): its item then rarely changes.
Exit status 1 when a cell is reported.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(HERE, "..", "content", "sources", "levels")


def read_design(n):
    with open(os.path.join(SOURCES, "lvla%03d.txt" % n)) as f:
        rows = [line.rstrip("\n") for line in f if not line.startswith(";")]
    return [r for r in rows if r][:15]


def adventure_level(n):
    return n + (n - 1) // 9


def measures(rows):
    """(row, col) -> (lines, shapes, lines below a pearl, shapes below a
    pearl, at the foot of the column or on a stone or door, lines left in a
    narrow arm, lines left beside a pearl stack, on a far side) for every
    usable cell, rows and columns from 0; the narrow arm and the pearl stack
    are None where the place is not one."""
    cells = {(r, c): ch for r, row in enumerate(rows) for c, ch in enumerate(row) if ch in "opmsd"}
    # a stone or door keeps the cells below it empty until it goes
    usable = {(r, c) for (r, c), ch in cells.items()
              if ch in "opm" and not any(cells.get((rr, c)) in ("s", "d") for rr in range(r))}

    def lines(rc, off, ways=((0, 1), (1, 0))):
        r, c = rc
        n = 0
        for dr, dc in ways:
            for k in range(3):
                line = [(r + (i - k) * dr, c + (i - k) * dc) for i in range(3)]
                n += all(x in usable and x not in off for x in line)
        return n

    def nbrs(rc, off):
        r, c = rc
        return [x for x in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)) if x in usable and x not in off]

    def shapes(rc, off):
        found = set()
        for a in nbrs(rc, off):
            for b in nbrs(rc, off) + nbrs(a, off):
                if b not in (rc, a):
                    found.add(frozenset((rc, a, b)))
        return len(found)

    def pearl_above(r, c):
        return any(cells.get((rr, c)) == "p" for rr in range(r))

    starts = {rc for rc, ch in cells.items() if ch == "p"}
    # the outermost columns of a board twelve or more columns wide
    cols = [c for (_, c) in cells]
    outer = {min(cols), max(cols)} if max(cols) - min(cols) >= 11 else set()
    out = {}
    for (r, c) in usable:
        pearl = pearl_above(r, c)
        off = {(r - 1, c)} if pearl else set()
        # the narrow places (see narrow())
        resting = {(r - 1, c + d) for d in (-1, 0, 1) if pearl_above(r, c + d)}
        arm = (pearl and len(resting) >= 2 and ((r, c - 1) not in usable or (r, c + 1) not in usable)
               and lines((r + 1, c), set(), ((0, 1),)) == 0)
        foot = r + 1
        while cells.get((foot, c)) in ("o", "p", "m"):
            foot += 1
        stack = (cells.get((foot, c)) in ("s", "d")
                 and any(cells.get((r, c + d)) == "p" and cells.get((r + 1, c + d)) == "p" for d in (-1, 1)))
        # a far side: the two lowest cells of the column have no line across,
        # and the cell lies on them or (below a pearl, which comes to rest on
        # them and stays) one cell higher
        low = r
        while (low + 1, c) in usable:
            low += 1
        far = (c in outer and low - r in ((2, 3) if pearl else (2,))
               and lines((low - 1, c), set(), ((0, 1),)) == 0 and lines((low, c), set(), ((0, 1),)) == 0)
        out[(r, c)] = (lines((r, c), set()), shapes((r, c), set()), lines((r, c), off), shapes((r, c), off),
                       cells.get((r + 1, c), "s") in "sd",
                       lines((r, c), resting) if arm else None,
                       lines((r, c), (starts | resting) - {(r, c)}) if stack else None, far)
    return out


def hard(m):
    """Why a moss cell with measures m is rarely reached, or None."""
    ln, sh, pln, psh, foot, arm, stack, far = m
    if pln == 0:
        return "no line left below a pearl" if ln else "no line of three"
    if pln <= 1 and pln < ln:
        return "one line left below a pearl"
    if psh <= 2:
        return "%d shapes%s" % (psh, " below a pearl" if psh < sh else "")
    if foot and sh <= 5:
        return "bottom corner (%d shapes)" % sh
    if arm is not None and arm <= 2:
        return "narrow arm below pearls (%d lines)" % arm
    if stack is not None and stack <= 1:
        return "beside a pearl stack (%d line%s)" % (stack, "" if stack == 1 else "s")
    if far:
        return "far side above a stub with no line across"
    return None


def hard_cells(rows):
    m = measures(rows)
    moss = [(r, c) for r, row in enumerate(rows) for c, ch in enumerate(row) if ch == "m"]
    out = [(rc, hard(m[rc]) if rc in m else "below a stone or door") for rc in moss]
    return [(rc, why) for rc, why in out if why]


def main():
    files = [int(a) for a in sys.argv[1:]] or range(1, 109)
    total = 0
    for n in files:
        for (r, c), why in hard_cells(read_design(n)):
            total += 1
            print("file %3d level %3d row %2d col %2d: %s" % (n, adventure_level(n), r + 1, c + 1, why))
    print("%d moss cells rarely reached" % total)
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())

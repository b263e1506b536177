#!/usr/bin/env python3
"""Writes the example schemes as drawings of real networks.

Each scheme is described here by its elements, wires and decorations; the file is then read and
written once by `velmora-cli roundtrip`, which fills in every parameter and mark line the way the
program writes them. Run from the repository root with the CLI built:

    examples/make-examples.py build/debug/apps/velmora-cli/velmora-cli
"""
import os
import subprocess
import sys
import tempfile


# Mark flags as the library writes them: 0 visible and enabled, 1 visible, 2 hidden.
FLAGS = {0: "\x00\x01\x01", 1: "\x00\x01\x00", 2: "\x00\x00\x00"}

# Where a consumer's picture takes its supply, relative to its position.
LOAD_PIN = {"M": 15, "Н": 8, "EL": 12}


class Scheme:
    def __init__(self):
        self.elems = []  # [name, kind, x, y, params, pins[(x, y, link)], marks]
        self.wires = []  # [name, kind, x, y, params, segments, start, end, short, marks]
        self.decorations = []  # lines of each record

    def elem(self, kind, name, x, y, marks=None, **params):
        """An element; marks, when given, place every label of the kind at (x, y, flag).

        The designation is written out: left to its default, it would be the name the
        element gets while it is read, which need not be the name it is saved under."""
        params.setdefault("Обозн", name)
        self.elems.append([name, kind, x, y, params, [], marks or []])
        return name

    def pin(self, elem, x, y, link):
        for e in self.elems:
            if e[0] == elem:
                e[5].append([x, y, link])
                return len(e[5])
        raise KeyError(elem)

    def pos(self, elem):
        e = next(e for e in self.elems if e[0] == elem)
        return e[2], e[3]

    def wire(self, kind, name, start, sx, sy, end, ex, ey, turn=None, short="-", marks=None,
             **params):
        """A wire from pin (sx, sy) of start to pin (ex, ey) of end, both relative; it runs
        down, across at height turn and down again."""
        x0, y0 = self.pos(start)
        x1, y1 = self.pos(end)
        a = (x0 + sx, y0 + sy)
        b = (x1 + ex, y1 + ey)
        if a[0] == b[0]:
            segments = "V%d|" % (b[1] - a[1])
        else:
            t = turn if turn is not None else (a[1] + b[1]) // 2
            segments = "V%d|H%d|V%d|" % (t - a[1], b[0] - a[0], b[1] - t)
        self.wires.append([name, kind, a[0], a[1], params, segments, start, end, short,
                           marks or []])
        self.pin(start, sx, sy, name)
        self.pin(end, ex, ey, name)
        return name

    def link(self, a, apin, b, bpin):
        """Two elements joined pin to pin (a short-circuit point on an element, cells)."""
        self.pin(a, apin[0], apin[1], b)
        self.pin(b, bpin[0], bpin[1], a)

    def fault(self, point, cable, x, y, kind="КЗ"):
        """A short-circuit point on a cable; it is computed at the cable's far end."""
        self.elem(kind, point, x, y)
        next(w for w in self.wires if w[0] == cable)[8] = point
        self.pin(point, 0, 0, cable)

    def decoration(self, x, y, keyword, *block):
        self.decorations.append(["%d,%d:%s" % (x, y, keyword)] + list(block))

    @staticmethod
    def mark_lines(marks):
        return ["%d,%d/%s" % (x, y, FLAGS[flag]) for x, y, flag in marks]

    def lines(self):
        out = ["[примитивы]"]
        for name, kind, x, y, params, pins, marks in self.elems:
            out.append("%d,%d:%s:%s" % (x, y, kind, name))
            out += ["%s=%s" % kv for kv in params.items()]
            out += self.mark_lines(marks)
            if pins:
                out.append("".join("%d,%d|" % (px, py) for px, py, _ in pins))
        for name, kind, x, y, params, segments, *_, marks in self.wires:
            out.append("%d,%d:%s:%s" % (x, y, kind, name))
            out += ["%s=%s" % kv for kv in params.items()]
            out += self.mark_lines(marks)
            out.append(segments)
        for record in self.decorations:
            out += record
        out.append("[ссылки]")
        for name, _, _, _, _, pins, _ in self.elems:
            out.append(name + ":")
            out += [link for _, _, link in pins]
        for name, *_, start, end, short, _ in self.wires:
            out += [name + ":", start, end, short]
        return out


# One drawing grid for every example: a column per supply, a row per kind of element.
SOURCE_Y = 20  # system, its pin 50 below
TRANS_Y = 130  # transformer, 62 tall
INPUT_QF_Y = 220  # input breaker, 40 tall
BUS_Y = 330  # the bus bar, 3 thick; its labels stand above its left end
FEEDER_QF_Y = 370  # feeder breakers hang 37 below the bus
CABLE_MARKS_DY = 10  # cable labels start a little below the breaker's labels
FAULT_Y = 476  # short-circuit points, below the cable labels
LOAD_Y = 540  # consumers
FEEDER_PITCH = 120  # leaves room for the labels right of each feeder


def supply(s, n, x, system, transformer, cable, breaker, bus_x):
    """System, cable, transformer and input breaker in one column at x, down to the bus."""
    src, tr, qf, bus = "С%d" % n, "T%d" % n, "QF%d" % n, "Ш%d" % n
    s.elem("С", src, x - 18, SOURCE_Y, U="10000", **system)
    s.elem("T", tr, x - 18, TRANS_Y, **transformer)
    s.wire("К", "К%d" % n, src, 18, 50, tr, 18, 0, **cable)
    s.elem("QF", qf, x - 10, INPUT_QF_Y, **breaker)
    s.wire("П", "П%d" % n, tr, 18, 62, qf, 10, 0)
    s.elem("Ш", bus, bus_x, BUS_Y)
    return qf, bus


def feeder(s, bus, x, qf, jumper, breaker):
    """A breaker hanging straight down from the bus at x."""
    s.elem("QF", qf, x - 10, FEEDER_QF_Y, ТИП="ВА57-35", Iном="250", **breaker)
    bx, _ = s.pos(bus)
    s.wire("П", jumper, bus, x - bx, 3, qf, 10, 0)


def feeder_cable_marks(x):
    """Labels of a cable leaving a feeder breaker at x: right of it, under the breaker's."""
    top = FEEDER_QF_Y + 40 + CABLE_MARKS_DY
    return [(x + 6, top + 14 * k, 0) for k in range(3)]


def consumer(s, qf, cable, load, kind, section, length, **params):
    """A consumer under its breaker, fed by a cable straight down."""
    x = s.pos(qf)[0] + 10
    s.elem(kind, load, x - LOAD_PIN[kind], LOAD_Y, **params)
    s.wire("К", cable, qf, 10, 40, load, LOAD_PIN[kind], 0, marks=feeder_cable_marks(x), МАРКА="АВБбШв 4х" + section,
           F=section, L=str(length))


def substation():
    s = Scheme()
    qf1, bus = supply(s, 1, 280, {"Sк": "200"},
                      dict(МАРКА="ТМГ-630/10", Sном="630", K="25", R="0.0031", X="0.0136",
                           uк="5.5", Pк="7.6", Pх="1.24"),
                      dict(МАРКА="ААШв 3х95", F="95", L="450"),
                      dict(ТИП="ВА55-43", Iном="1000", Iуст="1000"), 40)
    s.wire("П", "П2", qf1, 10, 40, bus, 240, 0)
    loads = [
        ("M1", "M", "63", "16", 85, {"P": "30", "cosф": "0.86", "Кз": "0.8"}),
        ("M2", "M", "40", "10", 60, {"P": "18.5", "cosф": "0.85", "Кз": "0.75"}),
        ("EL1", "EL", "25", "6", 120, {"P": "8", "cosф": "0.95", "Кз": "1"}),
        ("EL2", "EL", "25", "6", 95, {"P": "6", "cosф": "0.95", "Кз": "1"}),
        ("Н1", "Н", "100", "35", 150, {"P": "45", "cosф": "0.9", "Кз": "0.7"}),
    ]
    for i, (load, kind, setting, section, length, params) in enumerate(loads):
        qf = "QF%d" % (i + 2)
        feeder(s, bus, 100 + FEEDER_PITCH * i, qf, "П%d" % (i + 3), {"Iуст": setting})
        consumer(s, qf, "К%d" % (i + 2), load, kind, section, length, **params)
    # Faults at the far ends of the longest motor cable and of the longest cable of all.
    s.fault("КЗ1", "К2", 100, FAULT_Y)
    s.fault("КЗ2", "К6", 580, FAULT_Y)
    return s


def two_inputs():
    s = Scheme()
    for n, x, bus_x, sk, length in ((1, 320, 20, "250", "500"), (2, 1000, 700, "180", "700")):
        qf, bus = supply(s, n, x, {"Sк": sk},
                         dict(МАРКА="ТМГ-400/10", Sном="400", K="25", R="0.0055", X="0.0171",
                              uк="4.5"),
                         dict(МАРКА="ААШв 3х70", F="70", L=length),
                         dict(ТИП="ВА55-41", Iном="630", Iуст="630"), bus_x)
        s.wire("П", "П%d" % (n + 2), qf, 10, 40, bus, x - bus_x, 0)
    # Each section feeds one input of the transfer switch from its inner end.
    feeder(s, "Ш1", 540, "QF3", "П5", {"Iуст": "200"})
    feeder(s, "Ш2", 780, "QF4", "П6", {"Iуст": "200"})
    s.elem("АВР", "АВР1", 635, 500, ТИП="АВР-250", Iном="250", P1="60", P2="55",
           cosф1="0.88", cosф2="0.86", Кз1="0.8", Кз2="0.8")
    s.wire("К", "К3", "QF3", 10, 40, "АВР1", 10, 0, turn=480, marks=feeder_cable_marks(540),
           МАРКА="АВБбШв 4х70", F="70", L="35")
    s.wire("К", "К4", "QF4", 10, 40, "АВР1", 40, 0, turn=480, marks=feeder_cable_marks(780),
           МАРКА="АВБбШв 4х70", F="70", L="40")
    # Consumers of each section on its other feeders.
    for bus, i, x, load, kind, setting, section, length, p in (
            ("Ш1", 7, 100, "M2", "M", "80", "25", 70, "37"),
            ("Ш1", 8, 220, "Н2", "Н", "63", "16", 55, "25"),
            ("Ш2", 9, 1100, "Н3", "Н", "63", "16", 45, "22"),
            ("Ш2", 10, 1220, "M3", "M", "63", "16", 80, "30")):
        qf = "QF%d" % (i - 2)
        feeder(s, bus, x, qf, "П%d" % i, {"Iуст": setting})
        consumer(s, qf, "К%d" % (i + 2), load, kind, section, length, P=p, Кз="0.8")
    # The transfer switch feeds a switchboard of three cells; its name stands clear of the
    # cable that comes down into the board's input.
    s.elem("СБ", "СБ1", 655, 640, marks=[(670, 624, 0)], Обозн="ЩР1")
    s.wire("К", "К5", "АВР1", 25, 50, "СБ1", 5, 2, МАРКА="АВБбШв 4х50", F="50", L="20")
    cells = []
    for i in range(3):
        cell = s.elem("РУ", "РУ%d" % (i + 1), 655 + 49 * i, 643, Обозн="%d" % (i + 1),
                      ТИП="ЯРП-100", Iном="100")
        s.link("СБ1", (25 + 49 * i, 2), cell, (25, 0))
        cells.append(cell)
    # The cells stand closer than a cable label is wide: the outer cables fan out at once
    # and every label sits beside the last run of its own cable.
    turn = 700
    for i, (kind, load, p, x) in enumerate((("M", "M1", "22", 560), ("Н", "Н1", "18", 729),
                                            ("EL", "EL1", "5", 900))):
        s.elem(kind, load, x - LOAD_PIN[kind], 830, P=p, Кз="0.8")
        s.wire("К", "К%d" % (6 + i), cells[i], 25, 40, load, LOAD_PIN[kind], 0, turn=turn,
               marks=[(x + 6, turn + 20 + 14 * k, 0) for k in range(3)],
               МАРКА="АВВГ 4х16", F="16", L=str(25 + 15 * i))
    # The fault at the far end of the longest cable behind the transfer switch.
    s.fault("КЗ1", "К8", 900, 776)
    return s


def standards():
    """Copper and aluminium feeders behind a Д/Ун-11 transformer, and a feeder behind a Y/Yн-0
    one whose zero sequence is not known, with single-phase short-circuit points at their ends:
    opened with the fault method ГОСТ 28249-93 or IEC 60909-0, the marks show every value the
    standards methods add ("нет Z0" behind the Y/Yн-0 transformer)."""
    s = Scheme()
    qf1, bus1 = supply(s, 1, 280, {"Sк": "500"},
                       dict(МАРКА="ТМГ-630/10", Sном="630", K="25", R="0.003064",
                            X="0.013628", uк="5.5", Pк="7.6", Pх="1.05", СХЕМА="Д/Ун-11"),
                       dict(МАРКА="ААБл-10 3х95", F="95", L="300"),
                       dict(ТИП="ВА55-43", Iном="1000", Iуст="1000", Iотк="50"), 40)
    qf2, bus2 = supply(s, 2, 980, {"Sк": "500"},
                       dict(МАРКА="ТМГ-400/10", Sном="400", K="25", R="0.0054", X="0.017171",
                            uк="4.5", Pк="5.4", Pх="0.83"),
                       dict(МАРКА="ААБл-10 3х50", F="50", L="200"),
                       dict(ТИП="ВА55-41", Iном="630", Iуст="630", Iотк="35"), 740)
    # Each supply made its own jumper "П<n>" to its input breaker.
    s.wire("П", "П3", qf1, 10, 40, bus1, 240, 0)
    s.wire("П", "П4", qf2, 10, 40, bus2, 240, 0)
    feeders = [
        (bus1, 100, "QF3", "П5", "250", "Н1", "АВВГ 4х95", "95", "120", "К3", "КЗО1"),
        (bus1, 340, "QF4", "П6", "63", "Н2", "ВВГ 4х16", "16", "80", "К4", "КЗО2"),
        (bus2, 820, "QF5", "П7", "100", "Н3", "ВВГ 4х25", "25", "100", "К5", "КЗО3"),
    ]
    for bus, x, qf, jumper, setting, load, mark, section, length, cable, point in feeders:
        feeder(s, bus, x, qf, jumper, {"Iуст": setting, "Iотк": "18"})
        s.elem("Н", load, x - LOAD_PIN["Н"], LOAD_Y, P="40", cosф="0.9", Кз="0.8")
        s.wire("К", cable, qf, 10, 40, load, LOAD_PIN["Н"], 0, marks=feeder_cable_marks(x),
               МАРКА=mark, F=section, L=length)
        s.fault(point, cable, x + 80, FAULT_Y - 20, kind="КЗО")
    return s


def decorated():
    s = substation()
    # Notes and the cable journal to the right of the drawing. The journal keeps the size
    # its seven rows take in the bundled font rather than sizing itself, so that the file
    # does not depend on the font metrics of the machine that opens it.
    s.decoration(700, 20, "абзац", "490", "50", "0", "20", "0", "Arial Cyr|\x00|-11|0",
                 "Трансформатор ТМГ-630/10, Y/Yн-0.",
                 "Токи КЗ рассчитаны при Sк системы 200 МВА.", "#end#")
    s.decoration(700, 90, "таблица", "К", "11110", "30|130|100|120|110|", "495", "133", "30",
                 "1", "1", "0", "2", "Arial Cyr|\x00|-11|0")
    # The title block under the drawing: the logo on the left, the title on top, the sheet
    # data in three cells below it.
    left, top, width = 650, 620, 545
    s.decoration(left, top, "рамка", str(width), "120", "0", "0")
    s.decoration(left, top, "рамка", "140", "120", "0", "0")
    s.decoration(left + 140, top + 60, "рамка", "140", "60", "0", "0")
    s.decoration(left + 280, top + 60, "рамка", "130", "60", "0", "0")
    s.decoration(left + 10, top + 30, "рисунок", "logo.bmp", "\x04", "120", "60")
    s.decoration(left + 152, top + 10, "надпись", "Однолинейная схема ТП-1 10/0,4 кВ",
                 "Arial Cyr", "\x00", "\x01", "-16", "8388608")
    s.decoration(left + 152, top + 36, "надпись", "ТП-1. Схема электрическая принципиальная",
                 "Arial Cyr", "\x00", "\x00", "-11", "0")
    for i, text in enumerate(("Лист 1", "Листов 1", "Формат А3")):
        s.decoration(left + (152, 292, 422)[i], top + 82, "надпись",
                     text, "Arial Cyr", "\x00", "\x00", "-11", "0")
    return s


def write_logo(path, width=120, height=60):
    """A two-colour bitmap: a navy frame on white."""
    row = (width + 31) // 32 * 4
    pixels = bytearray()
    for y in range(height):
        bits = [1 if 3 <= x < width - 3 and 3 <= y < height - 3 else 0 for x in range(width)]
        line = bytearray(row)
        for x, bit in enumerate(bits):
            if bit:
                line[x // 8] |= 0x80 >> (x % 8)
        pixels += line
    header = b"BM" + (62 + len(pixels)).to_bytes(4, "little") + bytes(4) + (62).to_bytes(4, "little")
    info = (40).to_bytes(4, "little") + width.to_bytes(4, "little") + height.to_bytes(4, "little")
    info += (1).to_bytes(2, "little") + (1).to_bytes(2, "little") + bytes(4)
    info += len(pixels).to_bytes(4, "little") + bytes(16)
    palette = bytes([0x80, 0, 0, 0, 255, 255, 255, 0])
    with open(path, "wb") as f:
        f.write(header + info + palette + pixels)


def main():
    cli = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    write_logo(os.path.join(here, "logo.bmp"))
    for name, build in (("substation.vlm", substation), ("two-inputs.vlm", two_inputs),
                        ("decorations.vlm", decorated), ("standards.vlm", standards)):
        with tempfile.NamedTemporaryFile("wb", suffix=".vlm", dir=here, delete=False) as raw:
            raw.write("".join(line + "\r\n" for line in build().lines()).encode("cp1251"))
        subprocess.run([cli, "roundtrip", raw.name, os.path.join(here, name)], check=True)
        os.unlink(raw.name)


main()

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


class Scheme:
    def __init__(self):
        self.elems = []  # [name, kind, x, y, params, pins[(x, y, link)]]
        self.wires = []  # [name, kind, x, y, params, segments, start, end, short]
        self.decorations = []  # lines of each record

    def elem(self, kind, name, x, y, **params):
        self.elems.append([name, kind, x, y, params, []])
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

    def wire(self, kind, name, start, sx, sy, end, ex, ey, turn=None, short="-", **params):
        """A wire from pin (sx, sy) of start to pin (ex, ey) of end, both relative."""
        x0, y0 = self.pos(start)
        x1, y1 = self.pos(end)
        a = (x0 + sx, y0 + sy)
        b = (x1 + ex, y1 + ey)
        if a[0] == b[0]:
            segments = "V%d|" % (b[1] - a[1])
        else:
            t = turn if turn is not None else (a[1] + b[1]) // 2
            segments = "V%d|H%d|V%d|" % (t - a[1], b[0] - a[0], b[1] - t)
        self.wires.append([name, kind, a[0], a[1], params, segments, start, end, short])
        self.pin(start, sx, sy, name)
        self.pin(end, ex, ey, name)
        return name

    def link(self, a, apin, b, bpin):
        """Two elements joined pin to pin (a short-circuit point on an element, cells)."""
        self.pin(a, apin[0], apin[1], b)
        self.pin(b, bpin[0], bpin[1], a)

    def decoration(self, x, y, keyword, *block):
        self.decorations.append(["%d,%d:%s" % (x, y, keyword)] + list(block))

    def lines(self):
        out = ["[примитивы]"]
        for name, kind, x, y, params, pins in self.elems:
            out.append("%d,%d:%s:%s" % (x, y, kind, name))
            out += ["%s=%s" % kv for kv in params.items()]
            if pins:
                out.append("".join("%d,%d|" % (px, py) for px, py, _ in pins))
        for name, kind, x, y, params, segments, *_ in self.wires:
            out.append("%d,%d:%s:%s" % (x, y, kind, name))
            out += ["%s=%s" % kv for kv in params.items()]
            out.append(segments)
        for record in self.decorations:
            out += record
        out.append("[ссылки]")
        for name, _, _, _, _, pins in self.elems:
            out.append(name + ":")
            out += [link for _, _, link in pins]
        for name, *_, start, end, short in self.wires:
            out += [name + ":", start, end, short]
        return out


def bus_pin(i, n, width=120):
    return 4 + (width - 8) * i // max(n - 1, 1)


def feeder(s, bus, bx, i, n, name_qf, name_cable, load, load_kind, load_params, length, x, y):
    """A breaker under the bus, a cable from it down to a consumer."""
    qf = s.elem("QF", name_qf, x, y, ТИП="ВА57-35", Iном="250", Iуст=load_params.pop("iset"))
    s.wire("П", "П%d" % (int(name_qf[2:]) + 1), bus, bus_pin(i, n), 3, qf, 10, 0, turn=y - 12 - 3 * i)
    s.elem(load_kind, load, x + 10 - {"M": 15, "Н": 8, "EL": 12}[load_kind], y + 120, **load_params)
    s.wire("К", name_cable, qf, 10, 40, load, {"M": 15, "Н": 8, "EL": 12}[load_kind], 0,
           МАРКА="АВБбШв 4х" + load_params.get("_f", "25"), F=load_params.get("_f", "25"),
           L=str(length))


def substation():
    s = Scheme()
    s.elem("С", "С1", 300, 20, U="10000", Sк="200")
    s.elem("T", "T1", 300, 140, МАРКА="ТМГ-630/10", Sном="630", K="25", R="0.0031",
           X="0.0136", uк="5.5", Pк="7.6", Pх="1.24")
    s.wire("К", "К1", "С1", 18, 50, "T1", 18, 0, МАРКА="ААШв 3х95", F="95", L="450")
    s.elem("QF", "QF1", 308, 250, ТИП="ВА55-43", Iном="1000", Iуст="1000")
    s.wire("П", "П1", "T1", 18, 62, "QF1", 10, 0)
    s.elem("Ш", "Ш1", 60, 340)
    s.wire("П", "П2", "QF1", 10, 40, "Ш1", 100, 0, turn=318)
    loads = [
        ("QF2", "К2", "M1", "M", {"iset": "63", "P": "30", "cosф": "0.86", "Кз": "0.8", "_f": "16"}, 85),
        ("QF3", "К3", "M2", "M", {"iset": "40", "P": "18.5", "cosф": "0.85", "Кз": "0.75", "_f": "10"}, 60),
        ("QF4", "К4", "EL1", "EL", {"iset": "25", "P": "8", "cosф": "0.95", "Кз": "1", "_f": "6"}, 120),
        ("QF5", "К5", "EL2", "EL", {"iset": "25", "P": "6", "cosф": "0.95", "Кз": "1", "_f": "6"}, 95),
        ("QF6", "К6", "Н1", "Н", {"iset": "100", "P": "45", "cosф": "0.9", "Кз": "0.7", "_f": "35"}, 150),
    ]
    for i, (qf, cable, load, kind, params, length) in enumerate(loads):
        f = params["_f"]
        feeder(s, "Ш1", 60, i, len(loads), qf, cable, load, kind, dict(params), length, 40 + 130 * i, 420)
    # Faults on the longest motor cable and on the longest cable of all.
    for point, cable, x, y in (("КЗ1", "К2", 50, 500), ("КЗ2", "К6", 570, 500)):
        s.elem("КЗ", point, x, y)
        next(w for w in s.wires if w[0] == cable)[8] = point
        s.pin(point, 0, 0, cable)
    return s


def two_inputs():
    s = Scheme()
    for n, x in ((1, 60), (2, 520)):
        s.elem("С", "С%d" % n, x, 20, U="10000", Sк="250" if n == 1 else "180")
        s.elem("T", "T%d" % n, x, 140, МАРКА="ТМГ-400/10", Sном="400", K="25", R="0.0055",
               X="0.0171", uк="4.5")
        s.wire("К", "К%d" % n, "С%d" % n, 18, 50, "T%d" % n, 18, 0, МАРКА="ААШв 3х70",
               F="70", L=str(300 + 200 * n))
        s.elem("QF", "QF%d" % n, x + 8, 250, ТИП="ВА55-41", Iном="630", Iуст="630")
        s.wire("П", "П%d" % n, "T%d" % n, 18, 62, "QF%d" % n, 10, 0)
        s.elem("Ш", "Ш%d" % n, x - 40, 340)
        s.wire("П", "П%d" % (n + 2), "QF%d" % n, 10, 40, "Ш%d" % n, 58, 0)
    # Both sections feed the transfer switch; it feeds a switchboard of three cells.
    s.elem("QF", "QF3", 190, 420, ТИП="ВА57-35", Iном="250", Iуст="200")
    s.elem("QF", "QF4", 440, 420, ТИП="ВА57-35", Iном="250", Iуст="200")
    s.wire("П", "П5", "Ш1", 116, 3, "QF3", 10, 0)
    s.wire("П", "П6", "Ш2", 4, 3, "QF4", 10, 0)
    s.elem("АВР", "АВР1", 300, 560, ТИП="АВР-250", Iном="250", P1="60", P2="55",
           cosф1="0.88", cosф2="0.86", Кз1="0.8", Кз2="0.8")
    s.wire("К", "К3", "QF3", 10, 40, "АВР1", 10, 0, turn=520, МАРКА="АВБбШв 4х70", F="70", L="35")
    s.wire("К", "К4", "QF4", 10, 40, "АВР1", 40, 0, turn=530, МАРКА="АВБбШв 4х70", F="70", L="40")
    s.elem("СБ", "СБ1", 276, 697, Обозн="ЩР1")
    s.wire("К", "К5", "АВР1", 25, 50, "СБ1", 5, 2, МАРКА="АВБбШв 4х50", F="50", L="20")
    cells = []
    for i in range(3):
        cell = s.elem("РУ", "РУ%d" % (i + 1), 276 + 49 * i, 700, Обозн="%d" % (i + 1),
                      ТИП="ЯРП-100", Iном="100")
        s.link("СБ1", (25 + 49 * i, 2), cell, (25, 0))
        cells.append(cell)
    for i, (kind, load, p) in enumerate((("M", "M1", "22"), ("Н", "Н1", "18"), ("EL", "EL1", "5"))):
        dx = {"M": 15, "Н": 8, "EL": 12}[kind]
        s.elem(kind, load, 276 + 49 * i + 25 - dx + 80 * i, 860, P=p, Кз="0.8")
        s.wire("К", "К%d" % (6 + i), cells[i], 25, 40, load, dx, 0, turn=770 + 6 * i,
               МАРКА="АВВГ 4х16", F="16", L=str(25 + 15 * i))
    return s


def decorated():
    s = substation()
    s.decoration(20, 700, "надпись", "Однолинейная схема ТП-1 10/0,4 кВ", "Arial Cyr", "\x00",
                 "\x01", "-16", "8388608")
    s.decoration(640, 20, "абзац", "260", "90", "0", "100", "0", "Arial Cyr|\x00|-11|0",
                 "Трансформатор ТМГ-630/10, Y/Yн-0.",
                 "Токи КЗ рассчитаны при Sк системы 200 МВА.", "#end#")
    s.decoration(640, 130, "таблица", "К", "11110", "40|110|40|50|", "260", "120", "100", "1",
                 "1", "0", "0", "Arial Cyr|\x00|-11|0")
    s.decoration(640, 300, "рисунок", "logo.bmp", "\x04", "120", "60")
    s.decoration(600, 600, "рамка", "340", "160", "0", "0")
    s.decoration(610, 610, "надпись", "ТП-1. Схема электрическая принципиальная", "Arial Cyr",
                 "\x00", "\x01", "-13", "0")
    s.decoration(610, 640, "надпись", "Лист 1", "Arial Cyr", "\x00", "\x00", "-11", "0")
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
                        ("decorations.vlm", decorated)):
        with tempfile.NamedTemporaryFile("wb", suffix=".vlm", dir=here, delete=False) as raw:
            raw.write("".join(line + "\r\n" for line in build().lines()).encode("cp1251"))
        subprocess.run([cli, "roundtrip", raw.name, os.path.join(here, name)], check=True)
        os.unlink(raw.name)


main()

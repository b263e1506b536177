#!/usr/bin/env python3
"""Builds the bundled primitive library data/LIBRARY: the base file LIBRARY.INI and the
template tables beside it, in code page 1251 with CR LF line ends.

The catalogue numbers of the templates are computed here so that they stay consistent:
transformer R and X referred to the 0.4 kV side from the short-circuit losses and the
short-circuit voltage, motor currents from power, cos phi and efficiency, generator
short-circuit power from the rated power and the subtransient reactance.

Run from the repository root:  python3 scripts/make-library.py
"""

import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "LIBRARY")


def write_cp1251(name, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp1251")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def num(x, digits):
    """Fixed-point text without trailing zeros, '.' as the decimal point."""
    text = f"{x:.{digits}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


class Template:
    """A tab-separated template table; rows are numbered from 1 in file order."""

    def __init__(self, name, comments, header):
        assert len(header) <= 12
        self.name = name
        self.lines = [";" + c if c else ";" for c in comments] + ["\t".join(header)]
        self.width = len(header)
        self.rows = 0
        self.marks = {}

    def comment(self, text):
        self.lines.append("; " + text)

    def row(self, cells, key=None):
        assert len(cells) == self.width
        cells = [c if c != "" else "пусто" for c in cells]
        assert all("\t" not in c and c == c.strip() for c in cells)
        self.lines.append("\t".join(cells))
        self.rows += 1
        if key is not None:
            self.marks[key] = self.rows
        return self.rows

    def save(self):
        write_cp1251(self.name, self.lines)


# ---------------------------------------------------------------- power transformers
# S, kVA: (P_k, kW; u_k, %; P_x, kW; I_x, %) -- typical catalogue values of the series.
TMG = {
    25: (0.60, 4.5, 0.105, 3.2),
    40: (0.88, 4.5, 0.150, 3.0),
    63: (1.28, 4.5, 0.220, 2.8),
    100: (1.97, 4.5, 0.270, 2.6),
    160: (2.60, 4.5, 0.410, 2.4),
    250: (3.70, 4.5, 0.550, 2.3),
    400: (5.40, 4.5, 0.830, 2.1),
    630: (7.60, 5.5, 1.050, 1.8),
    1000: (10.80, 5.5, 1.550, 1.2),
    1250: (13.50, 6.0, 1.900, 1.0),
    1600: (16.50, 6.0, 2.350, 1.0),
    2000: (21.00, 6.0, 2.750, 0.9),
    2500: (25.00, 6.0, 3.350, 0.8),
}
TM = {
    25: (0.60, 4.5, 0.130, 3.2),
    40: (0.88, 4.5, 0.175, 3.0),
    63: (1.28, 4.5, 0.240, 2.8),
    100: (1.97, 4.5, 0.330, 2.6),
    160: (2.65, 4.5, 0.510, 2.4),
    250: (3.70, 4.5, 0.740, 2.3),
    400: (5.50, 4.5, 0.950, 2.1),
    630: (7.60, 5.5, 1.310, 2.0),
    1000: (12.20, 5.5, 2.450, 1.4),
    1600: (18.00, 6.0, 3.300, 1.3),
    2500: (25.00, 6.0, 4.600, 1.0),
}
U_LV = 400.0  # volts: R and X are referred to the 0.4 kV side


def transformer_rx(s_kva, pk_kw, uk_pct):
    s = s_kva * 1000.0
    r = pk_kw * 1000.0 * U_LV**2 / s**2
    z = uk_pct / 100.0 * U_LV**2 / s
    return r, math.sqrt(z * z - r * r)


def make_transformers():
    t = Template(
        "TRANS.TXT",
        [
            " Силовые трансформаторы 10/0,4 и 6/0,4 кВ, схемы Y/Yн-0 и Д/Ун-11.",
            " K - коэффициент трансформации (напряжение ВН / напряжение НН: 10/0,4 = 25, 6/0,4 = 15).",
            " R и X в омах, приведены к стороне 0,4 кВ:",
            "   R = Pк*U^2/S^2,  X = корень(Zк^2 - R^2),  Zк = uк/100*U^2/S,  U = 400 В.",
            " Sном - кВА, uк - %, Pк и Pх - кВт, Iх - %. Типовые каталожные данные серий,",
            " для конкретного изделия уточнять по паспорту.",
        ],
        ["МАРКА", "Sном", "K", "R", "X", "uк", "Pк", "Pх", "Iх", "СХЕМА"],
    )
    def row(series, s, hv, ratio, group):
        pk, uk, px, ix = (TMG if series == "ТМГ" else TM)[s]
        r, x = transformer_rx(s, pk, uk)
        t.row(
            [
                f"{series}-{s}/{hv}",
                num(s, 0),
                num(ratio, 2),
                num(r, 6),
                num(x, 6),
                num(uk, 1),
                num(pk, 2),
                num(px, 3),
                num(ix, 1),
                group,
            ],
            key=(series, s, hv, group),
        )

    for series, table, hv, ratio in (
        ("ТМГ", TMG, 10, 25),
        ("ТМГ", TMG, 6, 15),
        ("ТМ", TM, 10, 25),
        ("ТМ", TM, 6, 15),
    ):
        t.comment(f"{series}, {hv}/0,4 кВ")
        for s in table:
            row(series, s, hv, ratio, "Y/Yн-0")
    # The ТМГ from 250 kVA are also made with a delta primary, whose zero sequence the
    # standards fault methods take equal to the positive one.
    t.comment("ТМГ 250-2500 кВА, схема Д/Ун-11: те же паспортные данные; Z0 = Z1")
    for hv, ratio in ((10, 25), (6, 15)):
        for s in (s for s in TMG if s >= 250):
            row("ТМГ", s, hv, ratio, "Д/Ун-11")
    t.save()
    return t.marks[("ТМГ", 630, 10, "Y/Yн-0")]


# ---------------------------------------------------------------- cables
def section_text(s):
    return num(s, 1).replace(".", ",")


# Maximum resistance of class 2 conductors at 20 °C, ohm/km (IEC 60228), by section.
R20_CU = {1.5: "12.1", 2.5: "7.41", 4: "4.61", 6: "3.08", 10: "1.83", 16: "1.15", 25: "0.727",
          35: "0.524", 50: "0.387", 70: "0.268", 95: "0.193", 120: "0.153", 150: "0.124",
          185: "0.0991", 240: "0.0754", 300: "0.0601"}
R20_AL = {10: "3.08", 16: "1.91", 25: "1.20", 35: "0.868", 50: "0.641", 70: "0.443",
          95: "0.320", 120: "0.253", 150: "0.206", 185: "0.164", 240: "0.125", 300: "0.100"}
RHO20_AL = 0.0294  # ohm·mm²/m, for the aluminium sections the standard has no row for


def conductor_resistance(material, s):
    if material == "Cu":
        return R20_CU[s]
    return R20_AL.get(s) or num(1000 * RHO20_AL / s, 4)


def make_cables():
    t = Template(
        "CABLE.TXT",
        [
            " Кабели. F - сечение жилы, мм2. Длина и число параллельных кабелей",
            " задаются для каждой линии отдельно и в шаблон не входят.",
            " Сопротивление линии рассчитывается по сечению через коэффициент приведения",
            " к кабелю 50 мм2 (медная жила).",
            " Для расчета токов КЗ по ГОСТ 28249-93 и МЭК 60909-0: МАТ - материал жилы",
            " (Cu, Al), ИЗОЛ - изоляция (ПВХ, СПЭ), r1 - активное сопротивление жилы при",
            " 20 °C, Ом/км: наибольшее по IEC 60228 (жилы класса 2); сечений, которых там",
            " нет (алюминий 2,5-6 мм2), - r1 = 29,4 / F (удельное сопротивление алюминия при",
            " 20 °C 0,0294 Ом·мм2/м). x1 не задано: расчет берет 0,08 Ом/км до 1 кВ и",
            " 0,1 Ом/км выше. Допустимый ток Iдоп зависит от способа прокладки и задается",
            " для каждой линии.",
        ],
        ["МАРКА", "F", "МАТ", "ИЗОЛ", "r1"],
    )
    low = [1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240]
    paper = ("алюминий, бумажная изоляция, 10 кВ. Бумажной изоляции среди трех,\n"
             "которые знает проверка кабелей, нет: ИЗОЛ не задана, проверка берет ПВХ.")
    groups = [
        ("ВВГ", "4х", low, "Cu", "ПВХ", "медь, ПВХ изоляция, 0,66/1 кВ"),
        ("ВВГнг(А)-LS", "5х", low, "Cu", "ПВХ", "медь, не распространяющий горения, 0,66/1 кВ"),
        ("ВБбШв", "4х", low, "Cu", "ПВХ", "медь, бронированный, 0,66/1 кВ"),
        ("АВВГ", "4х", low[1:], "Al", "ПВХ", "алюминий, ПВХ изоляция, 0,66/1 кВ"),
        ("АПвБбШв", "4х", low[5:], "Al", "СПЭ", "алюминий, сшитый полиэтилен, бронированный, 1 кВ"),
        ("ААБл-10", "3х", low[7:], "Al", "", paper),
    ]
    default = None
    for brand, cores, sections, material, insulation, what in groups:
        first, *more = what.split("\n")
        t.comment(f"{brand}: {first}")
        for line in more:
            t.comment(line)
        for s in sections:
            n = t.row([f"{brand} {cores}{section_text(s)}", num(s, 1), material, insulation,
                       conductor_resistance(material, s)])
            if brand == "ВВГ" and s == 50:
                default = n
    t.save()
    return default


# ---------------------------------------------------------------- circuit breakers
def make_breakers():
    t = Template(
        "BREAKER.TXT",
        [
            " Автоматические выключатели 0,4 кВ.",
            " Iном - номинальный ток выключателя, А; Iуст - ток уставки (номинальный ток",
            " расцепителя), А; Iотк - предельная отключающая способность, кА; Uном - В.",
            " Типовые данные серий, уточнять по каталогу изготовителя.",
        ],
        ["ТИП", "Iном", "Iуст", "Iотк", "Uном", "Nпол"],
    )
    series = [
        ("ВА47-29", 63, [16, 20, 25, 32, 40, 50, 63], 4.5),
        ("ВА57-35", 250, [16, 20, 25, 31.5, 40, 50, 63, 80, 100, 125, 160, 200, 250], 18),
        ("ВА57-39", 630, [250, 320, 400, 500, 630], 40),
        ("ВА88-32", 125, [16, 20, 25, 32, 40, 50, 63, 80, 100, 125], 25),
        ("ВА88-33", 160, [125, 160], 35),
        ("ВА88-35", 250, [200, 250], 35),
        ("ВА88-37", 400, [315, 400], 35),
        ("ВА88-40", 800, [500, 630, 800], 35),
        ("ВА88-43", 1600, [1000, 1250, 1600], 50),
    ]
    default = None
    for name, frame, settings, breaking in series:
        t.comment(f"{name}, до {frame} А")
        for i in settings:
            n = t.row([name, num(frame, 0), num(i, 1), num(breaking, 1), "400", "3"])
            if name == "ВА57-35" and i == 100:
                default = n
    t.save()
    return default


# ---------------------------------------------------------------- fuses
def make_fuses():
    t = Template(
        "FUSE.TXT",
        [
            " Предохранители. Iном - номинальный ток основания, А; Iуст - номинальный ток",
            " плавкой вставки, А; Iотк - предельный отключаемый ток, кА; Uном - В.",
        ],
        ["ТИП", "Iном", "Iуст", "Iотк", "Uном"],
    )
    series = [
        ("ППН-33", 160, [16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160], 100, 400),
        ("ППН-35", 250, [100, 125, 160, 200, 250], 100, 400),
        ("ППН-37", 400, [250, 315, 355, 400], 100, 400),
        ("ППН-39", 630, [400, 500, 630], 100, 400),
        ("ПН-2-100", 100, [31.5, 40, 50, 63, 80, 100], 50, 400),
        ("ПН-2-250", 250, [80, 100, 125, 160, 200, 250], 40, 400),
        ("ПН-2-400", 400, [200, 250, 300, 400], 25, 400),
        ("ПН-2-600", 600, [300, 400, 500, 600], 25, 400),
        ("ПКТ101-10", 31.5, [2, 3.2, 5, 8, 10, 16, 20, 31.5], 12.5, 10000),
        ("ПКТ102-10", 80, [40, 50, 80], 20, 10000),
    ]
    default = None
    for name, base, links, breaking, voltage in series:
        t.comment(f"{name}, основание {num(base, 1)} А, {num(voltage, 0)} В")
        for i in links:
            n = t.row([name, num(base, 1), num(i, 1), num(breaking, 1), num(voltage, 0)])
            if name == "ППН-33" and i == 100:
                default = n
    t.save()
    return default


# ---------------------------------------------------------------- switches
def make_switches():
    t = Template(
        "SWITCH.TXT",
        [" Рубильники и выключатели нагрузки. Iном - А, Uном - В."],
        ["ТИП", "Iном", "Uном", "Nпол"],
    )
    rows = [
        ("ВР32-31", 100, 400),
        ("ВР32-35", 250, 400),
        ("ВР32-37", 400, 400),
        ("ВР32-39", 630, 400),
        ("ВНА-10/630", 630, 10000),
    ]
    default = None
    for name, current, voltage in rows:
        n = t.row([name, num(current, 0), num(voltage, 0), "3"])
        if name == "ВР32-35":
            default = n
    t.save()
    return default


# ---------------------------------------------------------------- sources
def make_systems():
    t = Template(
        "SYSTEM.TXT",
        [
            " Питающая энергосистема: U - номинальное напряжение, В;",
            " Sк - мощность короткого замыкания на шинах питания, МВА.",
        ],
        ["U", "Sк"],
    )
    default = None
    for u, sks in ((10000, [50, 100, 200, 300, 500]), (6000, [50, 100, 200, 300])):
        for sk in sks:
            n = t.row([num(u, 0), num(sk, 0)])
            if u == 10000 and sk == 200:
                default = n
    t.save()
    return default


XD2 = 0.15  # subtransient reactance of a typical diesel generator, per unit


def make_generators():
    t = Template(
        "GEN.TXT",
        [
            " Дизель-генераторные установки 0,4 кВ. Sном - кВА, U - В.",
            f" Sк = Sном / x''d, МВА, при x''d = {num(XD2, 2)} (типовое значение).",
        ],
        ["МАРКА", "Sном", "U", "Sк"],
    )
    default = None
    for s in (30, 60, 100, 150, 200, 315, 400, 500, 630, 800, 1000):
        n = t.row([f"ДГУ {s} кВА", num(s, 0), "400", num(s / 1000.0 / XD2, 3)])
        if s == 200:
            default = n
    t.save()
    return default


# ---------------------------------------------------------------- motors
def make_motors():
    t = Template(
        "MOTOR.TXT",
        [
            " Асинхронные двигатели 380 В, 1500 об/мин. P - кВт, Iном - А.",
            " Iном = P / (1,732 * 0,38 * cosф * КПД).",
        ],
        ["ТИП", "P", "cosф", "Iном"],
    )
    # (type, P kW, cos phi, efficiency)
    motors = [
        ("АИР80А4", 1.1, 0.81, 0.75),
        ("АИР80В4", 1.5, 0.83, 0.78),
        ("АИР90L4", 2.2, 0.83, 0.81),
        ("АИР100S4", 3.0, 0.83, 0.82),
        ("АИР100L4", 4.0, 0.84, 0.85),
        ("АИР112М4", 5.5, 0.86, 0.855),
        ("АИР132S4", 7.5, 0.86, 0.875),
        ("АИР132М4", 11, 0.87, 0.88),
        ("АИР160S4", 15, 0.87, 0.90),
        ("АИР160М4", 18.5, 0.88, 0.905),
        ("АИР180S4", 22, 0.87, 0.905),
        ("АИР180М4", 30, 0.87, 0.92),
        ("АИР200М4", 37, 0.89, 0.925),
        ("АИР200L4", 45, 0.89, 0.925),
        ("АИР225М4", 55, 0.89, 0.935),
        ("АИР250S4", 75, 0.90, 0.94),
        ("АИР250М4", 90, 0.91, 0.94),
    ]
    default = None
    for name, p, cos, eff in motors:
        current = p / (math.sqrt(3) * 0.38 * cos * eff)
        n = t.row([name, num(p, 1), num(cos, 2), num(current, 1)])
        if p == 11:
            default = n
    t.save()
    return default


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = {
        "TRANS": make_transformers(),
        "CABLE": make_cables(),
        "BREAKER": make_breakers(),
        "FUSE": make_fuses(),
        "SWITCH": make_switches(),
        "SYSTEM": make_systems(),
        "GEN": make_generators(),
        "MOTOR": make_motors(),
    }
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "library.ini.in"),
              encoding="utf-8") as f:
        base = f.read().format(**rows)
    write_cp1251("LIBRARY.INI", base.splitlines())
    for name, row in rows.items():
        print(f"{name}.TXT default row {row}")


if __name__ == "__main__":
    main()

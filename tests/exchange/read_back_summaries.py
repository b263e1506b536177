#!/usr/bin/python3
"""Reads the summaries velmora-cli saves as workbooks and CSV back with independent readers
(openpyxl, the standard csv module) and compares every cell with the text summary.
Usage: read_back_summaries.py CLI EXAMPLES OUT"""
import csv
import datetime
import os
import re
import subprocess
import sys

import openpyxl

cli, examples, out = sys.argv[1:4]
os.makedirs(out, exist_ok=True)
environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
NUMBER = re.compile(r"-?\d+(\.\d+)?")
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def save(command, target):
    run = subprocess.run([cli] + command + ["--out", target], env=environment,
                         capture_output=True, text=True)
    check(run.returncode == 0, f"{command} --out {target}: exit {run.returncode}")


scheme = os.path.join(examples, "substation.vlm")
today = datetime.date.today().strftime("%d.%m.%Y")
COMMANDS = {
    "cables": ["cables", scheme],
    "faults": ["faults", scheme],
    "report": ["report", scheme, "QF", "1111111"],
}
for name, command in COMMANDS.items():
    paths = {kind: os.path.join(out, f"{name}.{kind}") for kind in ("txt", "xlsx", "csv")}
    for path in paths.values():
        save(command, path)
    with open(paths["txt"], encoding="cp1251", newline="") as text:
        lines = text.read().split("\r\n")
    title = lines[0]
    rows = [line.split("\t") for line in lines[2:] if line]
    check(len(rows) > 1, f"{name}: no rows in the text summary")

    sheet = openpyxl.load_workbook(paths["xlsx"]).active
    check(sheet["A1"].value == f"{title} — substation.vlm — {today}",
          f"{name}: title row {sheet['A1'].value!r}")
    check(sheet.freeze_panes == "A3", f"{name}: frozen at {sheet.freeze_panes}")
    check(sheet.max_row == len(rows) + 1, f"{name}: {sheet.max_row} rows, {len(rows) + 1} expected")
    for r, row in enumerate(rows):
        for c, text in enumerate(row):
            cell = sheet.cell(row=r + 2, column=c + 1)
            if r == 0:
                check(cell.font.b or not text, f"{name}: header {text!r} not bold")
            if r > 0 and NUMBER.fullmatch(text):
                decimals = len(text.split(".")[1]) if "." in text else 0
                check(isinstance(cell.value, (int, float)) and abs(cell.value - float(text)) < 1e-9,
                      f"{name}: cell {r},{c} {cell.value!r} for {text!r}")
                expected_format = "0" if decimals == 0 else "0." + "0" * decimals
                check(cell.number_format == expected_format,
                      f"{name}: cell {r},{c} format {cell.number_format} for {text!r}")
            else:
                check((cell.value or "") == text, f"{name}: cell {r},{c} {cell.value!r} for {text!r}")
            width = sheet.column_dimensions[cell.column_letter].width
            check(width >= len(text), f"{name}: column {cell.column_letter} {width} < {text!r}")

    with open(paths["csv"], "rb") as raw:
        check(raw.read(3) == b"\xef\xbb\xbf", f"{name}: CSV without a byte order mark")
    with open(paths["csv"], encoding="utf-8-sig", newline="") as table:
        csv_rows = list(csv.reader(table, delimiter=";"))
    check(len(csv_rows) == len(rows), f"{name}: {len(csv_rows)} CSV rows for {len(rows)}")
    for r, (csv_row, row) in enumerate(zip(csv_rows, rows)):
        expected = [t.replace(".", ",") if r > 0 and NUMBER.fullmatch(t) else t for t in row]
        check(csv_row == expected, f"{name}: CSV row {r} {csv_row} for {expected}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

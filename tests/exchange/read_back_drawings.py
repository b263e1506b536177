#!/usr/bin/python3
"""Reads the drawings velmora-cli writes back with independent readers: the CAD drawing with
ezdxf, the SVG picture with the standard XML parser. Usage: read_back_drawings.py CLI EXAMPLES OUT"""
import collections
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

import ezdxf

cli, examples, out = sys.argv[1:4]
os.makedirs(out, exist_ok=True)
environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")

# Per example: elements (one insertion each), element kinds (one block each), wires (one
# polyline each, their segments joined), texts that must come back letter for letter, and the
# layers that must hold something.
CASES = {
    "substation": (16, 8, 13, ["С1", "ТМГ-630/10", "QF1", "ВА55-43", "АВБбШв 4х16"],
                   ["ELEMENTS", "WIRES", "MARKS"]),
    "decorations": (16, 8, 13, ["Трансформатор ТМГ-630/10, "],
                    ["ELEMENTS", "WIRES", "MARKS", "DECORATIONS", "FRAMES"]),
    "two-inputs": (27, 11, 22, [], ["ELEMENTS", "WIRES", "MARKS"]),
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def export(scheme, target):
    run = subprocess.run([cli, "export", scheme, target], env=environment,
                         capture_output=True, text=True)
    check(run.returncode == 0, f"export {target}: exit {run.returncode}: {run.stderr[-300:]}")


for name, (elements, kinds, wires, texts, layers) in CASES.items():
    scheme = os.path.join(examples, name + ".vlm")
    dxf_path = os.path.join(out, name + ".dxf")
    svg_path = os.path.join(out, name + ".svg")
    export(scheme, dxf_path)
    export(scheme, svg_path)

    drawing = ezdxf.readfile(dxf_path)
    check(drawing.dxfversion == "AC1015", f"{name}: version {drawing.dxfversion}")
    auditor = drawing.audit()
    check(not auditor.errors, f"{name}: audit errors {[str(e) for e in auditor.errors][:3]}")
    model = drawing.modelspace()
    count = collections.Counter((e.dxftype(), e.dxf.layer) for e in model)
    check(count[("INSERT", "ELEMENTS")] == elements,
          f"{name}: {count[('INSERT', 'ELEMENTS')]} insertions, expected {elements}")
    blocks = [b for b in drawing.blocks if not b.name.startswith("*")]
    check(len(blocks) == kinds, f"{name}: {len(blocks)} blocks, expected {kinds}")
    check(all(len(b) > 0 for b in blocks), f"{name}: an empty block")
    check(count[("LWPOLYLINE", "WIRES")] == wires,
          f"{name}: {count[('LWPOLYLINE', 'WIRES')]} wire polylines, expected {wires}")
    used = {layer for (_, layer) in count}
    for layer in layers:
        check(layer in used, f"{name}: nothing on layer {layer}")
    dxf_texts = [e.dxf.text for e in model if e.dxftype() == "TEXT"]
    for text in texts:
        check(text in dxf_texts, f"{name}: text {text!r} not in the drawing")
    block_types = collections.Counter(e.dxftype() for b in blocks for e in b)
    check(block_types["CIRCLE"] > 0 or name == "two-inputs" or block_types["ARC"] > 0,
          f"{name}: no circles or arcs in the element blocks: {block_types}")

    svg = ElementTree.parse(svg_path).getroot()
    namespace = "{http://www.w3.org/2000/svg}"
    svg_texts = ["".join(e.itertext()).strip() for e in svg.iter(namespace + "text")]
    check(len(svg_texts) == len(dxf_texts),
          f"{name}: {len(svg_texts)} SVG texts, {len(dxf_texts)} drawing texts")
    for text in texts:
        check(text.strip() in svg_texts, f"{name}: text {text!r} not in the SVG picture")
    shapes = sum(1 for tag in ("path", "polyline", "line", "rect", "circle", "ellipse")
                 for _ in svg.iter(namespace + tag))
    check(shapes > elements, f"{name}: only {shapes} shapes in the SVG picture")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

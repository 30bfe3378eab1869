#!/usr/bin/env python3
"""Writes a grid of lawn cells into battle scenes.

The grid is one object, "地图格子集", whose children are cells made from the "地图格子" template,
named "格子_<row>_<column>" (row 1 at the top, column 1 by the house). Running it again replaces
the grid, so the scene keeps exactly one. The other objects of the scene are left as they are; the
scene is written back with one object per line.

  python3 tools/gen_cells.py assets/scenes/场景_关卡_前院白天.json [more scenes] \
      [--rows 5] [--cols 9] [--x0 -5.5] [--y0 2.4] [--dx 1.6] [--dy 1.6] \
      [--water-rows 3,4] [--baseline-cols 1] [--camp2-cols 6,7,8,9] [--facing2 -1]

Defaults fit the front lawn of 场景_测试_草坪: row triggers at y 2.0, 0.4, ... -4.4 (a unit planted
at a cell's centre - 0.5 stands on its row), lawn from x -6.3 to 8.1.
"""
import argparse
import json
import sys

GRID = "地图格子集"


def ints(text):
    return {int(v) for v in text.split(",") if v.strip()} if text else set()


def grid(a):
    water, base, camp2 = ints(a.water_rows), ints(a.baseline_cols), ints(a.camp2_cols)
    cells = []
    for r in range(1, a.rows + 1):
        for c in range(1, a.cols + 1):
            data = {"type": "Data_地图格子"}
            if r in water:
                data["格子类型_地面可放置"] = False
                data["格子类型_水中可放置"] = True
            if c in base:
                data["底线格子"] = True
            if c in camp2:
                data["阵营"] = 2
                data["方向"] = a.facing2
            cell = {"template": "地图格子", "name": f"格子_{r}_{c}",
                    "position": [round(a.x0 + (c - 1) * a.dx, 4), round(a.y0 - (r - 1) * a.dy, 4)]}
            if len(data) > 1:
                cell["components"] = [data]
            cells.append(cell)
    return {"name": GRID, "children": cells}


def write_scene(path, scene):
    lines = ["{"]
    keys = [k for k in scene if k != "objects"]
    for k in keys:
        lines.append(f'  {json.dumps(k, ensure_ascii=False)}: {json.dumps(scene[k], ensure_ascii=False)},')
    lines.append('  "objects": [')
    objs = scene.get("objects", [])
    for i, o in enumerate(objs):
        if o.get("name") == GRID:
            # the grid: one cell a line, so diffs stay readable
            head = {k: v for k, v in o.items() if k != "children"}
            text = json.dumps(head, ensure_ascii=False)[:-1] + ', "children": [\n'
            text += ",\n".join("      " + json.dumps(ch, ensure_ascii=False) for ch in o["children"])
            text += "\n    ]}"
        else:
            text = json.dumps(o, ensure_ascii=False)
        lines.append("    " + text + ("," if i + 1 < len(objs) else ""))
    lines.append("  ]")
    lines.append("}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main(argv):
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("scenes", nargs="+")
    p.add_argument("--rows", type=int, default=5)
    p.add_argument("--cols", type=int, default=9)
    p.add_argument("--x0", type=float, default=-5.5)
    p.add_argument("--y0", type=float, default=2.4)
    p.add_argument("--dx", type=float, default=1.6)
    p.add_argument("--dy", type=float, default=1.6)
    p.add_argument("--water-rows", default="")
    p.add_argument("--baseline-cols", default="")
    p.add_argument("--camp2-cols", default="")
    p.add_argument("--facing2", type=int, default=-1)
    a = p.parse_args(argv)
    for path in a.scenes:
        try:
            with open(path, encoding="utf-8") as f:
                scene = json.load(f)
        except (OSError, json.JSONDecodeError) as e:
            print(f"{path}: {e}", file=sys.stderr)
            return 1
        objs = [o for o in scene.get("objects", []) if o.get("name") != GRID]
        objs.append(grid(a))
        scene["objects"] = objs
        write_scene(path, scene)
        print(f"{path}: {a.rows} x {a.cols} cells")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

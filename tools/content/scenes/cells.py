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

GRID = "地图格子集"


def ints(text):
    return {int(v) for v in text.split(",") if v.strip()} if text else set()


class _Args:
    def __init__(self, **kw):
        self.__dict__.update(kw)


def grid(rows=5, cols=9, x0=-5.5, y0=2.4, dx=1.6, dy=1.6, water_rows="", baseline_cols="", camp2_cols="", facing2=-1):
    a = _Args(rows=rows, cols=cols, x0=x0, y0=y0, dx=dx, dy=dy, facing2=facing2)
    water, base, camp2 = ints(water_rows), ints(baseline_cols), ints(camp2_cols)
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



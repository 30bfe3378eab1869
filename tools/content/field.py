"""The battlefield: the lawn's fixed objects (its pictures, the row triggers, water lanes, the lose
line, the mowers and the boundary), grids of cells, the mower, the night lawn's picture, and the
two test scenes every battle test and the runner stand on.

The real levels take their field from FIELD below, so the battle core's tests and the levels stand
on one layout: row triggers at y 2.0, 0.4, ... -4.4; a unit planted at a cell's centre - 0.5 stands
on its row; the lawn runs from x -6.3 to 8.1.
"""

import random

from writer import source

FROM = source(__file__)

# Layers: 0 units, 10 row triggers, 12 units registered in a row, 13 cells and sun. Row triggers
# meet only unregistered units; cells and sun meet nothing but the pointer.
COLLISION = {"ignore": [[10, 12], [10, 10], [12, 12], [0, 13], [10, 13], [11, 13], [12, 13], [13, 13]]}

ROWS = 5
ROW_Y = [2.0 - 1.6 * i for i in range(ROWS)]  # row 1 at the top


def sprite(name, pos, art, size, order):
    return {"name": name, "position": list(pos), "components": [
        {"type": "SpriteRenderer", "art": art, "size": list(size), "sorting_order": order}]}


def row_trigger(n):
    return {"name": "行%d" % n, "tag": "行", "layer": 10, "position": [2, round(ROW_Y[n - 1], 4)], "components": [
        {"type": "Data_行单位集主属性", "序号": n}, {"type": "BoxCollider", "size": [23, 0.4], "is_static": True}]}


def water_lane(n):
    """Row n as water: a lane trigger on the row and a blue sheet over its cells."""
    return {"name": "水路%d" % n, "tag": "水路", "position": [3.2, round(ROW_Y[n - 1], 4)], "components": [
        {"type": "Data_水路判断"}, {"type": "BoxCollider", "size": [18.4, 0.4], "is_static": True}],
        "children": [{"name": "水面", "position": [-2.3, 0.4], "components": [
            {"type": "SpriteRenderer", "shape": "rect", "size": [14.4, 1.6], "color": [0.35, 0.6, 0.95, 0.35],
             "sorting_order": -2000}]}]}


def mower(n):
    return {"template": "Obj_割草机", "name": "割草机%d" % n, "position": [-7.0, round(ROW_Y[n - 1] - 0.1, 4)]}


def edge(name, pos, size):
    return {"name": name, "tag": "边界", "position": list(pos), "components": [
        {"type": "Wj_边界"}, {"type": "BoxCollider", "size": list(size), "is_static": True}]}


def field(water_rows=(), sky_edge=7.5):
    """The field objects in scene order; sky_edge is the top edge's y (sky sun starts above the lawn)."""
    objects = [sprite("草坪", (0.9, -0.8), "field/lawn_day.svg", (14.4, 8), -30000),
               sprite("房屋", (-7.7, -0.8), "field/house_edge.svg", (1.2, 8.4), -29999),
               sprite("篱笆", (0.9, 3.55), "field/fence.svg", (16, 1.2), -29998)]
    objects += [row_trigger(n) for n in range(1, ROWS + 1)]
    objects += [water_lane(n) for n in water_rows]
    objects.append({"name": "失败底线", "position": [-7.8, -1.2], "components": [
        {"type": "Data_失败底线"}, {"type": "BoxCollider", "size": [0.2, 7.6], "is_static": True}]})
    objects += [mower(n) for n in range(1, ROWS + 1)]
    objects.append({"name": "边界", "children": [edge("左", (-11.0, 0), (2.8, 20)), edge("右", (15.5, 0), (3, 20)),
                                                edge("上", (2, sky_edge), (34, 2)), edge("下", (2, -7.5), (34, 2))]})
    return objects


def camera(background="#2d3a22"):
    return {"name": "Main Camera", "position": [0, 0, -10],
            "components": [{"type": "CameraComponent", "half_height": 5, "background": background}]}


def game_manager(**extra):
    m = {"type": "Mannger_游戏管理器", "地图左底线": -6.3, "地图右底线": 5.9, "地图左边界": -9.0, "地图右边界": 9.0,
         "最大行数": ROWS, "音效_水花": ["field/splash.wav"], "特效_水花": {"asset": "TX_特效_水花"}}
    m.update(extra)
    return m


# ---- cells -------------------------------------------------------------------------------------------

GRID = "地图格子集"


def grid(rows=5, cols=9, x0=-5.5, y0=2.4, dx=1.6, dy=1.6, water_rows=(), baseline_cols=(), camp2_cols=(), facing2=-1):
    """One object, "地图格子集", whose children are cells of the "地图格子" template named
    "格子_<row>_<column>" (row 1 at the top, column 1 by the house). A water row's cells take water
    units only; base-line columns give the prepared armour; camp-2 columns belong to the zombie side."""
    cells = []
    for r in range(1, rows + 1):
        for c in range(1, cols + 1):
            data = {"type": "Data_地图格子"}
            if r in water_rows:
                data["格子类型_地面可放置"] = False
                data["格子类型_水中可放置"] = True
            if c in baseline_cols:
                data["底线格子"] = True
            if c in camp2_cols:
                data["阵营"] = 2
                data["方向"] = facing2
            cell = {"template": "地图格子", "name": "格子_%d_%d" % (r, c),
                    "position": [round(x0 + (c - 1) * dx, 4), round(y0 - (r - 1) * dy, 4)]}
            if len(data) > 1:
                cell["components"] = [data]
            cells.append(cell)
    return {"name": GRID, "children": cells}


# ---- the test scenes -----------------------------------------------------------------------------------

def test_scene(water_rows=()):
    """The test lawn (or pool, with water rows): the levels' field and cells, managers without a
    level, so tests and the runner plant through the cell rules."""
    objects = [camera()] + field(water_rows)[:3] + [
        {"name": "游戏管理器", "components": [game_manager()]},
        {"name": "镜头管理器", "components": [{"type": "Mannger_镜头管理器"}]},
        {"name": "UI管理器", "components": [{"type": "Mannger_UI管理器", "音效_游戏失败": ["ui/defeat.wav"]}]},
    ] + field(water_rows)[3:] + [grid(water_rows=water_rows, baseline_cols=(1,))]
    return {"collision": COLLISION, "objects": objects}


# ---- the mower and the test unit ---------------------------------------------------------------------

MOWER_ART = {
    "field/mower_body.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="160" height="110" viewBox="0 0 160 110">
  <!-- red push mower body with a handle, seen from the side -->
  <path d="M22 20 L52 62" stroke="#5a3a1e" stroke-width="8" stroke-linecap="round" fill="none"/>
  <rect x="12" y="12" width="26" height="12" rx="6" fill="#2f2f2f"/>
  <path d="M40 60 Q44 40 80 40 L128 40 Q148 40 150 60 L150 78 L40 78 Z" fill="#d9352b" stroke="#7a1a14" stroke-width="4" stroke-linejoin="round"/>
  <rect x="62" y="30" width="44" height="14" rx="5" fill="#b8b8b8" stroke="#555" stroke-width="3"/>
  <path d="M52 52 Q90 46 140 52" stroke="#f27c6f" stroke-width="5" fill="none" stroke-linecap="round"/>
</svg>
""",
    "field/mower_wheel.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <!-- black tyre with a grey hub -->
  <circle cx="24" cy="24" r="21" fill="#262626" stroke="#111" stroke-width="3"/>
  <circle cx="24" cy="24" r="9" fill="#9a9a9a" stroke="#555" stroke-width="2"/>
  <path d="M24 15 L24 33 M15 24 L33 24" stroke="#555" stroke-width="2"/>
</svg>
""",
}

MOWER_ARMATURE = {
    "name": "割草机",
    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.3},
              {"name": "wheel_back", "parent": "root", "x": -0.22, "y": 0.1},
              {"name": "wheel_front", "parent": "root", "x": 0.3, "y": 0.1}],
    "slots": [{"name": "body", "bone": "body", "displays": [{"art": "field/mower_body.svg", "w": 0.9, "h": 0.62}]},
              {"name": "wheel_back", "bone": "wheel_back", "displays": [{"art": "field/mower_wheel.svg", "w": 0.24, "h": 0.24}]},
              {"name": "wheel_front", "bone": "wheel_front",
               "displays": [{"art": "field/mower_wheel.svg", "w": 0.24, "h": 0.24}]}],
    "animations": {
        "stand0": {"duration": 1, "play_times": 0},
        # Driving: the body rattles and the wheels spin.
        "walk0": {"duration": 0.3, "play_times": 0, "bones": {
            "body": [{"t": 0, "y": 0}, {"t": 0.15, "y": 0.02}, {"t": 0.3, "y": 0}],
            "wheel_back": [{"t": 0, "rot": 0}, {"t": 0.3, "rot": -359}],
            "wheel_front": [{"t": 0, "rot": 0}, {"t": 0.3, "rot": -359}]}}},
}

MOWER_TEMPLATE = {"name": "Obj_割草机", "tag": "割草机", "layer": 0, "components": [
    {"type": "Wj_割草机", "音效_攻击": ["field/mower.wav"], "Data_Arm": {"ref": ""}, "阵营": 1, "速度": 6},
    {"type": "BoxCollider", "size": [0.8, 0.6], "offset": [0.05, 0.3]},
    {"type": "Armature", "armature": "割草机", "animation": "stand0"}]}

TEST_UNIT_ART = """\
<svg xmlns="http://www.w3.org/2000/svg" width="80" height="140" viewBox="0 0 80 140">
  <!-- a plain stand-in figure for test scenes -->
  <rect x="14" y="50" width="52" height="80" rx="14" fill="#8fb3d9" stroke="#2d4a66" stroke-width="4"/>
  <circle cx="40" cy="30" r="22" fill="#f2d7a8" stroke="#6b4f2a" stroke-width="4"/>
  <circle cx="33" cy="28" r="3.5" fill="#222"/>
  <circle cx="47" cy="28" r="3.5" fill="#222"/>
  <path d="M31 39 Q40 45 49 39" stroke="#222" stroke-width="3" fill="none" stroke-linecap="round"/>
</svg>
"""

TEST_UNIT = {"name": "Obj_测试单位", "tag": "单位", "layer": 0,
             "comment": "A plain unit for tests of either camp: the creator sets its camp and facing.", "components": [
                 {"type": "Data_单位主属性", "标签": "测试单位", "状态机_状态": "stand", "生命值_上限值": 200,
                  "生命值_当前值": 200, "生命值_临界值": 50, "判断_身高": 1.1},
                 {"type": "BoxCollider", "size": [0.6, 1.2], "offset": [0, 0.6]},
                 {"type": "SpriteRenderer", "art": "test/test_unit.svg", "size": [0.6, 1.05]}]}


def night_lawn():
    """The front lawn by night, 1440 x 800 like the day lawn: the same 9 x 5 checks in dark
    blue-greens under a moonlit wash, with a few pale toadstools in the grass."""
    rng = random.Random(7)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1440 800">',
           '<defs><radialGradient id="moon" cx="0.8" cy="0.1" r="0.9">'
           '<stop offset="0" stop-color="#dfe8ff" stop-opacity="0.22"/>'
           '<stop offset="1" stop-color="#0a1030" stop-opacity="0.25"/></radialGradient></defs>']
    for row in range(5):
        for col in range(9):
            c = "#2f5a3c" if (row + col) % 2 == 0 else "#284f36"
            out.append('<rect x="%d" y="%d" width="160" height="160" fill="%s"/>' % (col * 160, row * 160, c))
    for _ in range(40):
        x, y = rng.randint(10, 1430), rng.randint(20, 790)
        out.append('<path d="M%d %d l-4 -10 M%d %d l0 -12 M%d %d l4 -10" stroke="#1f4028" stroke-width="3" '
                   'stroke-linecap="round"/>' % (x, y, x, y, x, y))
    for _ in range(9):
        x, y = rng.randint(30, 1410), rng.randint(30, 780)
        out.append('<path d="M%d %d q0 -10 10 -10 q10 0 10 10 z" fill="#b7c4e8" opacity="0.55"/>'
                   '<rect x="%d" y="%d" width="6" height="7" fill="#d8def0" opacity="0.55"/>' % (x, y, x + 7, y))
    out.append('<rect x="0" y="0" width="1440" height="800" fill="url(#moon)"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def build(out):
    mower_src = source(__file__, "割草机")
    for path, text in MOWER_ART.items():
        out.svg("art/" + path, text, mower_src)
    out.json("armatures/割草机.json", MOWER_ARMATURE, mower_src)
    out.json("templates/field/Obj_割草机.json", MOWER_TEMPLATE, mower_src)
    test_src = source(__file__, "测试单位")
    out.svg("art/test/test_unit.svg", TEST_UNIT_ART, test_src)
    out.json("templates/test/Obj_测试单位.json", TEST_UNIT, test_src)
    out.svg("art/field/lawn_night.svg", night_lawn(), FROM)
    out.json("scenes/场景_测试_草坪.json", test_scene(), FROM, style="scene")
    out.json("scenes/场景_测试_泳池.json", test_scene(water_rows=(3, 4)), FROM, style="scene")

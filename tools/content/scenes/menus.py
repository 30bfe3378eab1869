"""The menu scenes: the splash, the main menu with its endless panel, the level selection and the
almanac (built from every kind's entry, plants first)."""

import field as lawn
from scenes.levels import AREAS, PVP_SCENE, SANDBOX_SCENE
from scenes.widgets import (ALMANAC, BROWN, CREAM, GREEN, LEVEL_SELECT, MAIN_MENU, WOOD, button, call, canvas, image,
                            obj, text)
from writer import ContentError, source

FROM = source(__file__)
OUT = None


def write_scene(name, objects):
    OUT.json("scenes/%s.json" % name, {"objects": objects}, FROM)


def scene_exists(name):
    return OUT.has("scenes/%s.json" % name)


def template_exists(name):
    return any(p.startswith("templates/") and p.endswith("/" + name + ".json") for p in OUT.paths())


# ---- main menu ---------------------------------------------------------------------------------

HEALTH_NOTICE = ("抵制不良游戏，拒绝盗版游戏。\n注意自我保护，谨防受骗上当。\n"
                 "适度游戏益脑，沉迷游戏伤身。\n合理安排时间，享受健康生活。")


def splash():
    # Kept across loads for its two seconds, drawn over everything.
    return obj("健康提示", components=[{"type": "Canvas", "sort_order": 1000}, {"type": "JianKang"}], children=[
        image("底", (0, 0), (1280, 720), "#fbf7ee"),
        text("标题", (0, 150), "健康游戏忠告", (800, 80), 48, "#3e2a16"),
        text("忠告", (0, -20), HEALTH_NOTICE, (900, 260), 32, "#3e2a16"),
    ])


# The jump buttons of the endless menu: each opens once the best wave has reached it.
ENDLESS_JUMPS = [10, 20, 30, 40, 50]


def endless_menu():
    """The main menu's endless panel: a new chain, the saved stage, the best wave and the jumps."""
    path = "界面/无尽面板/框/"
    jumps = []
    for i, wave in enumerate(ENDLESS_JUMPS):
        b = button("前进%d" % wave, (-180 + i * 90, -70), (80, 48), "%d" % wave,
                   [call("菜单", "前进波数", wave)], WOOD, 22, interactable=False)
        b["components"].append({"type": "Data_前进波数限制", "波数": wave, "按钮": {"ref": path + "前进%d" % wave}})
        jumps.append(b)
    return obj("无尽面板", active=False, components=[
        {"type": "Image", "color": [0, 0, 0, 0.55], "size": [1280, 720]}], children=[
        obj("框", (0, 0), [{"type": "Image", "art": "ui/panel.svg", "size": [520, 380]}], [
            text("标题", (0, 140), "无尽模式", (480, 60), 40, CREAM),
            text("最高", (0, 90), "", (480, 36), 24, "#f3e3bf"),
            button("新游戏", (-115, 25), (200, 56), "新游戏", [call("菜单", "无尽新游戏")], GREEN, 28),
            button("继续游戏", (115, 25), (200, 56), "继续游戏", [call("菜单", "无尽继续游戏")], GREEN, 28),
            text("跳转", (0, -30), "跳到第几波（到达过才能跳）", (480, 30), 18, "#f3e3bf"),
        ] + jumps + [
            button("返回", (0, -140), (200, 52), "返回", [call("界面/无尽面板", "set_active", False)], BROWN, 26),
        ])])


def main_menu():
    # Six buttons down the right: a little lower than tall so the column keeps its margins.
    menu_button = lambda name, y, label, calls: button(name, (380, y), (320, 62), label, calls, GREEN, 30)
    objects = [
        lawn.camera(),
        obj("菜单", components=[{"type": "Data_主界面UI", "无尽最高波数": {"ref": "界面/无尽面板/框/最高"},
                               "无尽_UI_继续游戏": {"ref": "界面/无尽面板/框/继续游戏"},
                               "无尽_UI_新游戏": {"ref": "界面/无尽面板/框/新游戏"}}]),
        canvas("界面", 0, [
            image("背景", (0, 0), (1280, 720), art="ui/menu_background.svg", raycast=False),
            text("标题", (300, 250), "树篱保卫战", (700, 110), 84, "#2f5a1c"),
            text("副标题", (300, 180), "守住草坪，别让僵尸进屋！", (700, 50), 28, "#3e2a16"),
            menu_button("开始冒险", 112, "开始冒险",
                        [call("菜单", "开始游戏"), call("菜单", "切换场景", LEVEL_SELECT)]),
            menu_button("无尽模式", 40, "无尽模式", [call("界面/无尽面板", "set_active", True)]),
            menu_button("沙盒模式", -32, "沙盒模式", [call("菜单", "切换场景", SANDBOX_SCENE)]),
            # Wood, not green, on the grass, where a green button sinks into the lawn.
            button("双人对战", (380, -104), (320, 62), "双人对战", [call("菜单", "切换场景", PVP_SCENE)], WOOD, 30),
            button("图鉴", (380, -176), (320, 62), "图鉴", [call("菜单", "切换场景", ALMANAC)], WOOD, 30),
            # Brown, not green: a green button sinks into the grass of the background.
            button("退出游戏", (380, -256), (320, 62), "退出游戏", [call("菜单", "退出游戏")], BROWN, 30),
            endless_menu(),
        ]),
        splash(),
    ]
    write_scene(MAIN_MENU, objects)


# ---- level selection ---------------------------------------------------------------------------

NOT_OPEN = "界面/未开放提示"


def random_toggle():
    """Random mode on or off for the area buttons; the lit half is the stored choice."""
    path = "界面/随机模式/"
    halves = []
    for i, (name, label, mode) in enumerate((("随机_关", "普通关卡", ""), ("随机_开", "随机关卡", "1"))):
        other = ("随机_开", "随机_关")[i]
        halves.append(button(name, (-80 + i * 160, 0), (150, 50), label, [
            call("界面/随机模式", "SetMod", mode), call(path + name + "/选中", "set_active", True),
            call(path + other + "/选中", "set_active", False)], WOOD, 24, children=[
            image("选中", (0, -30), (130, 8), "#f2c94c", active=False, raycast=False)]))
    return obj("随机模式", (440, 300), [{"type": "RandomSpr"}], halves)


def level_select():
    rows = []
    y = 200
    for caption, levels in AREAS:
        kids = [text("名称", (-470, 0), caption, (220, 60), 30, CREAM, "left")]
        for i, (method, scene, level) in enumerate(levels):
            ready = scene_exists(scene) and template_exists("刷怪器_" + level)
            label = level if ready else "未开放"
            # A closed level still takes the tap, to say why nothing happens.
            calls = [call("菜单", method, level)] if ready else [call(NOT_OPEN, "set_active", True)]
            kids.append(button("关卡_" + level, (-230 + i * 175, 0), (160, 56), label,
                               calls, GREEN if ready else "#8a8a8a", 26,
                               label_color=CREAM if ready else "#e0e0e0"))
        rows.append(obj("区域_" + caption.replace(" · ", ""), (0, y), children=kids))
        y -= 70
    objects = [
        lawn.camera(),
        obj("菜单", components=[{"type": "Data_主界面UI"}]),
        obj("初始化", components=[{"type": "Data_关卡界面初始化"}]),
        canvas("界面", 0, [
            image("背景", (0, 0), (1280, 720), art="ui/menu_background.svg", raycast=False),
            image("遮罩", (0, 0), (1280, 720), [0.1, 0.08, 0.05, 0.55], raycast=False),
            text("标题", (0, 300), "选择关卡", (600, 70), 52, CREAM),
            image("面板", (0, -10), (1160, 540), [0.42, 0.29, 0.17, 0.85], raycast=False, children=rows),
            button("返回", (-520, 300), (180, 60), "返回", [call("菜单", "切换场景", MAIN_MENU)], BROWN, 28),
            random_toggle(),
            obj("未开放提示", (0, -315), [
                {"type": "Image", "color": [0.16, 0.11, 0.06, 0.9], "size": [560, 48], "raycast_target": False}], [
                text("文字", (0, 0), "这一关还没有开放，先去别的关卡看看吧。", (540, 44), 22, CREAM)], active=False),
        ]),
    ]
    write_scene(LEVEL_SELECT, objects)


# ---- almanac -----------------------------------------------------------------------------------

# One entry per kind, from its row (so kinds added side by side never touch one list):
# {"order", "picture", "summary", "description", "resistance"}. Price, hit points and damage are
# not written there: each entry names its kind's template and the game reads them from it.
ALMANAC_SIDES = (("植物", "plants"), ("僵尸", "zombies"))
ENTRIES_PER_PAGE = 20  # five to a row, four rows


def almanac_side(kind):
    for side, folder in ALMANAC_SIDES:
        if OUT.has("templates/%s/Obj_%s.json" % (folder, kind)):
            return side
    raise ContentError("almanac entry %s (from %s): no template Obj_%s under plants/ or zombies/"
                       % (kind, OUT.almanac[kind][1], kind))


def almanac_entries():
    """(side, kind, entry) in almanac order: plants first, then zombies, each by its order."""
    entries = []
    for kind, (e, src) in OUT.almanac.items():
        missing = {"order", "picture", "summary", "description", "resistance"} - set(e)
        if missing:
            raise ContentError("almanac entry %s (from %s): missing %s" % (kind, src, ", ".join(sorted(missing))))
        entries.append((almanac_side(kind), kind, e))
    sides = [s for s, _ in ALMANAC_SIDES]
    entries.sort(key=lambda t: (sides.index(t[0]), t[2]["order"], t[1]))
    return entries


def card_picture(kind):
    """The picture on the kind's card, so the almanac and the card bar show one plant."""
    path = "templates/cards/卡槽_" + kind + ".json"
    if not OUT.has(path):
        return None
    card = OUT.doc(path)
    for c in card.get("components", []):
        if c.get("type") == "Data_卡槽" and c.get("资源_图像"):
            return c["资源_图像"]
    return None


def almanac_tile(kind, e, path, i):
    col, row = i % 5, i // 5
    return obj("图鉴_" + kind, (-200 + col * 100, 150 - row * 124), [
        {"type": "Image", "color": "#f3e3bf", "size": [92, 112]},
        {"type": "Button", "on_click": [call(path, "按下"), call("图鉴管理器", "更新图鉴")]},
        {"type": "Data_图鉴主属性", "显示图片": {"ref": path + "/图片"}, "选中显示": {"ref": path + "/选中"},
         "资源_图片": card_picture(kind) or e["picture"], "资源_单位": {"asset": "Obj_" + kind},
         "资源_文字简介": e["summary"], "资源_文字描述": e["description"], "资源_文字抗性": e["resistance"]},
    ], [image("图片", (0, 10), (76, 76), raycast=False),
        text("名称", (0, -42), kind, (92, 26), 15, "#3e2a16"),
        image("选中", (0, 0), (100, 120), art="ui/card_selected.svg", active=False, raycast=False)])


def almanac_pages():
    """Pages of twenty tiles, plants first. Each page carries its own turn buttons and tabs, which
    switch pages by set_active alone (a tab jumps to the first page of its side)."""
    by_side = {}
    for side, kind, e in almanac_entries():
        by_side.setdefault(side, []).append((kind, e))
    pages = []  # (side, number within side, count within side, [(kind, e)])
    for side, _ in ALMANAC_SIDES:
        kinds = by_side.get(side, [])
        chunks = [kinds[i:i + ENTRIES_PER_PAGE] for i in range(0, len(kinds), ENTRIES_PER_PAGE)]
        for n, chunk in enumerate(chunks):
            pages.append((side, n + 1, len(chunks), chunk))
    names = ["页%d" % (i + 1) for i in range(len(pages))]
    root = "界面/图鉴栏/"

    def show(i):
        return [call(root + names[j], "set_active", j == i) for j in range(len(pages))]

    firsts = {}
    for i, p in enumerate(pages):
        firsts.setdefault(p[0], i)
    objects = []
    for i, (side, number, count, chunk) in enumerate(pages):
        path = root + names[i] + "/"
        kids = [almanac_tile(kind, e, path + "图鉴_" + kind, k) for k, (kind, e) in enumerate(chunk)]
        kids.append(text("页码", (0, -300), "%s 第 %d / %d 页" % (side, number, count), (200, 36), 20, CREAM))
        if i > 0:
            kids.append(button("上一页", (-180, -300), (120, 40), "上一页", show(i - 1), BROWN, 20))
        if i + 1 < len(pages):
            kids.append(button("下一页", (180, -300), (120, 40), "下一页", show(i + 1), BROWN, 20))
        # The tabs sit on every page, the page's own side lit.
        for t, (tab, _) in enumerate(ALMANAC_SIDES):
            if tab in firsts:
                kids.append(button("标签_" + tab, (-120 + t * 240, 240), (200, 40), tab, show(firsts[tab]),
                                   GREEN if tab == side else WOOD, 22))
        objects.append(obj(names[i], (0, 0), children=kids, active=i == 0))
    first_kind = pages[0][3][0][0]
    return objects, root + names[0] + "/图鉴_" + first_kind


def almanac():
    pages, first = almanac_pages()
    detail = "界面/详情/"
    objects = [
        lawn.camera(),
        obj("菜单", components=[{"type": "Data_主界面UI"}]),
        # Opens on the first entry, so the detail panel is never blank.
        obj("图鉴管理器", components=[{"type": "Mannger_图鉴管理器", "当前选择图鉴": {"ref": first},
                                  "UI_图鉴单位图片": {"ref": detail + "图片"},
                                  "UI_图鉴单位简介": {"ref": detail + "简介"},
                                  "UI_图鉴单位属性": {"ref": detail + "属性"},
                                  "UI_图鉴单位描述": {"ref": detail + "描述"},
                                  "UI_图鉴单位抗性": {"ref": detail + "抗性"}}]),
        canvas("界面", 0, [
            image("背景", (0, 0), (1280, 720), art="ui/menu_background.svg", raycast=False),
            image("遮罩", (0, 0), (1280, 720), [0.1, 0.08, 0.05, 0.5], raycast=False),
            text("标题", (0, 310), "图鉴", (400, 70), 52, CREAM),
            obj("图鉴栏", (-260, 0), [{"type": "Image", "color": [0.42, 0.29, 0.17, 0.9], "size": [520, 560],
                                     "raycast_target": False}], [
                ] + pages),
            obj("详情", (300, 0), [{"type": "Image", "color": "#f3e3bf", "size": [460, 560], "raycast_target": False}], [
                image("图片", (0, 175), (170, 170), raycast=False),
                # Wrapped to the panel's width: long lines stay inside it.
                text("简介", (0, 45), "", (420, 70), 24, "#3e2a16", wrap=True),
                text("属性", (0, -55), "", (420, 110), 22, "#3e2a16", wrap=True),
                text("描述", (0, -165), "", (420, 90), 20, "#5a4a36", wrap=True),
                text("抗性", (0, -245), "", (420, 40), 20, "#7a2e20", wrap=True),
            ]),
            button("返回", (-520, 300), (180, 60), "返回", [call("菜单", "切换场景", MAIN_MENU)], BROWN, 28),
        ]),
    ]
    write_scene(ALMANAC, objects)


def build(out):
    global OUT
    OUT = out
    main_menu()
    almanac()
    level_select()

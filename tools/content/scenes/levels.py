"""The battle scenes: the front yard by day (its first levels, the later ones, the endless stage and
the random variants), the front yard by night, the challenges, the sandbox and the two-player
field. Each level scene hosts one or more levels of AREAS; its wave table comes by the level's name
(waves.py) and its card pool from scenes/pools.py.
"""


import field as lawn
from scenes.pools import CHALLENGE_POOL, ENDLESS_POOL, FRONT_DAY_POOL, NIGHT_POOL, POOL, PVP_POOL, SANDBOX_FIRST
from scenes.widgets import (BROWN, CREAM, GREEN, LEVEL_SELECT, MAIN_MENU, UI, WOOD, button, call, canvas, image, obj,
                            panel, text)
from writer import source

FROM = source(__file__)
OUT = None

ENDLESS_SCENE = "场景_无尽_前院白天"


def write_scene(name, objects, extra=None):
    OUT.json("scenes/%s.json" % name, dict({"objects": objects}, **(extra or {})), FROM)

# (area caption, button method, scene, level names)
FRONT_DAY_LEVELS = ["1-1", "1-2", "1-3", "1-4", "1-5"]
NIGHT_LEVELS = ["2-1", "2-2", "2-3"]
AREAS = [
    ("前院 · 白天", [("切换关卡_前院白天路线1", "场景_关卡_前院白天1", FRONT_DAY_LEVELS[0]),
                     ("切换关卡_前院白天路线2", "场景_关卡_前院白天3", FRONT_DAY_LEVELS[1]),
                     ("切换关卡_前院白天", "场景_关卡_前院白天", FRONT_DAY_LEVELS[2]),
                     ("切换关卡_前院白天", "场景_关卡_前院白天", FRONT_DAY_LEVELS[3]),
                     ("切换关卡_前院白天", "场景_关卡_前院白天", FRONT_DAY_LEVELS[4])]),
    ("前院 · 黑夜", [("切换关卡_前院黑夜", "场景_关卡_前院黑夜", level) for level in NIGHT_LEVELS]),
    ("后院 · 白天", [("切换关卡_后院白天", "场景_关卡_后院白天", "后院白天1")]),
    ("郊外 · 白天", [("切换关卡_郊外白天", "场景_关卡_郊外白天", "郊外白天1")]),
    ("郊外 · 黑夜", [("切换关卡_郊外黑夜", "场景_关卡_郊外黑夜", "郊外黑夜1"),
                     ("切换关卡_郊外黑夜本末倒置", "场景_关卡_郊外黑夜本末倒置", "本末倒置")]),
    ("最终之战", [("切换关卡_最终之战", "场景_关卡_最终之战", "最终之战")]),
    ("挑战", [("切换关卡_挑战_黄金时间", "场景_挑战_黄金时间", "黄金时间"),
              ("切换关卡_挑战_病毒性扩散", "场景_挑战_病毒性扩散", "病毒性扩散"),
              ("切换关卡_挑战_蘑菇派对", "场景_挑战_蘑菇派对", "蘑菇派对")]),
]



# ---- level scenes ---------------------------------------------------------------------------



def field_objects():
    """The field of the test lawn, so the battle core's tests and the real levels stand on one
    layout. Sky sun starts at y 14 and drifts down: the top edge sits above it, or it would be
    taken for a unit leaving the field before it ever shows."""
    return lawn.COLLISION, lawn.field(sky_edge=16.5)


def cell_grid():
    return lawn.grid(baseline_cols=(1,))


CARDS_PER_ROW = 6
ROWS_PER_PAGE = 4


def paged_pool(kinds, panel, turn_y, card_extra=None, rows_per_page=ROWS_PER_PAGE):
    """A pool's cards, six to a row and four rows to a page, and the page-turn buttons (one pair per
    page, at turn_y in the panel). Every card stays a direct child of the pool, in pool order, so a
    card's index names it (the endless loadout is kept by index). Returns (cards, turns, rows)."""
    per_page = CARDS_PER_ROW * rows_per_page
    cards = []
    for i, kind in enumerate(kinds):
        k = i % per_page
        card = {"template": "卡槽_" + kind, "name": "卡槽_" + kind,
                "position": [-190 + (k % CARDS_PER_ROW) * 76, -(k // CARDS_PER_ROW) * 92]}
        if card_extra:
            card["components"] = [dict(card_extra)]
        if i >= per_page:
            card["active"] = False
        cards.append(card)
    pages = (len(kinds) + per_page - 1) // per_page
    rows = min(rows_per_page, (len(kinds) + CARDS_PER_ROW - 1) // CARDS_PER_ROW)
    turns = []
    if pages > 1:
        root = panel + "/选择卡牌框/"

        def show(page):
            return [call(root + "卡槽_" + kind, "set_active", i // per_page == page) for i, kind in enumerate(kinds)]

        for page in range(pages):
            here = panel + "/翻页%d" % page
            calls = lambda to: show(to) + [call(here, "set_active", False),
                                           call(panel + "/翻页%d" % to, "set_active", True)]
            kids = [text("页码", (0, 0), "第 %d / %d 页" % (page + 1, pages), (160, 30), 18, "#f3e3bf")]
            if page > 0:
                kids.append(button("上一页", (-150, 0), (100, 34), "上一页", calls(page - 1), BROWN, 18))
            if page + 1 < pages:
                kids.append(button("下一页", (150, 0), (100, 34), "下一页", calls(page + 1), BROWN, 18))
            turns.append(obj("翻页%d" % page, (0, turn_y), children=kids, active=page == 0))
    return cards, turns, rows


def card_selection(frames, kinds=POOL, title="选择你的植物"):
    """The selection panel: pool cards, their info, the start button. Past two rows the panel grows
    downwards, the cards staying where they were; past four rows the pool turns in pages."""
    rows = min(ROWS_PER_PAGE, (len(kinds) + CARDS_PER_ROW - 1) // CARDS_PER_ROW)
    # A second row of cards pushes the card info and the start button down.
    low = 56 if len(kinds) > CARDS_PER_ROW else 0
    extra = 92 * max(0, rows - 2)
    top, bottom = extra // 2, -extra // 2
    pool, turns, _ = paged_pool(kinds, "界面/总选卡框", 135 + top)
    hint = text("提示", (0, 135 + top), "选满 %d 张卡片后开始" % frames, (400, 30), 20, "#f3e3bf")
    if turns:
        hint = text("提示", (0, 160 + top), "选满 %d 张卡片后开始" % frames, (400, 24), 16, "#f3e3bf")
    return obj("总选卡框", (-250, 40 - extra // 2), [
        {"type": "Image", "art": "ui/panel.svg", "size": [560, 430 + extra]},
    ], [
        text("标题", (0, 175 + top + (12 if turns else 0)), title, (400, 50), 32, CREAM),
        hint,
        obj("选择卡牌框", (0, 70 + top), children=pool),
        image("信息图像", (-170, -60 - low + bottom), (90, 90), [1, 1, 1, 0], raycast=False),
        obj("信息文字", (50, -60 - low * 9 // 10 + bottom), [{"type": "Text", "text": "", "size": [320, 110 - low * 3 // 4],
                                                        "font_size": 20, "color": CREAM, "alignment": "left",
                                                        "box_width": 320}]),
        # The preview stands on the lawn only while the cards are chosen.
        button("开始战斗", (0, -160 - low // 4 + bottom), (220, 60), "开始战斗！",
               [call("刷怪器", "开启刷怪器"), call("僵尸预览", "set_active", False)], "#c2503a", 30),
    ] + turns)


# The front yard's sun: enough at the start for a sunflower and a pea shooter, and sky sun often
# enough that a player who plants sunflowers early can hold every row.
FRONT_DAY_ECONOMY = {"start": 200, "sky_every": 7, "first_sky": 3}
# By night nothing falls (the sky-sun template is cleared); the sky timer's values stay harmless.
NIGHT_ECONOMY = {"start": 300, "sky_every": 7, "first_sky": 3}


SANDBOX_SCENE = "场景_沙盒"
# The sandbox's number fields: (field, label, what a card's selection fills in).
SANDBOX_NUMBERS = [("生命值", "生命值"), ("临界值", "临界值"), ("防具值", "防具值"), ("攻击力", "攻击力"),
                   ("移动速度", "移动速度"), ("攻击范围", "攻击范围"), ("尺寸", "尺寸%"), ("移动动画", "移动动画%"),
                   ("攻击动画", "攻击动画%")]
SANDBOX_TOGGLES = [("无法移动", "无法移动", False), ("无法攻击", "无法攻击", False), ("植物叠加", "可叠放", False),
                   ("无敌", "无敌", False), ("白天", "白天", True)]


def sandbox_panel():
    """The sandbox panel over the right of the lawn, opened and closed from the top strip."""
    kids = [text("标题", (0, 250), "沙盒面板", (400, 44), 30, CREAM),
            text("阵营文字", (-150, 200), "阵营", (90, 34), 20, CREAM),
            obj("阵营", (-40, 200), [{"type": "Dropdown", "size": [130, 36], "options": ["植物一方", "僵尸一方"],
                                    "font_size": 18}]),
            text("方向文字", (60, 200), "朝向", (70, 34), 20, CREAM),
            obj("方向", (155, 200), [{"type": "Dropdown", "size": [110, 36], "options": ["向右", "向左"],
                                    "font_size": 18}])]
    for i, (field, label) in enumerate(SANDBOX_NUMBERS):
        x, y = -160 + (i % 2) * 220, 150 - (i // 2) * 48
        kids += [text(field + "文字", (x, y), label, (100, 34), 16, CREAM, "right"),
                 obj(field, (x + 100, y), [{"type": "InputField", "size": [80, 36], "numeric_only": True,
                                           "placeholder": "模板", "font_size": 18}])]
    for i, (field, label, on) in enumerate(SANDBOX_TOGGLES):
        x, y = -150 + (i % 3) * 140, -95 - (i // 3) * 44
        kids.append(obj(field, (x + 50, y), [{"type": "Toggle", "size": [130, 34], "is_on": on}],
                        [text("文字", (12, 0), label, (100, 34), 18, CREAM)]))
    kids += [
        button("暂停", (-100, -215), (170, 52), "暂停 / 继续", [call(UI, "沙盒按钮_暂停")], "#e8c860", 22,
               label_color="#3e2a16"),
        button("重置", (100, -215), (170, 52), "清空重来", [call(UI, "沙盒按钮_初始化")], BROWN, 22),
    ]
    return obj("沙盒面板", (400, -25), [{"type": "Image", "color": [0.26, 0.18, 0.1, 0.92], "size": [440, 560]}], kids,
               active=False)


def kinds_in(folder):
    return OUT.names("templates/" + folder, "Obj_")


# Kinds only a scene places (the two-player flag): never drawn by a random card.
SCENE_PLACED = {"Z科技旗帜"}


def random_card():
    """The random card of a random level: every tap draws a kind, a plant one time in four and a
    zombie otherwise, and the imitator hides which until it stands on the lawn."""
    return {"template": "卡槽框", "name": "随机卡", "components": [{
        "type": "Data_卡槽", "模式_被选卡框": False, "模式_战斗框": True, "模式_植物随机模式": True,
        "植物随机模式obj": [{"asset": "Obj_" + k} for k in kinds_in("plants")],
        "僵尸随机模式obj": [{"asset": "Obj_" + k} for k in kinds_in("zombies") if k not in SCENE_PLACED],
        "资源_图像": "ui/random_card.svg", "资源_信息文字": "随机卡", "资源_价格": 50, "资源_初始价格": 50,
        "冷却_上限值": 0, "冷却_默认上限值": 4}]}


def pause_menu(me):
    """The pause panel of a battle scene: the sound volume, go on, start this scene again, leave."""
    return panel("暂停菜单", "游戏暂停", None, [
        text("音效文字", (-170, 40), "音效", (100, 40), 26, CREAM),
        obj("音效", (50, 40), [{"type": "Slider", "size": [300, 30], "value": 1}]),
        button("继续游戏", (0, -30), (260, 56), "继续游戏", [call(UI, "打开暂停菜单")], GREEN, 28),
        button("重新开始", (-115, -100), (200, 52), "重新开始", [call("菜单", "切换场景", me)], BROWN, 26),
        button("返回主菜单", (115, -100), (200, 52), "返回主菜单", [call("菜单", "切换场景", MAIN_MENU)], BROWN, 26),
    ])


def level_scene(name, frames, tip=None, next_level=None, economy=FRONT_DAY_ECONOMY, hosts=None, pool=POOL,
                endless=False, sandbox=False, random=False, night=False, challenge=None):
    """next_level: (menu method, level name) of the level that follows, when this scene hosts one level.
    hosts: (menu method, level names in order) when it hosts several: the next button follows the
    stored level name. endless: the endless stage scene, with its own victory and defeat panels.
    sandbox: no wave table and no preview; the sandbox panel sets up each unit placed.
    random: no card selection; the battle starts by itself with the random card in the bar.
    night: the dark lawn, no sky sun, mushrooms awake, the night music.
    challenge: the UI manager's 挑战关卡标签, whose rule the battle core applies."""
    collision, field = field_objects()
    if night:
        field[0]["components"][0]["art"] = "field/lawn_night.svg"
    me = name
    pause = pause_menu(me)
    defeat = panel("游戏失败", "僵尸吃掉了你的脑子！", "草坪失守了。", [
        button("再试一次", (-115, -80), (200, 56), "再试一次", [call("菜单", "切换场景", me)], GREEN, 28),
        button("返回主菜单", (115, -80), (200, 56), "返回主菜单", [call("菜单", "切换场景", MAIN_MENU)], BROWN, 26),
    ])
    if next_level or hosts:
        if hosts:
            method, levels = hosts
            next_button = button("下一关", (-148, -80), (136, 56), "下一关", [call("面板/胜利面板/框/下一关", "下一关")],
                                 GREEN, 28)
            next_button["components"].append({"type": "Data_下一关", "关卡顺序": levels, "菜单": {"ref": "菜单"},
                                              "切换方法": method})
        else:
            method, level = next_level
            next_button = button("下一关", (-148, -80), (136, 56), "下一关", [call("菜单", method, level)], GREEN, 28)
        victory_buttons = [
            # Three buttons with a margin to the frame and a gap between them.
            next_button,
            button("选择关卡", (0, -80), (136, 56), "选择关卡", [call("菜单", "切换场景", LEVEL_SELECT)], BROWN, 26),
            button("返回主菜单", (148, -80), (136, 56), "主菜单", [call("菜单", "切换场景", MAIN_MENU)], BROWN, 26),
        ]
    else:
        victory_buttons = [
            button("选择关卡", (-115, -80), (200, 56), "选择关卡", [call("菜单", "切换场景", LEVEL_SELECT)], GREEN, 28),
            button("返回主菜单", (115, -80), (200, 56), "返回主菜单", [call("菜单", "切换场景", MAIN_MENU)], BROWN, 26),
        ]
    victory = panel("胜利面板", "胜利！", "你守住了草坪！", victory_buttons)
    endless_panels = []
    if endless:
        endless_panels = [
            panel("无尽胜利面板", "这一阶段守住了！", "场地已存档，下一阶段会接着这片草坪打。", [
                button("下一波", (-115, -80), (200, 56), "下一阶段", [call(UI, "无尽下一波")], GREEN, 28),
                button("返回主菜单", (115, -80), (200, 56), "返回主菜单", [call("菜单", "切换场景", MAIN_MENU)],
                       BROWN, 26)]),
            panel("无尽失败面板", "僵尸吃掉了你的脑子！", "你坚持了 0 波", [
                button("继续游戏", (-170, -80), (150, 56), "读取存档", [call(UI, "无尽继续游戏")], GREEN, 24),
                button("新游戏", (0, -80), (150, 56), "新游戏", [call(UI, "无尽新游戏")], GREEN, 24),
                button("返回主菜单", (170, -80), (150, 56), "主菜单", [call("菜单", "切换场景", MAIN_MENU)], BROWN,
                       24)]),
        ]
    hud = canvas("界面", 10, [
        {"template": "阳光框", "name": "阳光框", "position": [-555, 318]},
        image("卡牌栏底", (-440 - 41 + frames * 37, 310), (frames * 74 + 8, 104), [0.36, 0.25, 0.14, 0.9], raycast=False),
        obj("卡牌框", (-440, 310)),
        obj("铲子栏", (-440 + frames * 74 + 20, 310), active=False, children=[
            image("底", (0, 0), (80, 100), [0.36, 0.25, 0.14, 0.9], raycast=False),
            {"template": "卡槽框", "name": "铲子", "components": [{
                "type": "Data_卡槽", "模式_被选卡框": False, "模式_战斗框": True, "资源_单位": {"asset": "bt_铲子"}, "UI_价格": None,
                "资源_图像": "ui/shovel.svg", "资源_信息文字": "铲子", "蓝卡": True}]},
        ]),
        button("暂停", (565, 325), (120, 52), "暂停", [call(UI, "打开暂停菜单")], BROWN, 26),
        obj("加速", (435, 325), [{"type": "Image", "color": "#e8c860", "size": [120, 52]},
                                 {"type": "Button", "on_click": [call(UI, "游戏加速")]}],
            [text("文字", (0, 0), "加速 ×2", (120, 52), 24, "#3e2a16")]),
        # In the top strip, between the first level's tip and the speed button: at the bottom it sat
        # on the fifth row.
        # Endless stages name the mode, not a level: a wider box left of the speed button; a
        # challenge's name is four characters: smaller, and its tip box gives way to it.
        text("关卡名称", (250, 325), "", (160, 40), 24, CREAM) if endless else
        text("关卡名称", (320, 325), "", (96, 40), 20, CREAM) if challenge else
        text("关卡名称", (345, 325), "", (54, 40), 24, CREAM),
    ])
    if random:
        hud["children"][2]["children"] = [random_card()]
    else:
        hud["children"].append(card_selection(frames, pool, "选择卡片" if sandbox else "选择你的植物"))
    if sandbox:
        hud["children"] += [
            button("面板开关", (230, 325), (140, 48), "沙盒面板", [call("界面/沙盒面板", "set_active", True)],
                   "#e8c860", 22, label_color="#3e2a16"),
            sandbox_panel(),
        ]
        hud["children"][-1]["children"].append(
            button("收起", (180, 250), (60, 36), "收起", [call("界面/沙盒面板", "set_active", False)], BROWN, 18))
    if endless:
        # Shown by the preparation: the wave of this stage, and a button that lifts the card
        # selection off the restored lawn for a look.
        hud["children"] += [
            text("无尽波数", (250, 290), "", (160, 32), 22, CREAM, active=False),
            button("查看场地", (0, -300), (160, 48), "查看场地", [call(UI, "无尽查看")], BROWN, 22, active=False),
        ]
    if tip:
        # A first-level hint the player closes; it sits in the top strip between the shovel and the
        # buttons, above the first row, so it hides no lane while it is open.
        w = 360 if challenge else 400
        hud["children"].append(obj("提示框", (115 - (400 - w) // 2 - 10 * bool(challenge), 305), [
            {"type": "Image", "color": [0.16, 0.11, 0.06, 0.85], "size": [w, 52]}, {"type": "Data_UI提示框"}], [
            text("文字", (-20, 0), tip, (w - 50, 48), 15, CREAM),
            button("关闭", (w // 2 - 22, 0), (36, 36), "×", [call("界面/提示框", "销毁")], BROWN, 22)]))
    panels = canvas("面板", 50, [pause, defeat, victory] + endless_panels)
    ui = {"type": "Mannger_UI管理器", "卡牌框数": frames,
          "物体_卡牌框": {"asset": "卡槽框"}, "物体_字幕": {"asset": "字幕_横幅"}, "物体_阳光": {"asset": "阳光_天降"},
          "卡槽图像_绿卡": "ui/card_green.svg", "卡槽图像_紫卡": "ui/card_purple.svg",
          "UI_总选卡框": {"ref": "界面/总选卡框"}, "UI_卡牌框": {"ref": "界面/卡牌框"},
          "UI_选择卡牌框": {"ref": "界面/总选卡框/选择卡牌框"},
          "UI_选卡信息图像": {"ref": "界面/总选卡框/信息图像"}, "UI_选卡信息文字": {"ref": "界面/总选卡框/信息文字"},
          "UI_刷怪器": {"ref": "刷怪器"}, "UI_僵尸预览": {"ref": "僵尸预览"},
          "UI_关卡名称": {"ref": "界面/关卡名称"}, "UI_游戏失败": {"ref": "面板/游戏失败"},
          "UI_暂停菜单": {"ref": "面板/暂停菜单"}, "UI_加速按钮图像": {"ref": "界面/加速"},
          "开始战斗按钮": {"ref": "界面/总选卡框/开始战斗"}, "暂停菜单_音效": {"ref": "面板/暂停菜单/框/音效"},
          "UI_阳光框": {"ref": "界面/阳光框/文字"}, "资源_阳光": economy["start"],
          # The timer starts part-way, so the first sky sun shows early in the battle.
          "阳光降落_冷却上限": economy["sky_every"], "阳光降落_冷却": economy["sky_every"] - economy["first_sky"],
          "音效_种植植物": ["ui/plant1.wav", "ui/plant2.wav"], "音效_种植植物_水中": ["field/splash.wav"],
          "音效_铲子": ["ui/shovel.wav"], "音效_错误": ["ui/cant_afford.wav"], "音效_选取卡槽": ["ui/select_card.wav"],
          "音效_游戏胜利": ["ui/victory.wav"], "音效_游戏失败": ["ui/defeat.wav"]}
    if random:
        # The level's table still comes by its name; the battle bar is the random card alone.
        for key in ("UI_总选卡框", "UI_选择卡牌框", "UI_选卡信息图像", "UI_选卡信息文字", "开始战斗按钮", "UI_僵尸预览"):
            del ui[key]
        ui.update({"卡牌框数": 0, "模式_随机关卡": True})
    if sandbox:
        # No wave table and no preview: the spawner keeps the scene's table, which never sends a wave.
        del ui["UI_刷怪器"], ui["UI_僵尸预览"], ui["UI_关卡名称"]
        del ui["物体_阳光"]
        ui.update({"沙盒模式": True, "资源_阳光": 9975})
        panel_path = "界面/沙盒面板/"
        for widget in [n[0] for n in SANDBOX_NUMBERS] + [t[0] for t in SANDBOX_TOGGLES]:
            ui["沙盒数据栏_" + widget] = {"ref": panel_path + widget}
        ui.update({"沙盒数据栏_阵营": {"ref": panel_path + "阵营"}, "沙盒数据栏_方向": {"ref": panel_path + "方向"},
                   "沙盒数据栏_暂停": {"ref": panel_path + "暂停"}})
    if endless:
        ui.update({"无尽模式": True, "UI_无尽波数": {"ref": "界面/无尽波数"},
                   "UI_游戏失败_无尽": {"ref": "面板/无尽失败面板"},
                   "UI_游戏失败文字_无尽": {"ref": "面板/无尽失败面板/框/说明"},
                   "UI_游戏胜利_无尽": {"ref": "面板/无尽胜利面板"}, "无尽_查看按钮": {"ref": "界面/查看场地"},
                   "无尽_UI_继续游戏": {"ref": "面板/无尽失败面板/框/继续游戏"},
                   "无尽_UI_新游戏": {"ref": "面板/无尽失败面板/框/新游戏"}})
    if night:
        ui["物体_阳光"] = None
    if challenge:
        ui["挑战关卡标签"] = challenge
    manager = {"type": "Mannger_游戏管理器", "游戏属性_游戏速度": 0, "地图左底线": -6.3,
               "地图右底线": 5.9, "地图左边界": -9.0, "地图右边界": 9.0, "最大行数": 5,
               "音效_水花": ["field/splash.wav"], "特效_水花": {"asset": "TX_特效_水花"}}
    if night:
        manager["游戏属性_白天"] = False
    objects = [lawn.camera()] + field[:3] + [
        # Card selection runs at game speed 0; the spawner's start sets 1.
        obj("游戏管理器", components=[manager]),
        obj("镜头管理器", components=[{"type": "Mannger_镜头管理器"}]),
        obj(UI, components=[ui]),
        obj("菜单", components=[{"type": "Data_主界面UI"}]),
        {"template": "刷怪器", "name": "刷怪器", "components": [dict({
            "type": "Data_刷怪器", "UI_卡槽": {"ref": "界面/铲子栏"}, "UI_胜利面板": {"ref": "面板/胜利面板"}},
            # The sandbox's own table: one wave that never comes, so the field never counts as won.
            **({"最大波数": 1, "一大波攻势": [False], "最后一波": [False], "初始出兵时间": 1e9, "时间": 1e9}
               if sandbox else {}), **({"模式_随机模式": True} if random else {}))]},
        # Past the lawn's right edge (x 8.1): the preview waits on the street, not on the lanes.
        obj("僵尸预览", (8.4, -0.6)),
    ] + field[3:] + [cell_grid(), hud, panels]
    if night:
        objects.append(obj("音乐", components=[{"type": "AudioSource", "clip": "music/night_loop.wav", "volume": 0.5,
                                              "loop": True, "play_on_load": True}]))
    write_scene(name, objects, {"collision": collision})


def level_scenes():
    # The first route has the smallest bar: a new player chooses fewer cards.
    level_scene("场景_关卡_前院白天1", 4, "点卡片再点草地来种植；指针扫过阳光就能收集。",
                next_level=(AREAS[0][1][1][0], AREAS[0][1][1][2]))
    level_scene("场景_关卡_前院白天3", 5, next_level=(AREAS[0][1][2][0], AREAS[0][1][2][2]))
    level_scene("场景_关卡_前院白天", 6, hosts=(AREAS[0][1][2][0], FRONT_DAY_LEVELS[2:]), pool=FRONT_DAY_POOL)
    level_scene(ENDLESS_SCENE, 7, pool=ENDLESS_POOL, endless=True)
    plants = SANDBOX_FIRST + [k for k in carded("plants") if k not in SANDBOX_FIRST]
    level_scene(SANDBOX_SCENE, 8, pool=plants + carded("zombies"), sandbox=True)
    # The random variants of the front-yard scenes, which the level buttons load in random mode.
    for scene in ("场景_关卡_前院白天随机1", "场景_关卡_前院白天随机3", "场景_关卡_前院白天随机"):
        level_scene(scene, 1, random=True)
    level_scene("场景_关卡_前院黑夜", 6, hosts=(AREAS[1][1][0][0], NIGHT_LEVELS), economy=NIGHT_ECONOMY,
                pool=NIGHT_POOL, night=True)
    # The challenges: a rule of the battle core each, named by the UI manager's 挑战关卡标签.
    level_scene("场景_挑战_黄金时间", 6, pool=CHALLENGE_POOL, challenge="黄金时间",
                tip="一大波僵尸来袭后，植物不再产出阳光：趁早存下阳光！")
    level_scene("场景_挑战_病毒性扩散", 6, pool=CHALLENGE_POOL, challenge="病毒性扩散",
                tip="被打倒的僵尸会分裂成两只：多准备火力！")
    level_scene("场景_挑战_蘑菇派对", 6, economy=NIGHT_ECONOMY, pool=NIGHT_POOL, night=True, challenge="蘑菇派对",
                tip="格子上倒下的植物会变成一棵小喷菇。")


# ---- two-player scene ---------------------------------------------------------------------------

PVP_SCENE = "场景_双人对战"
PVP_FRAMES = 4
PVP_ROWS_PER_PAGE = 3
PERKS = ["大锅", "Z科技保险公司", "准备充分"]
# Rows that carry a flag of each camp, and where the flags stand: camp 1's by the house, camp 2's
# on the street past the lawn's right edge.
PVP_FLAG_ROWS = [1, 3, 5]
PVP_FLAG_X = {1: -6.7, 2: 8.3}
ROW_Y = {1: 1.9, 2: 0.3, 3: -1.3, 4: -2.9, 5: -4.5}
# Income: 25 of the camp's currency every so many game seconds. Zombies have no producers of their
# own, so their brains come quicker; plants also collect their sunflowers' sun.
PVP_INCOME = {1: 5, 2: 3}
PVP_START = {1: 150, 2: 150}


def carded(folder):
    """The kinds of a template folder that have a card, by name."""
    return [k for k in OUT.names("templates/" + folder, "Obj_") if OUT.has("templates/cards/卡槽_%s.json" % k)]


def pvp_zombie_kinds():
    return carded("zombies")


def pvp_selection(camp, kinds, title):
    """A camp's selection panel: pool cards (paged as the level's are), their info, the ready button."""
    name = "总选卡框" if camp == 1 else "总选卡框2"
    # Three rows a page: two panels side by side leave room below for the hide buttons.
    rows = min(PVP_ROWS_PER_PAGE, (len(kinds) + CARDS_PER_ROW - 1) // CARDS_PER_ROW)
    height = 300 + rows * 92
    top = height // 2
    # The page turns sit between the last row of cards and the card's info.
    pool, turns, _ = paged_pool(kinds, "界面/" + name, -top + 183, {"type": "Data_卡槽", "阵营": 2} if camp == 2 else None,
                                PVP_ROWS_PER_PAGE)
    # Names of their own in the scene, so a script can click either camp's.
    path = "界面/%s/阵营%d准备/文字" % (name, camp)
    ready = button("阵营%d准备" % camp, (0, -top + 40), (220, 56), "准 备", [
        call(UI, "阵营%d开始准备" % camp, {"ref": path}), call(UI, "PVP准备", {"ref": path})], "#c2503a", 28)
    # A little below the middle, clear of the card bars.
    return obj(name, (-322 if camp == 1 else 322, -22), [
        {"type": "Image", "art": "ui/panel.svg", "size": [600, height]},
    ], [
        text("标题", (0, top - 34), title, (420, 44), 30, CREAM),
        text("提示", (0, top - 70), "选满 %d 张卡片后准备（Q/E 或 [ ] 在战斗中选卡）" % PVP_FRAMES if camp == 1 else
             "选满 %d 张卡片后准备" % PVP_FRAMES, (560, 28), 18, "#f3e3bf"),
        obj("选择卡牌框", (0, top - 140), children=pool),
        image("信息图像", (-210, -top + 120), (80, 80), [1, 1, 1, 0], raycast=False),
        obj("信息文字", (50, -top + 120), [{"type": "Text", "text": "", "size": [400, 80], "font_size": 18,
                                             "color": CREAM, "alignment": "left", "box_width": 400}]),
        ready,
    ] + turns)


def pvp_bar(camp, x):
    """A camp's card bar: its own shovel first; the frames made at the start follow it."""
    shovel = {"template": "卡槽框", "name": "铲子", "components": [{
        "type": "Data_卡槽", "模式_被选卡框": False, "模式_战斗框": True, "资源_单位": {"asset": "bt_铲子"}, "UI_价格": None,
        "资源_图像": "ui/shovel.svg", "资源_信息文字": "铲子", "蓝卡": True, "阵营": camp}]}
    return [image("卡牌栏底%d" % camp, (x + PVP_FRAMES * 37, 310), ((PVP_FRAMES + 1) * 74 + 8, 104),
                  [0.36, 0.25, 0.14, 0.9] if camp == 1 else [0.3, 0.2, 0.32, 0.9], raycast=False),
            obj("卡牌框" if camp == 1 else "卡牌框2", (x, 310), children=[shovel])]


def pvp_scores(camp, x):
    prefix = "" if camp == 1 else "阵营2"
    kids = [image("底", (0, 0), (120, 44), [0.16, 0.11, 0.06, 0.8], raycast=False)]
    for k in range(3):
        kids.append(image(prefix + "分数%d" % (k + 1), (-36 + k * 36, 0), (30, 36), art="ui/pvp_flag_icon.svg",
                          raycast=False))
        kids.append(image(prefix + "失去分数%d" % (k + 1), (-36 + k * 36, 0), (30, 36), art="ui/pvp_flag_lost.svg",
                          raycast=False, active=False))
    return obj("分数框" if camp == 1 else "阵营2分数框", (x, 282), children=kids, active=False)


def pvp_scene():
    """Two players on one device: plants (camp 1) from the left, zombies (camp 2) from the right;
    each chooses a loadout, declares itself ready, then plants with its keyboard cursors or by touch.
    Three lost flags, or a zombie past the house's line, decide the match."""
    collision, field = field_objects()
    me = PVP_SCENE
    cells = lawn.grid(baseline_cols=(1, 9), camp2_cols=(6, 7, 8, 9))
    again = lambda: [
        button("再来一局", (-115, -80), (200, 56), "再来一局", [call("菜单", "切换场景", me)], GREEN, 28),
        button("返回主菜单", (115, -80), (200, 56), "返回主菜单", [call("菜单", "切换场景", MAIN_MENU)], BROWN, 26)]
    pause = pause_menu(me)
    plants_won = panel("阵营1胜利", "植物一方获胜！", "僵尸的三面旗帜都倒下了。", again())
    zombies_won = panel("阵营2胜利", "僵尸一方获胜！", "植物的旗帜倒下了，或者僵尸闯进了房子。", again())
    zombies = pvp_zombie_kinds()
    hud = canvas("界面", 10, [
        {"template": "阳光框", "name": "阳光框", "position": [-568, 318]},
        obj("脑子框", (568, 318), [{"type": "Image", "art": "ui/brain_counter.svg", "size": [150, 62]}], [
            obj("文字", (24, 0), [{"type": "Text", "text": "0", "font_size": 30, "size": [80, 40], "color": "#3a2208"}])]),
    ] + pvp_bar(1, -458) + pvp_bar(2, 162) + [
        button("暂停", (0, 334), (96, 40), "暂停", [call(UI, "打开暂停菜单")], BROWN, 22),
        pvp_scores(1, -66), pvp_scores(2, 66),
        obj("卡牌选择框1", (-384, 310), [{"type": "Image", "art": "ui/pvp_card_cursor_1.svg", "size": [84, 110],
                                          "raycast_target": False},
                                         {"type": "Data_PVP卡槽选择框", "阵营": 1, "卡槽框": {"ref": "界面/卡牌框"}, "位置": 1}],
            active=False),
        obj("卡牌选择框2", (236, 310), [{"type": "Image", "art": "ui/pvp_card_cursor_2.svg", "size": [84, 110],
                                          "raycast_target": False},
                                         {"type": "Data_PVP卡槽选择框", "阵营": 2, "卡槽框": {"ref": "界面/卡牌框2"}, "位置": 1}],
            active=False),
        pvp_selection(1, PVP_POOL + PERKS, "植物一方：选择卡片"),
        pvp_selection(2, zombies + PERKS, "僵尸一方：选择卡片"),
        button("隐藏阵营1", (-322, -330), (200, 44), "隐藏 / 显示", [call(UI, "隐藏阵营1")], WOOD, 22),
        button("隐藏阵营2", (322, -330), (200, 44), "隐藏 / 显示", [call(UI, "隐藏阵营2")], WOOD, 22),
    ])
    panels = canvas("面板", 50, [pause, plants_won, zombies_won])
    ui = {"type": "Mannger_UI管理器", "模式_PVP": True, "卡牌框数": PVP_FRAMES,
          "物体_卡牌框": {"asset": "卡槽框"}, "物体_字幕": {"asset": "字幕_横幅"},
          "卡槽图像_绿卡": "ui/card_green.svg", "卡槽图像_紫卡": "ui/card_purple.svg",
          "UI_总选卡框": {"ref": "界面/总选卡框"}, "UI_总选卡框2": {"ref": "界面/总选卡框2"},
          "UI_卡牌框": {"ref": "界面/卡牌框"}, "UI_卡牌框2": {"ref": "界面/卡牌框2"},
          "UI_选择卡牌框": {"ref": "界面/总选卡框/选择卡牌框"},
          "UI_选卡信息图像": {"ref": "界面/总选卡框/信息图像"}, "UI_选卡信息文字": {"ref": "界面/总选卡框/信息文字"},
          "UI_选卡信息图像2": {"ref": "界面/总选卡框2/信息图像"}, "UI_选卡信息文字2": {"ref": "界面/总选卡框2/信息文字"},
          "UI_暂停菜单": {"ref": "面板/暂停菜单"}, "暂停菜单_音效": {"ref": "面板/暂停菜单/框/音效"},
          "UI_阳光框": {"ref": "界面/阳光框/文字"}, "UI_阳光框2": {"ref": "界面/脑子框/文字"},
          "资源_阳光": PVP_START[1], "资源_阳光2": PVP_START[2],
          "PVP植物收入_上限": PVP_INCOME[1], "PVP僵尸收入_上限": PVP_INCOME[2],
          "UI_阵营1胜利": {"ref": "面板/阵营1胜利"}, "UI_阵营2胜利": {"ref": "面板/阵营2胜利"},
          "按钮_隐藏阵营1": {"ref": "界面/隐藏阵营1"}, "按钮_隐藏阵营2": {"ref": "界面/隐藏阵营2"},
          "分数框": {"ref": "界面/分数框"}, "阵营2分数框": {"ref": "界面/阵营2分数框"},
          "UI_PVP卡槽选择框1": {"ref": "界面/卡牌选择框1"}, "UI_PVP卡槽选择框2": {"ref": "界面/卡牌选择框2"},
          "音效_种植植物": ["ui/plant1.wav", "ui/plant2.wav"], "音效_种植植物_水中": ["field/splash.wav"],
          "音效_铲子": ["ui/shovel.wav"], "音效_错误": ["ui/cant_afford.wav"], "音效_选取卡槽": ["ui/select_card.wav"],
          "音效_游戏胜利": ["ui/victory.wav"], "音效_游戏失败": ["ui/defeat.wav"]}
    for camp, prefix in ((1, ""), (2, "阵营2")):
        box = "界面/" + ("分数框" if camp == 1 else "阵营2分数框") + "/"
        for k in range(1, 4):
            ui[prefix + "分数%d" % k] = {"ref": box + prefix + "分数%d" % k}
            ui[prefix + "失去分数%d" % k] = {"ref": box + prefix + "失去分数%d" % k}
    flags = []
    for camp in (1, 2):
        for row in PVP_FLAG_ROWS:
            f = {"template": "Obj_Z科技旗帜", "name": "旗帜%d_%d" % (camp, row), "position": [PVP_FLAG_X[camp], ROW_Y[row]]}
            if camp == 1:
                f["components"] = [{"type": "Data_单位主属性", "判断_阵营": 1, "判断_前进方向": 1}]
            flags.append(f)
    cursors = [
        obj("地块选择框%d" % camp, None, [{"type": "SpriteRenderer", "art": "ui/pvp_cell_cursor_%d.svg" % camp,
                                            "size": [1.5, 1.5], "sorting_order": 900},
                                           {"type": "Data_PVP选择地块", "阵营": camp, "探测距离": 1.6,
                                            "地块": {"ref": "地图格子集/格子_3_%d" % col}}])
        for camp, col in ((1, 1), (2, 9))]
    # No mowers: a row's last defence would also sweep the zombie side's flags away.
    field_rest = [o for o in field[3:] if not o["name"].startswith("割草机")]
    objects = [lawn.camera()] + field[:3] + [
        obj("游戏管理器", components=[{"type": "Mannger_游戏管理器", "游戏属性_游戏速度": 0, "地图左底线": -6.3,
                                  "地图右底线": 5.9, "地图左边界": -9.0, "地图右边界": 9.0, "最大行数": 5,
                                  "音效_水花": ["field/splash.wav"], "特效_水花": {"asset": "TX_特效_水花"}}]),
        obj("镜头管理器", components=[{"type": "Mannger_镜头管理器"}]),
        obj(UI, components=[ui]),
        obj("菜单", components=[{"type": "Data_主界面UI"}]),
    ] + field_rest + flags + [cells] + cursors + [hud, panels]
    write_scene(PVP_SCENE, objects, {"collision": collision})


def build(out):
    global OUT
    OUT = out
    level_scenes()
    pvp_scene()

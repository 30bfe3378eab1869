"""The shooters on the pea shooter's stem: the pea shooter and its variants (machine-gun, split-pod,
godfather), the burst peas, the sniper, the thorn shooters, the magic shooters, the cannons, the
frog, the pomegranate and the cosmic apple and hazelnut cannon.

One row per kind in KINDS (see plants/common.py for the fields every plant row has): its unit values
(`unit`), its behaviour's fields (`ai`), its armature (the head's size and place, extra slots,
animations with their frame events) and its look: either a head drawn from parts (`look`, the
pictures made here) or hand-drawn pictures (`pictures`, named in HAND_DRAWN).
"""

from functools import partial

from armature import anim, effect_files, one_shot
from plants import common
from sounds.synth import add, biquad, envelope, finish, mix_into, noise, note_freq, scale, shape_env, silence, tone
from svg import barrel, eye, star
from writer import source

FROM = source(__file__)
OUTLINE = "#1f2a10"


def pea_head(fill, dark, extra_back=(), extra_front=(), barrel_fill=None, barrel_len=236, barrel_h=50):
    """A round pea head with a barrel, an eye and a mouth, in a kind's colours and extras."""
    return [*extra_back, barrel(140, barrel_len, 104, barrel_h, barrel_fill or fill),
            f'<circle cx="95" cy="112" r="70" fill="{fill}" stroke="{OUTLINE}" stroke-width="6"/>',
            f'<path d="M40 150 Q60 172 96 176" stroke="{dark}" stroke-width="6" fill="none" stroke-linecap="round"/>',
            eye(124, 104), f'<path d="M104 146 Q118 140 134 146" stroke="{OUTLINE}" stroke-width="5" fill="none" '
                           'stroke-linecap="round"/>',
            *extra_front]


# ---- armatures ------------------------------------------------------------------------------

STEM = {"name": "茎", "bone": "茎", "displays": [{"art": "plants/pea_shooter_stem.svg", "w": 0.24, "h": 0.9, "y": 0.45}]}


LEAVES = {"name": "叶子", "bone": "叶子", "displays": [{"art": "plants/pea_shooter_leaves.svg", "w": 1.0, "h": 0.33}]}


BONES = [{"name": "root"}, {"name": "叶子", "parent": "root", "y": 0.1}, {"name": "茎", "parent": "root", "y": 0.02},
         {"name": "头", "parent": "茎", "y": 0.62}]


def sway(period=1.6, rot=3, head_rot=-4):
    h = period / 2
    return {"茎": [{"t": 0, "rot": 0, "ease": "in_out"}, {"t": h, "rot": rot, "ease": "in_out"}, {"t": period, "rot": 0}],
            "头": [{"t": 0, "rot": 0, "y": 0, "ease": "in_out"}, {"t": h, "rot": head_rot, "y": -0.03, "ease": "in_out"},
                  {"t": period, "rot": 0, "y": 0}]}


def recoil(duration, shots, aim=0.0, kick=0.1):
    """Head keys for a shot at each time of `shots`: a pull back, a push forward, then rest."""
    keys = [{"t": 0, "x": 0, "rot": aim, "sx": 1, "ease": "in_out"}]
    for t in shots:
        keys += [{"t": max(0.01, t - 0.08), "x": -kick, "rot": aim, "sx": 0.94, "ease": "in_out"},
                 {"t": t, "x": kick / 2, "rot": aim, "sx": 1.08, "ease": "in_out"}]
    keys.append({"t": duration, "x": 0, "rot": aim, "sx": 1})
    return {"头": keys}


def attack(duration, shots, names=None, aim=0.0, end="ATTACK_END", play_times=1, kick=0.1):
    names = names or ["ATTACK"] * len(shots)
    return anim(duration, recoil(duration, shots, aim, kick), list(zip(shots, names)) + [(duration, end)], play_times=play_times,
                fade_in=0.03)


def death_blast():
    return anim(0.8, {"头": [{"t": 0, "sx": 1, "sy": 1}, {"t": 0.45, "sx": 1.3, "sy": 1.3}, {"t": 0.5, "sx": 0.6, "sy": 0.6}]},
                [(0.5, "DEATH_ATTACK"), (0.8, "DEATH")], fade_in=0.05, note="Swells, then DEATH_ATTACK is the blast.",
                slots={"头部": [{"t": 0, "color": "#ffffff"}, {"t": 0.45, "color": "#ff4a2a"}, {"t": 0.52, "alpha": 0}],
                       "火光": [{"t": 0, "display": -1}, {"t": 0.5, "display": 0, "alpha": 1}, {"t": 0.8, "alpha": 0}],
                       "茎": [{"t": 0, "alpha": 1}, {"t": 0.5, "alpha": 1}, {"t": 0.6, "alpha": 0}],
                       "叶子": [{"t": 0, "alpha": 1}, {"t": 0.5, "alpha": 1}, {"t": 0.6, "alpha": 0}]})


FLASH = {"name": "火光", "bone": "头", "display": -1,
         "displays": [{"shape": "ellipse", "w": 2.6, "h": 2.0, "y": 0.4, "color": "#ffa030", "outline": "#ff4010"}]}


def lamps(names, y0=0.05):
    # Off and lit lamps on the front of the head, left to right.
    return [{"name": n, "bone": "头", "display": 0,
             "displays": [{"shape": "ellipse", "w": 0.16, "h": 0.16, "x": -0.25 + 0.22 * i, "y": y0, "color": "#3a2a5a",
                           "outline": "#140630"},
                          {"shape": "ellipse", "w": 0.18, "h": 0.18, "x": -0.25 + 0.22 * i, "y": y0, "color": "#ffe05a",
                           "outline": "#a07000"}]} for i, n in enumerate(names)]


def gauge(name):
    # Six looks: an empty gauge, then one more violet bar per energy.
    out = []
    for n in range(6):
        w = 0.12 + 0.12 * n
        out.append({"shape": "rect", "w": w if n else 0.06, "h": 0.12, "x": -0.36 + w / 2, "y": -0.42,
                    "color": "#b070ff" if n else "#2a1a40", "outline": "#140630"})
    return [{"name": name, "bone": "头", "display": 0, "displays": out}]


def breathing(period=1.6):
    """The pea shooter's idle: the stem sways, the head nods, the leaves breathe."""
    bones = sway(period)
    bones["叶子"] = [{"t": 0, "sx": 1, "ease": "in_out"}, {"t": period / 2, "sx": 1.04, "ease": "in_out"},
                    {"t": period, "sx": 1}]
    return anim(period, bones, play_times=0, fade_in=0.15)


def puff(duration=0.6):
    """The pea shooter's shot: the wind-up pulls the head back; the puff at ATTACK fires the pea."""
    return anim(duration, {
        "头": [{"t": 0, "x": 0, "sx": 1, "sy": 1, "ease": "in_out"},
              {"t": 0.25, "x": -0.08, "rot": 6, "sx": 0.92, "sy": 1.06, "ease": "in_out"},
              {"t": 0.35, "x": 0.06, "rot": -3, "sx": 1.12, "sy": 0.94, "ease": "in_out"},
              {"t": duration, "x": 0, "sx": 1, "sy": 1}],
        "茎": [{"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.25, "rot": 4, "ease": "in_out"},
              {"t": 0.35, "rot": -3, "ease": "in_out"}, {"t": duration, "rot": 0}]},
        [(0.35, "ATTACK"), (duration, "ATTACK_END")], fade_in=0.05,
        note="The wind-up pulls the head back; the puff at ATTACK fires the pea.")


def head_slot(art, w=1.2, h=0.93, x=0.16, y=0.56):
    return {"name": "头部", "bone": "头", "displays": [{"art": art, "w": w, "h": h, "x": x, "y": y}]}


# ---- kinds ----------------------------------------------------------------------------------
# Values: a kind's role sets its price; damage and intervals keep its damage per sun near its
# neighbours' so no card is a free win.

def unit(tag, hp=300, dmg=20, cd=0.6, cd_max=1.4, reach=14, height=1.3, extra=None):
    return common.unit(tag, hp=hp, height=height, **{"攻击_范围": reach, "攻击_伤害值": dmg, "攻击_间隔": cd,
                                                     "攻击_间隔上限": cd_max}, **(extra or {}))


PEA = {"种族_豌豆": True}
PEA_AMMO = {"物体_子弹": {"asset": "BT_子弹_豌豆射手"}}

KINDS = [
    dict(kind="豌豆射手", unit=unit("豌豆射手", cd_max=1.1, extra=PEA),
         ai=dict(PEA_AMMO, 音效_攻击=["plants/shoot_pea.wav"]),
         price=100, cd=(2, 7.5), info="豌豆射手\n每次向前发射一颗豌豆。",
         pictures=("plants/pea_shooter_head.svg", "ui/almanac/pea_shooter.svg"), picture="ui/almanac/pea_shooter.svg",
         head=(1.1, 0.88, 0.13, 0.52), anims={"stand0": breathing(), "attack0": puff()},
         note="Feet at the origin; the tube's mouth sits about 1.15 up and 0.65 ahead, where the pea is fired.",
         comment="The pea shooter. Its cell sets camp and facing; one pea a shot, about every 1.45 s.",
         almanac=dict(order=0, picture="ui/almanac/pea_shooter.svg", summary="豌豆射手：朝一行僵尸发射豌豆。",
                      description="它的头脑里只有一件事：豌豆，豌豆，还是豌豆。")),
    dict(kind="机枪豌豆", unit=unit("机枪豌豆", cd_max=1.1, height=1.4, extra=PEA),
         ai=dict(PEA_AMMO, 音效_攻击=["plants/shoot_gatling.wav"], 音效_过热=[]),
         price=250, cd=(15, 15), info="机枪豌豆\n没有冷却，一秒连发两颗豌豆。",
         pictures=("plants/gatling_pea_head.svg", "ui/almanac/gatling_pea.svg"), picture="plants/gatling_pea_head.svg",
         anims={"stand0": breathing(), "attack0": anim(0.75, {
             "头": [{"t": 0, "x": 0, "ease": "in_out"}, {"t": 0.2, "x": -0.1, "sx": 0.94, "ease": "in_out"},
                   {"t": 0.3, "x": 0.05, "sx": 1.08, "ease": "in_out"}, {"t": 0.75, "x": 0, "sx": 1}],
             "茎": [{"t": 0, "rot": 0}, {"t": 0.2, "rot": 3}, {"t": 0.3, "rot": -2}, {"t": 0.75, "rot": 0}]},
             [(0.3, "ATTACK"), (0.75, "ATTACK_END")], fade_in=0.03)},
         note="A helmeted head with a long barrel. The attack is a short recoil; played at 1.5x it fires two peas a second.",
         comment="The machine-gun pea: no cool-down, two peas a second while a target is in its row.",
         almanac=dict(order=1, picture="ui/almanac/gatling_pea.svg", summary="机枪豌豆：没有冷却，看见僵尸就连发豌豆。",
                      description="一秒两颗豌豆。\n它戴上头盔那天起，就再没停过手。")),
    dict(kind="裂荚豌豆", unit=unit("裂荚豌豆", extra=dict(PEA, 判断_厚度=0.4)),
         ai=dict(PEA_AMMO, 音效_攻击=["plants/shoot_split.wav"]),
         price=125, cd=(2, 7.5), info="裂荚豌豆\n同时向前、向后各发射一颗豌豆。",
         pictures=("plants/split_pea_head.svg", "ui/almanac/split_pea.svg"), picture="plants/split_pea_head.svg",
         head=(1.5, 1.0, 0.05, 0.5), anims={"stand0": breathing(), "attack0": anim(0.8, {
             "头": [{"t": 0, "x": 0, "sx": 1, "ease": "in_out"}, {"t": 0.25, "x": -0.06, "sx": 0.94, "ease": "in_out"},
                   {"t": 0.35, "x": 0.06, "sx": 1.08, "ease": "in_out"},
                   {"t": 0.5, "x": -0.08, "sx": 1.06, "ease": "in_out"}, {"t": 0.8, "x": 0, "sx": 1}]},
             [(0.35, "ATTACK"), (0.5, "ATTACK_H"), (0.8, "ATTACK_END")], fade_in=0.05)},
         note="Two heads back to back. The front mouth fires at ATTACK, the back one at ATTACK_H a beat later.",
         comment="The split-pod pea: guards both sides of its row, one pea ahead and one behind per attack.",
         almanac=dict(order=2, picture="ui/almanac/split_pea.svg", summary="裂荚豌豆：一次向前、向后各发射一颗豌豆。",
                      description="前后两侧的僵尸都是目标。\n后脑勺那个脑袋总说自己才是老大。")),
    dict(kind="豌豆教父", unit=unit("豌豆教父", hp=400, cd_max=1.1, height=1.6, extra=dict(PEA, 属性修正_尺寸=1.1)),
         ai=dict({"物体_BUFF": {"asset": "TX_特效_豌豆教父Buff"}}, **PEA_AMMO, 音效_攻击=["plants/shoot_pea.wav"],
                 音效_BUFF=["plants/godfather_buff.wav"]),
         price=200, cd=(20, 20), info="豌豆教父\n强化种在身边的豌豆植物。",
         pictures=("plants/pea_godfather_head.svg", "ui/almanac/pea_godfather.svg"),
         picture="plants/pea_godfather_head.svg", head=(1.3, 1.2, 0.13, 0.62),
         anims={"stand0": breathing(), "attack0": puff(), "spell0": anim(1.0, {
             "头": [{"t": 0, "y": 0, "rot": 0, "ease": "in_out"}, {"t": 0.4, "y": 0.08, "rot": 10, "ease": "in_out"},
                   {"t": 0.7, "y": -0.04, "rot": -6, "ease": "in_out"}, {"t": 1.0, "y": 0, "rot": 0}],
             "茎": [{"t": 0, "sy": 1}, {"t": 0.4, "sy": 1.06}, {"t": 1.0, "sy": 1}]},
             [(1.0, "SPELL_END")], fade_in=0.1)},
         note="A big hatted head. \"spell\" is a slow nod of blessing that ends with SPELL_END.",
         comment="The pea godfather: a sturdier pea shooter that blesses pea plants planted within 4 units.",
         almanac=dict(order=3, picture="ui/almanac/pea_godfather.svg", summary="豌豆教父：强化种在身边的豌豆植物。",
                      description="身旁新种的豌豆：伤害 +20，生命 +300。\n他提出的条件，没有豌豆会拒绝。")),
    dict(kind="燃爆豌豆", unit=unit("燃爆豌豆", dmg=20, cd_max=1.4, extra={"种族_豌豆": True, "种族_燃爆": True}),
         ai={"物体_子弹": {"asset": "BT_子弹_燃爆豌豆"}, "音效_攻击": ["plants/shoot_pea.wav"],
             "音效_死亡": ["plants/burst_blast.wav"]},
         price=150, cd=(7.5, 7.5), info="燃爆豌豆\n阵亡时爆炸，伤及身边的植物。",
         slots=["flash"], anims={"stand0": anim(1.6, sway(), play_times=0, fade_in=0.15), "attack0": attack(0.8, [0.35]),
                                 "death0": death_blast()},
         comment="The burst pea: a pea shooter whose death blast hurts its own camp's plants around it.",
         look=dict(file="burst_pea", badge="#f6d2b8", note="burst pea: orange-red, a flame crest, a short hot barrel",
             parts=pea_head("#e8612c", "#9c2f10", extra_back=[
                 '<path d="M50 60 Q58 6 92 30 Q100 0 122 34 Q150 18 140 66 Z" fill="#ffb020" stroke="#9c2f10" stroke-width="5" stroke-linejoin="round"/>',
                 '<path d="M72 58 Q80 30 96 44 Q108 26 118 56 Z" fill="#ffe070"/>'],
                 barrel_fill="#c84a1c")),
         almanac=dict(order=200, summary="燃爆豌豆：发射豌豆；阵亡时爆炸，炸伤身边的己方植物。",
                      description="伤害 20，约每 1.5 秒一发。\n"
                                  "遇火即爆：爆炸 1000，波及上下三行、4 格以内的己方单位。\n"
                                  "它知道自己是个火药桶，所以总离朋友远远的。")),
    dict(kind="燃爆机关豌豆", unit=unit("燃爆机关豌豆", dmg=20, cd_max=0.7, extra={"种族_豌豆": True, "种族_燃爆": True}),
         ai={"物体_子弹": {"asset": "BT_子弹_燃爆豌豆"}, "音效_攻击": ["plants/shoot_gatling.wav"],
             "音效_死亡": ["plants/jam_click.wav", "plants/burst_blast.wav"]},
         price=225, cd=(15, 15), info="燃爆机关豌豆\n种在燃爆豌豆上：射速快，偶尔卡壳。", purple=True,
         slots=["flash"], anims={"stand0": anim(1.4, sway(1.4), play_times=0, fade_in=0.15), "attack0": attack(0.5, [0.2]),
                                 "attack_cw0": anim(1.2, {"头": [{"t": 0, "rot": 0}, {"t": 0.2, "rot": 8}, {"t": 0.4, "rot": -6},
                                                                 {"t": 0.6, "rot": 5}, {"t": 1.2, "rot": 0}]},
                                                    [(1.2, "ATTACK_CW_END")], note="Jammed: the head shakes, then reloads.",
                                                    slots={"头部": [{"t": 0, "color": "#ffffff"}, {"t": 0.3, "color": "#a0a0a0"},
                                                                    {"t": 1.2, "color": "#ffffff"}]}),
                                 "death0": death_blast()},
         comment="The burst machine pea: fast burst peas, a jam one shot in twenty, the burst pea's death blast.",
         look=dict(file="burst_machine_pea", badge="#f0c8b8",
             note="burst machine pea: dark red helmet, ribbed long barrel, a flame at the muzzle",
             parts=pea_head("#c23a22", "#6e1a0c", extra_front=[
                 '<path d="M22 96 Q28 28 100 26 Q170 28 172 92 Z" fill="#5a2a1a" stroke="#2a0e06" stroke-width="6" stroke-linejoin="round"/>',
                 '<path d="M14 96 L180 92" stroke="#2a0e06" stroke-width="8" stroke-linecap="round"/>',
                 '<path d="M170 80 L170 128 M195 79 L195 129 M220 78 L220 130" stroke="#2a0e06" stroke-width="5"/>',
                 '<path d="M252 92 Q268 104 252 116 Q262 104 252 92 Z" fill="#ffb020"/>'],
                 barrel_fill="#8a2a16", barrel_len=244)),
         almanac=dict(order=201, summary="燃爆机关豌豆：种在燃爆豌豆上；射速很快，每二十发约卡壳一次；阵亡时爆炸。",
                      description="伤害 20，约每 0.7 秒一发。\n"
                                  "卡壳后从空弹匣重新装填。\n"
                                  "遇火即爆：爆炸 1000，波及身边的己方单位。")),
    dict(kind="狙击豌豆", unit=unit("狙击豌豆", dmg=120, cd=2, cd_max=5, reach=30, height=1.4, extra={"种族_豌豆": True}),
         ai={"物体_子弹": {"asset": "TX_特效_狙击豌豆命中"}, "物体_瞄准标志": {"asset": "Tx_特效_狙击豌豆瞄准标志"},
             "音效_攻击": ["plants/sniper_shot.wav"]},
         price=200, cd=(15, 15), info="狙击豌豆\n种在豌豆植物上：瞄准全场最强的僵尸。", purple=True,
         anims={"stand0": anim(2.0, sway(2.0, 2, -2), play_times=0, fade_in=0.15),
                "redy0": anim(1.0, {"头": [{"t": 0, "rot": 0, "y": 0}, {"t": 0.5, "rot": 0, "y": -0.02}, {"t": 1.0, "rot": 0, "y": 0}]}, play_times=0),
                "redy_s0": anim(1.0, {"头": [{"t": 0, "rot": 10}, {"t": 1.0, "rot": 10}]}, play_times=0),
                "redy_x0": anim(1.0, {"头": [{"t": 0, "rot": -10}, {"t": 1.0, "rot": -10}]}, play_times=0),
                "attack0": attack(0.7, [0.3], kick=0.16), "attack_s0": attack(0.7, [0.3], aim=10),
                "attack_x0": attack(0.7, [0.3], aim=-10)},
         comment="The sniper pea: no projectile; it aims at the strongest enemy ahead in any row and hits it directly.",
         look=dict(file="sniper_pea", badge="#d6e2c8",
             note="sniper pea: deep green, a beret, a long thin barrel with a scope on top",
             parts=pea_head("#3f7a35", "#1e4418", extra_back=[
                 '<rect x="150" y="52" width="60" height="22" rx="8" fill="#2a2a2a" stroke="#111" stroke-width="5"/>',
                 '<circle cx="212" cy="63" r="9" fill="#7fd0ff" stroke="#111" stroke-width="4"/>'],
                 extra_front=['<path d="M30 72 Q60 28 130 44 Q150 52 120 66 Q80 60 30 72 Z" fill="#6b2434" stroke="#2e0a12" stroke-width="5"/>',
                              '<path d="M102 96 L146 92" stroke="#111" stroke-width="5"/>'],
                 barrel_fill="#2f5e28", barrel_len=262, barrel_h=26)),
         almanac=dict(order=202, summary="狙击豌豆：种在普通豌豆植物上；瞄准全场前方血量最高的僵尸，直接命中，不发射豌豆。",
                      description="伤害 120，约每 5 秒一发；对完整的普通护甲 ×1.5。\n"
                                  "优先有瞄准标记的、非障碍物的目标。\n"
                                  "它从不说话，只在准星里和你交流。")),
    dict(kind="荆棘射手", unit=unit("荆棘射手", dmg=20, cd_max=2.2),
         ai={"物体_子弹": {"asset": "BT_子弹_荆棘射手"}, "音效_攻击": ["plants/shoot_thorn.wav"]},
         price=175, cd=(7.5, 7.5), info="荆棘射手\n一次射出三根穿透的尖刺。",
         anims={"stand0": anim(1.6, sway(), play_times=0, fade_in=0.15),
                "attack0": attack(0.9, [0.3, 0.42, 0.54], ["ATTACK1", "ATTACK2", "ATTACK3"], kick=0.06)},
         comment="The thorn shooter: three thorns at three heights, each piercing up to four zombies.",
         look=dict(file="thorn_shooter", badge="#d8ecc8", note="thorn shooter: a spiky lime ball with a pointed spout",
             parts=[barrel(140, 226, 104, 40, "#7cc04a"),
                    star(95, 112, 84, 66, 14, "#8fd04e"),
                    '<circle cx="95" cy="112" r="60" fill="#a6dc62" stroke="#1f2a10" stroke-width="5"/>',
                    eye(124, 104), '<path d="M106 144 L134 140" stroke="#1f2a10" stroke-width="5" stroke-linecap="round"/>']),
         almanac=dict(order=203, summary="荆棘射手：一次射出三根尖刺，每根可穿透四只僵尸。",
                      description="每根伤害 20，穿透 4，飞行 1 秒。\n"
                                  "约每 2.2 秒一轮。\n"
                                  "别拥抱它。真的。")),
    dict(kind="荆棘刺王蓟", unit=unit("荆棘刺王蓟", hp=400, dmg=20, cd_max=2.6, height=1.7),
         ai={"物体_子弹": {"asset": "BT_子弹_荆棘射手"}, "音效_攻击": ["plants/shoot_thorn.wav"]},
         price=275, cd=(20, 20), info="荆棘刺王蓟\n种在荆棘射手上：扇形尖刺覆盖三行。", purple=True,
         head=(1.3, 1.2, 0.05, 0.62),
         anims={"stand0": anim(1.8, sway(1.8, 2, -3), play_times=0, fade_in=0.15),
                "attack0": attack(1.0, [0.3, 0.6], ["ATTACK1", "ATTACK2"], kick=0.05)},
         comment="The thorn king thistle: two fans of three thorns, the first from behind it, sideways thorns drifting into the rows beside it.",
         look=dict(file="thistle_king", badge="#e6d4f0", note="thorn king thistle: a violet thistle crown of spikes on a green bulb, a gold crown",
             parts=[star(100, 72, 70, 40, 9, "#9a52c8", rot=-1.57),
                    '<path d="M40 100 Q100 70 160 100 L150 180 Q100 200 50 180 Z" fill="#5aa040" stroke="#1f2a10" stroke-width="6" stroke-linejoin="round"/>',
                    '<path d="M56 120 L70 106 M90 116 L100 100 M124 116 L134 104" stroke="#2f6020" stroke-width="6" stroke-linecap="round"/>',
                    '<path d="M70 30 L80 6 L92 24 L100 2 L108 24 L120 6 L130 30 Z" fill="#ffd23a" stroke="#8a6200" stroke-width="4" stroke-linejoin="round"/>',
                    eye(84, 142, 12), eye(122, 142, 12),
                    '<path d="M92 170 Q104 164 116 170" stroke="#1f2a10" stroke-width="5" fill="none"/>']),
         almanac=dict(order=204, summary="荆棘刺王蓟：种在荆棘射手上；两轮扇形尖刺，覆盖本行和上下两行。",
                      description="每根伤害 20，穿透 3；每轮 3 根，左右各偏 0.3。\n"
                                  "第一轮从身后一格射出。\n"
                                  "它的王冠是自己长出来的，它坚持这一点。")),
    dict(kind="荆棘剑龙", unit=unit("荆棘剑龙", hp=500, dmg=20, cd_max=1.4, height=1.1),
         ai={"物体_子弹": {"asset": "BT_子弹_荆棘剑龙"}, "音效_攻击": ["plants/shoot_thorn.wav"],
             "音效_近战": ["plants/tail_swipe.wav"]},
         price=200, cd=(15, 15), info="荆棘剑龙\n向前射刺，身后的僵尸挨尾巴横扫。",
         head=(1.5, 1.1, 0.0, 0.3),
         anims={"stand0": anim(1.6, sway(1.6, 1, -2), play_times=0, fade_in=0.15), "attack0": attack(0.8, [0.35]),
                "attack_jz0": anim(0.9, {"头": [{"t": 0, "rot": 0, "x": 0}, {"t": 0.3, "rot": -14, "x": 0.1, "ease": "in_out"},
                                                {"t": 0.45, "rot": 18, "x": -0.2}, {"t": 0.9, "rot": 0, "x": 0}]},
                                   [(0.45, "ATTACK_JZ"), (0.9, "ATTACK_END")], fade_in=0.03, note="The tail sweep behind it.")},
         comment="The thorn stegosaurus: one thorn forward; a zombie close behind draws a tail sweep.",
         look=dict(file="thorn_stegosaurus", badge="#e0e8c4", note="thorn stegosaurus: a long olive body with orange back plates and a spiked tail",
             parts=['<path d="M20 150 Q6 128 -4 140 L18 160 Z" fill="#c8722a" stroke="#1f2a10" stroke-width="4"/>',
                    '<path d="M20 160 Q40 90 130 86 Q210 86 236 120 Q246 150 220 160 Q150 176 20 160 Z" fill="#7a9a3a" stroke="#1f2a10" stroke-width="6" stroke-linejoin="round"/>',
                    '<path d="M50 110 L64 60 L82 104 M90 92 L108 40 L124 88 M132 88 L150 46 L164 94 M172 98 L188 64 L198 108" fill="#e08a2c" stroke="#1f2a10" stroke-width="5" stroke-linejoin="round"/>',
                    '<path d="M14 154 L-2 132 M24 160 L8 176" stroke="#1f2a10" stroke-width="6" stroke-linecap="round"/>',
                    eye(206, 118, 11), '<path d="M220 140 L240 138" stroke="#1f2a10" stroke-width="5" stroke-linecap="round"/>']),
         almanac=dict(order=205, summary="荆棘剑龙：向前射刺；身后靠近的僵尸会挨一记尾扫。",
                      description="前射伤害 20；尾扫伤害 ×6，身后 4.4 格内同行全中。\n"
                                  "只保护正面的护甲挡不住尾巴。\n"
                                  "一亿年前它就这么干了。")),
    dict(kind="魔法柠檬", unit=unit("魔法柠檬", dmg=20, cd_max=1.4, extra={"种族_魔法": True}),
         ai={"物体_子弹": {"asset": "BT_子弹_魔法柠檬"}, "音效_攻击": ["plants/shoot_magic.wav"]},
         price=125, cd=(7.5, 7.5), info="魔法柠檬\n低飞的魔法弹，命中后让僵尸更怕魔法。",
         anims={"stand0": anim(1.6, sway(), play_times=0, fade_in=0.15), "attack0": attack(0.8, [0.35])},
         comment="The magic lemon: a low magic shot whose mark makes zombies take more magic damage.",
         look=dict(file="magic_lemon", badge="#f6f0bc", note="magic lemon: a bright yellow lemon in a blue star-spangled wizard hat",
             parts=['<ellipse cx="110" cy="124" rx="92" ry="66" fill="#ffe23a" stroke="#8a7000" stroke-width="6"/>',
                    '<ellipse cx="206" cy="124" rx="12" ry="10" fill="#d6b800" stroke="#8a7000" stroke-width="4"/>',
                    '<path d="M56 76 L112 0 L160 78 Z" fill="#3a5ad0" stroke="#14206a" stroke-width="6" stroke-linejoin="round"/>',
                    star(110, 46, 12, 5, 5, "#ffe23a"), eye(126, 118), eye(88, 118),
                    '<path d="M92 154 Q110 166 130 154" stroke="#8a7000" stroke-width="5" fill="none" stroke-linecap="round"/>']),
         almanac=dict(order=206, summary="魔法柠檬：低飞的魔法弹，命中的僵尸 5 秒内更怕魔法。",
                      description="伤害 20，约每 1.5 秒一发，飞行高度很低。\n"
                                  "标记：魔法抗性 ×1.75。\n"
                                  "酸味也是一种魔法。")),
    dict(kind="魔法玫瑰", unit=unit("魔法玫瑰", dmg=25, cd_max=1.4, extra={"种族_魔法": True}),
         ai={"物体_子弹": {"asset": "BT_子弹_魔法玫瑰"}, "物体_大子弹": {"asset": "BT_子弹_魔法玫瑰大"},
             "音效_攻击": ["plants/shoot_magic.wav", "plants/shoot_magic_big.wav"]},
         price=150, cd=(7.5, 7.5), info="魔法玫瑰\n每四发里约有一发三倍伤害的大花弹。",
         anims={"stand0": anim(1.6, sway(), play_times=0, fade_in=0.15), "attack0": attack(0.8, [0.35])},
         comment="The magic rose: one shot in four is a big one of triple damage.",
         look=dict(file="magic_rose", badge="#f6cfd8", note="magic rose: a crimson rose spiral with a wand-like pink stamen",
             parts=['<circle cx="110" cy="110" r="86" fill="#d0243c" stroke="#5a0a16" stroke-width="6"/>',
                    '<path d="M110 110 m-58 0 a58 58 0 1 1 58 58 a40 40 0 1 1 -40 -40 a24 24 0 1 1 24 24" fill="none" stroke="#8a0e22" stroke-width="8"/>',
                    '<circle cx="110" cy="110" r="14" fill="#ff9ab8" stroke="#5a0a16" stroke-width="4"/>',
                    eye(150, 82, 11), '<path d="M184 98 L236 98" stroke="#ff9ab8" stroke-width="10" stroke-linecap="round"/>',
                    star(244, 98, 14, 6, 5, "#ffe4f0")]),
         almanac=dict(order=207, summary="魔法玫瑰：每四发里约有一发三倍伤害的大花弹。",
                      description="伤害 25，大花弹 75，速度 15。\n"
                                  "约每 1.5 秒一发。\n"
                                  "每一片花瓣都念过咒语。")),
    dict(kind="魔法莲蓬", unit=unit("魔法莲蓬", dmg=10, cd=3, cd_max=3, reach=10, extra={"种族_魔法": True}),
         ai={"物体_子弹": {"asset": "BT_子弹_魔法玫瑰"}, "音效_攻击": ["plants/shoot_magic.wav"]},
         price=300, cd=(20, 20), info="魔法莲蓬\n蓄力两秒，然后连射四十发魔法弹。",
         anims={"stand0": anim(1.6, sway(), play_times=0, fade_in=0.15),
                "attack_redy0": anim(0.6, {"头": [{"t": 0, "sx": 1, "sy": 1}, {"t": 0.3, "sx": 1.1, "sy": 0.92},
                                                  {"t": 0.6, "sx": 1, "sy": 1}]}, play_times=0, note="Winding up."),
                "attack0": attack(0.3, [0.12], kick=0.05, play_times=0)},
         comment="The magic lotus pod: a two-second wind-up, then bursts of forty short-lived shots with a one-second reload.",
         look=dict(file="magic_lotus", badge="#f4dcec", note="magic lotus pod: a wide flat seed head full of holes, pink petals under it",
             parts=['<path d="M20 140 Q40 190 100 196 Q50 170 20 140 Z M200 140 Q180 190 120 196 Q170 170 200 140 Z" fill="#f08ac0" stroke="#7a2a5a" stroke-width="5"/>',
                    '<path d="M14 90 Q110 50 206 90 L186 160 Q110 186 34 160 Z" fill="#9ccc5a" stroke="#2e4a14" stroke-width="6" stroke-linejoin="round"/>',
                    *[f'<circle cx="{x}" cy="{y}" r="9" fill="#3a5a18"/>' for x, y in
                      ((60, 96), (96, 86), (132, 86), (168, 96), (78, 122), (114, 116), (150, 122))],
                    eye(92, 146, 11), eye(130, 146, 11)]),
         almanac=dict(order=208, summary="魔法莲蓬：蓄力两秒，然后连射四十发魔法弹，再装填一秒。",
                      description="每发伤害 10，射程较短（飞行 0.75 秒）。\n"
                                  "目标一离开就停火。\n"
                                  "莲子多，子弹就多。")),
    dict(kind="魔法闪耀根", unit=unit("魔法闪耀根", dmg=30, cd_max=1.4, height=1.5, extra={"种族_魔法": True}),
         ai={"物体_子弹": {"asset": "BT_子弹_魔法闪耀根"}, "音效_攻击": ["plants/shoot_magic.wav"]},
         price=175, cd=(7.5, 7.5), info="魔法闪耀根\n身边五株魔法植物时才能种下。", purple=True,
         anims={"stand0": anim(1.6, sway(), play_times=0, fade_in=0.15,
                               slots={"头部": [{"t": 0, "color": "#ffffff"}, {"t": 0.8, "color": "#c0ffff"}, {"t": 1.6, "color": "#ffffff"}]}),
                "attack0": attack(0.8, [0.35])},
         comment="The magic shining root: a fast, high magic shot.",
         look=dict(file="shining_root", badge="#d4f2f2", note="magic shining root: a glowing cyan crystal root with tendrils",
             parts=['<path d="M60 180 Q40 196 20 190 M80 184 Q80 204 64 206 M150 180 Q176 196 196 186" stroke="#2aa0a0" stroke-width="8" fill="none" stroke-linecap="round"/>',
                    '<polygon points="110,6 170,70 150,180 70,180 50,70" fill="#5ee6e6" stroke="#0e5a5a" stroke-width="6" stroke-linejoin="round"/>',
                    '<polygon points="110,26 146,72 130,160 90,160 74,72" fill="#b8ffff"/>',
                    star(110, 30, 18, 7, 4, "#ffffff"), eye(124, 110, 12),
                    '<path d="M150 100 L236 100" stroke="#5ee6e6" stroke-width="14" stroke-linecap="round"/>']),
         almanac=dict(order=209, summary="魔法闪耀根：身边有五株以上魔法植物时才能种下；高速、高弹道的魔法光弹。",
                      description="伤害 30，速度 18，约每 1.5 秒一发。\n"
                                  "在地底它是一盏灯，在地面它是一门炮。")),
    dict(kind="竹笋炮", unit=unit("竹笋炮", dmg=60, cd=1, cd_max=3.2, height=1.4),
         ai={"物体_子弹": {"asset": "BT_子弹_竹笋炮"}, "音效_攻击": ["plants/shoot_cannon.wav"]},
         price=175, cd=(7.5, 7.5), info="竹笋炮\n慢而重的竹笋炮弹。",
         anims={"stand0": anim(1.6, sway(), play_times=0, fade_in=0.15), "attack0": attack(1.0, [0.5], kick=0.2)},
         comment="The bamboo-shoot cannon: a slow charge, then a heavy bamboo shell.",
         look=dict(file="bamboo_cannon", badge="#e8e6c0", note="bamboo-shoot cannon: a tan pointed shoot with green sheaths and a wide bamboo barrel",
             parts=[barrel(130, 240, 118, 56, "#8ab84a", "#3a4a14"),
                    '<path d="M186 90 L186 146" stroke="#3a4a14" stroke-width="5"/>',
                    '<path d="M40 196 Q30 110 96 0 Q160 110 150 196 Z" fill="#d8b878" stroke="#5a4210" stroke-width="6" stroke-linejoin="round"/>',
                    '<path d="M40 196 Q60 130 96 120 Q70 160 70 196 Z M150 196 Q134 140 100 130 Q126 170 122 196 Z" fill="#6aa038" stroke="#2e4a14" stroke-width="5"/>',
                    eye(110, 80, 12)]),
         almanac=dict(order=210, summary="竹笋炮：蓄力后发射沉重的竹笋炮弹。",
                      description="伤害 60，速度 15，约每 3.2 秒一发（±0.25 秒）。\n"
                                  "炮弹会先砸护甲。\n"
                                  "一夜之间长高一米的，也可以是炮管。")),
    dict(kind="火龙果炮", unit=unit("火龙果炮", dmg=60, cd=1, cd_max=3.2, height=1.4, extra={"种族_燃爆": True}),
         ai={"物体_子弹": {"asset": "BT_子弹_火龙果炮"}, "音效_攻击": ["plants/shoot_cannon.wav"]},
         price=250, cd=(15, 15), info="火龙果炮\n火焰炮弹，烧透整行的僵尸。",
         anims={"stand0": anim(1.6, sway(), play_times=0, fade_in=0.15), "attack0": attack(1.0, [0.5], kick=0.2)},
         comment="The dragon-fruit cannon: the bamboo cannon's charge with a fire shell along its row.",
         look=dict(file="dragonfruit_cannon", badge="#f6cfe6", note="dragon-fruit cannon: a magenta fruit with green flame scales and a fiery barrel",
             parts=[barrel(140, 240, 108, 50, "#f04a6a", "#5a0a20"),
                    '<ellipse cx="95" cy="112" rx="78" ry="84" fill="#e0288a" stroke="#5a0a36" stroke-width="6"/>',
                    *[f'<path d="M{x} {y} Q{x + 20} {y - 30} {x + 34} {y - 6} Q{x + 18} {y - 4} {x} {y} Z" fill="#6ad04a" stroke="#1f4a10" stroke-width="4"/>'
                      for x, y in ((30, 90), (60, 50), (100, 40), (40, 150), (120, 170))],
                    eye(126, 108)]),
         almanac=dict(order=211, summary="火龙果炮：发射火焰炮弹，烧伤命中点附近整行的僵尸。",
                      description="伤害 60，速度 20，约每 3.2 秒一发（±0.25 秒）。\n"
                                  "火焰伤害。\n"
                                  "外表越辣，里面越甜。")),
    dict(kind="小蛙", unit=unit("小蛙", dmg=15, cd_max=1.6, height=0.9),
         ai={"物体_子弹": {"asset": "BT_子弹_小蛙"}, "音效_攻击": ["plants/shoot_frog.wav"]},
         price=150, cd=(7.5, 7.5), info="小蛙\n吐出的水弹能穿过五只僵尸。",
         head=(1.3, 0.95, 0.1, 0.2),
         anims={"stand0": anim(1.2, sway(1.2, 1, -3), play_times=0, fade_in=0.15), "attack0": attack(0.7, [0.3])},
         comment="The little frog: a shot that passes through five zombies.",
         look=dict(file="little_frog", badge="#d2eec8", note="little frog: a squat bright green frog with bulging eyes and a pink tongue",
             parts=['<ellipse cx="120" cy="140" rx="110" ry="62" fill="#4ec24a" stroke="#155a14" stroke-width="6"/>',
                    '<ellipse cx="120" cy="160" rx="70" ry="30" fill="#c8f0a0"/>',
                    '<circle cx="80" cy="76" r="32" fill="#4ec24a" stroke="#155a14" stroke-width="6"/>',
                    '<circle cx="160" cy="76" r="32" fill="#4ec24a" stroke="#155a14" stroke-width="6"/>',
                    eye(84, 74, 18), eye(164, 74, 18),
                    '<path d="M200 130 Q240 126 258 136" stroke="#ff6a9a" stroke-width="10" fill="none" stroke-linecap="round"/>',
                    '<path d="M150 126 Q190 136 214 124" stroke="#155a14" stroke-width="5" fill="none"/>']),
         almanac=dict(order=212, summary="小蛙：吐出的水弹能穿过五只僵尸。",
                      description="伤害 15，穿透 5，速度 18，约每 1.6 秒一发。\n"
                                  "不受伤害加成影响。\n"
                                  "呱。")),
    dict(kind="嘈杂石榴", unit=unit("嘈杂石榴", dmg=25, cd_max=1.4, height=1.4),
         ai={"物体_子弹": {"asset": "BT_子弹_嘈杂石榴"}, "字幕": {"asset": "字幕_嘈杂石榴"},
             "音效_攻击": ["plants/pomegranate_chatter.wav"],
             "文字": ["吃我一颗！", "走开走开！", "吵死你！", "看招！", "石榴籽来啦！", "别过来！"]},
         price=125, cd=(7.5, 7.5), info="嘈杂石榴\n一边开火一边大喊大叫。",
         anims={"stand0": anim(1.0, sway(1.0, 4, -6), play_times=0, fade_in=0.15), "attack0": attack(0.8, [0.35])},
         comment="The noisy pomegranate: every shot throws up a shouted caption.",
         look=dict(file="noisy_pomegranate", badge="#f6d0c8", note="noisy pomegranate: a round red fruit with a ragged crown, shouting",
             parts=['<circle cx="110" cy="118" r="84" fill="#d2302a" stroke="#5a0c08" stroke-width="6"/>',
                    '<path d="M76 42 L84 8 L98 32 L110 0 L122 32 L136 8 L144 42 Z" fill="#a02018" stroke="#5a0c08" stroke-width="5" stroke-linejoin="round"/>',
                    eye(100, 100, 13), eye(140, 100, 13),
                    '<ellipse cx="176" cy="140" rx="34" ry="26" fill="#5a0c08"/>',
                    *[f'<circle cx="{x}" cy="{y}" r="6" fill="#ff8a8a"/>' for x, y in ((168, 136), (184, 146), (176, 150))],
                    '<path d="M222 110 L252 96 M226 140 L262 140 M222 170 L252 184" stroke="#ffd23a" stroke-width="6" stroke-linecap="round"/>']),
         almanac=dict(order=213, summary="嘈杂石榴：一边开火一边大喊大叫，命中的僵尸更脆弱。",
                      description="伤害 25，速度 15，约每 1.5 秒一发。\n"
                                  "每一发都伴着一句喊叫。\n"
                                  "邻居们已经投诉三次了。")),
    dict(kind="宇宙苹果", unit=unit("宇宙苹果", dmg=20, cd_max=1.4, extra={"宇宙能量_上限值": 3}),
         ai={"物体_子弹": {"asset": "BT_子弹_宇宙苹果"}, "物体_子弹2": {"asset": "BT_子弹_宇宙苹果大"},
             "音效_攻击": ["plants/cosmic_shot.wav"]},
         price=175, cd=(7.5, 7.5), info="宇宙苹果\n消耗宇宙能量，射出五倍伤害的穿透能量弹。",
         slots=["lamps:指示灯1,指示灯2,指示灯"],
         anims={"stand0": anim(1.6, sway(), play_times=0, fade_in=0.15), "attack0": attack(0.8, [0.35]),
                "attack_spell0": anim(1.0, recoil(1.0, [0.5], kick=0.2),
                                      [(0.5, "ATTACK_SPELL"), (1.0, "ATTACK_SPELL_END")], fade_in=0.03,
                                      slots={"头部": [{"t": 0, "color": "#ffffff"}, {"t": 0.45, "color": "#ffd0ff"},
                                                      {"t": 1.0, "color": "#ffffff"}]})},
         comment="The cosmic apple: a plain shot, or with cosmic energy a five-fold shot that hits eight times.",
         look=dict(file="cosmic_apple", badge="#dcd2f4", note="cosmic apple: a deep violet apple dotted with stars, a leaf and a stem antenna",
             parts=[barrel(150, 232, 116, 44, "#5a3ab0", "#1a0a40"),
                    '<path d="M95 56 Q40 30 22 90 Q10 170 70 190 Q95 196 120 190 Q180 170 168 90 Q150 30 95 56 Z" fill="#4a2a96" stroke="#140630" stroke-width="6" stroke-linejoin="round"/>',
                    '<path d="M95 56 L100 18" stroke="#5a3a10" stroke-width="8" stroke-linecap="round"/>',
                    '<path d="M100 30 Q130 6 150 26 Q126 40 100 30 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>',
                    star(60, 110, 9, 4, 5, "#fff4a0"), star(80, 160, 7, 3, 5, "#fff4a0"), star(140, 150, 8, 3, 5, "#fff4a0"),
                    eye(124, 106)]),
         almanac=dict(order=214, summary="宇宙苹果：有宇宙能量时射出五倍伤害、穿透八次的能量弹。",
                      description="普通弹伤害 20；能量弹 ×5，穿透 8，之后只需半个间隔。\n"
                                  "能量上限 3，每发能量弹消耗 1。\n"
                                  "牛顿被它砸过一次，从此相信了引力。")),
    dict(kind="宇宙榛子炮", unit=unit("宇宙榛子炮", hp=400, dmg=100, cd=0, cd_max=1, extra={"宇宙能量_上限值": 5}),
         ai={"物体_子弹": {"asset": "BT_子弹_宇宙榛子炮"}, "物体_子弹2": {"asset": "BT_子弹_宇宙榛子炮大"},
             "音效_攻击": ["plants/cosmic_shot.wav"], "音效_攻击2": ["plants/cosmic_shot_big.wav"]},
         price=225, cd=(15, 15), info="宇宙榛子炮\n点击开炮，伤害随蓄满的宇宙能量翻倍。",
         tap=True, slots=["gauge:能量槽1"], head=(1.35, 1.05, 0.12, 0.5),
         anims={"stand0": anim(1.8, sway(1.8, 1, -2), play_times=0, fade_in=0.15), "attack0": attack(1.0, [0.45], kick=0.25)},
         comment="The cosmic hazelnut cannon: never aims; a tap fires one shot multiplied by all its cosmic energy.",
         look=dict(file="cosmic_hazelnut_cannon", badge="#e6dccc",
             note="cosmic hazelnut cannon: a brown hazelnut shell on a wide violet mortar barrel",
             parts=[barrel(120, 250, 96, 70, "#5a3ab0", "#1a0a40"),
                    '<path d="M150 62 L150 130 M190 60 L190 132" stroke="#2a1a60" stroke-width="5"/>',
                    '<path d="M20 160 Q10 60 96 40 Q176 60 166 160 Q96 196 20 160 Z" fill="#a06a30" stroke="#3a2206" stroke-width="6" stroke-linejoin="round"/>',
                    '<path d="M26 80 Q96 50 162 80 Q150 40 96 30 Q40 40 26 80 Z" fill="#6a4216" stroke="#3a2206" stroke-width="5"/>',
                    eye(112, 110)]),
         almanac=dict(order=216, summary="宇宙榛子炮：从不自己瞄准；点击它，射出伤害乘以全部能量的一炮。",
                      description="伤害 100 × 能量；4 点以上换成大炮弹。\n"
                                  "能量上限 5，开炮后清零。\n"
                                  "它在等你的命令。一直在等。")),
]


def template(k):
    children = []
    if k.get("tap"):
        # The tap target: a child collider the pointer handling looks for.
        children.append({"name": "点击", "tag": "点击碰撞", "components": [
            {"type": "BoxCollider", "size": [1.0, 1.4], "offset": [0, 0.7]}]})
    ai = {"type": f"AI_{k['kind']}ai", "Data_主属性": {"ref": "."}, **k["ai"]}
    return common.template(k, k["unit"], ai, (k.get("collider", (0.7, 1.1)), (0, 0.55)), children)


def armature(k):
    if "look" in k:
        head = "plants/%s_head.svg" % k["look"]["file"]
    else:
        head = k["pictures"][0]
    slots = [STEM, LEAVES, head_slot(head, *k.get("head", (1.2, 0.93, 0.16, 0.56)))]
    for s in k.get("slots", []):
        if s == "flash":
            slots.append(FLASH)
        elif s.startswith("lamps:"):
            slots += lamps(s[6:].split(","))
        elif s.startswith("gauge:"):
            slots += gauge(s[6:])
    return {"name": k["kind"], "_note": k.get("note", k["comment"]), "bones": BONES, "slots": slots,
            "animations": k["anims"]}


def sniper_hit(out):
    src = source(__file__, "狙击豌豆")
    out.svg("art/effects/sniper_hit.svg",
            '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">\n'
            '  <!-- the sniper\'s hit: a white-hot star burst with a red core -->\n  '
            + star(60, 60, 56, 18, 8, "#fff6c0") + '\n  <circle cx="60" cy="60" r="14" fill="#ff5030" stroke="#7a1000" '
            'stroke-width="4"/>\n</svg>\n', src)
    effect_files(out, "TX_特效_狙击豌豆命中", "effect_sniper_hit", one_shot(
        "effect_sniper_hit", "effects/sniper_hit.svg", 0.8, 0.8, 0.3,
        [{"t": 0, "sx": 0.3, "sy": 0.3, "ease": "in_out"}, {"t": 0.12, "sx": 1.1, "sy": 1.1}, {"t": 0.3, "sx": 1.3, "sy": 1.3}]),
        src)


def complete(k):
    """The card and almanac pictures a row drawn from a look leaves to its file name."""
    if "look" in k:
        k.setdefault("picture", "plants/%s_head.svg" % k["look"]["file"])
        k["almanac"].setdefault("picture", "ui/almanac/%s.svg" % k["look"]["file"])
    return k


# ---- sounds --------------------------------------------------------------------------------------
# Recipes of sounds/synth.py; each clip's generator is seeded from its own path.

def shoot_pea(rng):
    body = envelope(tone(0.1, 520, freq_end=170, curve=0.6), attack=0.001, decay=0.025)
    puff = envelope(biquad(noise(0.1, rng), "lowpass", 1800), attack=0.001, decay=0.008)
    return finish(add(body, scale(puff, 0.5)), peak=0.6)


def shoot_gatling(rng):
    # Shorter and higher than the pea's puff: it fires several times a second.
    body = envelope(tone(0.07, 700, freq_end=260, curve=0.6), attack=0.001, decay=0.016)
    click = envelope(biquad(noise(0.07, rng), "highpass", 2500), attack=0.0005, decay=0.004)
    return finish(add(body, scale(click, 0.4)), peak=0.5)


def shoot_split(rng):
    # Two puffs a hair apart: one out of each mouth.
    out = silence(0.16)
    mix_into(out, shoot_pea(rng), 0.0, gain=0.8)
    mix_into(out, envelope(tone(0.1, 430, freq_end=150, curve=0.6), attack=0.001, decay=0.025), 0.05, gain=0.6)
    return finish(out, peak=0.6)


def godfather_buff(rng):
    # A low rising chord with a shimmer: a blessing, not a shot.
    seconds = 0.6
    out = silence(seconds)
    for i, n in enumerate(("C3", "G3", "E4")):
        f = note_freq(n)
        mix_into(out, shape_env(tone(seconds - 0.08 * i, f, freq_end=f * 1.06, shape="tri"),
                                [(0, 0), (0.05, 1), (0.35, 0.7), (seconds - 0.08 * i, 0)]), 0.08 * i, gain=0.5)
    shimmer = shape_env(biquad(noise(seconds, rng), "highpass", 6000), [(0, 0), (0.2, 0.6), (seconds, 0)])
    return finish(add(out, scale(shimmer, 0.2)), peak=0.6)


def shoot_thorn(rng):
    # A dry, thin whip: three of them a volley.
    whip = envelope(biquad(noise(0.09, rng), "bandpass", 3200, q=2.5, freq_end=1800), attack=0.001, decay=0.03)
    return finish(add(whip, scale(envelope(tone(0.06, 900, freq_end=500), attack=0.001, decay=0.02), 0.3)), peak=0.5)


def tail_swipe(rng):
    # A heavy whoosh sweeping downward.
    whoosh = shape_env(biquad(noise(0.35, rng), "bandpass", 900, q=1.2, freq_end=300),
                       [(0, 0), (0.08, 1), (0.35, 0)])
    return finish(add(whoosh, scale(envelope(tone(0.2, 140, freq_end=70), attack=0.01, decay=0.08), 0.6)), peak=0.7)


def shoot_magic(rng):
    # A bright sparkle that rises.
    out = silence(0.25)
    for i, n in enumerate(("E5", "B5", "E6")):
        f = note_freq(n)
        mix_into(out, envelope(tone(0.12, f, freq_end=f * 1.1, shape="tri"), attack=0.002, decay=0.05), 0.03 * i, gain=0.5)
    return finish(out, peak=0.5)


def shoot_magic_big(rng):
    # The rose's big shot: the sparkle over a low bloom.
    out = silence(0.4)
    mix_into(out, shoot_magic(rng), 0.0, gain=0.8)
    mix_into(out, envelope(tone(0.35, note_freq("A3"), freq_end=note_freq("E4"), shape="tri"), attack=0.01, decay=0.15), 0.0, gain=0.6)
    return finish(out, peak=0.6)


def shoot_cannon(rng):
    # A deep pop with a breath of smoke.
    boom = envelope(tone(0.18, 220, freq_end=60, curve=0.5), attack=0.001, decay=0.06)
    smoke = envelope(biquad(noise(0.2, rng), "lowpass", 1200), attack=0.003, decay=0.07)
    return finish(add(boom, scale(smoke, 0.5)), peak=0.7)


def shoot_frog(rng):
    # A wet croak-spit.
    croak = envelope(tone(0.12, 180, shape="saw", freq_end=320, vibrato=0.1, vib_rate=40), attack=0.003, decay=0.04)
    spit = envelope(biquad(noise(0.06, rng), "highpass", 2000), attack=0.001, decay=0.015)
    return finish(add(croak, scale(spit, 0.5)), peak=0.55)


def pomegranate_chatter(rng):
    # Noisy chatter: short random syllables.
    out = silence(0.45)
    for i in range(5):
        f = rng.uniform(300, 700)
        mix_into(out, envelope(tone(0.07, f, shape="saw", freq_end=f * rng.uniform(0.7, 1.3)), attack=0.004, decay=0.03),
                 0.08 * i, gain=0.4)
    return finish(out, peak=0.55)


def sniper_shot(rng):
    # A sharp crack and a short ring.
    crack = envelope(biquad(noise(0.05, rng), "highpass", 1500), attack=0.0005, decay=0.012)
    ring = envelope(tone(0.3, 1400, freq_end=1200), attack=0.001, decay=0.1)
    return finish(add(crack, scale(ring, 0.25)), peak=0.7)


def burst_blast(rng):
    # A fiery pop: louder and shorter than a bomb.
    boom = envelope(tone(0.5, 120, freq_end=40, curve=0.5), attack=0.002, decay=0.18)
    crackle = envelope(biquad(noise(0.5, rng), "bandpass", 1800, q=0.8), attack=0.002, decay=0.15)
    return finish(add(boom, scale(crackle, 0.7)), peak=0.8)


def jam_click(rng):
    # A dry click and a sputter: the gun jammed.
    click = envelope(biquad(noise(0.03, rng), "highpass", 3000), attack=0.0005, decay=0.008)
    out = silence(0.3)
    mix_into(out, click, 0.0)
    mix_into(out, envelope(biquad(noise(0.2, rng), "lowpass", 800), attack=0.01, decay=0.06), 0.06, gain=0.5)
    return finish(out, peak=0.5)


def cosmic_shot(rng, big):
    # A zappy sweep; the big one lower and longer.
    f0, f1, secs = (1800, 300, 0.35) if big else (1400, 600, 0.18)
    zap = envelope(tone(secs, f0, shape="square", freq_end=f1, curve=0.7), attack=0.002, decay=secs / 3)
    return finish(biquad(zap, "lowpass", 4000), peak=0.5 if not big else 0.65)


CLIPS = {
    "plants/shoot_pea.wav": shoot_pea,
    "plants/shoot_gatling.wav": shoot_gatling,
    "plants/shoot_split.wav": shoot_split,
    "plants/godfather_buff.wav": godfather_buff,
    "plants/shoot_thorn.wav": shoot_thorn,
    "plants/tail_swipe.wav": tail_swipe,
    "plants/shoot_magic.wav": shoot_magic,
    "plants/shoot_magic_big.wav": shoot_magic_big,
    "plants/shoot_cannon.wav": shoot_cannon,
    "plants/shoot_frog.wav": shoot_frog,
    "plants/pomegranate_chatter.wav": pomegranate_chatter,
    "plants/sniper_shot.wav": sniper_shot,
    "plants/burst_blast.wav": burst_blast,
    "plants/jam_click.wav": jam_click,
    "plants/cosmic_shot.wav": partial(cosmic_shot, big=False),
    "plants/cosmic_shot_big.wav": partial(cosmic_shot, big=True),
}


def build(out):
    out.sounds(CLIPS, FROM)
    for path in ("plants/pea_shooter_stem.svg", "plants/pea_shooter_leaves.svg"):
        out.svg("art/" + path, HAND_DRAWN[path], FROM)
    for k in map(complete, KINDS):
        src = source(__file__, k["kind"])
        if "look" in k:
            common.head_files(out, k, src)
        for path in k.get("pictures", ()):
            out.svg("art/" + path, HAND_DRAWN[path], src)
        common.kind_files(out, k, src, template(k), armature(k))
    sniper_hit(out)


# ---- hand-drawn pictures --------------------------------------------------------------------

HAND_DRAWN = {
    "plants/pea_shooter_stem.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="50" height="200" viewBox="0 0 50 200">
  <!-- pea shooter stem, slightly curved -->
  <path d="M25 198 Q10 120 28 2" stroke="#2d6a1f" stroke-width="20" stroke-linecap="round" fill="none"/>
  <path d="M25 198 Q10 120 28 2" stroke="#4fa83a" stroke-width="11" stroke-linecap="round" fill="none"/>
</svg>
""",
    "plants/pea_shooter_leaves.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="240" height="80" viewBox="0 0 240 80">
  <!-- two leaves at the foot of the pea shooter -->
  <path d="M120 62 Q70 10 6 34 Q52 74 120 62 Z" fill="#4fa83a" stroke="#2d6a1f" stroke-width="5" stroke-linejoin="round"/>
  <path d="M120 62 Q170 10 234 34 Q188 74 120 62 Z" fill="#5bb544" stroke="#2d6a1f" stroke-width="5" stroke-linejoin="round"/>
  <path d="M112 58 Q70 36 30 38 M128 58 Q170 36 210 38" stroke="#2d6a1f" stroke-width="3" fill="none"/>
</svg>
""",
    "plants/pea_shooter_head.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="250" height="200" viewBox="0 0 250 200">
  <!-- pea shooter head: a big round head with a mouth tube facing right -->
  <path d="M40 52 Q8 30 2 62 Q26 62 46 74 Z" fill="#4fa83a" stroke="#2d6a1f" stroke-width="5" stroke-linejoin="round"/>
  <path d="M140 72 L222 68 Q240 68 240 95 Q240 122 222 122 L140 120 Z" fill="#6cc24a" stroke="#2d6a1f" stroke-width="6" stroke-linejoin="round"/>
  <ellipse cx="234" cy="95" rx="10" ry="22" fill="#1f4a15" stroke="#2d6a1f" stroke-width="4"/>
  <circle cx="95" cy="100" r="72" fill="#6cc24a" stroke="#2d6a1f" stroke-width="6"/>
  <path d="M50 70 Q70 45 104 44" stroke="#a6e27f" stroke-width="10" stroke-linecap="round" fill="none"/>
  <ellipse cx="122" cy="78" rx="17" ry="21" fill="#ffffff" stroke="#2d6a1f" stroke-width="4"/>
  <circle cx="128" cy="78" r="9" fill="#111111"/>
  <circle cx="131" cy="74" r="3" fill="#ffffff"/>
  <path d="M104 132 Q118 140 134 130" stroke="#2d6a1f" stroke-width="5" stroke-linecap="round" fill="none"/>
</svg>
""",
    "plants/gatling_pea_head.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="270" height="210" viewBox="0 0 270 210">
  <!-- machine-gun pea head: dark olive, an army helmet and a long ribbed barrel -->
  <path d="M140 80 L238 76 Q252 76 252 104 Q252 132 238 132 L140 128 Z" fill="#4f7a2a" stroke="#223a10" stroke-width="6" stroke-linejoin="round"/>
  <path d="M170 78 L170 130 M195 77 L195 131 M220 76 L220 132" stroke="#223a10" stroke-width="5"/>
  <ellipse cx="248" cy="104" rx="11" ry="24" fill="#101a08" stroke="#223a10" stroke-width="4"/>
  <circle cx="95" cy="112" r="70" fill="#5e8f30" stroke="#223a10" stroke-width="6"/>
  <path d="M22 96 Q28 28 100 26 Q170 28 172 92 Z" fill="#3b5a1c" stroke="#1a2a0a" stroke-width="6" stroke-linejoin="round"/>
  <path d="M14 96 L180 92" stroke="#1a2a0a" stroke-width="8" stroke-linecap="round"/>
  <circle cx="70" cy="58" r="6" fill="#6d8f40"/><circle cx="118" cy="48" r="5" fill="#6d8f40"/>
  <ellipse cx="124" cy="112" rx="15" ry="14" fill="#ffffff" stroke="#223a10" stroke-width="4"/>
  <circle cx="129" cy="114" r="8" fill="#111111"/>
  <path d="M106 100 L140 96" stroke="#1a2a0a" stroke-width="6" stroke-linecap="round"/>
  <path d="M100 148 Q116 142 134 148" stroke="#223a10" stroke-width="5" stroke-linecap="round" fill="none"/>
</svg>
""",
    "plants/split_pea_head.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">
  <!-- split-pod pea heads: a lime head facing right and a smaller yellow-green head facing left -->
  <path d="M60 92 L18 90 Q4 90 4 110 Q4 130 18 130 L60 128 Z" fill="#b8d43a" stroke="#5a6a10" stroke-width="5" stroke-linejoin="round"/>
  <ellipse cx="10" cy="110" rx="8" ry="17" fill="#3a4a08"/>
  <circle cx="92" cy="112" r="48" fill="#c6e04a" stroke="#5a6a10" stroke-width="5"/>
  <ellipse cx="76" cy="100" rx="11" ry="13" fill="#ffffff" stroke="#5a6a10" stroke-width="3"/>
  <circle cx="72" cy="102" r="6" fill="#111111"/>
  <path d="M196 74 L268 70 Q286 70 286 96 Q286 122 268 122 L196 120 Z" fill="#8fe040" stroke="#3a7a10" stroke-width="6" stroke-linejoin="round"/>
  <ellipse cx="280" cy="96" rx="10" ry="22" fill="#1f4a10"/>
  <circle cx="170" cy="98" r="62" fill="#9ae64a" stroke="#3a7a10" stroke-width="6"/>
  <path d="M130 70 Q146 48 172 46" stroke="#d8ffa8" stroke-width="9" stroke-linecap="round" fill="none"/>
  <ellipse cx="192" cy="80" rx="15" ry="18" fill="#ffffff" stroke="#3a7a10" stroke-width="4"/>
  <circle cx="197" cy="81" r="8" fill="#111111"/>
  <path d="M176 128 Q190 136 204 126" stroke="#3a7a10" stroke-width="5" stroke-linecap="round" fill="none"/>
</svg>
""",
    "plants/pea_godfather_head.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="260" height="240" viewBox="0 0 260 240">
  <!-- pea godfather head: deep emerald, black fedora with a red band, a grey moustache -->
  <path d="M146 118 L222 114 Q240 114 240 140 Q240 166 222 166 L146 164 Z" fill="#2f8a4a" stroke="#134022" stroke-width="6" stroke-linejoin="round"/>
  <ellipse cx="234" cy="140" rx="10" ry="22" fill="#0c2a14"/>
  <circle cx="100" cy="142" r="78" fill="#38a456" stroke="#134022" stroke-width="6"/>
  <path d="M8 84 Q100 60 196 84 Q196 98 100 94 Q8 98 8 84 Z" fill="#1a1a1a" stroke="#000000" stroke-width="4"/>
  <path d="M44 82 Q48 14 100 14 Q152 14 158 82 Z" fill="#222222" stroke="#000000" stroke-width="5"/>
  <path d="M46 72 Q100 60 156 72 L157 82 Q100 70 45 82 Z" fill="#b8202a"/>
  <path d="M86 30 Q100 42 116 30" stroke="#444444" stroke-width="5" fill="none"/>
  <ellipse cx="128" cy="126" rx="15" ry="17" fill="#ffffff" stroke="#134022" stroke-width="4"/>
  <circle cx="132" cy="129" r="8" fill="#111111"/>
  <path d="M112 110 L146 116" stroke="#0c2a14" stroke-width="6" stroke-linecap="round"/>
  <path d="M96 168 Q118 152 140 168 Q124 160 118 172 Q112 160 96 168 Z" fill="#9a9a9a" stroke="#555555" stroke-width="3"/>
</svg>
""",
    "ui/almanac/pea_shooter.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <path d="M100 190 C96 160 104 140 100 115" stroke="#3e8e2e" stroke-width="10" fill="none" stroke-linecap="round"/>
  <path d="M100 180 C70 170 55 178 45 190 C70 192 88 190 100 180 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
  <path d="M100 180 C130 170 145 178 155 190 C130 192 112 190 100 180 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
  <circle cx="92" cy="78" r="46" fill="#7ed957" stroke="#2f6e20" stroke-width="5"/>
  <rect x="120" y="60" width="46" height="36" rx="12" fill="#7ed957" stroke="#2f6e20" stroke-width="5"/>
  <ellipse cx="166" cy="78" rx="9" ry="17" fill="#2f6e20"/>
  <circle cx="98" cy="64" r="9" fill="#1b1b1b"/><circle cx="101" cy="61" r="3" fill="#fff"/>
  <path d="M58 50 C40 40 36 24 50 20 C52 34 60 40 70 44 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
</svg>
""",
    "ui/almanac/gatling_pea.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <circle cx="100" cy="100" r="96" fill="#dbe8c0"/>
  <path d="M100 196 C96 170 104 150 100 128" stroke="#3e8e2e" stroke-width="10" fill="none" stroke-linecap="round"/>
  <path d="M100 186 C70 176 55 184 45 196 C70 198 88 196 100 186 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
  <path d="M100 186 C130 176 145 184 155 196 C130 198 112 196 100 186 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
  <g transform="translate(20 22) scale(0.62)">
    <path d="M140 80 L238 76 Q252 76 252 104 Q252 132 238 132 L140 128 Z" fill="#4f7a2a" stroke="#223a10" stroke-width="6" stroke-linejoin="round"/>
    <path d="M170 78 L170 130 M195 77 L195 131 M220 76 L220 132" stroke="#223a10" stroke-width="5"/>
    <ellipse cx="248" cy="104" rx="11" ry="24" fill="#101a08" stroke="#223a10" stroke-width="4"/>
    <circle cx="95" cy="112" r="70" fill="#5e8f30" stroke="#223a10" stroke-width="6"/>
    <path d="M22 96 Q28 28 100 26 Q170 28 172 92 Z" fill="#3b5a1c" stroke="#1a2a0a" stroke-width="6" stroke-linejoin="round"/>
    <path d="M14 96 L180 92" stroke="#1a2a0a" stroke-width="8" stroke-linecap="round"/>
    <circle cx="70" cy="58" r="6" fill="#6d8f40"/><circle cx="118" cy="48" r="5" fill="#6d8f40"/>
    <ellipse cx="124" cy="112" rx="15" ry="14" fill="#ffffff" stroke="#223a10" stroke-width="4"/>
    <circle cx="129" cy="114" r="8" fill="#111111"/>
    <path d="M106 100 L140 96" stroke="#1a2a0a" stroke-width="6" stroke-linecap="round"/>
    <path d="M100 148 Q116 142 134 148" stroke="#223a10" stroke-width="5" stroke-linecap="round" fill="none"/>
  </g>
</svg>
""",
    "ui/almanac/split_pea.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <circle cx="100" cy="100" r="96" fill="#eef5c0"/>
  <path d="M100 196 C96 170 104 150 100 128" stroke="#3e8e2e" stroke-width="10" fill="none" stroke-linecap="round"/>
  <path d="M100 186 C70 176 55 184 45 196 C70 198 88 196 100 186 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
  <path d="M100 186 C130 176 145 184 155 196 C130 198 112 196 100 186 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
  <g transform="translate(14 40) scale(0.58)">
    <path d="M60 92 L18 90 Q4 90 4 110 Q4 130 18 130 L60 128 Z" fill="#b8d43a" stroke="#5a6a10" stroke-width="5" stroke-linejoin="round"/>
    <ellipse cx="10" cy="110" rx="8" ry="17" fill="#3a4a08"/>
    <circle cx="92" cy="112" r="48" fill="#c6e04a" stroke="#5a6a10" stroke-width="5"/>
    <ellipse cx="76" cy="100" rx="11" ry="13" fill="#ffffff" stroke="#5a6a10" stroke-width="3"/>
    <circle cx="72" cy="102" r="6" fill="#111111"/>
    <path d="M196 74 L268 70 Q286 70 286 96 Q286 122 268 122 L196 120 Z" fill="#8fe040" stroke="#3a7a10" stroke-width="6" stroke-linejoin="round"/>
    <ellipse cx="280" cy="96" rx="10" ry="22" fill="#1f4a10"/>
    <circle cx="170" cy="98" r="62" fill="#9ae64a" stroke="#3a7a10" stroke-width="6"/>
    <path d="M130 70 Q146 48 172 46" stroke="#d8ffa8" stroke-width="9" stroke-linecap="round" fill="none"/>
    <ellipse cx="192" cy="80" rx="15" ry="18" fill="#ffffff" stroke="#3a7a10" stroke-width="4"/>
    <circle cx="197" cy="81" r="8" fill="#111111"/>
    <path d="M176 128 Q190 136 204 126" stroke="#3a7a10" stroke-width="5" stroke-linecap="round" fill="none"/>
  </g>
</svg>
""",
    "ui/almanac/pea_godfather.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <circle cx="100" cy="100" r="96" fill="#d2ecd8"/>
  <path d="M100 196 C96 170 104 150 100 128" stroke="#3e8e2e" stroke-width="10" fill="none" stroke-linecap="round"/>
  <path d="M100 186 C70 176 55 184 45 196 C70 198 88 196 100 186 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
  <path d="M100 186 C130 176 145 184 155 196 C130 198 112 196 100 186 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
  <g transform="translate(22 8) scale(0.62)">
    <path d="M146 118 L222 114 Q240 114 240 140 Q240 166 222 166 L146 164 Z" fill="#2f8a4a" stroke="#134022" stroke-width="6" stroke-linejoin="round"/>
    <ellipse cx="234" cy="140" rx="10" ry="22" fill="#0c2a14"/>
    <circle cx="100" cy="142" r="78" fill="#38a456" stroke="#134022" stroke-width="6"/>
    <path d="M8 84 Q100 60 196 84 Q196 98 100 94 Q8 98 8 84 Z" fill="#1a1a1a" stroke="#000000" stroke-width="4"/>
    <path d="M44 82 Q48 14 100 14 Q152 14 158 82 Z" fill="#222222" stroke="#000000" stroke-width="5"/>
    <path d="M46 72 Q100 60 156 72 L157 82 Q100 70 45 82 Z" fill="#b8202a"/>
    <path d="M86 30 Q100 42 116 30" stroke="#444444" stroke-width="5" fill="none"/>
    <ellipse cx="128" cy="126" rx="15" ry="17" fill="#ffffff" stroke="#134022" stroke-width="4"/>
    <circle cx="132" cy="129" r="8" fill="#111111"/>
    <path d="M112 110 L146 116" stroke="#0c2a14" stroke-width="6" stroke-linecap="round"/>
    <path d="M96 168 Q118 152 140 168 Q124 160 118 172 Q112 160 96 168 Z" fill="#9a9a9a" stroke="#555555" stroke-width="3"/>
  </g>
</svg>
""",
}


"""The sun producers and the homebody radish: the sunflower, the twin sunflower (an upgrade planted
on a sunflower), the burst sunflower and the radish that pays once when planted. The sun mushroom
produces too; it is drawn on the mushroom build (plants/mushrooms.py).

One row per kind in KINDS (the fields every plant row has are in plants/common.py): its values, its
behaviour's fields, its hand-drawn pictures (named in HAND_DRAWN) and its armature.
"""

from plants import common
from writer import source

FROM = source(__file__)
SUN = {"物体_子弹": {"asset": "阳光"}, "音效_攻击": ["ui/sun_collect.wav"]}


ARMATURE_向日葵 = {
    "name": "向日葵", "_note": "Feet at the origin; the head sits about 1.2 up, where the sun pops out.",
    "bones": [
        {"name": "root"}, {"name": "叶子", "parent": "root", "y": 0.1}, {"name": "茎", "parent": "root", "y": 0.02},
        {"name": "头", "parent": "茎", "y": 0.85},
    ],
    "slots": [
        {
            "name": "茎", "bone": "茎",
            "displays": [{"art": "plants/pea_shooter_stem.svg", "w": 0.24, "h": 0.9, "y": 0.45}],
        },
        {
            "name": "叶子", "bone": "叶子",
            "displays": [{"art": "plants/pea_shooter_leaves.svg", "w": 1.0, "h": 0.33}],
        },
        {
            "name": "头部", "bone": "头",
            "displays": [{"art": "plants/sunflower_head.svg", "w": 1.05, "h": 1.05, "y": 0.1}],
        },
    ],
    "animations": {
        "stand0": {
            "duration": 1.8, "play_times": 0, "fade_in": 0.15,
            "bones": {
                "茎": [
                    {"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.9, "rot": 4, "ease": "in_out"},
                    {"t": 1.8, "rot": 0},
                ],
                "头": [
                    {"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.9, "rot": -5, "ease": "in_out"},
                    {"t": 1.8, "rot": 0},
                ],
            },
        },
        "attack0": {
            "_note": "The head swells and glows; ATTACK drops the sun.", "duration": 1.0, "play_times": 1,
            "fade_in": 0.1,
            "bones": {
                "头": [
                    {"t": 0, "sx": 1, "sy": 1, "ease": "in_out"},
                    {"t": 0.45, "sx": 1.12, "sy": 1.12, "ease": "in_out"}, {"t": 1.0, "sx": 1, "sy": 1},
                ],
            },
            "slots": {
                "头部": [{"t": 0, "color": "#ffffff"}, {"t": 0.45, "color": "#fff3b0"}, {"t": 1.0, "color": "#ffffff"}],
            },
            "events": [{"t": 0.5, "name": "ATTACK"}, {"t": 1.0, "name": "ATTACK_END"}],
        },
    },
}


ARMATURE_双子向日葵 = {
    "name": "双子向日葵", "_note": "Two heads on a forked stem, each about 1.2 up and 0.5 to a side.",
    "bones": [
        {"name": "root"}, {"name": "叶子", "parent": "root", "y": 0.1}, {"name": "茎", "parent": "root", "y": 0.02},
        {"name": "左头", "parent": "茎", "x": -0.42, "y": 0.9}, {"name": "右头", "parent": "茎", "x": 0.42, "y": 0.9},
    ],
    "slots": [
        {
            "name": "茎", "bone": "茎",
            "displays": [{"art": "plants/pea_shooter_stem.svg", "w": 0.24, "h": 0.9, "y": 0.45}],
        },
        {
            "name": "左茎", "bone": "茎",
            "displays": [{"art": "plants/pea_shooter_stem.svg", "w": 0.16, "h": 0.55, "x": -0.2, "y": 0.68, "rot": 40}],
        },
        {
            "name": "右茎", "bone": "茎",
            "displays": [{"art": "plants/pea_shooter_stem.svg", "w": 0.16, "h": 0.55, "x": 0.2, "y": 0.68, "rot": -40}],
        },
        {
            "name": "叶子", "bone": "叶子",
            "displays": [{"art": "plants/pea_shooter_leaves.svg", "w": 1.0, "h": 0.33}],
        },
        {"name": "左头部", "bone": "左头", "displays": [{"art": "plants/sunflower_head.svg", "w": 0.8, "h": 0.8}]},
        {"name": "右头部", "bone": "右头", "displays": [{"art": "plants/sunflower_head.svg", "w": 0.8, "h": 0.8}]},
    ],
    "animations": {
        "stand0": {
            "duration": 1.8, "play_times": 0, "fade_in": 0.15,
            "bones": {
                "茎": [
                    {"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.9, "rot": 3, "ease": "in_out"},
                    {"t": 1.8, "rot": 0},
                ],
                "左头": [
                    {"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.9, "rot": 6, "ease": "in_out"},
                    {"t": 1.8, "rot": 0},
                ],
                "右头": [
                    {"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.9, "rot": -6, "ease": "in_out"},
                    {"t": 1.8, "rot": 0},
                ],
            },
        },
        "attack0": {
            "duration": 1.0, "play_times": 1, "fade_in": 0.1,
            "bones": {
                "左头": [
                    {"t": 0, "sx": 1, "sy": 1, "ease": "in_out"},
                    {"t": 0.45, "sx": 1.14, "sy": 1.14, "ease": "in_out"}, {"t": 1.0, "sx": 1, "sy": 1},
                ],
                "右头": [
                    {"t": 0, "sx": 1, "sy": 1, "ease": "in_out"},
                    {"t": 0.45, "sx": 1.14, "sy": 1.14, "ease": "in_out"}, {"t": 1.0, "sx": 1, "sy": 1},
                ],
            },
            "slots": {
                "左头部": [{"t": 0, "color": "#ffffff"}, {"t": 0.45, "color": "#fff3b0"}, {"t": 1.0, "color": "#ffffff"}],
                "右头部": [{"t": 0, "color": "#ffffff"}, {"t": 0.45, "color": "#fff3b0"}, {"t": 1.0, "color": "#ffffff"}],
            },
            "events": [{"t": 0.5, "name": "ATTACK"}, {"t": 1.0, "name": "ATTACK_END"}],
        },
    },
}


ARMATURE_燃爆向日葵 = {
    "name": "燃爆向日葵",
    "_note": "Like the sunflower; stand_bz0 flickers red before the last suns, death0 swells and bursts.",
    "bones": [
        {"name": "root"}, {"name": "叶子", "parent": "root", "y": 0.1}, {"name": "茎", "parent": "root", "y": 0.02},
        {"name": "头", "parent": "茎", "y": 0.85},
    ],
    "slots": [
        {
            "name": "茎", "bone": "茎",
            "displays": [{"art": "plants/pea_shooter_stem.svg", "w": 0.24, "h": 0.9, "y": 0.45}],
        },
        {
            "name": "叶子", "bone": "叶子",
            "displays": [{"art": "plants/pea_shooter_leaves.svg", "w": 1.0, "h": 0.33}],
        },
        {
            "name": "头部", "bone": "头",
            "displays": [{"art": "plants/burst_sunflower_head.svg", "w": 1.1, "h": 1.1, "y": 0.1}],
        },
        {
            "name": "火光", "bone": "头", "display": -1,
            "displays": [{"shape": "ellipse", "w": 2.6, "h": 2.6, "y": 0.1, "color": "#ff7a1ecc"}],
        },
    ],
    "animations": {
        "stand0": {
            "duration": 1.6, "play_times": 0, "fade_in": 0.15,
            "bones": {
                "茎": [
                    {"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.8, "rot": 4, "ease": "in_out"},
                    {"t": 1.6, "rot": 0},
                ],
                "头": [
                    {"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.8, "rot": -6, "ease": "in_out"},
                    {"t": 1.6, "rot": 0},
                ],
            },
            "slots": {"火光": [{"t": 0, "display": -1}]},
        },
        "stand_bz0": {
            "_note": "About to burst: a quick, hot flicker.", "duration": 0.6, "play_times": 0, "fade_in": 0.1,
            "bones": {
                "茎": [
                    {"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.3, "rot": 6, "ease": "in_out"},
                    {"t": 0.6, "rot": 0},
                ],
                "头": [{"t": 0, "sx": 1, "sy": 1}, {"t": 0.3, "sx": 1.08, "sy": 1.08}, {"t": 0.6, "sx": 1, "sy": 1}],
            },
            "slots": {
                "火光": [{"t": 0, "display": -1}],
                "头部": [{"t": 0, "color": "#ffffff"}, {"t": 0.3, "color": "#ff6a4a"}, {"t": 0.6, "color": "#ffffff"}],
            },
        },
        "attack0": {
            "duration": 0.9, "play_times": 1, "fade_in": 0.1,
            "bones": {
                "头": [
                    {"t": 0, "sx": 1, "sy": 1, "ease": "in_out"},
                    {"t": 0.4, "sx": 1.15, "sy": 1.15, "ease": "in_out"}, {"t": 0.9, "sx": 1, "sy": 1},
                ],
            },
            "slots": {
                "头部": [{"t": 0, "color": "#ffffff"}, {"t": 0.4, "color": "#ffd090"}, {"t": 0.9, "color": "#ffffff"}],
            },
            "events": [{"t": 0.45, "name": "ATTACK"}, {"t": 0.9, "name": "ATTACK_END"}],
        },
        "death0": {
            "_note": "DEATH_ATTACK is the blast, DEATH removes the plant.", "duration": 0.8, "play_times": 1,
            "fade_in": 0.05,
            "bones": {
                "头": [
                    {"t": 0, "sx": 1, "sy": 1, "ease": "in_out"}, {"t": 0.5, "sx": 1.4, "sy": 1.4},
                    {"t": 0.8, "sx": 0.2, "sy": 0.2},
                ],
            },
            "slots": {
                "头部": [{"t": 0, "color": "#ffffff"}, {"t": 0.5, "color": "#ff4a2a"}, {"t": 0.55, "alpha": 0}],
                "火光": [{"t": 0, "display": -1}, {"t": 0.5, "display": 0, "alpha": 1}, {"t": 0.8, "alpha": 0}],
                "茎": [{"t": 0, "alpha": 1}, {"t": 0.5, "alpha": 1}, {"t": 0.6, "alpha": 0}],
                "叶子": [{"t": 0, "alpha": 1}, {"t": 0.5, "alpha": 1}, {"t": 0.6, "alpha": 0}],
            },
            "events": [{"t": 0.5, "name": "DEATH_ATTACK"}, {"t": 0.8, "name": "DEATH"}],
        },
    },
}


ARMATURE_宅宅萝卜 = {
    "name": "宅宅萝卜", "_note": "Slots 身体, 右眼, 左眼, 嘴 show the hurt face at display 1.",
    "bones": [{"name": "root"}, {"name": "身", "parent": "root", "y": 0.02}, {"name": "脸", "parent": "身", "y": 0.48}],
    "slots": [
        {
            "name": "身体", "bone": "身",
            "displays": [
                {"art": "plants/radish_body.svg", "w": 1.0, "h": 1.1, "y": 0.55},
                {"art": "plants/radish_body_hurt.svg", "w": 1.0, "h": 1.1, "y": 0.55},
            ],
        },
        {
            "name": "左眼", "bone": "脸",
            "displays": [
                {"art": "plants/radish_eye.svg", "w": 0.22, "h": 0.22, "x": -0.18},
                {"art": "plants/radish_eye_hurt.svg", "w": 0.22, "h": 0.22, "x": -0.18},
            ],
        },
        {
            "name": "右眼", "bone": "脸",
            "displays": [
                {"art": "plants/radish_eye.svg", "w": 0.22, "h": 0.22, "x": 0.18},
                {"art": "plants/radish_eye_hurt.svg", "w": 0.22, "h": 0.22, "x": 0.18},
            ],
        },
        {
            "name": "嘴", "bone": "脸",
            "displays": [
                {"art": "plants/radish_mouth.svg", "w": 0.2, "h": 0.1, "y": -0.16},
                {"art": "plants/radish_mouth_hurt.svg", "w": 0.2, "h": 0.1, "y": -0.16},
            ],
        },
    ],
    "animations": {
        "stand0": {
            "_note": "No display keys: the hurt face set by the game stays.", "duration": 2.0, "play_times": 0,
            "fade_in": 0.15,
            "bones": {
                "身": [
                    {"t": 0, "sx": 1, "sy": 1, "ease": "in_out"},
                    {"t": 1.0, "sx": 1.04, "sy": 0.96, "ease": "in_out"}, {"t": 2.0, "sx": 1, "sy": 1},
                ],
            },
        },
    },
}


KINDS = [
    dict(kind="向日葵", ai=dict(SUN, type="AI_向日葵ai"), armature=ARMATURE_向日葵,
         unit=common.unit("向日葵", height=1.2, **{"攻击_间隔": 17, "攻击_间隔上限": 24, "种族_向日葵": True, "种族_花朵": True}),
         price=50, cd=(2, 7.5), info="向日葵\n定时产出阳光，是经济的根本。",
         pictures=("plants/sunflower_head.svg", "ui/almanac/sunflower.svg"), picture="ui/almanac/sunflower.svg",
         comment="The sunflower: 25 sun every 24 s, the first about 7 s after planting.",
         almanac=dict(order=4, picture="ui/almanac/sunflower.svg", summary="向日葵：定时产出阳光，是经济的根本。",
                      description="每次产出 25 阳光。\n阳光是种植的本钱，先种几棵向日葵总没错。")),
    dict(kind="双子向日葵", ai=dict(SUN, type="AI_双子向日葵ai"), armature=ARMATURE_双子向日葵,
         unit=common.unit("双子向日葵", height=1.2, **{"攻击_间隔": 12, "攻击_间隔上限": 24, "种族_向日葵": True,
                                                       "种族_花朵": True}),
         collider=((0.9, 1.2), (0, 0.6)), price=150, cd=(20, 30), purple=True,
         info="双子向日葵\n种在向日葵上，一次产出两份阳光，并让其他向日葵加速。",
         pictures=("ui/almanac/twin_sunflower.svg",), picture="ui/almanac/twin_sunflower.svg",
         comment="The twin sunflower, planted on a sunflower: two suns of 25 every 24 s and a speed-up for the other sunflowers.",
         almanac=dict(order=5, picture="ui/almanac/twin_sunflower.svg", summary="双子向日葵：种在向日葵上，一次产出两份阳光。",
                      description="每次两份阳光，并让其他向日葵加速。\n两个脑袋，两倍的阳光，一样的好脾气。")),
    dict(kind="燃爆向日葵", ai=dict(SUN, type="AI_燃爆向日葵ai", 音效_死亡=["field/explosion.wav"]),
         armature=ARMATURE_燃爆向日葵,
         unit=common.unit("燃爆向日葵", height=1.2, **{"攻击_间隔": 7, "攻击_间隔上限": 14, "攻击_伤害值": 60,
                                                       "攻击_范围": 1.6, "种族_向日葵": True, "种族_燃爆": True}),
         price=100, cd=(20, 30), info="燃爆向日葵\n产出七份大阳光后爆炸，会伤到身旁的己方单位。",
         pictures=("plants/burst_sunflower_head.svg", "ui/almanac/blaze_sunflower.svg"),
         picture="ui/almanac/blaze_sunflower.svg",
         comment="The burst sunflower: seven suns of 50 every 14 s, then it bursts over its own side close by.",
         almanac=dict(order=7, picture="ui/almanac/blaze_sunflower.svg", summary="燃爆向日葵：产出七份大阳光后爆炸。",
                      description="爆炸会伤到身旁的己方单位。\n它热情似火，阳光也格外充足，只是脾气太急。")),
    dict(kind="宅宅萝卜", ai={"type": "AI_宅宅萝卜ai", "物体_子弹": {"asset": "阳光"}}, armature=ARMATURE_宅宅萝卜,
         unit=common.unit("宅宅萝卜", height=1.0, **{"特性_不能被铲掉": True}),
         collider=((0.8, 1.0), (0, 0.5)), price=75, cd=(10, 20),
         info="宅宅萝卜\n种下立即给出阳光（白天100，夜晚50）。被吃掉时会让僵尸变强。",
         pictures=("plants/radish_body.svg", "plants/radish_body_hurt.svg", "plants/radish_eye.svg",
                   "plants/radish_eye_hurt.svg", "plants/radish_mouth.svg", "plants/radish_mouth_hurt.svg",
                   "ui/almanac/homebody_radish.svg"), picture="ui/almanac/homebody_radish.svg",
         comment="The homebody radish: one sun of 100 by day (50 by night) when planted; whoever finishes eating it grows strong.",
         almanac=dict(order=8, picture="ui/almanac/homebody_radish.svg", summary="宅宅萝卜：种下立即给出阳光。",
                      description="白天给出 100 阳光，夜晚 50。\n它从不出门。被吃掉时会让僵尸变强，要护好它。")),
]


def build(out):
    for k in KINDS:
        src = source(__file__, k["kind"])
        for path in k["pictures"]:
            out.svg("art/" + path, HAND_DRAWN[path], src)
        ai = dict({"type": k["ai"]["type"], "Data_主属性": {"ref": "."}}, **{f: v for f, v in k["ai"].items() if f != "type"})
        template = common.template(k, k["unit"], ai, k.get("collider", ((0.7, 1.1), (0, 0.55))))
        common.kind_files(out, k, src, template, k["armature"])


# ---- hand-drawn pictures --------------------------------------------------------------------

HAND_DRAWN = {
    "plants/sunflower_head.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="220" height="220" viewBox="0 0 220 220">
  <!-- sunflower head: a ring of petals round a smiling brown face -->
  <g fill="#ffcf2e" stroke="#d98e0b" stroke-width="5" stroke-linejoin="round">
    <ellipse cx="110" cy="28" rx="20" ry="30"/>
    <ellipse cx="110" cy="192" rx="20" ry="30"/>
    <ellipse cx="28" cy="110" rx="30" ry="20"/>
    <ellipse cx="192" cy="110" rx="30" ry="20"/>
    <ellipse cx="52" cy="52" rx="20" ry="30" transform="rotate(-45 52 52)"/>
    <ellipse cx="168" cy="168" rx="20" ry="30" transform="rotate(-45 168 168)"/>
    <ellipse cx="168" cy="52" rx="20" ry="30" transform="rotate(45 168 52)"/>
    <ellipse cx="52" cy="168" rx="20" ry="30" transform="rotate(45 52 168)"/>
  </g>
  <circle cx="110" cy="110" r="62" fill="#9a5a22" stroke="#5e3210" stroke-width="6"/>
  <circle cx="88" cy="98" r="9" fill="#1a0e04"/>
  <circle cx="132" cy="98" r="9" fill="#1a0e04"/>
  <circle cx="91" cy="95" r="3" fill="#ffffff"/>
  <circle cx="135" cy="95" r="3" fill="#ffffff"/>
  <path d="M84 126 Q110 150 136 126" stroke="#1a0e04" stroke-width="6" stroke-linecap="round" fill="none"/>
  <ellipse cx="74" cy="122" rx="9" ry="6" fill="#d9795a" fill-opacity="0.7"/>
  <ellipse cx="146" cy="122" rx="9" ry="6" fill="#d9795a" fill-opacity="0.7"/>
</svg>
""",
    "ui/almanac/sunflower.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <path d="M100 192 C96 160 104 140 100 120" stroke="#3e8e2e" stroke-width="10" fill="none" stroke-linecap="round"/>
  <path d="M100 176 C70 162 52 172 44 186 C70 190 88 188 100 176 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
  <g fill="#ffd23f" stroke="#e0a020" stroke-width="4">
    <ellipse cx="100" cy="30" rx="18" ry="26"/><ellipse cx="100" cy="126" rx="18" ry="26"/>
    <ellipse cx="52" cy="78" rx="26" ry="18"/><ellipse cx="148" cy="78" rx="26" ry="18"/>
    <ellipse cx="66" cy="44" rx="18" ry="24" transform="rotate(-45 66 44)"/><ellipse cx="134" cy="44" rx="18" ry="24" transform="rotate(45 134 44)"/>
    <ellipse cx="66" cy="112" rx="18" ry="24" transform="rotate(45 66 112)"/><ellipse cx="134" cy="112" rx="18" ry="24" transform="rotate(-45 134 112)"/>
  </g>
  <circle cx="100" cy="78" r="34" fill="#9a6a32" stroke="#5a3a1c" stroke-width="4"/>
  <circle cx="88" cy="72" r="5" fill="#1b1b1b"/><circle cx="112" cy="72" r="5" fill="#1b1b1b"/>
  <path d="M86 88 Q100 100 114 88" stroke="#1b1b1b" stroke-width="4" fill="none" stroke-linecap="round"/>
</svg>
""",
    "ui/almanac/twin_sunflower.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <path d="M100 192 C98 160 100 140 100 126 M100 140 C80 120 64 110 58 96 M100 140 C120 120 136 110 142 96" stroke="#3e8e2e" stroke-width="9" fill="none" stroke-linecap="round"/>
  <g fill="#ffd23f" stroke="#e0a020" stroke-width="4">
    <circle cx="58" cy="36" r="14"/><circle cx="26" cy="64" r="14"/><circle cx="90" cy="64" r="14"/><circle cx="40" cy="98" r="14"/><circle cx="78" cy="98" r="14"/>
    <circle cx="142" cy="36" r="14"/><circle cx="110" cy="64" r="14"/><circle cx="174" cy="64" r="14"/><circle cx="122" cy="98" r="14"/><circle cx="162" cy="98" r="14"/>
  </g>
  <circle cx="58" cy="68" r="26" fill="#9a6a32" stroke="#5a3a1c" stroke-width="4"/>
  <circle cx="142" cy="68" r="26" fill="#9a6a32" stroke="#5a3a1c" stroke-width="4"/>
  <g fill="#1b1b1b"><circle cx="50" cy="64" r="4"/><circle cx="66" cy="64" r="4"/><circle cx="134" cy="64" r="4"/><circle cx="150" cy="64" r="4"/></g>
  <path d="M48 76 Q58 84 68 76 M132 76 Q142 84 152 76" stroke="#1b1b1b" stroke-width="3.5" fill="none" stroke-linecap="round"/>
</svg>
""",
    "plants/burst_sunflower_head.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="220" height="220" viewBox="0 0 220 220">
  <!-- burst sunflower head: flame-tipped petals and a hot, grinning face -->
  <g fill="#ff8a1e" stroke="#c2410c" stroke-width="5" stroke-linejoin="round">
    <path d="M110 0 L128 44 L92 44 Z"/>
    <path d="M110 220 L92 176 L128 176 Z"/>
    <path d="M0 110 L44 92 L44 128 Z"/>
    <path d="M220 110 L176 128 L176 92 Z"/>
    <path d="M32 32 L76 52 L52 76 Z"/>
    <path d="M188 188 L144 168 L168 144 Z"/>
    <path d="M188 32 L168 76 L144 52 Z"/>
    <path d="M32 188 L52 144 L76 168 Z"/>
  </g>
  <circle cx="110" cy="110" r="64" fill="#ffd23a" stroke="#c2410c" stroke-width="6"/>
  <circle cx="110" cy="110" r="46" fill="#b33a12"/>
  <path d="M80 92 L100 100 M140 92 L120 100" stroke="#1a0e04" stroke-width="7" stroke-linecap="round"/>
  <circle cx="92" cy="104" r="7" fill="#1a0e04"/>
  <circle cx="128" cy="104" r="7" fill="#1a0e04"/>
  <path d="M88 124 Q110 144 132 124 Z" fill="#1a0e04"/>
</svg>
""",
    "ui/almanac/blaze_sunflower.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <path d="M100 192 C96 160 104 140 100 120" stroke="#3e8e2e" stroke-width="10" fill="none" stroke-linecap="round"/>
  <path d="M100 176 C70 162 52 172 44 186 C70 190 88 188 100 176 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
  <g fill="#ff7a2a" stroke="#c8401a" stroke-width="4">
    <ellipse cx="100" cy="30" rx="18" ry="26"/><ellipse cx="100" cy="126" rx="18" ry="26"/>
    <ellipse cx="52" cy="78" rx="26" ry="18"/><ellipse cx="148" cy="78" rx="26" ry="18"/>
    <ellipse cx="66" cy="44" rx="18" ry="24" transform="rotate(-45 66 44)"/><ellipse cx="134" cy="44" rx="18" ry="24" transform="rotate(45 134 44)"/>
    <ellipse cx="66" cy="112" rx="18" ry="24" transform="rotate(45 66 112)"/><ellipse cx="134" cy="112" rx="18" ry="24" transform="rotate(-45 134 112)"/>
  </g>
  <circle cx="100" cy="78" r="34" fill="#7a3a1c" stroke="#5a3a1c" stroke-width="4"/>
  <circle cx="88" cy="72" r="5" fill="#1b1b1b"/><circle cx="112" cy="72" r="5" fill="#1b1b1b"/>
  <path d="M86 88 Q100 100 114 88" stroke="#1b1b1b" stroke-width="4" fill="none" stroke-linecap="round"/>
</svg>
""",
    "plants/radish_body.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="220" viewBox="0 0 200 220">
  <!-- homebody radish: a plump white root with a leafy top -->
  <path d="M100 60 Q60 0 40 20 Q70 30 88 64 Z" fill="#5bb544" stroke="#2d6a1f" stroke-width="5" stroke-linejoin="round"/>
  <path d="M100 60 Q140 -4 164 18 Q132 30 112 64 Z" fill="#4fa83a" stroke="#2d6a1f" stroke-width="5" stroke-linejoin="round"/>
  <path d="M100 56 Q186 60 176 140 Q166 200 100 214 Q34 200 24 140 Q14 60 100 56 Z" fill="#fbf6f2" stroke="#b9868f" stroke-width="6" stroke-linejoin="round"/>
  <path d="M100 56 Q140 60 158 84 Q120 70 100 72 Q80 70 42 84 Q60 60 100 56 Z" fill="#f07a9a"/>
  <ellipse cx="60" cy="150" rx="12" ry="8" fill="#f3a9b8" fill-opacity="0.8"/>
  <ellipse cx="140" cy="150" rx="12" ry="8" fill="#f3a9b8" fill-opacity="0.8"/>
</svg>
""",
    "plants/radish_body_hurt.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="220" viewBox="0 0 200 220">
  <!-- homebody radish, bitten: a drooping top and scratches -->
  <path d="M100 60 Q50 30 34 54 Q66 48 88 66 Z" fill="#7a9a3a" stroke="#3d5a1f" stroke-width="5" stroke-linejoin="round"/>
  <path d="M100 60 Q150 28 170 50 Q134 48 112 66 Z" fill="#6d8f33" stroke="#3d5a1f" stroke-width="5" stroke-linejoin="round"/>
  <path d="M100 56 Q186 60 176 140 Q166 200 100 214 Q34 200 24 140 Q14 60 100 56 Z" fill="#efe6df" stroke="#b9868f" stroke-width="6" stroke-linejoin="round"/>
  <path d="M150 96 L166 112 M144 110 L160 126 M40 170 L58 160" stroke="#b9868f" stroke-width="5" stroke-linecap="round"/>
</svg>
""",
    "plants/radish_eye.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">
  <!-- a content, half-closed eye -->
  <ellipse cx="30" cy="32" rx="20" ry="16" fill="#ffffff" stroke="#3a2a2a" stroke-width="4"/>
  <circle cx="32" cy="36" r="8" fill="#1a0e04"/>
  <path d="M8 26 Q30 12 52 26" stroke="#3a2a2a" stroke-width="5" stroke-linecap="round" fill="#fbf6f2"/>
</svg>
""",
    "plants/radish_eye_hurt.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">
  <!-- a squeezed, teary eye -->
  <path d="M10 22 L30 32 L10 42" stroke="#3a2a2a" stroke-width="5" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
  <path d="M40 40 Q44 50 40 56 Q36 50 40 40 Z" fill="#6fc3ff"/>
</svg>
""",
    "plants/radish_mouth.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="60" height="30" viewBox="0 0 60 30">
  <!-- a small smile -->
  <path d="M8 8 Q30 28 52 8" stroke="#3a2a2a" stroke-width="5" stroke-linecap="round" fill="none"/>
</svg>
""",
    "plants/radish_mouth_hurt.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="60" height="30" viewBox="0 0 60 30">
  <!-- a wobbly frown -->
  <path d="M8 22 Q18 8 30 18 Q42 8 52 22" stroke="#3a2a2a" stroke-width="5" stroke-linecap="round" fill="none"/>
</svg>
""",
    "ui/almanac/homebody_radish.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <path d="M100 60 C80 30 70 20 60 14 M100 60 C100 30 104 18 112 8 M100 60 C118 34 132 26 146 22" stroke="#3e8e2e" stroke-width="10" fill="none" stroke-linecap="round"/>
  <path d="M100 56 C150 56 160 120 130 160 C118 176 108 190 100 194 C92 190 82 176 70 160 C40 120 50 56 100 56 Z" fill="#f4f0ea" stroke="#9a8a7a" stroke-width="5"/>
  <path d="M58 100 Q100 84 142 100 L140 116 Q100 100 60 116 Z" fill="#d94a7a" stroke="#8a2a4a" stroke-width="3"/>
  <circle cx="86" cy="128" r="5" fill="#1b1b1b"/><circle cx="114" cy="128" r="5" fill="#1b1b1b"/>
  <path d="M88 146 Q100 152 112 146" stroke="#1b1b1b" stroke-width="4" fill="none" stroke-linecap="round"/>
</svg>
""",
}

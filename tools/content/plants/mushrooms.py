"""The mushrooms: the sun mushroom, the small and big spray mushrooms, the timid, revenge, slime,
thunder and guard mushrooms. Most sleep by day and wake at night or with a coffee bean.

One row per kind in KINDS, on the mushroom build of plants/mushroom_body.py (the fields every
plant row has are in plants/common.py). Effects a kind plays (sprays, the bolt) and the timid
mushroom's grass tuft are built with their kind.
"""

from armature import effect_files, one_shot
from plants.mushroom_body import build_kinds
from sounds.synth import add, biquad, envelope, finish, noise, scale, shape_env, thud, tone
from writer import source

FROM = source(__file__)

MUSHROOM = {"种族_蘑菇": True}

BOLT_CAP = ['<path d="M104 20 L84 62 L102 62 L90 100 L124 52 L104 52 L116 20 Z" fill="#fff45c" stroke="#7a6a00" '
            'stroke-width="4" stroke-linejoin="round"/>']
GOO_CAP = ['<path d="M40 112 q4 14 10 0 M120 116 q5 16 11 0 M160 110 q3 10 8 0" stroke="#4e9a1a" stroke-width="8" '
           'fill="none" stroke-linecap="round"/>']


HELMET_CAP = ['<path d="M30 70 Q30 20 100 18 Q170 20 170 70 Z" fill="#8a8f9a" stroke="#3a3e46" stroke-width="6"/>',
              '<path d="M100 18 L100 70 M60 40 L140 40" stroke="#3a3e46" stroke-width="5"/>',
              '<circle cx="100" cy="14" r="8" fill="#d0a040" stroke="#6a4a10" stroke-width="3"/>']


SUN_MUSHROOM_ART = {
    "plants/sun_mushroom_cap.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="130" viewBox="0 0 200 130">
  <!-- sun mushroom cap: a warm yellow dome with paler spots -->
  <path d="M8 112 Q8 10 100 8 Q192 10 192 112 Q100 128 8 112 Z" fill="#f4c232" stroke="#b7791a" stroke-width="6" stroke-linejoin="round"/>
  <circle cx="62" cy="52" r="14" fill="#fbe48a"/>
  <circle cx="128" cy="38" r="11" fill="#fbe48a"/>
  <circle cx="150" cy="78" r="13" fill="#fbe48a"/>
  <circle cx="92" cy="86" r="9" fill="#fbe48a"/>
</svg>
""",
    "plants/sun_mushroom_face.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="120" height="110" viewBox="0 0 120 110">
  <!-- sun mushroom stalk, awake -->
  <path d="M18 10 Q8 100 30 104 L90 104 Q112 100 102 10 Z" fill="#fbf1d6" stroke="#b08a4a" stroke-width="5" stroke-linejoin="round"/>
  <circle cx="44" cy="46" r="8" fill="#1a0e04"/>
  <circle cx="76" cy="46" r="8" fill="#1a0e04"/>
  <circle cx="46" cy="43" r="2.5" fill="#ffffff"/>
  <circle cx="78" cy="43" r="2.5" fill="#ffffff"/>
  <path d="M46 70 Q60 82 74 70" stroke="#1a0e04" stroke-width="5" stroke-linecap="round" fill="none"/>
</svg>
""",
    "plants/sun_mushroom_face_sleep.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="120" height="110" viewBox="0 0 120 110">
  <!-- sun mushroom stalk, asleep -->
  <path d="M18 10 Q8 100 30 104 L90 104 Q112 100 102 10 Z" fill="#e9dfc4" stroke="#b08a4a" stroke-width="5" stroke-linejoin="round"/>
  <path d="M34 48 Q44 56 54 48 M66 48 Q76 56 86 48" stroke="#1a0e04" stroke-width="5" stroke-linecap="round" fill="none"/>
  <ellipse cx="60" cy="76" rx="7" ry="5" fill="#1a0e04"/>
</svg>
""",
    "ui/almanac/sun_shroom.svg": """\
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <rect x="74" y="104" width="52" height="80" rx="22" fill="#f2e6c8" stroke="#8a7650" stroke-width="5"/>
  <path d="M30 110 C30 50 170 50 170 110 Z" fill="#f5b83a" stroke="#a86a12" stroke-width="5" stroke-linejoin="round"/>
  <g fill="#ffe88a"><circle cx="70" cy="84" r="10"/><circle cx="110" cy="72" r="12"/><circle cx="142" cy="94" r="8"/></g>
  <circle cx="88" cy="140" r="5" fill="#1b1b1b"/><circle cx="112" cy="140" r="5" fill="#1b1b1b"/>
  <path d="M90 156 Q100 164 110 156" stroke="#1b1b1b" stroke-width="4" fill="none" stroke-linecap="round"/>
</svg>
""",
}



# (template, armature, picture, svg, width, height, duration)
EFFECTS = [
    ("TX_特效_大喷菇喷雾", "effect_fume_spray", "effects/fume_spray.svg",
     '<svg xmlns="http://www.w3.org/2000/svg" width="300" height="100" viewBox="0 0 300 100">\n'
     '  <path d="M0 50 Q60 10 150 16 Q250 6 298 40 Q300 60 298 64 Q250 96 150 86 Q60 92 0 50 Z" fill="#b48ad8" '
     'opacity="0.7"/>\n  <circle cx="80" cy="40" r="14" fill="#dcc6f0" opacity="0.8"/><circle cx="170" cy="60" r="18" '
     'fill="#dcc6f0" opacity="0.7"/><circle cx="250" cy="44" r="12" fill="#dcc6f0" opacity="0.7"/>\n</svg>\n', 3.2, 1.1, 0.5),
    ("TX_特效_黏液菇喷雾", "effect_slime_spray", "effects/slime_spray.svg",
     '<svg xmlns="http://www.w3.org/2000/svg" width="300" height="100" viewBox="0 0 300 100">\n'
     '  <path d="M0 50 Q60 10 150 16 Q250 6 298 40 Q300 60 298 64 Q250 96 150 86 Q60 92 0 50 Z" fill="#7cc83a" '
     'opacity="0.7"/>\n  <circle cx="90" cy="62" r="12" fill="#c4f08a" opacity="0.9"/><circle cx="190" cy="38" r="16" '
     'fill="#c4f08a" opacity="0.8"/><circle cx="260" cy="62" r="10" fill="#c4f08a" opacity="0.8"/>\n</svg>\n', 3.2, 1.1, 0.5),
    ("TX_特效_雷蘑菇闪电", "effect_thunder_bolt", "effects/thunder_bolt.svg",
     '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="300" viewBox="0 0 100 300">\n'
     '  <path d="M60 0 L24 130 L52 130 L18 300 L86 110 L56 110 L80 0 Z" fill="#fff45c" stroke="#f0a000" '
     'stroke-width="6" stroke-linejoin="round"/>\n</svg>\n', 0.9, 2.7, 0.35),
]


def effect_armature(e):
    name, _, art, _, w, h, duration = e
    return one_shot(name, art, w, h, duration, [{"t": 0, "sx": 0.6, "sy": 0.8}, {"t": duration * 0.4, "sx": 1, "sy": 1},
                                                {"t": duration, "sx": 1.1, "sy": 1.05}], y=h / 2)


def tuft_armature():
    """The timid mushroom's grass tuft, played by bare state names on the second runtime."""
    blade = lambda x, h, c: {"shape": "polygon", "points": [[x - 0.08, 0], [x + 0.08, 0], [x + 0.02, h]],
                             "color": c, "outline": "#2a5a18", "outline_width": 0.02}
    low = [{"t": 0, "sy": 0.5}]
    anims = {
        "stand": {"duration": 1.4, "play_times": 0, "bones": {"丛": [{"t": 0, "sy": 0.5, "ease": "in_out"},
                                                                   {"t": 0.7, "sy": 0.55, "ease": "in_out"},
                                                                   {"t": 1.4, "sy": 0.5}]}},
        "sj": {"duration": 1.0, "play_times": 0, "bones": {"丛": low}},
        "attack": {"duration": 0.7, "play_times": 0, "bones": {"丛": low}},
        "st": {"duration": 0.4, "play_times": 0, "bones": {"丛": [{"t": 0, "sy": 0.5}, {"t": 0.4, "sy": 1.2}]}},
        "stand_st": {"duration": 0.8, "play_times": 0, "bones": {"丛": [{"t": 0, "sy": 1.2, "rot": -3},
                                                                      {"t": 0.4, "sy": 1.25, "rot": 3},
                                                                      {"t": 0.8, "sy": 1.2, "rot": -3}]}},
        "ql": {"duration": 0.5, "play_times": 0, "bones": {"丛": [{"t": 0, "sy": 1.2}, {"t": 0.5, "sy": 0.5}]}},
    }
    return {"name": "胆小菇_草丛", "_note": "A grass tuft in front of the timid mushroom's feet.",
            "bones": [{"name": "root"}, {"name": "丛", "parent": "root"}],
            "slots": [{"name": "叶%d" % i, "bone": "丛", "displays": [blade(x, h, c)]}
                      for i, (x, h, c) in enumerate([(-0.28, 0.4, "#5aa832"), (-0.1, 0.55, "#6cc03e"),
                                                     (0.1, 0.5, "#4c9a2a"), (0.28, 0.42, "#6cc03e")])],
            "animations": anims}


def effects(*names):
    """The one-shot effects a kind's behaviour instantiates, by template name."""
    def build(out, src):
        for e in EFFECTS:
            if e[0] in names:
                out.svg("art/" + e[2], e[3], src)
                effect_files(out, e[0], e[1], effect_armature(e), src)
    return build


def tuft(out, src):
    out.json("armatures/胆小菇_草丛.json", tuft_armature(), src)


KINDS = [
    {"kind": "阳光菇", "key": "sun_mushroom", "ai": "AI_阳光菇ai", "size": 1.0,
     "note": "a small mushroom", "armature_note": "A small mushroom, feet at the origin; the sun pops out about 0.4 up.",
     "cap_art": SUN_MUSHROOM_ART["plants/sun_mushroom_cap.svg"], "face_art": SUN_MUSHROOM_ART["plants/sun_mushroom_face.svg"],
     "face_sleep_art": SUN_MUSHROOM_ART["plants/sun_mushroom_face_sleep.svg"],
     "almanac_art": SUN_MUSHROOM_ART["ui/almanac/sun_shroom.svg"], "picture": "ui/almanac/sun_shroom.svg",
     "unit": dict(MUSHROOM, **{"判断_身高": 0.7, "攻击_间隔": 17, "攻击_间隔上限": 24, "判断_碰撞类型": 1}),
     "ai_fields": {"物体_子弹": {"asset": "阳光"}, "音效_攻击": ["ui/sun_collect.wav"], "音效_长大": ["ui/plant2.wav"]},
     "collider": ((0.6, 0.7), (0, 0.35)),
     "extra_anims": {
         "attack0": {"duration": 0.8, "play_times": 1, "fade_in": 0.1,
                     "slots": {"脸": [{"t": 0, "display": 0}], "睡意": [{"t": 0, "display": -1}],
                               "菇盖": [{"t": 0, "color": "#ffffff"}, {"t": 0.4, "color": "#fff6b0"}, {"t": 0.8, "color": "#ffffff"}]},
                     "bones": {"盖": [{"t": 0, "sy": 1, "sx": 1}, {"t": 0.35, "sy": 0.85, "sx": 1.1},
                                     {"t": 0.45, "sy": 1.12, "sx": 0.95}, {"t": 0.8, "sy": 1, "sx": 1}]},
                     "events": [{"t": 0.45, "name": "ATTACK"}, {"t": 0.8, "name": "ATTACK_END"}]},
         "cz0": {"_note": "Growing: CZ starts the growth, CZ_END ends it.", "duration": 1.0, "play_times": 1,
                 "fade_in": 0.1, "bones": {"身": [{"t": 0, "sx": 1, "sy": 1}, {"t": 0.5, "sx": 1.08, "sy": 0.9},
                                                 {"t": 1.0, "sx": 1, "sy": 1}]},
                 "events": [{"t": 0.1, "name": "CZ"}, {"t": 1.0, "name": "CZ_END"}]}},
     "price": 25, "cooldown": 7.5,
     "almanac": (6, "阳光菇：先产出小阳光，长大后产出更多。", "白天会睡觉。\n白天它睡得很香；夜里它才真正发光。"),
     "comment": "The sun mushroom: asleep by day; 15 sun every 24 s, growing to 25 and then 50.",
     "card_text": "阳光菇\n白天会睡觉。先产出小阳光，长大后产出更多。"},
    {"kind": "小喷菇", "key": "puff_shroom", "ai": "AI_小喷菇ai", "size": 0.8,
     "note": "a little lilac puffer; its snout sits about 0.3 up",
     "cap": "#b48ad8", "cap_edge": "#5e3c86", "spot": "#dcc6f0", "stalk": "#f3ecf8", "stalk_edge": "#8c78a0",
     "almanac_bg": "#e4dcf0", "snout": True,
     "unit": dict(MUSHROOM, **{"攻击_范围": 3.4, "攻击_伤害值": 20, "攻击_初始伤害值": 20, "攻击_间隔": 0.8,
                                "攻击_间隔上限": 1.4, "判断_碰撞类型": 1}),
     "ai_fields": {"物体_子弹": {"asset": "BT_子弹_小喷菇"}, "音效_攻击": ["plants/puff.wav"],
                   "音效_长大": ["ui/plant2.wav"]},
     "extra_anims": {"cz0": {"_note": "Growing: CZ starts the swell, CZ_END ends it.", "duration": 1.0,
                             "play_times": 1, "fade_in": 0.1,
                             "bones": {"身": [{"t": 0, "sx": 1, "sy": 1}, {"t": 0.5, "sx": 1.08, "sy": 0.9},
                                             {"t": 1.0, "sx": 1, "sy": 1}]},
                             "events": [{"t": 0.1, "name": "CZ"}, {"t": 1.0, "name": "CZ_END"}]}},
     "price": 0, "cooldown": 7.5,
     "almanac": (300, "小喷菇：向近处的僵尸喷射孢子，免费。",
                 "射程短，白天睡觉；醒着时长大两次，伤害翻倍再翻倍。\n个子小，志气大。"),
     "comment": "The small spray mushroom: free, short reach (3.4), grows twice at night.",
     "card_text": "小喷菇\n免费的短程蘑菇，白天会睡觉，会长大两次。"},
    {"kind": "胆小菇", "key": "scaredy_shroom", "ai": "AI_胆小菇ai", "effects": tuft, "size": 1.1,
     "note": "a tall nervous mushroom; it ducks into its grass tuft",
     "cap": "#8a6cc8", "cap_edge": "#3e2a6a", "spot": "#c4b0ec", "stalk": "#efe6ff", "stalk_edge": "#7a68a0",
     "almanac_bg": "#dcd4f0", "cap_shape": "tall", "eyes": "scared", "cap_h": 1.2,
     "unit": dict(MUSHROOM, **{"攻击_范围": 14, "攻击_伤害值": 20, "攻击_初始伤害值": 20, "攻击_间隔": 0.6,
                                "攻击_间隔上限": 1.4}),
     "ai_fields": {"物体_子弹": {"asset": "BT_子弹_小喷菇"}, "音效_攻击": ["plants/puff.wav"],
                   "MySkeleton": {"ref": "草丛"}},
     "children": [{"name": "草丛", "components": [{"type": "Skeleton", "armature": "胆小菇_草丛", "animation": "stand"}]}],
     "extra_anims": {
         "st0": {"_note": "Ducks: small from ST on.", "duration": 0.4, "play_times": 1, "fade_in": 0.05,
                 "bones": {"身": [{"t": 0, "sy": 1}, {"t": 0.15, "sy": 0.7}, {"t": 0.4, "sy": 0.45}]},
                 "events": [{"t": 0.15, "name": "ST"}, {"t": 0.4, "name": "ST_END"}]},
         "stand_st0": {"duration": 0.8, "play_times": 0, "fade_in": 0.05,
                       "bones": {"身": [{"t": 0, "sy": 0.45, "x": -0.02}, {"t": 0.4, "sy": 0.47, "x": 0.02},
                                       {"t": 0.8, "sy": 0.45, "x": -0.02}]}},
         "ql0": {"_note": "Rises: full height from QL on.", "duration": 0.5, "play_times": 1, "fade_in": 0.05,
                 "bones": {"身": [{"t": 0, "sy": 0.45}, {"t": 0.3, "sy": 0.9}, {"t": 0.5, "sy": 1}]},
                 "events": [{"t": 0.3, "name": "QL"}, {"t": 0.5, "name": "QL_END"}]}},
     "price": 25, "cooldown": 7.5,
     "almanac": (301, "胆小菇：远距离射击，僵尸靠近时缩起来。",
                 "僵尸走到四格以内就躲进草丛，躲着时豌豆从它头上飞过。白天睡觉。\n它不怕远处的僵尸，只怕近处的。"),
     "comment": "The timid mushroom: long reach, hides from zombies within 4 units.",
     "card_text": "胆小菇\n远程蘑菇，僵尸靠近时会躲起来。白天会睡觉。"},
    {"kind": "复仇菇", "key": "revenge_shroom", "ai": "AI_复仇菇ai", "size": 1.0,
     "note": "a red, scowling mushroom; it fires only when a mushroom of its row falls",
     "cap": "#d8443a", "cap_edge": "#7a1810", "spot": "#f6b0a0", "stalk": "#fbe6dc", "stalk_edge": "#a0605a",
     "almanac_bg": "#f4d8d0", "eyes": "angry", "snout": True,
     "unit": dict(MUSHROOM, **{"攻击_伤害值": 120, "攻击_初始伤害值": 120, "生命值_上限值": 400,
                                "生命值_当前值": 400}),
     "ai_fields": {"物体_子弹": {"asset": "BT_子弹_复仇菇"}, "音效_攻击": ["plants/revenge.wav"]},
     "attack": {"duration": 0.5, "at": 0.25},
     "price": 50, "cooldown": 7.5,
     "almanac": (302, "复仇菇：同一行的蘑菇倒下时，射出一发重击。",
                 "平时一动不动；同行的蘑菇被吃掉或铲掉，它就开火。白天睡觉。\n它记得每一个倒下的朋友。"),
     "comment": "The revenge mushroom: one heavy shot each time a mushroom of its row is destroyed.",
     "card_text": "复仇菇\n同一行有蘑菇倒下时，射出一发重击。白天会睡觉。"},
    {"kind": "大喷菇", "key": "fume_shroom", "ai": "AI_大喷菇ai", "effects": effects("TX_特效_大喷菇喷雾"), "size": 1.3,
     "note": "a big, dark-violet mushroom with a wide snout; its spray fills the row ahead",
     "cap": "#7d4ab0", "cap_edge": "#3a1a60", "spot": "#b890e0", "stalk": "#ece0f8", "stalk_edge": "#6a5088",
     "almanac_bg": "#d8cce8", "snout": True, "cap_shape": "flat",
     "unit": dict(MUSHROOM, **{"攻击_范围": 4.6, "攻击_伤害值": 20, "攻击_间隔": 0.9, "攻击_间隔上限": 1.5}),
     "ai_fields": {"物体_子弹": {"asset": "TX_特效_大喷菇喷雾"}, "音效_发射": ["plants/spray.wav"],
                   "音效_攻击": ["projectile/hit_pea1.wav", "projectile/hit_pea2.wav"]},
     "attack": {"duration": 0.9, "at": 0.5, "yw": 0.42},
     "price": 75, "cooldown": 7.5,
     "almanac": (304, "大喷菇：喷雾穿过一行里射程内的所有僵尸。",
                 "喷雾不用子弹，三格内的僵尸一个不落。白天睡觉。\n它的口气，连门板也挡不住。"),
     "comment": "The big spray mushroom: hits every zombie within 4.6 ahead in its row at once.",
     "card_text": "大喷菇\n喷雾打中一行射程内的所有僵尸。白天会睡觉。"},
    {"kind": "黏液菇", "key": "slime_shroom", "ai": "AI_黏液菇ai", "effects": effects("TX_特效_黏液菇喷雾"), "size": 1.2,
     "note": "a lime-green dripping mushroom; its spray leaves goo",
     "cap": "#7cc83a", "cap_edge": "#356a10", "spot": "#c4f08a", "stalk": "#eef8dc", "stalk_edge": "#6a8a48",
     "almanac_bg": "#dcefc8", "snout": True, "cap_extra": GOO_CAP,
     "unit": dict(MUSHROOM, **{"攻击_范围": 4.6, "攻击_伤害值": 14, "攻击_间隔": 0.9, "攻击_间隔上限": 1.6}),
     "ai_fields": {"物体_子弹": {"asset": "TX_特效_黏液菇喷雾"}, "音效_发射": ["plants/spray.wav"],
                   "音效_攻击": ["projectile/hit_pea1.wav", "projectile/hit_pea3.wav"]},
     "attack": {"duration": 0.9, "at": 0.5, "yw": 0.42},
     "price": 100, "cooldown": 7.5,
     "almanac": (305, "黏液菇：喷出黏液，打中的僵尸都被黏住减速。",
                 "和大喷菇一样喷满一行，被打中的僵尸黏糊四秒。白天睡觉。\n黏，是一种态度。"),
     "comment": "The slime mushroom: the big spray with goo for 4 s on every unit it hits.",
     "card_text": "黏液菇\n喷雾打中一行的僵尸并把它们黏住。白天会睡觉。"},
    {"kind": "雷蘑菇", "key": "thunder_shroom", "ai": "AI_雷蘑菇ai", "effects": effects("TX_特效_雷蘑菇闪电"), "size": 1.1,
     "note": "a storm-blue mushroom with a yellow bolt on its cap",
     "cap": "#3a5ad0", "cap_edge": "#14246a", "spot": "#8aa4f0", "stalk": "#e6ecff", "stalk_edge": "#5868a0",
     "almanac_bg": "#d0daf4", "cap_extra": BOLT_CAP, "eyes": "angry",
     "unit": dict(MUSHROOM, **{"攻击_范围": 6, "攻击_伤害值": 45, "攻击_间隔": 1.2, "攻击_间隔上限": 2.2}),
     "ai_fields": {"物体_子弹": {"asset": "TX_特效_雷蘑菇闪电"}, "音效_攻击": ["plants/zap.wav"]},
     "attack": {"duration": 0.8, "at": 0.45},
     "price": 125, "cooldown": 7.5,
     "almanac": (306, "雷蘑菇：闪电劈向三行里最近的僵尸，前后和空中都不放过。",
                 "六格之内，本行和上下两行，谁最近就劈谁。白天睡觉。\n它从不问僵尸从哪边来。"),
     "comment": "The thunder mushroom: lightning on the nearest enemy of three rows, ahead or behind, flyers too.",
     "card_text": "雷蘑菇\n闪电劈向三行内最近的僵尸，包括身后和空中。白天会睡觉。"},
    {"kind": "侍卫菇", "key": "guard_shroom", "ai": "AI_侍卫菇ai", "size": 1.1, "sleeps": False,
     "note": "a sturdy brown mushroom in a grey helmet; it turns to strike what comes close",
     "cap": "#a0683a", "cap_edge": "#4a2a10", "spot": "#d4a070", "stalk": "#f4e6d0", "stalk_edge": "#8a6a48",
     "almanac_bg": "#eadcc8", "cap_extra": HELMET_CAP, "eyes": "angry", "snout": True,
     "unit": dict(MUSHROOM, **{"攻击_范围": 6, "攻击_伤害值": 25, "攻击_间隔": 0.8, "攻击_间隔上限": 1.4,
                                "生命值_上限值": 500, "生命值_当前值": 500}),
     "ai_fields": {"物体_子弹": {"asset": "BT_子弹_小喷菇"}, "音效_攻击": ["plants/puff.wav"],
                   "音效_近战攻击": ["plants/thwack.wav"]},
     "extra_anims": {"attack_jz0": {"_note": "Melee: the helmet butts forward at ATTACK_JZ.", "duration": 0.6,
                                    "play_times": 1, "fade_in": 0.05,
                                    "bones": {"身": [{"t": 0, "x": 0, "rot": 0}, {"t": 0.25, "x": -0.08, "rot": 8},
                                                    {"t": 0.35, "x": 0.18, "rot": -12}, {"t": 0.6, "x": 0, "rot": 0}]},
                                    "events": [{"t": 0.35, "name": "ATTACK_JZ"}, {"t": 0.6, "name": "ATTACK_END"}]}},
     "price": 125, "cooldown": 7.5,
     "almanac": (307, "侍卫菇：近处的僵尸挨它一记头槌，远处的吃孢子。",
                 "三格半内转身头槌，双倍伤害；更远的喷孢子。只能种在国王菇身边，从不睡觉。\n头盔是国王赏的。"),
     "comment": "The guard mushroom: melee within 3.5 (either side), spores farther off; never sleeps.",
     "card_text": "侍卫菇\n近身头槌，远处喷孢子。只能种在国王菇旁边。"},
]


# ---- sounds --------------------------------------------------------------------------------------
# Recipes of sounds/synth.py; each clip's generator is seeded from its own path.

def puff(rng):
    # A soft breathy pop: the small spray and timid mushrooms' spore.
    air = envelope(biquad(noise(0.16, rng), "bandpass", 900, q=1.2, freq_end=500), attack=0.004, decay=0.05)
    body = envelope(tone(0.12, 260, freq_end=120, curve=0.7), attack=0.002, decay=0.04)
    return finish(add(scale(air, 0.8), scale(body, 0.5)), peak=0.5)


def revenge(rng):
    # A low, hard thump with a rising whine: it only fires when a mushroom falls.
    body = envelope(tone(0.3, 140, freq_end=60, curve=0.6), attack=0.002, decay=0.12)
    whine = envelope(tone(0.25, 400, freq_end=900, curve=1.4), attack=0.01, decay=0.1)
    return finish(add(body, scale(whine, 0.3)), peak=0.7)


def spray(rng):
    # A long hiss of spores along the row.
    hiss = shape_env(biquad(noise(0.6, rng), "bandpass", 1400, q=0.8, freq_end=700),
                     [(0, 0), (0.05, 1), (0.4, 0.7), (0.6, 0)])
    return finish(hiss, peak=0.45)


def zap(rng):
    # A crackling electric snap.
    crack = envelope(biquad(noise(0.25, rng), "highpass", 3000), attack=0.0005, decay=0.05)
    buzz = envelope(tone(0.25, 120, shape="square", jitter=0.3, rng=rng), attack=0.001, decay=0.08)
    return finish(add(crack, scale(buzz, 0.35)), peak=0.6)


def thwack(rng):
    # A close strike: a short wooden knock.
    return finish(thud(rng, 0.14, 320, 140, 2400, 0.035), peak=0.65)


CLIPS = {
    "plants/puff.wav": puff,
    "plants/revenge.wav": revenge,
    "plants/spray.wav": spray,
    "plants/zap.wav": zap,
    "plants/thwack.wav": thwack,
}


def build(out):
    out.sounds(CLIPS, FROM)
    build_kinds(out, KINDS, __file__)

#!/usr/bin/env python3
"""Writes the content of the night mushrooms and the close-strike and hitscan shooters: their
pictures (assets/art/plants, ui/almanac), armatures, unit templates and pool cards; and the night
front yard's lawn picture.

Every kind is one entry of KINDS below; its art is drawn from a few shapes (cap, stalk, face,
extras) so the kinds read apart at a glance by silhouette, colour and size.

    python3 tools/gen_night_yard.py
"""

import json

from writer import source

FROM = source(__file__)
ART, ARM, TPL = "art", "armatures", "templates"
OUT = None


def join(*parts):
    return "/".join(parts)


def write(path, text):
    OUT.svg(path, text, FROM)


def write_json(path, data):
    OUT.json(path, data, FROM)


# ---- pictures ----------------------------------------------------------------------------------

def cap_svg(k):
    """The cap, 200 x 130, with the kind's spots and extras."""
    if "cap_art" in k:
        return k["cap_art"]
    c, edge, spot = k["cap"], k["cap_edge"], k["spot"]
    shape = k.get("cap_shape", "dome")
    if shape == "tall":
        body = '<path d="M20 120 Q30 4 100 4 Q170 4 180 120 Q100 132 20 120 Z"'
    elif shape == "flat":
        body = '<path d="M4 112 Q20 40 100 36 Q180 40 196 112 Q100 126 4 112 Z"'
    else:
        body = '<path d="M8 112 Q8 10 100 8 Q192 10 192 112 Q100 128 8 112 Z"'
    parts = [body + ' fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (c, edge)]
    for (x, y, r) in k.get("spots", [(62, 56, 14), (128, 40, 11), (150, 82, 12), (94, 88, 9)]):
        parts.append('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, spot))
    parts += k.get("cap_extra", [])
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="130" viewBox="0 0 200 130">\n'
            '  <!-- %s cap -->\n  ' % k["key"] + "\n  ".join(parts) + "\n</svg>\n")


def face_svg(k, asleep):
    if "face_art" in k:
        return k["face_art"]
    stalk, edge = k["stalk"], k["stalk_edge"]
    parts = ['<path d="M18 10 Q8 100 30 104 L90 104 Q112 100 102 10 Z" fill="%s" stroke="%s" '
             'stroke-width="5" stroke-linejoin="round"/>' % (stalk, edge)]
    if asleep:
        parts += ['<path d="M34 48 Q44 56 54 48" stroke="#1a0e04" stroke-width="5" fill="none" stroke-linecap="round"/>',
                  '<path d="M66 48 Q76 56 86 48" stroke="#1a0e04" stroke-width="5" fill="none" stroke-linecap="round"/>',
                  '<ellipse cx="60" cy="76" rx="7" ry="5" fill="#1a0e04"/>']
    else:
        eye = k.get("eyes", "round")
        if eye == "angry":
            parts += ['<circle cx="44" cy="50" r="8" fill="#1a0e04"/>', '<circle cx="76" cy="50" r="8" fill="#1a0e04"/>',
                      '<path d="M30 34 L56 44 M90 34 L64 44" stroke="#1a0e04" stroke-width="6" stroke-linecap="round"/>',
                      '<path d="M44 80 Q60 70 76 80" stroke="#1a0e04" stroke-width="5" fill="none" stroke-linecap="round"/>']
        elif eye == "scared":
            parts += ['<ellipse cx="44" cy="46" rx="10" ry="13" fill="#ffffff" stroke="#1a0e04" stroke-width="4"/>',
                      '<ellipse cx="76" cy="46" rx="10" ry="13" fill="#ffffff" stroke="#1a0e04" stroke-width="4"/>',
                      '<circle cx="46" cy="50" r="5" fill="#1a0e04"/>', '<circle cx="78" cy="50" r="5" fill="#1a0e04"/>',
                      '<path d="M46 82 Q52 76 58 82 Q64 88 70 82 Q74 78 78 82" stroke="#1a0e04" stroke-width="4" '
                      'fill="none" stroke-linecap="round"/>']
        else:
            parts += ['<circle cx="44" cy="46" r="8" fill="#1a0e04"/>', '<circle cx="76" cy="46" r="8" fill="#1a0e04"/>',
                      '<circle cx="46" cy="43" r="2.5" fill="#ffffff"/>', '<circle cx="78" cy="43" r="2.5" fill="#ffffff"/>',
                      '<path d="M46 70 Q60 82 74 70" stroke="#1a0e04" stroke-width="5" stroke-linecap="round" fill="none"/>']
        parts += k.get("face_extra", [])
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="110" viewBox="0 0 120 110">\n  ' +
            "\n  ".join(parts) + "\n</svg>\n")


def snout_svg(k):
    """The spray snout or cannon the shooters puff from, 120 x 80, pointing right."""
    c, edge = k["cap"], k["cap_edge"]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">\n'
            '  <path d="M6 22 L96 10 Q114 10 114 40 Q114 70 96 70 L6 58 Z" fill="%s" stroke="%s" stroke-width="6" '
            'stroke-linejoin="round"/>\n  <ellipse cx="106" cy="40" rx="8" ry="20" fill="#1a0e1a"/>\n</svg>\n' % (c, edge))


def almanac_svg(k):
    inner_cap = cap_svg(k).split("\n", 2)[2].rsplit("</svg>", 1)[0]
    inner_face = face_svg(k, False).split("\n", 1)[1].rsplit("</svg>", 1)[0]
    snout = ""
    if k.get("snout"):
        snout = '<g transform="translate(128 96) scale(0.55)">%s</g>' % snout_svg(k).split("\n", 1)[1].rsplit("</svg>", 1)[0]
    if k.get("face_on_top"):
        # A flower: the stem first, its head over it.
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
                '  <circle cx="100" cy="100" r="96" fill="%s"/>\n'
                '  <g transform="translate(24 70) scale(0.76 0.95)">%s</g>\n'
                '  <g transform="translate(40 14) scale(1.0)">%s</g>\n</svg>\n' %
                (k["almanac_bg"], inner_cap, inner_face))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
            '  <circle cx="100" cy="100" r="96" fill="%s"/>\n'
            '  %s\n  <g transform="translate(58 92) scale(0.72)">%s</g>\n'
            '  <g transform="translate(24 30) scale(0.76)">%s</g>\n</svg>\n' %
            (k["almanac_bg"], snout, inner_face, inner_cap))


# ---- armatures ---------------------------------------------------------------------------------

def bob(duration, amount=0.06):
    return [{"t": 0, "sy": 1, "ease": "in_out"}, {"t": duration / 2, "sy": 1 + amount, "y": 0.02, "ease": "in_out"},
            {"t": duration, "sy": 1}]


def mushroom_armature(k):
    s = k["size"]
    slots = [
        {"name": "脸", "bone": "身", "displays": [
            {"art": "plants/%s_face.svg" % k["key"], "w": 0.42 * s * k.get("face_w", 1), "h": 0.4 * s * k.get("face_h", 1),
             "y": k.get("face_y", 0.2 * k.get("face_h", 1)) * s}]},
    ]
    if k.get("sleeps", True):
        slots[0]["displays"].append({"art": "plants/%s_face_sleep.svg" % k["key"], "w": 0.42 * s, "h": 0.4 * s,
                                     "y": 0.2 * s})
    if k.get("snout"):
        slots.append({"name": "喷口", "bone": "身", "displays": [
            {"art": "plants/%s_snout.svg" % k["key"], "w": 0.5 * s, "h": 0.33 * s, "x": 0.36 * s, "y": 0.24 * s}]})
    slots += [
        {"name": "菇盖", "bone": "盖", "displays": [
            {"art": "plants/%s_cap.svg" % k["key"], "w": 0.8 * s * k.get("cap_w", 1), "h": 0.52 * s * k.get("cap_h", 1),
             "y": 0.2 * s}]},
        {"name": "睡意", "bone": "盖", "display": -1, "displays": [
            {"shape": "polygon", "points": [[0, 0], [0.16, 0], [0, -0.14], [0.16, -0.14]], "color": "#00000000",
             "outline": "#3a4a8a", "outline_width": 0.035, "x": 0.35 * s, "y": 0.55 * s}]},
    ]
    awake = {"脸": [{"t": 0, "display": 0}], "睡意": [{"t": 0, "display": -1}]}
    anims = {
        "stand0": {"duration": 1.4, "play_times": 0, "fade_in": 0.15, "slots": awake, "bones": {"盖": bob(1.4)}}}
    sleep = {
        "sj0": {"_note": "Asleep by day.", "duration": 2.4, "play_times": 0, "fade_in": 0.2,
                "slots": {"脸": [{"t": 0, "display": 1}],
                          "睡意": [{"t": 0, "display": 0, "alpha": 0}, {"t": 1.2, "alpha": 1}, {"t": 2.4, "alpha": 0}]},
                "bones": {"身": [{"t": 0, "sy": 1, "ease": "in_out"}, {"t": 1.2, "sy": 0.94, "ease": "in_out"},
                                {"t": 2.4, "sy": 1}]}},
        "xl0": {"duration": 0.6, "play_times": 1, "fade_in": 0.05, "slots": awake,
                "bones": {"身": [{"t": 0, "sy": 0.9}, {"t": 0.3, "sy": 1.12}, {"t": 0.6, "sy": 1}]},
                "events": [{"t": 0.6, "name": "XL_END"}]},
    }
    if k.get("sleeps", True):
        anims.update(sleep)
    a = k.get("attack", {"duration": 0.7, "at": 0.4})
    events = [{"t": a["at"], "name": "ATTACK"}, {"t": a["duration"], "name": "ATTACK_END"}]
    if "yw" in a:
        events.insert(0, {"t": a["yw"], "name": "YW"})
    anims["attack0"] = {"_note": "The wind-up squashes the cap; the puff comes at ATTACK.", "duration": a["duration"],
                        "play_times": 1, "fade_in": 0.05, "slots": awake,
                        "bones": {"盖": [{"t": 0, "sy": 1, "sx": 1}, {"t": a["at"] - 0.1, "sy": 0.85, "sx": 1.1},
                                        {"t": a["at"], "sy": 1.12, "sx": 0.94}, {"t": a["duration"], "sy": 1, "sx": 1}],
                                  "身": [{"t": 0, "x": 0}, {"t": a["at"] - 0.1, "x": -0.05 * s}, {"t": a["at"], "x": 0.04 * s},
                                        {"t": a["duration"], "x": 0}]},
                        "events": events}
    if k.get("stand_low"):
        # Lowered at rest; "stand_mz" holds it raised.
        anims["stand0"]["bones"]["身"] = [{"t": 0, "sy": 0.7}]
    for name, extra in k.get("extra_anims", {}).items():
        extra = json.loads(json.dumps(extra))
        extra.setdefault("slots", awake)
        anims[name] = extra
    if k.get("face_on_top"):
        # A flower's head sits on its stem: drawn last.
        slots = [x for x in slots if x["name"] != "脸"] + [x for x in slots if x["name"] == "脸"]
    if not k.get("sleeps", True):
        # A plant that never sleeps has no drowsy marks to hide.
        slots = [x for x in slots if x["name"] != "睡意"]
        anims = json.loads(json.dumps(anims))
        for a in anims.values():
            a.get("slots", {}).pop("睡意", None)
    return {"name": k["kind"], "_note": "Feet at the origin; %s." % k["note"],
            "bones": [{"name": "root"}, {"name": "身", "parent": "root"}, {"name": "盖", "parent": "身", "y": k.get("cap_y", 0.38) * s}],
            "slots": slots, "animations": anims}


# ---- templates and cards -----------------------------------------------------------------------

def unit_template(k):
    s = k["size"]
    unit = {"type": "Data_单位主属性", "标签": k["kind"], "Data_Arm": {"ref": "身体"},  # noqa: E501
            "生命值_上限值": k.get("hp", 300), "生命值_当前值": k.get("hp", 300),
            "判断_阵营": 1, "判断_前进方向": 1, "判断_身高": 0.9 * s, "判断_厚度": 0.3,
            "判断_占据格子": True, "种植判断_普通": True}
    unit.update(k["unit"])
    ai = {"type": k["ai"], "Data_主属性": {"ref": "."}}
    ai.update(k["ai_fields"])
    comps = [unit, ai, {"type": "BoxCollider", "size": [0.6 * s, 0.8 * s], "offset": [0, 0.4 * s]},
             {"type": "Data_卡牌属性", "资源_价格": k["price"], "冷却_上限值": 2, "冷却_默认上限值": k["cooldown"]}]
    children = [{"name": "身体", "components": [{"type": "Armature", "armature": k["kind"], "animation": "stand0"}]}]
    children += k.get("children", [])
    return {"name": "Obj_" + k["kind"], "tag": "单位", "layer": 0, "comment": k["comment"], "components": comps,
            "children": children}


def card(k):
    return {"template": "卡槽框", "name": "卡槽_" + k["kind"], "comment": "Pool card of the Obj_%s kind." % k["kind"],
            "components": [{"type": "Data_卡槽", "模式_被选卡框": False, "模式_选卡框": True,
                            "资源_单位": {"asset": "Obj_" + k["kind"]}, "资源_图像": "ui/almanac/%s.svg" % k["key"],
                            "资源_信息文字": k["card_text"], "冷却_当前值": 0, "种植_地面单位": True, "种植_普通": True,
                            "绿卡": True}]}


MUSHROOM = {"种族_蘑菇": True}

KINDS = [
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
    {"kind": "胆小菇", "key": "scaredy_shroom", "ai": "AI_胆小菇ai", "size": 1.1,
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
]


PINECONE_BODY = """<svg xmlns="http://www.w3.org/2000/svg" width="120" height="110" viewBox="0 0 120 110">
  <!-- copy pinecone body: brown scales in rows, a face on the lowest ones -->
  <path d="M60 4 Q110 30 104 74 Q96 106 60 106 Q24 106 16 74 Q10 30 60 4 Z" fill="#9a5e2c" stroke="#4a2a10" stroke-width="5"/>
  <path d="M26 40 Q60 56 94 40 M20 62 Q60 80 100 62 M36 22 Q60 34 84 22" stroke="#5e3614" stroke-width="5" fill="none"/>
  <path d="M44 40 L40 58 M60 46 L60 66 M76 40 L80 58" stroke="#5e3614" stroke-width="4"/>
  <circle cx="46" cy="84" r="7" fill="#1a0e04"/><circle cx="74" cy="84" r="7" fill="#1a0e04"/>
  <circle cx="48" cy="82" r="2.2" fill="#ffffff"/><circle cx="76" cy="82" r="2.2" fill="#ffffff"/>
  <path d="M52 97 Q60 102 68 97" stroke="#1a0e04" stroke-width="4" fill="none" stroke-linecap="round"/>
</svg>
"""
PINECONE_TOP = """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="130" viewBox="0 0 200 130">
  <!-- copy pinecone crown: a sprig of green needles and a mirrored twin-arrow mark -->
  <path d="M100 124 L70 40 M100 124 L100 20 M100 124 L130 40 M100 124 L50 70 M100 124 L150 70" stroke="#3e8a3a" stroke-width="12" stroke-linecap="round"/>
  <path d="M82 104 l-14 8 l14 8 M118 104 l14 8 l-14 8" stroke="#f2e7c0" stroke-width="6" fill="none" stroke-linecap="round"/>
</svg>
"""

KINDS.append(
    {"kind": "复制松果", "key": "copy_pinecone", "ai": "AI_复制松果ai", "size": 1.0, "sleeps": False,
     "note": "a brown pinecone with a green sprig; its shot leaves from about 2 up",
     "cap": "#9a5e2c", "cap_edge": "#4a2a10", "spot": "#c08a50", "stalk": "#9a5e2c", "stalk_edge": "#4a2a10",
     "almanac_bg": "#efe2cc", "cap_art": PINECONE_TOP, "face_art": PINECONE_BODY, "face_w": 1.8, "face_h": 2.3, "cap_y": 0.8,
     "unit": {"攻击_范围": 14, "攻击_伤害值": 20, "攻击_间隔": 0.8, "攻击_间隔上限": 1.5},
     "ai_fields": {"物体_子弹": {"asset": "BT_子弹_复制松果"}, "音效_攻击": ["plants/pinecone_copy.wav"]},
     "extra_anims": {"redy0": {"_note": "Entering: REDY turns the plants near it into pinecones.", "duration": 1.0,
                               "play_times": 1, "fade_in": 0.05,
                               "bones": {"身": [{"t": 0, "sx": 0.4, "sy": 0.4}, {"t": 0.5, "sx": 1.15, "sy": 1.15},
                                               {"t": 1.0, "sx": 1, "sy": 1}]},
                               "events": [{"t": 0.5, "name": "REDY"}, {"t": 1.0, "name": "REDY_END"}]}},
     "price": 175, "cooldown": 30,
     "almanac": (303, "复制松果：种下时把身边的植物都变成复制松果。",
                 "四格之内、同一行和相邻两行的静止植物都会变成它的样子，新松果再去变它们身边的。\n一颗松果，一片松林。"),
     "comment": "The copy pinecone: a plain shooter that turns the stationary plants near it into copies.",
     "card_text": "复制松果\n种下时把身边的植物变成复制松果，再一个个传下去。"})


BOLT_CAP = ['<path d="M104 20 L84 62 L102 62 L90 100 L124 52 L104 52 L116 20 Z" fill="#fff45c" stroke="#7a6a00" '
            'stroke-width="4" stroke-linejoin="round"/>']
GOO_CAP = ['<path d="M40 112 q4 14 10 0 M120 116 q5 16 11 0 M160 110 q3 10 8 0" stroke="#4e9a1a" stroke-width="8" '
           'fill="none" stroke-linecap="round"/>']

KINDS += [
    {"kind": "大喷菇", "key": "fume_shroom", "ai": "AI_大喷菇ai", "size": 1.3,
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
    {"kind": "黏液菇", "key": "slime_shroom", "ai": "AI_黏液菇ai", "size": 1.2,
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
    {"kind": "雷蘑菇", "key": "thunder_shroom", "ai": "AI_雷蘑菇ai", "size": 1.1,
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
]

HELMET_CAP = ['<path d="M30 70 Q30 20 100 18 Q170 20 170 70 Z" fill="#8a8f9a" stroke="#3a3e46" stroke-width="6"/>',
              '<path d="M100 18 L100 70 M60 40 L140 40" stroke="#3a3e46" stroke-width="5"/>',
              '<circle cx="100" cy="14" r="8" fill="#d0a040" stroke="#6a4a10" stroke-width="3"/>']


def flower_svg(petal, edge, centre, face=True, count=8, r=44):
    """A round flower head, 120 x 110, its petals around a face."""
    import math as m
    parts = []
    for i in range(count):
        a = 2 * m.pi * i / count
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="20" ry="12" transform="rotate(%.1f %.1f %.1f)" fill="%s" '
                     'stroke="%s" stroke-width="3"/>' % (60 + r * m.cos(a), 55 + r * m.sin(a), m.degrees(a),
                                                      60 + r * m.cos(a), 55 + r * m.sin(a), petal, edge))
    parts.append('<circle cx="60" cy="55" r="30" fill="%s" stroke="%s" stroke-width="4"/>' % (centre, edge))
    if face:
        parts += ['<circle cx="50" cy="50" r="5" fill="#1a0e04"/>', '<circle cx="70" cy="50" r="5" fill="#1a0e04"/>',
                  '<path d="M50 64 Q60 72 70 64" stroke="#1a0e04" stroke-width="4" fill="none" stroke-linecap="round"/>']
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="110" viewBox="-10 -10 140 130">\n  ' +
            "\n  ".join(parts) + "\n</svg>\n")


STEM_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="130" viewBox="0 0 200 130">
  <!-- a stem with two leaves, drawn under the flower head -->
  <path d="M100 130 Q96 70 100 10" stroke="#3e8e2e" stroke-width="14" fill="none" stroke-linecap="round"/>
  <path d="M100 100 Q60 80 30 96 Q60 116 100 100 Z M100 90 Q140 70 170 86 Q140 106 100 90 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
</svg>
"""

SCORPION_TAIL = """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="130" viewBox="0 0 200 130">
  <!-- scorpion weed: a curled, segmented tail with a violet sting over a tuft of blades -->
  <path d="M40 126 Q20 60 70 40 Q120 20 150 50 Q170 70 150 90" stroke="#3e7a24" stroke-width="18" fill="none" stroke-linecap="round"/>
  <path d="M52 74 l14 -6 M80 42 l6 12 M116 34 l-2 14 M146 52 l-12 8" stroke="#24501a" stroke-width="5"/>
  <path d="M150 90 L176 104 L148 106 Z" fill="#a04ad0" stroke="#4a1a6a" stroke-width="4" stroke-linejoin="round"/>
  <path d="M20 128 L36 84 L48 128 M150 128 L166 90 L180 128" fill="#5cb83a" stroke="#2f6e20" stroke-width="3"/>
</svg>
"""

KINDS += [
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
    {"kind": "毒蝎草", "key": "scorpion_weed", "ai": "AI_毒蝎草ai", "size": 1.0, "sleeps": False,
     "note": "a green weed with a curled scorpion tail; the sting poisons",
     "cap": "#5cb83a", "cap_edge": "#2f6e20", "spot": "#a0e070", "stalk": "#5cb83a", "stalk_edge": "#2f6e20",
     "almanac_bg": "#dcefc8", "cap_art": SCORPION_TAIL, "cap_w": 1.3, "cap_h": 1.6, "cap_y": 0.2,
     "face_art": flower_svg("#88c850", "#2f6e20", "#c4ec90", count=6, r=36),
     "unit": {"攻击_范围": 12, "攻击_伤害值": 18, "攻击_间隔": 0.8, "攻击_间隔上限": 1.6, "判断_身高": 1.0},
     "ai_fields": {"物体_子弹": {"asset": "BT_子弹_毒蝎草"}, "物体_BUFF": {"asset": "Tx_特效_毒蝎草Buff"},
                   "音效_攻击": ["plants/shoot_pea.wav"], "音效_近战": ["plants/sting.wav"]},
     "extra_anims": {"attack_jz0": {"_note": "The tail stabs at ATTACK_JZ.", "duration": 0.5, "play_times": 1,
                                    "fade_in": 0.05,
                                    "bones": {"盖": [{"t": 0, "rot": 0}, {"t": 0.2, "rot": 12}, {"t": 0.28, "rot": -20},
                                                    {"t": 0.5, "rot": 0}]},
                                    "events": [{"t": 0.28, "name": "ATTACK_JZ"}, {"t": 0.5, "name": "ATTACK_END"}]}},
     "price": 150, "cooldown": 7.5,
     "almanac": (308, "毒蝎草：蜇伤身前的一排僵尸并让它们中毒，远处发射三连击。",
                 "目标不到四格就用尾巴蜇，身前四格内的僵尸全部中毒；中毒的僵尸倒下时毒液四溅。\n别踩它的尾巴。"),
     "comment": "The scorpion weed: stings every enemy within 4 ahead with toxin, else a three-hit shot.",
     "card_text": "毒蝎草\n近处蜇伤一排僵尸并使其中毒，远处射出三连击。"},
    {"kind": "冰花", "key": "ice_flower", "ai": "AI_冰花ai", "size": 1.0, "sleeps": False,
     "note": "a pale-blue frosty flower on a green stem",
     "cap": "#9ad8f4", "cap_edge": "#2a6a9a", "spot": "#e8f8ff", "stalk": "#9ad8f4", "stalk_edge": "#2a6a9a",
     "almanac_bg": "#d8eef8", "cap_art": STEM_SVG, "cap_y": 0.0,
     "face_art": flower_svg("#c8ecfc", "#2a6a9a", "#9ad8f4"), "face_w": 2.2, "face_h": 2.2,
     "face_y": 0.95, "face_on_top": True, "cap_h": 1.6,
     "unit": {"攻击_范围": 14, "攻击_伤害值": 20, "攻击_间隔": 0.7, "攻击_间隔上限": 1.5, "判断_身高": 1.3},
     "ai_fields": {"物体_子弹": {"asset": "BT_子弹_冰花"}, "音效_攻击": ["plants/chill.wav"]},
     "price": 175, "cooldown": 7.5,
     "almanac": (309, "冰花：发射冰弹，每秒冻住身边三行里的僵尸。",
                 "四格之内，本行和上下两行的僵尸每秒都被冻一次，自己人不受影响。\n它的花瓣一年四季都结着霜。"),
     "comment": "The ice flower: a shooter whose pulse chills the enemies around it every second.",
     "card_text": "冰花\n发射冰弹，每秒冻住身边三行内的僵尸。"},
    {"kind": "山竹花", "key": "mangosteen_flower", "ai": "AI_山竹花ai", "size": 1.0, "sleeps": False,
     "note": "a deep-purple round fruit under a crown of green sepals; it rises to strike",
     "cap": "#5a2a5e", "cap_edge": "#2a0e2e", "spot": "#8a4a8e", "stalk": "#5a2a5e", "stalk_edge": "#2a0e2e",
     "almanac_bg": "#e8d4ea", "cap_art": STEM_SVG, "cap_y": 0.0, "cap_h": 1.5,
     "face_art": flower_svg("#4c9a2a", "#2a0e2e", "#6a3070", count=5, r=38), "face_w": 2.3, "face_h": 2.3,
     "face_y": 0.9, "face_on_top": True,
     "unit": {"攻击_范围": 8, "攻击_伤害值": 40, "攻击_间隔": 1.2, "攻击_间隔上限": 2.4, "判断_身高": 1.2},
     "ai_fields": {"音效_攻击": ["plants/mangosteen.wav"]},
     "attack": {"duration": 0.6, "at": 0.3},
     "extra_anims": {
         "qd0": {"_note": "Rising: QD when up.", "duration": 0.4, "play_times": 1, "fade_in": 0.05,
                 "bones": {"身": [{"t": 0, "sy": 0.7}, {"t": 0.4, "sy": 1.1}]}, "events": [{"t": 0.4, "name": "QD"}]},
         "stand_mz0": {"duration": 1.0, "play_times": 0, "fade_in": 0.05,
                       "bones": {"身": [{"t": 0, "sy": 1.1}, {"t": 0.5, "sy": 1.14}, {"t": 1.0, "sy": 1.1}]}},
         "sq0": {"_note": "Lowering: SQ when down.", "duration": 0.4, "play_times": 1, "fade_in": 0.05,
                 "bones": {"身": [{"t": 0, "sy": 1.1}, {"t": 0.4, "sy": 0.7}]}, "events": [{"t": 0.4, "name": "SQ"}]}},
     "stand_low": True,
     "price": 150, "cooldown": 7.5,
     "almanac": (310, "山竹花：直接击中目标，越近越疼，还会波及身旁两只僵尸。",
                 "不用子弹：两格内五倍伤害，越远越轻；目标身边的两只僵尸也挨四分之一。\n硬壳里面，是一颗火热的心。"),
     "comment": "The mangosteen flower: a hitscan strike graded by distance, splashing two next to the target.",
     "card_text": "山竹花\n直接击中僵尸，越近伤害越高，还会波及身旁的僵尸。"},
]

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


def effect_files(e):
    name, arm, art, svg, w, h, duration = e
    armature = {"name": name, "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": h / 2}],
                "slots": [{"name": "effect", "bone": "body", "displays": [{"art": art, "w": w, "h": h}]}],
                "animations": {"play": {"duration": duration, "play_times": 1,
                                        "bones": {"body": [{"t": 0, "sx": 0.6, "sy": 0.8},
                                                           {"t": duration * 0.4, "sx": 1, "sy": 1},
                                                           {"t": duration, "sx": 1.1, "sy": 1.05}]},
                                        "slots": {"effect": [{"t": 0, "alpha": 1}, {"t": duration * 0.5, "alpha": 1},
                                                             {"t": duration, "alpha": 0}]}}}}
    template = {"name": name, "components": [
        {"type": "Armature", "armature": "effects/" + arm, "sorting_order": 1000},
        {"type": "TX_动画特效", "Data_Arm": {"ref": "."}, "动画": "play"}]}
    return armature, template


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


def night_lawn():
    """The front lawn by night, 1440 x 800 like the day lawn: the same 9 x 5 checks in dark
    blue-greens under a moonlit wash, with a few pale toadstools in the grass."""
    import random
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


# ---- wave tables and previews ------------------------------------------------------------------

# level: (max waves, first wave at, each wave's time, huge waves (1-based), [(zombie kind, counts)]).
WAVES = {
    "2-1": (8, 18, 22, [5, 8], [("普通僵尸", [1, 2, 2, 3, 3, 2, 3, 4]), ("路障僵尸", [0, 0, 1, 0, 1, 1, 1, 1])]),
    "2-2": (8, 18, 22, [5, 8], [("普通僵尸", [1, 2, 2, 3, 2, 2, 3, 3]), ("路障僵尸", [0, 0, 1, 0, 1, 1, 1, 1]),
                                ("铁栅门僵尸", [0, 0, 0, 0, 1, 0, 0, 0])]),
    # Its last wave ends on a second cone, not a bucket: a heavy wave, not a wall.
    "2-3": (8, 18, 22, [5, 8], [("普通僵尸", [1, 2, 2, 3, 2, 2, 3, 3]), ("路障僵尸", [0, 0, 1, 0, 1, 1, 1, 2]),
                                ("铁栅门僵尸", [0, 0, 0, 0, 1, 0, 0, 0])]),
    # The huge wave ends producer sun: the waves after it are light enough to hold on the bank.
    "黄金时间": (8, 18, 22, [5, 8], [("普通僵尸", [1, 2, 2, 3, 3, 1, 2, 3]),
                                     ("路障僵尸", [0, 0, 0, 0, 1, 0, 1, 1])]),
    # Every finished zombie splits in two: few of them, spread out.
    "病毒性扩散": (6, 90, 24, [6], [("路障僵尸", [1, 1, 1, 1, 1, 1])]),
    "蘑菇派对": (8, 18, 22, [5, 8], [("普通僵尸", [1, 2, 2, 3, 3, 2, 3, 3]),
                                     ("路障僵尸", [0, 0, 1, 0, 1, 1, 1, 1])]),
}
PREVIEW_SPOTS = [(0.0, 1.6), (1.5, 0.4), (0.4, -1.0), (2.0, -2.2), (0.9, 2.8), (2.6, 1.5)]


def wave_table(level, plan):
    waves, first, each, huge, enemies = plan
    d = {"type": "Data_刷怪器"}
    for i, (kind, counts) in enumerate(enemies, 1):
        assert len(counts) == waves, level
        d["敌人%d" % i] = {"asset": "Obj_" + kind}
        d["数量%d" % i] = counts
    d["每波时间"] = [each + (5 if w + 2 in huge else 0) for w in range(waves - 1)]
    d["一大波攻势"] = [w + 1 in huge for w in range(waves)]
    d["最后一波"] = [w + 1 == waves for w in range(waves)]
    d["最大波数"] = waves
    d["初始出兵时间"] = first
    d["时间"] = 40
    return {"name": "刷怪器_" + level, "components": [d]}


def preview(level, plan):
    kinds = [k for k, _ in plan[4]]
    kids = []
    for i, (x, y) in enumerate(PREVIEW_SPOTS):
        kind = kinds[i % len(kinds)]
        kids.append({"name": "%s%d" % (kind, i + 1), "position": [x, y], "scale": [1, 1],
                     "components": [{"type": "Armature", "armature": kind, "animation": "stand0",
                                     "sorting_order": int(-100 * (y - 0.8)) + 1000}]})
    return {"name": "僵尸预览_" + level, "components": [{"type": "Data_僵尸预览"}], "children": kids}


def almanac_entry(k):
    order, summary, description = k["almanac"]
    return {"order": order, "picture": "ui/almanac/%s.svg" % k["key"], "summary": summary,
            "description": description, "resistance": "抗性：无"}


def build(out):
    global OUT
    OUT = out
    for level, plan in WAVES.items():
        write_json(join(TPL, "waves", "刷怪器_%s.json" % level), wave_table(level, plan))
        write_json(join(TPL, "waves", "僵尸预览_%s.json" % level), preview(level, plan))
    write(join(ART, "field", "lawn_night.svg"), night_lawn())
    for k in KINDS:
        key = k["key"]
        write(join(ART, "plants", key + "_cap.svg"), cap_svg(k))
        write(join(ART, "plants", key + "_face.svg"), face_svg(k, False))
        if k.get("sleeps", True):
            write(join(ART, "plants", key + "_face_sleep.svg"), face_svg(k, True))
        if k.get("snout"):
            write(join(ART, "plants", key + "_snout.svg"), snout_svg(k))
        write(join(ART, "ui", "almanac", key + ".svg"), almanac_svg(k))
        write_json(join(ARM, k["kind"] + ".json"), mushroom_armature(k))
        write_json(join(TPL, "plants", "Obj_%s.json" % k["kind"]), unit_template(k))
        write_json(join(TPL, "cards", "卡槽_%s.json" % k["kind"]), card(k))
        OUT.almanac_entry(k["kind"], almanac_entry(k), FROM)
    write_json(join(ARM, "胆小菇_草丛.json"), tuft_armature())
    for e in EFFECTS:
        armature, template = effect_files(e)
        write(join(ART, e[2]), e[3])
        write_json(join(ARM, "effects", e[1] + ".json"), armature)
        write_json(join(TPL, "effects", e[0] + ".json"), template)

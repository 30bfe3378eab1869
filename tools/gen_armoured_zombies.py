#!/usr/bin/env python3
"""Writes the armoured zombies' content: armour art in its three looks, the armatures (the plain
zombie's body with the armour, door or paper added), the debris and effect templates and the unit
templates. Deterministic: run it again after a change and commit what it writes."""

import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))
INK = "#2f2a22"


def write(path, text):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(path, doc):
    write(path, json.dumps(doc, ensure_ascii=False, indent=1) + "\n")


def svg(view, body):
    return '<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s">\n%s\n</svg>\n' % (view, body)


# ---- art: each piece in its three looks (0 intact, 1 worn, 2 badly worn) ----------------------

def cone(stage):
    # A traffic cone: each look loses more of the tip and gains cracks.
    tip = (8, 22, 40)[stage]
    half = 8 + tip * 0.45
    body = ['<path d="M%d %d L%d %d L88 100 L12 100 Z" fill="#f07a1e" stroke="%s" stroke-width="4" '
            'stroke-linejoin="round"/>' % (50 - half, tip, 50 + half, tip, INK),
            '<path d="M%d 52 L%d 52 L%d 70 L%d 70 Z" fill="#f7f2e4"/>' % (34, 66, 72, 28)]
    if stage == 0:
        body.append('<path d="M%d 30 L%d 30 L%d 40 L%d 40 Z" fill="#f7f2e4"/>' % (42, 58, 61, 39))
    if stage >= 1:
        body.append('<path d="M60 %d L52 60 L62 74" fill="none" stroke="%s" stroke-width="3"/>' % (tip + 4, INK))
    if stage == 2:
        body.append('<path d="M24 84 L36 76 L32 92 M70 82 L80 90" fill="none" stroke="%s" stroke-width="3"/>' % INK)
        body.append('<path d="M%d %d L%d %d L%d %d Z" fill="#a84f12"/>' % (50 - half, tip, 44, tip + 10, 50, tip))
    body.append('<rect x="4" y="94" width="92" height="6" rx="3" fill="#c95f14" stroke="%s" stroke-width="3"/>' % INK)
    return svg("0 0 100 104", "\n".join("  " + b for b in body))


def bucket(stage):
    # An iron bucket, more dented and holed with each look.
    rim = (0, 6, 14)[stage]
    body = ['<path d="M14 %d Q50 %d 86 %d L80 96 Q50 104 20 96 Z" fill="#a9b0b6" stroke="%s" stroke-width="4" '
            'stroke-linejoin="round"/>' % (12 + rim, 4 + rim * 2, 12, INK),
            '<path d="M28 20 L30 90" stroke="#e4e8ea" stroke-width="6" stroke-linecap="round" opacity="0.8"/>',
            '<path d="M8 88 Q50 104 92 88" fill="none" stroke="#6e767c" stroke-width="6"/>']
    if stage >= 1:
        body.append('<path d="M58 34 Q66 44 60 54 Q52 46 58 34 Z" fill="#7d858b" stroke="%s" stroke-width="2"/>' % INK)
    if stage == 2:
        body.append('<circle cx="40" cy="62" r="7" fill="#2a2a2a" stroke="%s" stroke-width="2"/>' % INK)
        body.append('<path d="M70 66 L78 76 M66 78 L74 70" stroke="%s" stroke-width="3"/>' % INK)
        body.append('<path d="M20 44 Q30 52 22 60" fill="#7d858b" stroke="%s" stroke-width="2"/>' % INK)
    return svg("0 0 100 104", "\n".join("  " + b for b in body))


def helmet(stage):
    # A rugby helmet with its face guard; cracks spread and the guard bends.
    body = ['<path d="M10 60 Q8 8 52 6 Q94 8 92 58 L92 74 L62 74 L58 56 L10 62 Z" fill="#c3262e" '
            'stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK,
            '<path d="M48 7 Q46 30 50 56" fill="none" stroke="#f4f0e6" stroke-width="8"/>',
            '<path d="M64 60 L96 62 M66 72 L96 76 M80 56 L82 84" fill="none" stroke="#dcdcdc" stroke-width="5" '
            'stroke-linecap="round"/>']
    if stage >= 1:
        body.append('<path d="M26 18 L34 32 L28 42" fill="none" stroke="%s" stroke-width="3"/>' % INK)
    if stage == 2:
        body.append('<path d="M70 14 L62 30 L72 40 M16 46 L28 50" fill="none" stroke="%s" stroke-width="3"/>' % INK)
        body.append('<path d="M74 8 Q90 14 92 34 L78 26 Z" fill="#7a1418"/>')
    return svg("0 0 100 90", "\n".join("  " + b for b in body))


def grille_door(stage):
    # A screen door: an iron frame with a grille, bent and torn in the later looks.
    body = ['<rect x="6" y="4" width="88" height="192" rx="4" fill="#5b6166" stroke="%s" stroke-width="5"/>' % INK,
            '<rect x="16" y="14" width="68" height="172" fill="#c9d2d6" opacity="0.35"/>']
    for x in range(24, 84, 12):
        body.append('<path d="M%d 14 L%d 186" stroke="#3a3f43" stroke-width="3"/>' % (x, x + (stage * 3 if x > 50 else 0)))
    for y in range(26, 186, 16):
        body.append('<path d="M16 %d L84 %d" stroke="#3a3f43" stroke-width="2"/>' % (y, y))
    body.append('<circle cx="80" cy="104" r="5" fill="#d7b24a" stroke="%s" stroke-width="2"/>' % INK)
    if stage >= 1:
        body.append('<path d="M30 40 Q44 56 34 74" fill="none" stroke="#8a3b1c" stroke-width="6" opacity="0.8"/>')
    if stage == 2:
        body.append('<path d="M50 110 L70 130 L56 150 L40 132 Z" fill="#2a2a2a" opacity="0.85"/>')
        body.append('<path d="M60 20 Q72 40 66 60" fill="none" stroke="#8a3b1c" stroke-width="6" opacity="0.8"/>')
    return svg("0 0 100 200", "\n".join("  " + b for b in body))


def glass_door(stage):
    # A glass door in a wooden frame; cracks in the glass, then a hole.
    body = ['<rect x="6" y="4" width="88" height="192" rx="4" fill="#8a5a34" stroke="%s" stroke-width="5"/>' % INK,
            '<rect x="18" y="16" width="64" height="168" fill="#bfe6f2" stroke="%s" stroke-width="3"/>' % INK,
            '<path d="M28 30 L44 30 L30 60 Z" fill="#ffffff" opacity="0.7"/>',
            '<circle cx="80" cy="104" r="5" fill="#d7b24a" stroke="%s" stroke-width="2"/>' % INK]
    if stage >= 1:
        body.append('<path d="M50 90 L34 70 M50 90 L70 66 M50 90 L40 120 M50 90 L72 112" fill="none" '
                    'stroke="#3c5560" stroke-width="2.5"/>')
    if stage == 2:
        body.append('<path d="M44 126 L62 118 L70 146 L52 160 L38 144 Z" fill="#2a2a2a" opacity="0.85"/>')
        body.append('<path d="M24 150 L44 170 M60 30 L76 50 L66 64" fill="none" stroke="#3c5560" stroke-width="2.5"/>')
    return svg("0 0 100 200", "\n".join("  " + b for b in body))


def paper(stage, magazine=False):
    # An open newspaper (or glossy magazine) held up to read, torn a bit more with each look.
    sheet, ink = ("#f3eede", "#7a7466") if not magazine else ("#f7d24a", "#c2305a")
    right = (96, 80, 62)[stage]
    body = ['<path d="M4 8 L50 14 L%d 8 L%d 118 L50 124 L4 118 Z" fill="%s" stroke="%s" stroke-width="4" '
            'stroke-linejoin="round"/>' % (right, right, sheet, INK),
            '<path d="M50 14 L50 124" stroke="%s" stroke-width="3"/>' % INK]
    if magazine:
        body.append('<rect x="12" y="24" width="30" height="40" fill="#5fb0e0" stroke="%s" stroke-width="2"/>' % INK)
        body.append('<circle cx="27" cy="40" r="9" fill="#f29a6b"/>')
    else:
        body.append('<rect x="12" y="22" width="30" height="8" fill="%s"/>' % ink)
    for y in range(72 if magazine else 38, 112, 9):
        body.append('<path d="M12 %d L42 %d" stroke="%s" stroke-width="3"/>' % (y, y, ink))
        if right > 70:
            body.append('<path d="M58 %d L%d %d" stroke="%s" stroke-width="3"/>' % (y, right - 10, y, ink))
    if stage >= 1:
        body.append('<path d="M%d 8 L%d 30 L%d 46 L%d 70 L%d 118" fill="none" stroke="%s" stroke-width="3"/>'
                    % (right, right - 8, right + 2, right - 6, right, INK))
    if stage == 2:
        body.append('<path d="M4 84 L18 92 L8 100 L20 110 L4 118" fill="#e2dccb" stroke="%s" stroke-width="3"/>' % INK)
    return svg("0 0 100 130", "\n".join("  " + b for b in body))


def glasses():
    return svg("0 0 100 36", '  <circle cx="26" cy="18" r="14" fill="#dff3f7" fill-opacity="0.5" stroke="%s" '
               'stroke-width="5"/>\n  <circle cx="74" cy="18" r="14" fill="#dff3f7" fill-opacity="0.5" stroke="%s" '
               'stroke-width="5"/>\n  <path d="M40 16 L60 16" stroke="%s" stroke-width="5"/>' % (INK, INK, INK))


def jersey():
    return svg("0 0 100 120", "\n".join("  " + b for b in [
        '<path d="M10 14 Q50 0 90 14 L94 112 Q50 122 6 112 Z" fill="#c3262e" stroke="#2e2117" stroke-width="4"/>',
        '<path d="M2 10 Q20 -2 40 8 L36 30 Q14 34 2 24 Z" fill="#e7e1d2" stroke="#2e2117" stroke-width="3"/>',
        '<path d="M98 10 Q80 -2 60 8 L64 30 Q86 34 98 24 Z" fill="#e7e1d2" stroke="#2e2117" stroke-width="3"/>',
        '<text x="50" y="86" font-family="sans-serif" font-size="40" font-weight="bold" fill="#f4f0e6" '
        'text-anchor="middle">8</text>']))


def sleeve():
    return svg("0 0 40 100", '  <path d="M4 4 L36 4 L34 96 L6 96 Z" fill="#c3262e" stroke="#2e2117" stroke-width="4"/>\n'
               '  <path d="M6 70 L34 70" stroke="#f4f0e6" stroke-width="6"/>')


def sleeve_stump():
    return svg("0 0 40 100", '  <path d="M4 4 L36 4 L34 46 L20 40 L6 48 Z" fill="#c3262e" stroke="#2e2117" '
               'stroke-width="4"/>\n  <path d="M8 44 L20 38 L32 44" fill="none" stroke="#7a1418" stroke-width="4"/>')


def paper_scrap():
    return svg("0 0 100 100", "\n".join("  " + b for b in [
        '<path d="M10 20 L36 12 L40 40 L14 44 Z" fill="#f3eede" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M60 8 L90 18 L80 42 L56 30 Z" fill="#f3eede" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M30 60 L58 54 L62 84 L34 90 Z" fill="#e2dccb" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M70 60 L92 70 L84 92 L66 80 Z" fill="#f3eede" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M16 30 L32 26 M62 20 L80 26 M38 70 L54 66" stroke="#7a7466" stroke-width="3"/>']))


PIECES = {"cone": cone, "bucket": bucket, "helmet": helmet, "grille_door": grille_door, "glass_door": glass_door,
          "paper": paper, "magazine": lambda s: paper(s, True)}

# ---- kinds -------------------------------------------------------------------------------------

# kind, AI class, armour slot, art stem, piece size (w, h), piece offset on its bone (x, y), bone,
# armour name, armour points, metal, front (the piece guards the front only: hits from behind pass
# it by), debris field, clip field, hit clips, debris height factor.
KINDS = {
    "路障僵尸": dict(ai="AI_路障僵尸ai", slot="路障", art="cone", size=(0.52, 0.56), at=(0.03, 0.64), bone="head",
                 name="路障", armour=370, metal=False, debris="掉落物_路障", clips="音效_路障",
                 hits=["projectile/hit_cone.wav"], tip="路障僵尸：头顶路障，比普通僵尸耐打一倍多。",
                 desc="路障挡下的伤害都不会落到身上。\n他在马路边捡到了这个好东西，再也舍不得摘。"),
    "铁桶僵尸": dict(ai="AI_铁桶僵尸ai", slot="铁桶", art="bucket", size=(0.58, 0.56), at=(0.03, 0.52), bone="head",
                 name="铁桶", armour=1100, metal=True, debris="掉落物_铁桶", clips="音效_铁桶",
                 hits=["projectile/hit_bucket.wav"], tip="铁桶僵尸：铁桶极其结实。",
                 desc="金属防具，挡下大量伤害。\n他戴上铁桶之后，觉得自己天下无敌。"),
    "橄榄球僵尸": dict(ai="AI_橄榄球僵尸ai", slot="头盔", art="helmet", size=(0.7, 0.62), at=(0.06, 0.28), bone="head",
                  name="头盔", armour=1400, metal=False, debris="掉落物_头盔", clips="音效_头盔",
                  hits=["projectile/hit_helmet.wav"], tip="橄榄球僵尸：跑得快，头盔很厚。",
                  desc="速度快，防具厚。\n他在球场上从不传球，只管往前冲。"),
    "铁栅门僵尸": dict(ai="AI_铁栅门僵尸ai", slot="铁栅门", art="grille_door", size=(0.62, 1.24), at=(0.0, 0.0),
                  bone="door", name="铁栅门", armour=1100, metal=True, front=True, debris="掉落物_铁门", clips="音效_铁门",
                  hits=["projectile/hit_bucket.wav"], tip="铁栅门僵尸：举着铁门，挡住正面的子弹。",
                  desc="门受到的子弹打不到身上。\n这扇门是他从自家院子拆下来的。"),
    "玻璃门僵尸": dict(ai="AI_玻璃门僵尸ai", slot="铁栅门", art="glass_door", size=(0.62, 1.24), at=(0.0, 0.0),
                  bone="door", name="玻璃门", armour=800, metal=False, front=True, debris="掉落物_铁门", clips="音效_铁门",
                  hits=["projectile/hit_glass.wav"], tip="玻璃门僵尸：举着玻璃门，比铁门轻一些。",
                  desc="门受到的子弹打不到身上。\n他说这是最新款的防弹玻璃，其实不是。"),
    "读报僵尸": dict(ai="AI_读报僵尸ai", slot="报纸", art="paper", size=(0.56, 0.72), at=(0.0, 0.0), bone="paper",
                 name="报纸", armour=150, metal=False, tip="读报僵尸：报纸没了会暴怒，跑得飞快。",
                 desc="报纸被打掉或烧掉后，他会狂暴：走得快六倍，啃得快八倍。\n他正看到最精彩的一版。"),
    "周刊僵尸": dict(ai="AI_周刊僵尸ai", slot="报纸", art="magazine", size=(0.56, 0.72), at=(0.0, 0.0), bone="paper",
                 name="报纸", armour=250, metal=False, tip="周刊僵尸：杂志没了会暴怒，啃得极狠。",
                 desc="杂志没了后，他有五秒不受伤害，之后啃得快二十倍。\n这一期的周刊他等了整整一周。"),
}


def base_armature():
    with open(os.path.join(ASSETS, "armatures", "普通僵尸.json"), encoding="utf-8") as f:
        return json.load(f)


def slot_index(arm, name):
    return next(i for i, s in enumerate(arm["slots"]) if s["name"] == name)


def fade_out(arm, slot):
    # The death animation fades every slot: the new ones fade with the body.
    arm["animations"]["death0"].setdefault("slots", {})[slot] = [
        {"t": 0, "color": "#ffffff"}, {"t": 1.2, "color": "#ffffff"}, {"t": 1.7, "color": "#ffffff00"}]


def armour_displays(k):
    w, h = k["size"]
    x, y = k["at"]
    return [{"art": "zombies/%s_%d.svg" % (k["art"], s), "w": w, "h": h, "x": x, "y": y} for s in range(3)]


def twin(arm, plain, suffix, edit=None):
    a = copy.deepcopy(arm["animations"][plain + "0"])
    if edit:
        edit(a)
    arm["animations"][plain + suffix + "0"] = a


def make_armature(kind, k):
    arm = base_armature()
    arm["name"] = kind
    arm.pop("_note", None)
    slot = {"name": k["slot"], "bone": k["bone"], "displays": armour_displays(k)}
    if k["bone"] == "head":
        arm["slots"].insert(slot_index(arm, "嘴") + 1, slot)
    if kind == "橄榄球僵尸":
        rugby(arm)
    if k["bone"] == "door":
        door(arm, slot)
    if k["bone"] == "paper":
        newspaper(arm, slot)
    fade_out(arm, k["slot"])
    return arm


def rugby(arm):
    # A jersey with shoulder pads, and an arm in three parts that comes off whole.
    arm["slots"][slot_index(arm, "身体")]["displays"] = [
        {"art": "zombies/rugby_body.svg", "w": 0.74, "h": 0.8, "y": 0.36}]
    arm["bones"] += [{"name": "forearm_front", "parent": "arm_front", "y": -0.34, "rot": -20},
                     {"name": "hand_front", "parent": "forearm_front", "y": -0.3}]
    i = slot_index(arm, "右手")
    arm["slots"][i:i + 1] = [
        {"name": "右胳膊", "bone": "arm_front", "displays": [
            {"art": "zombies/rugby_sleeve.svg", "w": 0.2, "h": 0.38, "y": -0.16},
            {"art": "zombies/rugby_sleeve_stump.svg", "w": 0.2, "h": 0.38, "y": -0.16}]},
        {"name": "右小胳膊", "bone": "forearm_front", "displays": [
            {"art": "zombies/arm.svg", "w": 0.15, "h": 0.34, "y": -0.14}]},
        {"name": "右手", "bone": "hand_front", "displays": [
            {"shape": "ellipse", "w": 0.14, "h": 0.14, "color": "#9fb58a", "outline": "#2f3b26", "outline_width": 0.02}]},
    ]
    fade_out(arm, "右胳膊")
    fade_out(arm, "右小胳膊")
    # A rugby player runs: a quicker stride with the same events.
    walk = arm["animations"]["walk0"]
    walk["duration"] = 1.0
    for bone in walk["bones"].values():
        for key in bone:
            key["t"] = round(key["t"] * 1.0 / 1.6, 3)
    for e in walk["events"]:
        e["t"] = round(e["t"] * 1.0 / 1.6, 3)


def door(arm, slot):
    # The door is held out in front of the body, drawn over everything.
    arm["bones"].append({"name": "door", "parent": "body", "x": 0.34, "y": 0.3})
    arm["slots"].append(slot)

    def hold(a):
        a["bones"]["arm_front"] = [{"t": 0, "rot": -40}, {"t": a["duration"], "rot": -40}]
        a["bones"]["door"] = [{"t": 0, "rot": 0, "ease": "in_out"}, {"t": a["duration"] / 2, "rot": 3, "ease": "in_out"},
                              {"t": a["duration"], "rot": 0}]

    for plain in ("stand", "walk", "attack"):
        twin(arm, plain, "_zl", hold)


def newspaper(arm, slot):
    # The paper is held up before the face by the back hand; glasses on the nose.
    arm["bones"].append({"name": "paper", "parent": "body", "x": 0.3, "y": 0.62})
    arm["slots"].append(slot)
    arm["slots"].append({"name": "报纸手1", "bone": "paper", "displays": [
        {"shape": "ellipse", "w": 0.12, "h": 0.12, "x": -0.2, "y": -0.12, "color": "#9fb58a", "outline": "#2f3b26",
         "outline_width": 0.02}]})
    arm["slots"].insert(slot_index(arm, "嘴") + 1, {"name": "眼镜", "bone": "head", "displays": [
        {"art": "zombies/glasses.svg", "w": 0.34, "h": 0.12, "x": 0.1, "y": 0.26}]})
    fade_out(arm, "报纸手1")
    fade_out(arm, "眼镜")
    anims = arm["animations"]
    # The outburst: a stamp and a shake, the cry early, the end as the last key.
    anims["fn0"] = {"duration": 1.2, "play_times": 1, "fade_in": 0.1, "bones": {
        "body": [{"t": 0, "rot": 0}, {"t": 0.2, "rot": 10}, {"t": 0.4, "rot": -8}, {"t": 0.6, "rot": 10},
                 {"t": 0.8, "rot": -8}, {"t": 1.2, "rot": 0}],
        "head": [{"t": 0, "rot": 0}, {"t": 0.3, "rot": -14}, {"t": 0.9, "rot": -14}, {"t": 1.2, "rot": 0}],
        "jaw": [{"t": 0, "y": 0}, {"t": 0.2, "y": -0.09}, {"t": 1.0, "y": -0.09}, {"t": 1.2, "y": 0}],
        "arm_front": [{"t": 0, "rot": 0}, {"t": 0.3, "rot": -90}, {"t": 0.9, "rot": -90}, {"t": 1.2, "rot": 0}]},
        "events": [{"t": 0.2, "name": "FN"}, {"t": 1.2, "name": "FN_END"}]}
    twin(arm, "stand", "_fn")

    twin(arm, "walk", "_fn", lambda a: retime(a, 0.5))
    twin(arm, "attack", "_fn", lambda a: retime(a, 0.5))


# ---- templates ---------------------------------------------------------------------------------

def debris_template(name, art, size):
    return {"name": name, "components": [
        {"type": "Data_掉落物主属性", "图像": {"ref": "图像"}, "Y厚度": 0.1}],
        "children": [{"name": "图像", "components": [{"type": "SpriteRenderer", "art": art, "size": list(size)}]}]}


def unit_template(kind, k):
    with open(os.path.join(ASSETS, "templates", "zombies", "Obj_普通僵尸.json"), encoding="utf-8") as f:
        t = json.load(f)
    t["name"] = "Obj_" + kind
    data, ai = t["components"][0], t["components"][1]
    data["标签"] = kind
    data.update({"防具_名称": k["name"], "防具_上限值": k["armour"], "防具_当前值": k["armour"]})
    if k["metal"]:
        data["防具_特性_金属"] = True
    if k.get("front"):
        data["防具_特性_仅前端保护"] = True
    if kind == "橄榄球僵尸":
        data.update({"移动_移动速度": 1.0, "生命值_上限值": 300, "生命值_当前值": 300, "生命值_临界值": 100})
    new_ai = {"type": k["ai"]}
    for key, value in ai.items():
        if key == "type":
            continue
        new_ai[key] = value
        if key == "掉落物_头部":
            if k["bone"] == "paper":
                new_ai["掉落物_眼镜"] = {"asset": "掉落物_眼镜"}
                new_ai["特效_报纸"] = {"asset": "TX_特效_报纸"}
            else:
                new_ai[k["debris"]] = {"asset": "掉落物_" + k["name"]}
        if key == "音效_断肢" and k["bone"] == "paper":
            new_ai["音效_愤怒"] = ["zombie/rage.wav"]
            new_ai["音效_报纸"] = ["zombie/paper_rip.wav"]
    if k["bone"] != "paper":
        new_ai[k["clips"]] = k["hits"]
    t["components"][1] = new_ai
    t["children"][0]["components"][0]["armature"] = kind
    return t


def retime(a, factor):
    """Scales a clip's duration, keys and events by factor (0.5: twice as fast); returns it."""
    a["duration"] = round(a["duration"] * factor, 3)
    for bone in a["bones"].values():
        for key in bone:
            key["t"] = round(key["t"] * factor, 3)
    for e in a.get("events", []):
        e["t"] = round(e["t"] * factor, 3)
    return a


def paper_effect():
    arm = {"name": "TX_特效_报纸", "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1.3}],
           "slots": [{"name": "effect", "bone": "body", "displays": [
               {"art": "effects/paper_scraps.svg", "w": 0.9, "h": 0.9}]}],
           "animations": {"play": {"duration": 0.6, "play_times": 1, "bones": {"body": [
               {"t": 0, "sx": 0.5, "sy": 0.5, "y": 0, "ease": "in_out"}, {"t": 0.6, "sx": 1.3, "sy": 1.3, "y": -0.4}]},
               "slots": {"effect": [{"t": 0, "alpha": 1}, {"t": 0.3, "alpha": 1}, {"t": 0.6, "alpha": 0}]},
               "events": [{"t": 0.6, "name": "DEATH"}]}}}
    write_json("armatures/effects/effect_paper.json", arm)
    write_json("templates/effects/TX_特效_报纸.json", {"name": "TX_特效_报纸", "components": [
        {"type": "Armature", "armature": "effects/effect_paper", "sorting_order": 1000},
        {"type": "TX_动画特效", "Data_Arm": {"ref": "."}, "动画": "play"}]})


# ---- almanac pictures: the plain zombie's picture with the piece on ---------------------------

def almanac_picture(kind, k):
    with open(os.path.join(ASSETS, "art", "ui", "almanac", "normal_zombie.svg"), encoding="utf-8") as f:
        base = f.read()
    inner = base[base.index(">") + 1:base.rindex("</svg>")]
    piece = PIECES[k["art"]](0)
    view = piece[piece.index('viewBox="') + 9:].split('"')[0].split()
    pw, ph = float(view[2]), float(view[3])
    art = piece[piece.index(">") + 1:piece.rindex("</svg>")]
    # Where the piece sits on the 200 x 200 picture: on the head, or held before the body.
    box = {"head": (56, -6, 84, 84), "door": (104, 50, 78, 148), "paper": (96, 40, 84, 100)}[k["bone"]]
    if k["art"] == "helmet":
        box = (48, 14, 104, 94)
    x, y, w, h = box
    if kind == "橄榄球僵尸":
        inner = inner.replace('fill="#6b5a46"', 'fill="#c3262e"')
    glasses_art = ""
    if k["bone"] == "paper":
        g = glasses()
        glasses_art = '<g transform="translate(70 48) scale(0.6)">%s</g>' % g[g.index(">") + 1:g.rindex("</svg>")]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">%s%s'
            '<g transform="translate(%g %g) scale(%g %g)">%s</g>\n</svg>\n'
            % (inner, glasses_art, x, y, w / pw, h / ph, art))


ALMANAC_ART = {"路障僵尸": "cone_zombie", "铁桶僵尸": "bucket_zombie", "橄榄球僵尸": "rugby_zombie",
               "铁栅门僵尸": "grille_door_zombie", "玻璃门僵尸": "glass_door_zombie", "读报僵尸": "newspaper_zombie",
               "周刊僵尸": "magazine_zombie"}


def main():
    for stem, make in PIECES.items():
        for s in range(3):
            write("art/zombies/%s_%d.svg" % (stem, s), make(s))
    write("art/zombies/glasses.svg", glasses())
    write("art/zombies/rugby_body.svg", jersey())
    write("art/zombies/rugby_sleeve.svg", sleeve())
    write("art/zombies/rugby_sleeve_stump.svg", sleeve_stump())
    write("art/effects/paper_scraps.svg", paper_scrap())
    paper_effect()
    write_json("templates/zombies/掉落物_眼镜.json", debris_template("掉落物_眼镜", "zombies/glasses.svg", (0.34, 0.12)))
    for kind, k in KINDS.items():
        write_json("armatures/%s.json" % kind, make_armature(kind, k))
        write_json("templates/zombies/Obj_%s.json" % kind, unit_template(kind, k))
        if k["bone"] != "paper":
            w, h = k["size"]
            name = "掉落物_" + k["name"]
            write_json("templates/zombies/%s.json" % name, debris_template(name, "zombies/%s_2.svg" % k["art"], (w, h)))
        write("art/ui/almanac/%s.svg" % ALMANAC_ART[kind], almanac_picture(kind, k))
    return 0


if __name__ == "__main__":
    raise SystemExit(main())

"""What every zombie stands on: the plain zombie's body (art, armature, template), the helpers that
restyle it for a kind, and the zombie card, debris and almanac entry built from a kind's row.

A zombie row is a dict with at least
  kind     the kind's name (template Obj_<kind>, armature <kind>)
  card     (price in brains, first cool-down, every later cool-down) of its card
  almanac  dict(order, picture (file stem under art/ui/almanac), summary, description, resistance)
and whatever its family's builder reads.
"""

import copy

from armature import keys, slot_index
from svg import lines, view_doc, view_parts
from writer import source

INK = "#2f2a22"
SKIN = "#9fb58a"
SKIN_INK = "#2f3b26"
COAT_INK = "#2e2117"

# ---- the plain zombie's pictures -----------------------------------------------------------------

PLAIN_ART = {
    "zombies/head.svg": view_parts("0 0 100 100", [
        '<path d="M12 52 Q10 8 52 6 Q92 8 90 50 Q88 88 52 92 Q16 90 12 52 Z" fill="#9fb58a" stroke="#2f3b26" stroke-width="4"/>',
        '<path d="M20 24 Q30 10 44 16 Q52 6 64 14" fill="none" stroke="#4b5a3e" stroke-width="4" stroke-linecap="round"/>',
        '<ellipse cx="66" cy="42" rx="13" ry="14" fill="#f4f1e1" stroke="#2f3b26" stroke-width="3"/>',
        '<circle cx="70" cy="44" r="4.5" fill="#1b1b1b"/>',
        '<ellipse cx="40" cy="44" rx="10" ry="11" fill="#f4f1e1" stroke="#2f3b26" stroke-width="3"/>',
        '<circle cx="43" cy="46" r="3.5" fill="#1b1b1b"/>',
        '<path d="M30 30 L50 34 M56 28 L80 30" stroke="#2f3b26" stroke-width="3" stroke-linecap="round"/>']),
    "zombies/body.svg": view_parts("0 0 100 120", [
        '<path d="M18 10 Q50 0 82 10 L90 112 Q50 120 10 112 Z" fill="#6b4f36" stroke="#2e2117" stroke-width="4"/>',
        '<path d="M38 8 L50 40 L62 8 Z" fill="#e9e4d4" stroke="#2e2117" stroke-width="3"/>',
        '<path d="M50 22 L44 34 L50 78 L56 34 Z" fill="#b3262b" stroke="#2e2117" stroke-width="3"/>',
        '<path d="M18 10 L36 60 L30 112" fill="none" stroke="#2e2117" stroke-width="3"/>',
        '<path d="M82 10 L64 60 L70 112" fill="none" stroke="#2e2117" stroke-width="3"/>',
        '<circle cx="70" cy="84" r="4" fill="#2e2117"/>']),
    "zombies/arm.svg": view_parts("0 0 40 100", [
        '<rect x="8" y="2" width="24" height="46" rx="10" fill="#6b4f36" stroke="#2e2117" stroke-width="4"/>',
        '<rect x="11" y="44" width="18" height="40" rx="8" fill="#9fb58a" stroke="#2f3b26" stroke-width="4"/>',
        '<path d="M10 82 L8 96 M20 84 L20 98 M30 82 L32 96" stroke="#2f3b26" stroke-width="5" stroke-linecap="round"/>']),
    "zombies/arm_stump.svg": view_parts("0 0 40 100", [
        '<path d="M8 12 Q8 2 20 2 Q32 2 32 12 L32 36 L26 30 L20 40 L14 30 L8 36 Z" fill="#6b4f36" stroke="#2e2117" '
        'stroke-width="4" stroke-linejoin="round"/>',
        '<ellipse cx="20" cy="36" rx="8" ry="4" fill="#7a2020"/>']),
    "zombies/jaw.svg": view_parts("0 0 60 36", [
        '<path d="M4 6 Q30 0 56 6 Q54 30 30 32 Q8 30 4 6 Z" fill="#8ea578" stroke="#2f3b26" stroke-width="3"/>',
        '<path d="M12 8 L20 16 L28 8 L36 16 L44 8" fill="none" stroke="#f4f1e1" stroke-width="4" stroke-linejoin="round"/>',
        '<path d="M10 8 Q30 22 50 8" fill="#4a1d1d" opacity="0.6"/>']),
    "zombies/leg.svg": view_parts("0 0 40 100", [
        '<rect x="9" y="2" width="22" height="74" rx="8" fill="#4d4a45" stroke="#22201d" stroke-width="4"/>',
        '<path d="M4 78 Q4 96 20 96 L38 96 Q40 84 30 78 Z" fill="#3a2a1e" stroke="#1c140e" stroke-width="4"/>']),
}

# The plain zombie's almanac picture; other kinds recolour its coat (#6b5a46) and put their pieces on it.
PLAIN_PORTRAIT = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
    '  <rect x="62" y="104" width="70" height="80" rx="10" fill="#6b5a46" stroke="#3a2e22" stroke-width="5"/>\n'
    '  <path d="M90 104 L98 150 L106 104 Z" fill="#b8322c"/>\n'
    '  <rect x="30" y="118" width="44" height="16" rx="8" fill="#8fa77a" stroke="#4a5a3e" stroke-width="4" '
    'transform="rotate(-12 52 126)"/>\n'
    '  <circle cx="98" cy="64" r="44" fill="#a3b98c" stroke="#4a5a3e" stroke-width="5"/>\n'
    '  <circle cx="80" cy="58" r="13" fill="#fff" stroke="#4a5a3e" stroke-width="3"/><circle cx="82" cy="60" r="4" fill="#222"/>\n'
    '  <circle cx="112" cy="54" r="10" fill="#fff" stroke="#4a5a3e" stroke-width="3"/><circle cx="110" cy="56" r="3" fill="#222"/>\n'
    '  <path d="M76 88 Q98 100 122 86" stroke="#3a2e22" stroke-width="5" fill="#5a2a22"/>\n'
    '  <rect x="92" y="88" width="8" height="8" fill="#fff"/>\n'
    '  <path d="M70 30 L78 20 M98 22 L100 10 M122 30 L130 22" stroke="#4a5a3e" stroke-width="4" stroke-linecap="round"/>\n'
    '</svg>\n')
PLAIN_COAT = "#6b5a46"


def portrait_over_plain(coat=None, under="", over="", plain=True):
    """The plain zombie's picture, its coat recoloured, with pictures drawn under and over it."""
    base = PLAIN_PORTRAIT[PLAIN_PORTRAIT.index(">") + 1:PLAIN_PORTRAIT.rindex("</svg>")] if plain else ""
    if coat:
        base = base.replace('fill="%s"' % PLAIN_COAT, 'fill="%s"' % coat)
    return '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">%s%s%s\n</svg>\n' % (
        under, base, over)


def coat(fill, trim, extra=""):
    """The plain zombie's coat cut in a kind's own colours."""
    return view_doc("0 0 100 120", lines([
        '<path d="M18 10 Q50 0 82 10 L90 112 Q50 120 10 112 Z" fill="%s" stroke="%s" stroke-width="4"/>' % (fill, COAT_INK),
        '<path d="M38 8 L50 40 L62 8 Z" fill="%s" stroke="%s" stroke-width="3"/>' % (trim, COAT_INK)] + ([extra] if extra else [])))


def torso(w, coat_fill, trim, shirt="#e9e4d4", belly=False, extra=""):
    """A torso 100 wide; `w` widens the waist for the big ones."""
    half = 40 + w
    parts = ['<path d="M%d 10 Q50 0 %d 10 L%d 112 Q50 122 %d 112 Z" fill="%s" stroke="%s" stroke-width="4"/>'
             % (50 - 32, 50 + 32, 50 + half, 50 - half, coat_fill, INK)]
    if belly:
        parts.append('<ellipse cx="52" cy="74" rx="%d" ry="34" fill="#b7c9a0" stroke="%s" stroke-width="3"/>'
                     % (half - 8, SKIN_INK))
        parts.append('<path d="M44 78 Q52 86 60 78" fill="none" stroke="%s" stroke-width="3"/>' % SKIN_INK)
    else:
        parts.append('<path d="M38 8 L50 40 L62 8 Z" fill="%s" stroke="%s" stroke-width="3"/>' % (shirt, INK))
        parts.append('<path d="M50 22 L44 34 L50 78 L56 34 Z" fill="%s" stroke="%s" stroke-width="3"/>' % (trim, INK))
    if extra:
        parts.append(extra)
    return view_parts("0 0 100 120", parts)


def head(stage, skin=SKIN, mask=None, brows=True, dent=True):
    """A zombie head in three looks: 0 intact, 1 hurt (a crack and a plaster), 2 badly hurt (an eye
    gone, a gash). `mask` draws a cloth over the lower face and the crown."""
    parts = ['<path d="M12 52 Q10 8 52 6 Q92 8 90 50 Q88 88 52 92 Q16 90 12 52 Z" fill="%s" stroke="%s" '
             'stroke-width="4"/>' % (skin, SKIN_INK)]
    if mask:
        parts.append('<path d="M12 34 Q14 6 52 6 Q90 8 90 34 Z" fill="%s" stroke="%s" stroke-width="3"/>' % (mask, INK))
        parts.append('<path d="M14 56 Q52 50 90 56 Q86 88 52 92 Q18 88 14 56 Z" fill="%s" stroke="%s" '
                     'stroke-width="3"/>' % (mask, INK))
        parts.append('<path d="M88 22 L100 14 L98 30 Z" fill="%s"/>' % mask)
    parts.append('<ellipse cx="66" cy="42" rx="13" ry="12" fill="#f4f1e1" stroke="%s" stroke-width="3"/>' % SKIN_INK)
    parts.append('<circle cx="70" cy="43" r="4.5" fill="#1b1b1b"/>')
    if stage < 2:
        parts.append('<ellipse cx="40" cy="43" rx="10" ry="10" fill="#f4f1e1" stroke="%s" stroke-width="3"/>' % SKIN_INK)
        parts.append('<circle cx="43" cy="45" r="3.5" fill="#1b1b1b"/>')
    else:
        parts.append('<path d="M30 36 L50 50 M50 36 L30 50" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                     % SKIN_INK)
    if brows:
        parts.append('<path d="M30 28 L50 33 M56 27 L80 30" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                     % SKIN_INK)
    if dent and stage >= 1:
        parts.append('<path d="M24 18 L32 28 L26 36" fill="none" stroke="%s" stroke-width="3"/>' % SKIN_INK)
        parts.append('<rect x="70" y="12" width="20" height="9" rx="3" fill="#f0d8b0" stroke="%s" stroke-width="2" '
                     'transform="rotate(20 80 16)"/>' % INK)
    if dent and stage == 2:
        parts.append('<path d="M56 62 Q70 70 82 60" fill="none" stroke="#7a1418" stroke-width="5"/>')
        parts.append('<path d="M18 60 L26 70" stroke="%s" stroke-width="3"/>' % SKIN_INK)
    return view_parts("0 0 100 100", parts)


# ---- the plain zombie's armature -----------------------------------------------------------------


def _fade(colour):
    return [{"t": 0, "color": colour}, {"t": 1.2, "color": colour}, {"t": 1.7, "color": colour + "00"}]


def _plain_armature():
    def art(name, w, h, **at):
        return dict({"art": "zombies/%s.svg" % name, "w": w, "h": h}, **at)

    return {
        "name": "普通僵尸", "_note": "Faces right; the unit's negative x scale turns it to walk left.",
        "bones": [
            {"name": "root"}, {"name": "hip", "parent": "root", "y": 0.68}, {"name": "body", "parent": "hip"},
            {"name": "head", "parent": "body", "x": 0.02, "y": 0.74},
            {"name": "jaw", "parent": "head", "x": 0.12, "y": 0.04},
            {"name": "arm_front", "parent": "body", "x": 0.1, "y": 0.64, "rot": 72},
            {"name": "arm_back", "parent": "body", "x": -0.06, "y": 0.64, "rot": 62},
            {"name": "leg_front", "parent": "hip", "x": 0.07}, {"name": "leg_back", "parent": "hip", "x": -0.07},
        ],
        "slots": [
            {"name": "左手", "bone": "arm_back", "color": "#b8b8b8", "displays": [art("arm", 0.16, 0.42, y=-0.18)]},
            {"name": "左脚", "bone": "leg_back", "color": "#c8c8c8", "displays": [art("leg", 0.17, 0.7, y=-0.33)]},
            {"name": "右脚", "bone": "leg_front", "displays": [art("leg", 0.17, 0.7, y=-0.33)]},
            {"name": "身体", "bone": "body", "displays": [art("body", 0.6, 0.74, y=0.35)]},
            {"name": "头部", "bone": "head", "displays": [art("head", 0.58, 0.56, x=0.04, y=0.22)]},
            {"name": "嘴", "bone": "jaw", "displays": [art("jaw", 0.28, 0.17)]},
            {"name": "右手", "bone": "arm_front",
             "displays": [art("arm", 0.16, 0.42, y=-0.18), art("arm_stump", 0.16, 0.42, y=-0.18)]},
        ],
        "animations": {
            "stand0": {"duration": 1.6, "play_times": 0, "fade_in": 0.2, "bones": {
                "body": keys((0, 0), (0.8, -4), (1.6, 0)), "head": keys((0, 0), (0.8, 6), (1.6, 0)),
                "arm_front": keys((0, 0), (0.8, -6), (1.6, 0))}},
            # A slow shamble: WALK1 and WALK2 mark each step (the walk moves between them).
            "walk0": {"duration": 1.6, "play_times": 0, "fade_in": 0.2, "bones": {
                "leg_front": keys((0, 18), (0.8, -18), (1.6, 18)), "leg_back": keys((0, -18), (0.8, 18), (1.6, -18)),
                "hip": [{"t": 0, "y": 0}, {"t": 0.4, "y": 0.04}, {"t": 0.8, "y": 0}, {"t": 1.2, "y": 0.04},
                        {"t": 1.6, "y": 0}],
                "body": keys((0, -6), (0.8, -2), (1.6, -6)), "head": keys((0, 4), (0.8, -4), (1.6, 4)),
                "arm_front": keys((0, 6), (0.8, -6), (1.6, 6)), "arm_back": keys((0, -6), (0.8, 6), (1.6, -6))},
                "events": [{"t": 0, "name": "WALK1"}, {"t": 0.4, "name": "WALK2"}, {"t": 0.8, "name": "WALK1"},
                           {"t": 1.2, "name": "WALK2"}]},
            "attack0": {"duration": 0.9, "play_times": 0, "fade_in": 0.1, "bones": {
                "body": keys((0, -6), (0.45, -16), (0.9, -6)),
                "head": [{"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.45, "rot": -10, "x": 0.04, "ease": "in_out"},
                         {"t": 0.9, "rot": 0}],
                "jaw": [{"t": 0, "y": 0}, {"t": 0.3, "y": -0.07}, {"t": 0.45, "y": 0}, {"t": 0.9, "y": 0}],
                "arm_front": [{"t": 0, "rot": 0}, {"t": 0.45, "rot": 14}, {"t": 0.9, "rot": 0}]},
                "events": [{"t": 0.45, "name": "ATTACK"}]},
            "death0": {"duration": 1.7, "play_times": 1, "fade_in": 0.1, "bones": {
                "hip": [{"t": 0, "rot": 0, "y": 0}, {"t": 0.4, "rot": 10, "y": 0.02, "ease": "in_out"},
                        {"t": 0.9, "rot": 84, "y": -0.5}, {"t": 1.7, "rot": 84, "y": -0.5}],
                "leg_front": [{"t": 0, "rot": 0}, {"t": 0.9, "rot": -30}, {"t": 1.7, "rot": -30}],
                "arm_back": [{"t": 0, "rot": 0}, {"t": 0.9, "rot": 40}, {"t": 1.7, "rot": 40}]},
                "slots": {"身体": _fade("#ffffff"), "左脚": _fade("#c8c8c8"), "右脚": _fade("#ffffff"),
                          "左手": _fade("#b8b8b8"), "右手": _fade("#ffffff")},
                "events": [{"t": 0.9, "name": "DEATH_SOUND"}, {"t": 1.7, "name": "DEATH"}]},
        },
    }


PLAIN_ARMATURE = _plain_armature()

# Clip lists of the plain zombie, copied by kinds that bite as it does.
LIMBS = ("掉落物_胳膊", "掉落物_头部")
BITES = ("音效_攻击", "音效_攻击障碍", "音效_吞噬", "音效_断肢", "音效_倒地")


def _plain_template():
    return {"name": "Obj_普通僵尸", "tag": "单位", "layer": 0, "components": [
        {"type": "Data_单位主属性", "标签": "普通僵尸", "Data_Arm": {"ref": "身体"}, "生命值_上限值": 270, "生命值_当前值": 270,
         "生命值_临界值": 90, "移动_移动速度": 0.55, "攻击_范围": 0.35, "攻击_伤害值": 100, "判断_厚度": 0.2, "判断_身高": 1.5,
         "判断_阵营": 2, "判断_前进方向": -1, "判断_移动型单位": True},
        {"type": "AI_普通僵尸ai", "Data_主属性": {"ref": ""}, "掉落物_胳膊": {"asset": "掉落物_普通僵尸胳膊"},
         "掉落物_头部": {"asset": "掉落物_普通僵尸头部"},
         "音效_攻击": ["zombie/bite1.wav", "zombie/bite2.wav", "zombie/bite3.wav"],
         "音效_攻击障碍": ["zombie/bite1.wav", "zombie/bite2.wav"], "音效_吞噬": ["zombie/gulp.wav"],
         "音效_断肢": ["zombie/limb_drop.wav"], "音效_倒地": ["zombie/fall.wav"]},
        {"type": "BoxCollider", "size": [0.9, 1.4], "offset": [0, 0.7]}],
        "children": [{"name": "身体", "components": [{"type": "Armature", "armature": "普通僵尸", "animation": "stand0"}]}]}


PLAIN_TEMPLATE = _plain_template()


def base_armature(kind):
    """The plain zombie's armature under another kind's name, to be restyled."""
    arm = copy.deepcopy(PLAIN_ARMATURE)
    arm["name"] = kind
    arm.pop("_note", None)
    return arm


def zombie_template(kind, ai, data=None, fields=None, keep=(), collider=None):
    """The plain zombie's template for another kind: its unit values updated by data, a behaviour
    `ai` holding the plain zombie's fields named in keep and then fields, the collider's size and
    offset from collider ((w, h) standing on the ground, or a dict of the values)."""
    t = copy.deepcopy(PLAIN_TEMPLATE)
    t["name"] = "Obj_" + kind
    t["components"][0]["标签"] = kind
    t["components"][0].update(data or {})
    plain = t["components"][1]
    behaviour = {"type": ai, "Data_主属性": {"ref": ""}}
    for key in keep:
        if key in plain:
            behaviour[key] = plain[key]
    behaviour.update(fields or {})
    t["components"][1] = behaviour
    if isinstance(collider, tuple):
        collider = {"size": list(collider), "offset": [0, collider[1] / 2]}
    if collider:
        t["components"][2].update(collider)
    t["children"][0]["components"][0]["armature"] = kind
    return t


def hp(total, critical):
    return {"生命值_上限值": total, "生命值_当前值": total, "生命值_临界值": critical}


def asset(name):
    return {"asset": name}


# ---- armature edits ------------------------------------------------------------------------------

def fade_out(arm, slot):
    # The death animation fades every slot: the new ones fade with the body.
    arm["animations"]["death0"].setdefault("slots", {})[slot] = [
        {"t": 0, "color": "#ffffff"}, {"t": 1.2, "color": "#ffffff"}, {"t": 1.7, "color": "#ffffff00"}]


def tint(arm, slot, colour):
    # A slot of another colour; the death fade keeps that colour until it fades out.
    arm["slots"][slot_index(arm, slot)]["color"] = colour
    fade = arm["animations"]["death0"].get("slots", {}).get(slot)
    if fade:
        for k in fade:
            k["color"] = colour + ("00" if k["color"].endswith("00") and len(k["color"]) == 9 else "")


def art_slot(name, bone, art, w, h, x=0.0, y=0.0, stages=None):
    if stages:
        displays = [{"art": "zombies/%s_%d.svg" % (art, s), "w": w, "h": h, "x": x, "y": y} for s in range(stages)]
    else:
        displays = [{"art": "zombies/%s.svg" % art, "w": w, "h": h, "x": x, "y": y}]
    return {"name": name, "bone": bone, "displays": displays}


def add_slot(arm, slot, after=None):
    if after is None:
        arm["slots"].append(slot)
    else:
        arm["slots"].insert(slot_index(arm, after) + 1, slot)
    fade_out(arm, slot["name"])


def head_looks(arm, stem):
    arm["slots"][slot_index(arm, "头部")]["displays"] = [
        {"art": "zombies/%s_%d.svg" % (stem, s), "w": 0.58, "h": 0.56, "x": 0.04, "y": 0.22} for s in range(3)]


def three_part_arm(arm, stem):
    # An upper arm that shows its stump, a forearm and a hand: it comes off whole.
    arm["bones"] += [{"name": "forearm_front", "parent": "arm_front", "y": -0.34, "rot": -20},
                     {"name": "hand_front", "parent": "forearm_front", "y": -0.3}]
    i = slot_index(arm, "右手")
    arm["slots"][i:i + 1] = [
        {"name": "右胳膊", "bone": "arm_front", "displays": [
            {"art": "zombies/%s_sleeve.svg" % stem, "w": 0.2, "h": 0.38, "y": -0.16},
            {"art": "zombies/%s_sleeve_stump.svg" % stem, "w": 0.2, "h": 0.38, "y": -0.16}]},
        {"name": "右小胳膊", "bone": "forearm_front", "displays": [
            {"art": "zombies/arm.svg", "w": 0.15, "h": 0.34, "y": -0.14}]},
        {"name": "右手", "bone": "hand_front", "displays": [
            {"shape": "ellipse", "w": 0.14, "h": 0.14, "color": SKIN, "outline": SKIN_INK, "outline_width": 0.02}]},
    ]
    fade_out(arm, "右胳膊")
    fade_out(arm, "右小胳膊")


# ---- what every kind's row makes -----------------------------------------------------------------

def debris(out, name, art, size, src):
    """A piece that falls off (a head, an arm, a broken helmet): a picture that drops and fades."""
    out.json("templates/zombies/%s.json" % name, {"name": name, "components": [
        {"type": "Data_掉落物主属性", "图像": {"ref": "图像"}, "Y厚度": 0.1}],
        "children": [{"name": "图像", "components": [{"type": "SpriteRenderer", "art": art, "size": list(size)}]}]}, src)


def almanac(out, row, src):
    a = row["almanac"]
    out.almanac_entry(row["kind"], {"order": a["order"], "picture": "ui/almanac/%s.svg" % a["picture"],
                                    "summary": a["summary"], "description": a["description"],
                                    "resistance": a.get("resistance", "抗性：无")}, src)


def card(out, row, src):
    """The kind's card: the sandbox and the zombie side of the two-player mode place it, paid in brains."""
    kind = row["kind"]
    price, first, every = row["card"]
    summary = row["almanac"]["summary"].split("：", 1)[-1]
    out.json("templates/cards/卡槽_%s.json" % kind, {
        "template": "卡槽框", "name": "卡槽_" + kind,
        "comment": "Pool card of the Obj_%s kind (sandbox, two-player), priced in brains." % kind,
        "components": [{"type": "Data_卡槽", "模式_被选卡框": False, "模式_选卡框": True,
                        "资源_单位": {"asset": "Obj_" + kind}, "资源_图像": "ui/almanac/%s.svg" % row["almanac"]["picture"],
                        "资源_信息文字": kind + "\n" + summary + "\n花费：%d" % price,
                        "资源_价格": price, "资源_初始价格": price, "冷却_当前值": 0,
                        "冷却_上限值": first, "冷却_默认上限值": every,
                        "种植_地面单位": True, "种植_普通": True, "绿卡": True}]}, src)


def kind_files(out, row, src, armature=None, template=None, almanac_art=None):
    """The files of one zombie row: its armature, template, almanac picture and entry, and card."""
    kind = row["kind"]
    if armature is not None:
        out.json("armatures/%s.json" % kind, armature, src)
    if template is not None:
        out.json("templates/zombies/Obj_%s.json" % kind, template, src)
    if almanac_art is not None:
        out.svg("art/ui/almanac/%s.svg" % row["almanac"]["picture"], almanac_art, src)
    almanac(out, row, src)
    if "card" in row:
        card(out, row, src)


def build_kinds(out, kinds, module_file):
    """The files of every row: pictures, armature, template, debris, effects, card and almanac."""
    for k in kinds:
        src = source(module_file, k["kind"])
        for path, make in k.get("pictures", {}).items():
            out.svg("art/" + path, make(), src)
        kind_files(out, k, src, k["armature"](k["kind"]), k["template"](), k["portrait"]())
        for name, art, size in k.get("debris", []):
            debris(out, name, art, size, src)
        if "effects" in k:
            k["effects"](out, src)

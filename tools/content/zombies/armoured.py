"""The armoured zombies: the plain zombie wearing a piece of armour in three looks (a cone, a bucket,
a rugby helmet), holding a door before it, or reading a paper (the newspaper, the weekly magazine,
the war map with its machine gun).

One row per kind in KINDS: its behaviour class, the armour's slot, picture, size and place, the
armour's points, the clips of its hits, and its card and almanac entry.
"""


from armature import effect_files, one_shot, retime, slot_index, twin
from sounds.synth import add, biquad, envelope, finish, mix_into, modes, noise, scale, shape_env, silence, tone
from svg import lines, placed, view_doc
from writer import source
from zombies import common
from zombies.common import INK, PLAIN_TEMPLATE, base_armature, coat, fade_out, three_part_arm

FROM = source(__file__)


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
    return view_doc("0 0 100 104", lines(body))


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
    return view_doc("0 0 100 104", lines(body))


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
    return view_doc("0 0 100 90", lines(body))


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
    return view_doc("0 0 100 200", lines(body))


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
    return view_doc("0 0 100 200", lines(body))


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
    return view_doc("0 0 100 130", lines(body))


def glasses():
    return view_doc("0 0 100 36", '  <circle cx="26" cy="18" r="14" fill="#dff3f7" fill-opacity="0.5" stroke="%s" '
                    'stroke-width="5"/>\n  <circle cx="74" cy="18" r="14" fill="#dff3f7" fill-opacity="0.5" stroke="%s" '
                    'stroke-width="5"/>\n  <path d="M40 16 L60 16" stroke="%s" stroke-width="5"/>' % (INK, INK, INK))


def jersey():
    return view_doc("0 0 100 120", lines([
        '<path d="M10 14 Q50 0 90 14 L94 112 Q50 122 6 112 Z" fill="#c3262e" stroke="#2e2117" stroke-width="4"/>',
        '<path d="M2 10 Q20 -2 40 8 L36 30 Q14 34 2 24 Z" fill="#e7e1d2" stroke="#2e2117" stroke-width="3"/>',
        '<path d="M98 10 Q80 -2 60 8 L64 30 Q86 34 98 24 Z" fill="#e7e1d2" stroke="#2e2117" stroke-width="3"/>',
        '<text x="50" y="86" font-family="sans-serif" font-size="40" font-weight="bold" fill="#f4f0e6" '
        'text-anchor="middle">8</text>']))


def sleeve():
    return view_doc("0 0 40 100", '  <path d="M4 4 L36 4 L34 96 L6 96 Z" fill="#c3262e" stroke="#2e2117" stroke-width="4"/>\n'
                    '  <path d="M6 70 L34 70" stroke="#f4f0e6" stroke-width="6"/>')


def sleeve_stump():
    return view_doc("0 0 40 100", '  <path d="M4 4 L36 4 L34 46 L20 40 L6 48 Z" fill="#c3262e" stroke="#2e2117" '
                    'stroke-width="4"/>\n  <path d="M8 44 L20 38 L32 44" fill="none" stroke="#7a1418" stroke-width="4"/>')


def paper_scrap():
    return view_doc("0 0 100 100", lines([
        '<path d="M10 20 L36 12 L40 40 L14 44 Z" fill="#f3eede" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M60 8 L90 18 L80 42 L56 30 Z" fill="#f3eede" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M30 60 L58 54 L62 84 L34 90 Z" fill="#e2dccb" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M70 60 L92 70 L84 92 L66 80 Z" fill="#f3eede" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M16 30 L32 26 M62 20 L80 26 M38 70 L54 66" stroke="#7a7466" stroke-width="3"/>']))


def war_map(stage):
    # A folded field map in khaki with terrain lines and red marks, torn more with each look.
    right = (96, 82, 64)[stage]
    body = ['<path d="M4 8 L36 14 L66 8 L%d 14 L%d 120 L66 124 L36 118 L4 124 Z" fill="#d9cc8e" stroke="%s" '
            'stroke-width="4" stroke-linejoin="round"/>' % (right, right, INK),
            '<path d="M36 14 L36 118 M66 8 L66 124" stroke="#8a7d48" stroke-width="3"/>',
            '<path d="M10 40 Q24 30 34 44 Q46 60 60 48" fill="none" stroke="#5f8a4a" stroke-width="4"/>',
            '<path d="M12 80 Q30 70 44 86 Q54 96 62 84" fill="none" stroke="#4f86b8" stroke-width="4"/>',
            '<path d="M46 26 L56 36 M56 26 L46 36" stroke="#c3262e" stroke-width="4" stroke-linecap="round"/>',
            '<path d="M18 98 L40 60" stroke="#c3262e" stroke-width="3" stroke-dasharray="5 4"/>']
    if right > 70:
        body.append('<circle cx="80" cy="62" r="8" fill="none" stroke="#c3262e" stroke-width="3"/>')
    if stage >= 1:
        body.append('<path d="M%d 14 L%d 40 L%d 60 L%d 120" fill="none" stroke="%s" stroke-width="3"/>'
                    % (right, right - 8, right + 2, right, INK))
    if stage == 2:
        body.append('<path d="M4 90 L16 96 L6 106 L18 114 L4 124" fill="#c4b778" stroke="%s" stroke-width="3"/>' % INK)
    return view_doc("0 0 100 130", lines(body))


def gun():
    # A stubby machine gun, muzzle at the bottom: the bone's length runs down the picture.
    return view_doc("0 0 40 120", lines([
        '<rect x="12" y="4" width="16" height="34" rx="4" fill="#6b4a2a" stroke="%s" stroke-width="3"/>' % INK,
        '<rect x="8" y="34" width="24" height="46" rx="4" fill="#3d4348" stroke="%s" stroke-width="3"/>' % INK,
        '<rect x="26" y="44" width="12" height="20" rx="2" fill="#2a2e31" stroke="%s" stroke-width="2"/>' % INK,
        '<rect x="15" y="78" width="10" height="38" fill="#2a2e31" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M12 90 L28 90 M12 100 L28 100" stroke="#7d858b" stroke-width="3"/>']))


def muzzle_flash():
    return view_doc("0 0 60 60", lines([
        '<path d="M30 2 L36 22 L58 18 L40 32 L54 52 L32 40 L22 58 L22 36 L2 30 L22 24 Z" fill="#ffd23a" '
        'stroke="#e0761a" stroke-width="3" stroke-linejoin="round"/>',
        '<circle cx="30" cy="30" r="8" fill="#fff6c8"/>']))




PIECES = {"cone": cone, "bucket": bucket, "helmet": helmet, "grille_door": grille_door, "glass_door": glass_door,
          "paper": paper, "magazine": lambda s: paper(s, True), "war_map": war_map}


# ---- armatures ---------------------------------------------------------------------------------

def armour_displays(k):
    w, h = k["size"]
    x, y = k["at"]
    return [{"art": "zombies/%s_%d.svg" % (k["art"], s), "w": w, "h": h, "x": x, "y": y} for s in range(3)]


def armoured_armature(k):
    """The plain zombie with the armour piece on its bone: on the head, a door held out, or a paper."""
    arm = base_armature(k["kind"])
    slot = {"name": k["slot"], "bone": k["bone"], "displays": armour_displays(k)}
    if k["bone"] == "head":
        arm["slots"].insert(slot_index(arm, "嘴") + 1, slot)
    if "dress" in k:
        k["dress"](arm)
    if k["bone"] == "door":
        door(arm, slot)
    if k["bone"] == "paper":
        newspaper(arm, slot)
    fade_out(arm, k["slot"])
    if "then" in k:
        k["then"](arm)
    return arm


def rugby(arm):
    # A jersey with shoulder pads, and an arm in three parts that comes off whole.
    arm["slots"][slot_index(arm, "身体")]["displays"] = [
        {"art": "zombies/rugby_body.svg", "w": 0.74, "h": 0.8, "y": 0.36}]
    three_part_arm(arm, "rugby")
    # A rugby player runs: a quicker stride with the same events.
    retime(arm["animations"]["walk0"], 1.0 / 1.6)
    arm["animations"]["walk0"]["duration"] = 1.0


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


def war_map_gun(arm):
    # The war map's gunner: a machine gun in the front hand, a flash at its muzzle on each burst.
    arm["slots"][slot_index(arm, "身体")]["displays"] = [
        {"art": "zombies/war_map_body.svg", "w": 0.6, "h": 0.74, "y": 0.35}]
    i = slot_index(arm, "右手")
    arm["bones"].append({"name": "gun", "parent": "arm_front", "y": -0.36})
    arm["slots"][i:i + 1] = [
        {"name": "枪", "bone": "gun", "displays": [{"art": "zombies/gun.svg", "w": 0.16, "h": 0.48, "y": -0.12}]},
        arm["slots"][i],
        {"name": "火光1", "bone": "gun", "display": -1, "displays": [
            {"art": "effects/muzzle_flash.svg", "w": 0.3, "h": 0.3, "y": -0.46}]}]
    fade_out(arm, "枪")
    # Firing: the arm levels the gun, two bursts a loop, each with its clip, its flash and its hit.
    arm["animations"]["attack_fn0"] = {"duration": 2.0, "play_times": 0, "fade_in": 0.1, "bones": {
        "body": [{"t": 0, "rot": 4}, {"t": 2.0, "rot": 4}],
        "arm_front": [{"t": 0, "rot": 16}, {"t": 0.5, "rot": 18}, {"t": 0.55, "rot": 10}, {"t": 0.7, "rot": 16},
                      {"t": 1.5, "rot": 18}, {"t": 1.55, "rot": 10}, {"t": 1.7, "rot": 16}, {"t": 2.0, "rot": 16}],
        "head": [{"t": 0, "rot": -4}, {"t": 2.0, "rot": -4}]},
        "slots": {"火光1": [{"t": 0, "display": -1}, {"t": 0.5, "display": 0}, {"t": 0.6, "display": -1},
                          {"t": 1.5, "display": 0}, {"t": 1.6, "display": -1}]},
        "events": [{"t": 0.5, "name": "ATTACK_SOUND"}, {"t": 0.52, "name": "ATTACK_Q"},
                   {"t": 1.5, "name": "ATTACK_SOUND"}, {"t": 1.52, "name": "ATTACK_Q"}]}


# ---- templates ---------------------------------------------------------------------------------

def armoured_template(k):
    """The plain zombie's template with the armour's values; a paper also drops glasses and scraps
    and makes its reader rage, a worn piece drops as debris and plays its hit clips."""
    plain = PLAIN_TEMPLATE["components"][1]
    fields = {}
    for key in plain:
        if key in ("type", "Data_主属性"):
            continue
        fields[key] = plain[key]
        if key == "掉落物_头部":
            if k["bone"] == "paper":
                fields["掉落物_眼镜"] = {"asset": "掉落物_眼镜"}
                fields["特效_报纸"] = {"asset": "TX_特效_报纸"}
            else:
                fields[k["debris"]] = {"asset": "掉落物_" + k["name"]}
        if key == "音效_断肢" and k["bone"] == "paper":
            fields["音效_愤怒"] = ["zombie/rage.wav"]
            fields["音效_报纸"] = ["zombie/paper_rip.wav"]
    if k["bone"] != "paper":
        fields[k["clips"]] = k["hits"]
    fields.update(k.get("fields", {}))
    data = {"防具_名称": k["name"], "防具_上限值": k["armour"], "防具_当前值": k["armour"]}
    if k["metal"]:
        data["防具_特性_金属"] = True
    if k.get("front"):
        data["防具_特性_仅前端保护"] = True
    data.update(k.get("values", {}))
    return common.zombie_template(k["kind"], k["ai"], data, fields)


# ---- almanac pictures: the plain zombie's picture with the piece on ---------------------------

def almanac_picture(k):
    # Where the piece sits on the 200 x 200 picture: on the head, or held before the body.
    x, y, w, h = k.get("portrait_box") or {"head": (56, -6, 84, 84), "door": (104, 50, 78, 148),
                                            "paper": (96, 40, 84, 100)}[k["bone"]]
    glasses_art = ""
    if k["bone"] == "paper":
        g = glasses()
        glasses_art = '<g transform="translate(70 48) scale(0.6)">%s</g>' % g[g.index(">") + 1:g.rindex("</svg>")]
    return common.portrait_over_plain(k.get("portrait_coat"), over=glasses_art + placed(PIECES[k["art"]](0), x, y, w, h))


# ---- kinds -------------------------------------------------------------------------------------

# kind, AI class, armour slot, art stem, piece size (w, h), piece offset on its bone (x, y), bone,
# armour name, armour points, metal, front (the piece guards the front only: hits from behind pass
# it by), debris field, clip field, hit clips; card (price in brains, first and later cool-down);
# almanac entry.
KINDS = [
    dict(kind="路障僵尸", ai="AI_路障僵尸ai", slot="路障", art="cone", size=(0.52, 0.56), at=(0.03, 0.64), bone="head",
         name="路障", armour=370, metal=False, debris="掉落物_路障", clips="音效_路障",
         hits=["projectile/hit_cone.wav"], card=(75, 5, 7.5),
         almanac=dict(order=1, picture="cone_zombie", summary="路障僵尸：头顶路障，比普通僵尸耐打一倍多。",
                      description="路障挡下的伤害都不会落到身上。\n他在马路边捡到了这个好东西，再也舍不得摘。")),
    dict(kind="铁桶僵尸", ai="AI_铁桶僵尸ai", slot="铁桶", art="bucket", size=(0.58, 0.56), at=(0.03, 0.52), bone="head",
         name="铁桶", armour=1100, metal=True, debris="掉落物_铁桶", clips="音效_铁桶",
         hits=["projectile/hit_bucket.wav"], card=(125, 15, 15),
         almanac=dict(order=2, picture="bucket_zombie", summary="铁桶僵尸：铁桶极其结实。",
                      description="金属防具，挡下大量伤害。\n他戴上铁桶之后，觉得自己天下无敌。",
                      resistance="抗性：铁桶是金属")),
    dict(kind="橄榄球僵尸", ai="AI_橄榄球僵尸ai", slot="头盔", art="helmet", size=(0.7, 0.62), at=(0.06, 0.28), bone="head",
         name="头盔", armour=1400, metal=False, debris="掉落物_头盔", clips="音效_头盔",
         hits=["projectile/hit_helmet.wav"], dress=rugby, portrait_box=(48, 14, 104, 94), portrait_coat="#c3262e",
         values={"移动_移动速度": 1.0, "生命值_上限值": 300, "生命值_当前值": 300, "生命值_临界值": 100},
         card=(175, 20, 25),
         almanac=dict(order=3, picture="rugby_zombie", summary="橄榄球僵尸：跑得快，头盔很厚。",
                      description="速度快，防具厚。\n他在球场上从不传球，只管往前冲。")),
    dict(kind="铁栅门僵尸", ai="AI_铁栅门僵尸ai", slot="铁栅门", art="grille_door", size=(0.62, 1.24), at=(0.0, 0.0),
         bone="door", name="铁栅门", armour=1100, metal=True, front=True, debris="掉落物_铁门", clips="音效_铁门",
         hits=["projectile/hit_bucket.wav"], card=(150, 15, 20),
         almanac=dict(order=4, picture="grille_door_zombie", summary="铁栅门僵尸：举着铁门，挡住正面的子弹。",
                      description="门受到的子弹打不到身上。\n这扇门是他从自家院子拆下来的。",
                      resistance="抗性：铁门是金属")),
    dict(kind="玻璃门僵尸", ai="AI_玻璃门僵尸ai", slot="铁栅门", art="glass_door", size=(0.62, 1.24), at=(0.0, 0.0),
         bone="door", name="玻璃门", armour=800, metal=False, front=True, debris="掉落物_铁门", clips="音效_铁门",
         hits=["projectile/hit_glass.wav"], card=(125, 12, 15),
         almanac=dict(order=5, picture="glass_door_zombie", summary="玻璃门僵尸：举着玻璃门，比铁门轻一些。",
                      description="门受到的子弹打不到身上。\n他说这是最新款的防弹玻璃，其实不是。")),
    dict(kind="读报僵尸", ai="AI_读报僵尸ai", slot="报纸", art="paper", size=(0.56, 0.72), at=(0.0, 0.0), bone="paper",
         name="报纸", armour=150, metal=False, card=(75, 5, 7.5),
         almanac=dict(order=6, picture="newspaper_zombie", summary="读报僵尸：报纸没了会暴怒，跑得飞快。",
                      description="报纸被打掉或烧掉后，他会狂暴：走得快六倍，啃得快八倍。\n他正看到最精彩的一版。",
                      resistance="弱点：报纸怕火")),
    dict(kind="周刊僵尸", ai="AI_周刊僵尸ai", slot="报纸", art="magazine", size=(0.56, 0.72), at=(0.0, 0.0), bone="paper",
         name="报纸", armour=250, metal=False, card=(100, 8, 10),
         almanac=dict(order=7, picture="magazine_zombie", summary="周刊僵尸：杂志没了会暴怒，啃得极狠。",
                      description="杂志没了后，他有五秒不受伤害，之后啃得快二十倍。\n这一期的周刊他等了整整一周。",
                      resistance="弱点：杂志怕火")),
    # The war map: the newspaper's template, a gunner's values and its gun.
    dict(kind="军图僵尸", ai="AI_军图僵尸ai", slot="报纸", art="war_map", size=(0.56, 0.72), at=(0.0, 0.0), bone="paper",
         name="军图", armour=200, metal=False, then=war_map_gun,
         values={"攻击_范围": 0.6, "攻击_伤害值": 10, "生命值_上限值": 300, "生命值_当前值": 300, "生命值_临界值": 100},
         fields={"掉落物_枪": {"asset": "掉落物_枪"}, "音效_机枪": ["zombie/gunfire.wav"]}, card=(100, 10, 12),
         almanac=dict(order=100, picture="war_map_zombie", summary="军图僵尸：军图没了会暴怒，端起机枪远远扫射。",
                      description="军图被打掉或烧掉后，他在三格外盯住植物，走近到一格多就停下开火，每枪 100 伤害。\n"
                                  "他看了一辈子地图，终于找到了你家。",
                      resistance="弱点：军图怕火")),
]


def paper_effect(out):
    # Scraps of the torn paper fly up and drift down.
    out.svg("art/effects/paper_scraps.svg", paper_scrap(), FROM)
    effect_files(out, "TX_特效_报纸", "effect_paper", one_shot("TX_特效_报纸", "effects/paper_scraps.svg", 0.9, 0.9, 0.6, [
        {"t": 0, "sx": 0.5, "sy": 0.5, "y": 0, "ease": "in_out"}, {"t": 0.6, "sx": 1.3, "sy": 1.3, "y": -0.4}], y=1.3), FROM)


# ---- sounds --------------------------------------------------------------------------------------
# Recipes of sounds/synth.py; each clip's generator is seeded from its own path.

def hit_cone(rng):
    body = modes(0.16, [(410, 1.0, 0.035), (1090, 0.6, 0.025), (1730, 0.35, 0.018), (2650, 0.2, 0.012)], rng, 0.01)
    click = envelope(biquad(noise(0.16, rng), "bandpass", 3000, q=1.0), attack=0.0005, decay=0.004)
    return finish(add(body, scale(click, 0.8)), peak=0.7)


def hit_bucket(rng):
    f = 520.0
    ring = modes(0.3, [(f, 1.0, 0.12), (f * 2.76, 0.7, 0.08), (f * 5.40, 0.45, 0.05), (f * 8.93, 0.25, 0.03),
                       (f * 1.52, 0.3, 0.09)], rng, 0.004)
    click = envelope(biquad(noise(0.3, rng), "highpass", 2500), attack=0.0005, decay=0.005)
    return finish(add(ring, scale(click, 0.9)), peak=0.7)


def hit_helmet(rng):
    # A padded shell: a dull plastic knock, lower and shorter than the cone.
    body = modes(0.14, [(260, 1.0, 0.03), (700, 0.5, 0.02), (1240, 0.25, 0.012)], rng, 0.01)
    click = envelope(biquad(noise(0.14, rng), "bandpass", 1800, q=1.2), attack=0.0005, decay=0.005)
    return finish(add(body, scale(click, 0.6)), peak=0.7)


def hit_glass(rng):
    # A pane: a bright ring with a tick on top.
    f = 1850.0
    ring = modes(0.22, [(f, 1.0, 0.06), (f * 1.93, 0.6, 0.04), (f * 3.1, 0.35, 0.03)], rng, 0.006)
    tick = envelope(biquad(noise(0.22, rng), "highpass", 4000), attack=0.0003, decay=0.003)
    return finish(add(ring, scale(tick, 0.8)), peak=0.6)


def paper_rip(rng):
    # Paper torn apart: a few rasping bursts of band-limited noise.
    sig = silence(0.35)
    for i in range(4):
        burst = envelope(biquad(noise(0.09, rng), "bandpass", rng.uniform(2500, 4200), q=1.5), attack=0.004,
                         decay=0.03)
        mix_into(sig, burst, at=i * 0.07 + rng.uniform(0, 0.02), gain=rng.uniform(0.6, 1.0))
    return finish(sig, peak=0.6)


def rage(rng):
    # An angry roar: a rough low tone rising, with breath noise over it.
    voice = shape_env(tone(0.7, 120, "saw", freq_end=190, vibrato=0.04, vib_rate=11, jitter=0.02, rng=rng),
                      [(0, 0), (0.08, 1.0), (0.5, 0.8), (0.7, 0)])
    breath = shape_env(biquad(noise(0.7, rng), "bandpass", 900, q=0.9), [(0, 0), (0.1, 0.6), (0.7, 0)])
    return finish(add(biquad(voice, "lowpass", 1400), scale(breath, 0.5)), peak=0.7)


def gunfire(rng):
    # A short burst of three dry shots.
    sig = silence(0.32)
    for i in range(3):
        crack = envelope(biquad(noise(0.08, rng), "bandpass", rng.uniform(1400, 1900), q=0.8), attack=0.0005,
                         decay=0.012)
        boom = envelope(tone(0.08, 140, freq_end=60), attack=0.0005, decay=0.018)
        mix_into(sig, add(crack, scale(boom, 0.8)), at=i * 0.09)
    return finish(sig, peak=0.6)


CLIPS = {
    "projectile/hit_cone.wav": hit_cone,
    "projectile/hit_bucket.wav": hit_bucket,
    "projectile/hit_helmet.wav": hit_helmet,
    "projectile/hit_glass.wav": hit_glass,
    "zombie/paper_rip.wav": paper_rip,
    "zombie/rage.wav": rage,
    "zombie/gunfire.wav": gunfire,
}


def build(out):
    out.sounds(CLIPS, FROM)
    for k in KINDS:
        src = source(__file__, k["kind"])
        for s in range(3):
            out.svg("art/zombies/%s_%d.svg" % (k["art"], s), PIECES[k["art"]](s), src)
        common.kind_files(out, k, src, armoured_armature(k), armoured_template(k), almanac_picture(k))
        if k["bone"] != "paper":
            w, h = k["size"]
            common.debris(out, "掉落物_" + k["name"], "zombies/%s_2.svg" % k["art"], (w, h), src)
    out.svg("art/zombies/glasses.svg", glasses(), FROM)
    out.svg("art/zombies/rugby_body.svg", jersey(), FROM)
    out.svg("art/zombies/rugby_sleeve.svg", sleeve(), FROM)
    out.svg("art/zombies/rugby_sleeve_stump.svg", sleeve_stump(), FROM)
    common.debris(out, "掉落物_眼镜", "zombies/glasses.svg", (0.34, 0.12), FROM)
    paper_effect(out)
    # The war map's gunner.
    war = source(__file__, "军图僵尸")
    out.svg("art/zombies/war_map_body.svg", coat("#6b7a3a", "#d9cc8e", '<path d="M18 44 L82 44" stroke="#4a5626" '
            'stroke-width="6"/>\n  <circle cx="30" cy="30" r="5" fill="#d7b24a" stroke="#2e2117" stroke-width="2"/>'), war)
    out.svg("art/zombies/gun.svg", gun(), war)
    out.svg("art/effects/muzzle_flash.svg", muzzle_flash(), war)
    common.debris(out, "掉落物_枪", "zombies/gun.svg", (0.16, 0.48), war)

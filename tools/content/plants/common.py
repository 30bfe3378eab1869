"""What every plant row makes: its unit values, its template, its card and its almanac entry.

A plant row is a dict with at least
  kind      the kind's name (template Obj_<kind>, armature <kind>, card 卡槽_<kind>)
  price     its price in sun, on the template's card values
  cd        (first cool-down, every later one) in game seconds
  info      the card's text: the name, a newline, one line on what it does
  picture   the picture on its card, under art/
  purple    set for an upgrade planted over another plant (its card is purple, its unit no base)
  almanac   dict(order, picture (under art/), summary, description, resistance)
and whatever its family's builder reads (values, looks, clips).
"""

from svg import BADGE_STEM


def unit(tag, hp=300, height=1.3, thickness=0.3, **fields):
    """The unit attribute component of a plant planted on a cell of its camp, facing right."""
    u = {"type": "Data_单位主属性", "标签": tag, "Data_Arm": {"ref": "身体"}, "生命值_上限值": hp, "生命值_当前值": hp,
         "判断_阵营": 1, "判断_前进方向": 1, "判断_身高": height, "判断_厚度": thickness, "判断_占据格子": True,
         "种植判断_普通": True}
    u.update(fields)
    return u


def template(row, unit_data, ai, collider=((0.7, 1.1), (0, 0.55)), children=()):
    """Obj_<kind>: the unit first, its behaviour, its body's box, the card's price and cool-downs, and
    the armature it is drawn with."""
    kind = row["kind"]
    if row.get("purple"):
        unit_data = dict(unit_data, 绿卡=False)  # an upgrade: no other upgrade takes it as its base
    (w, h), offset = collider
    t = {"name": "Obj_" + kind, "tag": "单位", "layer": 0}
    if row.get("comment"):
        t["comment"] = row["comment"]
    t["components"] = [unit_data, ai, {"type": "BoxCollider", "size": [w, h], "offset": list(offset)},
                       {"type": "Data_卡牌属性", "资源_价格": row["price"], "冷却_上限值": row["cd"][0],
                        "冷却_默认上限值": row["cd"][1]}]
    t["children"] = [{"name": "身体", "components": [{"type": "Armature", "armature": kind, "animation": "stand0"}]}]
    t["children"] += list(children)
    return t


def card(row):
    """The pool card: green for a plant planted on an empty cell, purple for an upgrade."""
    kind = row["kind"]
    data = {"type": "Data_卡槽", "模式_被选卡框": False, "模式_选卡框": True, "资源_单位": {"asset": "Obj_" + kind},
            "资源_图像": row["picture"], "资源_信息文字": row["info"], "冷却_当前值": 0, "种植_地面单位": True,
            "种植_普通": True}
    data["紫卡" if row.get("purple") else "绿卡"] = True
    return {"template": "卡槽框", "name": "卡槽_" + kind, "comment": "Pool card of the Obj_%s kind." % kind,
            "components": [data]}


def almanac_entry(row):
    a = row["almanac"]
    return {"order": a["order"], "picture": a["picture"], "summary": a["summary"], "description": a["description"],
            "resistance": a.get("resistance", "抗性：无")}


def kind_files(out, row, src, template_doc, armature):
    """The files every plant row makes: its template, armature, card and almanac entry."""
    kind = row["kind"]
    out.json("templates/plants/Obj_%s.json" % kind, template_doc, src)
    out.json("armatures/%s.json" % kind, armature, src)
    out.json("templates/cards/卡槽_%s.json" % kind, card(row), src)
    out.almanac_entry(kind, almanac_entry(row), src)


# ---- the pictures of a head drawn as parts ---------------------------------------------------------
# A head is drawn in a 270 x 210 box facing right; its card and almanac picture put the same head
# on a round badge over the stem and leaves. look: dict(file, badge, note, parts).

def head_picture(look):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="270" height="210" viewBox="0 0 270 210">\n'
            f'  <!-- {look["note"]} -->\n  ' + "\n  ".join(look["parts"]) + "\n</svg>\n")


def badge_picture(look):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
            f'  <circle cx="100" cy="100" r="96" fill="{look["badge"]}"/>\n' + BADGE_STEM +
            '  <g transform="translate(20 22) scale(0.62)">\n    ' + "\n    ".join(look["parts"]) + "\n  </g>\n</svg>\n")


def head_files(out, row, src):
    """The head and badge pictures of a row drawn with a look; fills the row's picture and almanac picture."""
    look = row["look"]
    out.svg("art/plants/%s_head.svg" % look["file"], head_picture(look), src)
    out.svg("art/ui/almanac/%s.svg" % look["file"], badge_picture(look), src)

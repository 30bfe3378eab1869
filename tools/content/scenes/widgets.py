"""Building blocks of the scenes' interface: objects, canvases, pictures, texts, buttons and panels.

Interface positions are design pixels (1280 x 720, origin at the screen centre, y up)."""

MAIN_MENU = "场景_主菜单"
LEVEL_SELECT = "场景_关卡选择"
ALMANAC = "场景_图鉴"
UI = "UI管理器"

BROWN = "#6b4a2b"
GREEN = "#4c9a2a"
WOOD = "#8c6a43"
CREAM = "#fff4d6"


def obj(name, pos=None, components=None, children=None, active=True, **extra):
    o = {"name": name}
    if pos is not None:
        o["position"] = list(pos)
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    o.update(extra)
    return o


def canvas(name, sort_order, children, **kw):
    return obj(name, components=[{"type": "Canvas", "sort_order": sort_order}], children=children, **kw)


def image(name, pos, size, color=None, art=None, children=None, active=True, raycast=True):
    c = {"type": "Image", "size": list(size)}
    if color is not None:
        c["color"] = color
    if art:
        c["art"] = art
    if not raycast:
        c["raycast_target"] = False
    return obj(name, pos, [c], children, active)


def text(name, pos, string, size=(400, 60), font_size=28, color=None, align=None, wrap=False, active=True):
    c = {"type": "Text", "text": string, "size": list(size), "font_size": font_size}
    if color:
        c["color"] = color
    if align:
        c["alignment"] = align
    if wrap:
        c["box_width"] = size[0]
    return obj(name, pos, [c], active=active)


def call(target, method, arg=None):
    c = {"target": {"ref": target}, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(name, pos, size, label, calls, color=GREEN, font_size=28, interactable=True, children=None,
           label_color=CREAM, active=True):
    b = {"type": "Button", "on_click": calls}
    if not interactable:
        b["interactable"] = False
    kids = [text("文字", (0, 0), label, size, font_size, label_color)] + (children or [])
    return obj(name, pos, [{"type": "Image", "color": color, "size": list(size)}, b], kids, active)


def panel(name, title, lines, buttons, active=False):
    """A modal panel over a full-screen shade that swallows every tap below it."""
    kids = [text("标题", (0, 110), title, (480, 60), 40, CREAM)]
    if lines:
        kids.append(text("说明", (0, 50), lines, (480, 40), 24, "#f3e3bf"))
    kids += buttons
    return obj(name, active=active, components=[{"type": "Image", "color": [0, 0, 0, 0.55], "size": [1280, 720]}],
               children=[obj("框", (0, 0), [{"type": "Image", "art": "ui/panel.svg", "size": [520, 340]}], kids)])

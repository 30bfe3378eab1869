"""Shared art primitives: SVG documents and the shapes several families draw.

Pictures are flat cartoon vector art. A document is built from a list of shape strings; the shapes
here (eyes, stars, barrels, leaves) are the ones more than one table draws, so a kind that needs a
new look adds an art function beside its row and reuses these where it can.
"""

import math

NS = 'xmlns="http://www.w3.org/2000/svg"'


def lines(parts):
    """Shape strings, one an indented line."""
    return "\n".join("  " + p for p in parts)


def view_doc(view, body):
    """A document sized only by its viewBox; body is the inner text without the last newline."""
    return '<svg %s viewBox="%s">\n%s\n</svg>\n' % (NS, view, body)


def view_parts(view, parts):
    return view_doc(view, lines(parts))


def sized(w, h, body, comment=None, view=None):
    """A document with width, height and viewBox; body lines end in a newline of their own."""
    head = '<svg %s width="%d" height="%d" viewBox="%s">\n' % (NS, w, h, view or "0 0 %d %d" % (w, h))
    note = "  <!-- %s -->\n" % comment if comment else ""
    return head + note + body + "</svg>\n"


def inner(doc):
    """What a document draws, without its root element."""
    return doc[doc.index(">") + 1:doc.rindex("</svg>")]


def view_size(doc):
    view = doc[doc.index('viewBox="') + 9:].split('"')[0].split()
    return float(view[2]), float(view[3])


def placed(doc, x, y, w, h):
    """Another document's drawing scaled into the box (x, y, w, h) of this one."""
    pw, ph = view_size(doc)
    return '<g transform="translate(%g %g) scale(%g %g)">%s</g>' % (x, y, w / pw, h / ph, inner(doc))


def portrait(pieces, before=""):
    """A 200 x 200 almanac picture from (document, x, y, w, h) pieces, back to front."""
    return '<svg %s width="200" height="200" viewBox="0 0 200 200">%s%s\n</svg>\n' % (
        NS, before, "".join(placed(*p) for p in pieces))


# ---- shapes ---------------------------------------------------------------------------------------

def eye(cx, cy, r=14, look=5, outline="#1f2a10"):
    """A round white eye with its pupil looking ahead."""
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r}" fill="#ffffff" stroke="{outline}" stroke-width="4"/>'
            f'<circle cx="{cx + look}" cy="{cy + 2}" r="{r * 0.55:.0f}" fill="#111111"/>')


def star(cx, cy, r_out, r_in, n, fill, rot=0.0, outline="#1f2a10"):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / n + rot
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return (f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{outline}" stroke-width="5" '
            f'stroke-linejoin="round"/>')


def barrel(x0, x1, cy, h, fill, ring="#101a08", outline="#1f2a10"):
    """A shooter's barrel pointing right, its dark mouth at x1."""
    return (f'<path d="M{x0} {cy - h / 2} L{x1} {cy - h / 2 - 2} Q{x1 + 12} {cy} {x1} {cy + h / 2 + 2} '
            f'L{x0} {cy + h / 2} Z" fill="{fill}" stroke="{outline}" stroke-width="6" stroke-linejoin="round"/>'
            f'<ellipse cx="{x1 + 4}" cy="{cy}" rx="9" ry="{h / 2 - 2}" fill="{ring}" stroke="{outline}" stroke-width="4"/>')


# The stem and two leaves at the foot of an almanac badge (200 x 200), under a plant's head.
BADGE_STEM = (
    '  <path d="M100 196 C96 170 104 150 100 128" stroke="#3e8e2e" stroke-width="10" fill="none" stroke-linecap="round"/>\n'
    '  <path d="M100 186 C70 176 55 184 45 196 C70 198 88 196 100 186 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>\n'
    '  <path d="M100 186 C130 176 145 184 155 196 C130 198 112 196 100 186 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>\n')

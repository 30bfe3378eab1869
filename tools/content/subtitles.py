"""The battle subtitle pictures (art/ui/subtitle_*.svg), their words as outlines.

The renderer draws SVG shapes, not SVG text, so the words are turned into paths here from the CJK
font the game already uses."""

import os

from fontoutline import Font, PathPen
from writer import ContentError, source

FROM = source(__file__)
FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
W, H = 1000, 200

# name: (words, font size in picture units, fill, outline)
BANNERS = {
    "subtitle_ready": ("准备", 150, "#ffe14d", "#7a1c00"),
    "subtitle_set": ("安放", 150, "#ffe14d", "#7a1c00"),
    "subtitle_plant": ("植物！", 160, "#ff4a2e", "#4a0d00"),
    "subtitle_huge_wave": ("一大波僵尸正在接近！", 92, "#ff3b2a", "#3a0800"),
    "subtitle_final_wave": ("最后一波！", 150, "#ff3b2a", "#3a0800"),
}


def outline(font, words, size):
    scale = size / font.upm
    advance = sum(font.metrics[font.glyph(c)][0] for c in words) * scale
    x = (W - advance) / 2
    # Baseline so that the em box sits in the middle of the picture.
    base = H / 2 + size * 0.36
    paths = []
    for c in words:
        g = font.glyph(c)
        pen = PathPen((scale, 0, 0, -scale, x, base))
        font.draw(g, pen)
        paths.append(pen.text())
        x += font.metrics[g][0] * scale
    return " ".join(p for p in paths if p)


def build(out):
    if not os.path.exists(FONT):
        raise ContentError("%s: the font the subtitles are drawn from is missing (Debian: fonts-wqy-microhei)" % FONT)
    font = Font(FONT)
    for name, (words, size, fill, line) in BANNERS.items():
        d = outline(font, words, size)
        out.svg("art/ui/%s.svg" % name,
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
                f'  <path d="{d}" fill="{line}" stroke="{line}" stroke-width="22" stroke-linejoin="round" '
                f'transform="translate(4 7)"/>\n'
                f'  <path d="{d}" fill="{fill}" stroke="{line}" stroke-width="12" stroke-linejoin="round"/>\n'
                f'  <path d="{d}" fill="{fill}"/>\n'
                "</svg>\n", FROM)

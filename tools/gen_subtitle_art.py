#!/usr/bin/python3
"""Writes the battle subtitle pictures (assets/art/ui/subtitle_*.svg) with their words as outlines.

The renderer draws SVG shapes, not SVG text, so the words are turned into paths once here from the
CJK font the game already uses. Needs python3-fonttools; run again only when a wording changes.
"""
import os
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art", "ui")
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
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    upm = font["head"].unitsPerEm
    scale = size / upm
    advance = sum(font["hmtx"][cmap[ord(c)]][0] for c in words) * scale
    x = (W - advance) / 2
    # Baseline so that the em box sits in the middle of the picture.
    base = H / 2 + size * 0.36
    paths = []
    for c in words:
        name = cmap[ord(c)]
        pen = SVGPathPen(glyphs)
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x, base)))
        paths.append(pen.getCommands())
        x += font["hmtx"][name][0] * scale
    return " ".join(p for p in paths if p)


def main():
    font = TTFont(FONT, fontNumber=0)
    os.makedirs(OUT, exist_ok=True)
    for name, (words, size, fill, line) in BANNERS.items():
        d = outline(font, words, size)
        svg = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  <path d="{d}" fill="{line}" stroke="{line}" stroke-width="22" stroke-linejoin="round" '
            f'transform="translate(4 7)"/>\n'
            f'  <path d="{d}" fill="{fill}" stroke="{line}" stroke-width="12" stroke-linejoin="round"/>\n'
            f'  <path d="{d}" fill="{fill}"/>\n'
            "</svg>\n"
        )
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)
    return 0


if __name__ == "__main__":
    sys.exit(main())

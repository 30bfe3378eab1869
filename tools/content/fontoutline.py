"""Glyph outlines of a TrueType font, read with the standard library alone.

Enough of the format for the subtitle pictures: a font collection's first font, its Unicode map,
metrics and glyf outlines, simple and composite. The path data is written the way the common SVG
path pens write it (implicit lines after a move, H and V for straight runs, implied on-curve
midpoints of quadratic runs), so the pictures stay the same whichever tool last drew them."""

import struct


class Font:
    def __init__(self, path, number=0):
        with open(path, "rb") as f:
            self.data = data = f.read()
        base = 0
        if data[:4] == b"ttcf":
            count = struct.unpack_from(">I", data, 8)[0]
            base = struct.unpack_from(">I", data, 12 + 4 * number)[0]
        n = struct.unpack_from(">H", data, base + 4)[0]
        self.tables = {}
        for i in range(n):
            tag, _, off, length = struct.unpack_from(">4sIII", data, base + 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (off, length)
        head = self.tables["head"][0]
        self.upm = struct.unpack_from(">H", data, head + 18)[0]
        self.loca_long = struct.unpack_from(">h", data, head + 50)[0] == 1
        self.num_glyphs = struct.unpack_from(">H", data, self.tables["maxp"][0] + 4)[0]
        n_h = struct.unpack_from(">H", data, self.tables["hhea"][0] + 34)[0]
        hm = self.tables["hmtx"][0]
        self.metrics = []
        for g in range(self.num_glyphs):
            if g < n_h:
                self.metrics.append(struct.unpack_from(">Hh", data, hm + 4 * g))
            else:
                lsb = struct.unpack_from(">h", data, hm + 4 * n_h + 2 * (g - n_h))[0]
                self.metrics.append((self.metrics[n_h - 1][0], lsb))
        self.cmap = self._cmap()

    def glyph(self, char):
        if ord(char) not in self.cmap:
            raise ValueError("the font has no glyph for %r" % char)
        return self.cmap[ord(char)]

    def _cmap(self):
        d = self.data
        off = self.tables["cmap"][0]
        n = struct.unpack_from(">H", d, off + 2)[0]
        subs = {}
        for i in range(n):
            pid, eid, so = struct.unpack_from(">HHI", d, off + 4 + 8 * i)
            subs[(pid, eid)] = off + so
        for key in ((3, 10), (0, 6), (0, 4), (3, 1), (0, 3), (0, 2), (0, 1), (0, 0)):
            if key in subs:
                return self._cmap_table(subs[key])
        raise ValueError("no unicode cmap")

    def _cmap_table(self, at):
        d = self.data
        fmt = struct.unpack_from(">H", d, at)[0]
        m = {}
        if fmt == 4:
            segx2 = struct.unpack_from(">H", d, at + 6)[0]
            seg = segx2 // 2
            ends = struct.unpack_from(">%dH" % seg, d, at + 14)
            starts = struct.unpack_from(">%dH" % seg, d, at + 16 + segx2)
            deltas = struct.unpack_from(">%dh" % seg, d, at + 16 + 2 * segx2)
            ro_at = at + 16 + 3 * segx2
            ros = struct.unpack_from(">%dH" % seg, d, ro_at)
            for i in range(seg):
                for c in range(starts[i], ends[i] + 1):
                    if c == 0xFFFF:
                        continue
                    if ros[i] == 0:
                        g = (c + deltas[i]) & 0xFFFF
                    else:
                        ga = ro_at + 2 * i + ros[i] + 2 * (c - starts[i])
                        g = struct.unpack_from(">H", d, ga)[0]
                        if g:
                            g = (g + deltas[i]) & 0xFFFF
                    if g:
                        m[c] = g
        elif fmt == 12:
            n = struct.unpack_from(">I", d, at + 12)[0]
            for i in range(n):
                s, e, g0 = struct.unpack_from(">III", d, at + 16 + 12 * i)
                for c in range(s, e + 1):
                    m[c] = g0 + c - s
        else:
            raise ValueError("cmap format %d" % fmt)
        return m

    def _glyph_range(self, g):
        d, loca = self.data, self.tables["loca"][0]
        if self.loca_long:
            a, b = struct.unpack_from(">II", d, loca + 4 * g)
        else:
            a, b = (2 * v for v in struct.unpack_from(">HH", d, loca + 2 * g))
        return self.tables["glyf"][0] + a, b - a

    def draw(self, g, pen):
        """Feeds glyph g's outline to pen as the glyf table draws it: moveTo, lineTo, qCurveTo, closePath."""
        d = self.data
        at, length = self._glyph_range(g)
        if length == 0:
            return
        nc, xmin = struct.unpack_from(">hh", d, at)
        p = at + 10
        if nc < 0:
            more = True
            while more:
                fl, sub = struct.unpack_from(">HH", d, p)
                p += 4
                if fl & 1:
                    a1, a2 = struct.unpack_from(">hh", d, p); p += 4
                else:
                    a1, a2 = struct.unpack_from(">bb", d, p); p += 2
                if not fl & 2:
                    raise ValueError("glyph %d: a component placed by points" % g)
                if fl & 8:
                    s = struct.unpack_from(">h", d, p)[0] / 16384; p += 2
                    m = (s, 0, 0, s)
                elif fl & 0x40:
                    sx, sy = (v / 16384 for v in struct.unpack_from(">hh", d, p)); p += 4
                    m = (sx, 0, 0, sy)
                elif fl & 0x80:
                    m = tuple(v / 16384 for v in struct.unpack_from(">hhhh", d, p)); p += 8
                else:
                    m = (1, 0, 0, 1)
                self.draw(sub, pen.component(m + (a1, a2)))
                more = fl & 0x20
            return
        ends = struct.unpack_from(">%dH" % nc, d, p)
        p += 2 * nc
        ilen = struct.unpack_from(">H", d, p)[0]
        p += 2 + ilen
        count = ends[-1] + 1 if nc else 0
        flags = []
        while len(flags) < count:
            f = d[p]; p += 1
            flags.append(f)
            if f & 8:
                r = d[p]; p += 1
                flags.extend([f] * r)
        xs, ys = [], []
        for coords, short, same in ((xs, 2, 16), (ys, 4, 32)):
            v = 0
            for f in flags:
                if f & short:
                    dv = d[p]; p += 1
                    v += dv if f & same else -dv
                elif not f & same:
                    v += struct.unpack_from(">h", d, p)[0]; p += 2
                coords.append(v)
        offset = self.metrics[g][1] - xmin
        pts = [(x + offset, y) for x, y in zip(xs, ys)]
        start = 0
        for end in ends:
            end += 1
            contour = pts[start:end]
            on = [f & 1 for f in flags[start:end]]
            start = end
            if 1 not in on:
                pen.qCurveTo(*contour, None)
            else:
                first = on.index(1) + 1
                contour = contour[first:] + contour[:first]
                on = on[first:] + on[:first]
                pen.moveTo(contour[-1])
                while contour:
                    nxt = on.index(1) + 1
                    if nxt == 1:
                        if len(contour) > 1:
                            pen.lineTo(contour[0])
                    else:
                        pen.qCurveTo(*contour[:nxt])
                    contour = contour[nxt:]
                    on = on[nxt:]
            pen.closePath()


class PathPen:
    """Writes an outline as SVG path data, through an affine transform."""
    def __init__(self, transform, out=None):
        self.t = transform
        self.o = out or self
        if out is None:
            self.cmds = []
            self.last_cmd = None
            self.lx = self.ly = None

    def component(self, other):
        xx1, xy1, yx1, yy1, dx1, dy1 = other
        xx2, xy2, yx2, yy2, dx2, dy2 = self.t
        return PathPen((xx1 * xx2 + xy1 * yx2, xx1 * xy2 + xy1 * yy2, yx1 * xx2 + yy1 * yx2, yx1 * xy2 + yy1 * yy2,
                        xx2 * dx1 + yx2 * dy1 + dx2, xy2 * dx1 + yy2 * dy1 + dy2), self.o)

    def _tf(self, pt):
        xx, xy, yx, yy, dx, dy = self.t
        x, y = pt
        return (xx * x + yx * y + dx, xy * x + yy * y + dy)

    def moveTo(self, pt):
        self.o._moveraw(self._tf(pt))

    def _moveraw(self, pt):
        if self.o.last_cmd == "M":
            self.o.cmds.pop(-1)
        self.o.cmds.append("M%s" % " ".join(str(v) for v in pt))
        self.o.last_cmd = "M"
        self.o.lx, self.o.ly = pt

    def lineTo(self, pt):
        self.o._lineraw(self._tf(pt))

    def _lineraw(self, pt):
        x, y = pt
        if x == self.o.lx and y == self.o.ly:
            return
        elif x == self.o.lx:
            cmd, pts = "V", str(y)
        elif y == self.o.ly:
            cmd, pts = "H", str(x)
        elif self.o.last_cmd == "M":
            cmd, pts = None, " " + " ".join(str(v) for v in pt)
        else:
            cmd, pts = "L", " ".join(str(v) for v in pt)
        t = ""
        if cmd:
            t += cmd
            self.o.last_cmd = cmd
        t += pts
        self.o.cmds.append(t)
        self.o.lx, self.o.ly = pt

    def qCurveTo(self, *points):
        if points[-1] is None:
            points = [self._tf(q) for q in points[:-1]] + [None]
        else:
            points = [self._tf(q) for q in points]
        n = len(points) - 1
        if points[-1] is None:
            x, y = points[-2]
            nx, ny = points[0]
            implied = (0.5 * (x + nx), 0.5 * (y + ny))
            self.o._moveraw(implied)
            points = points[:-1] + [implied]
        if n > 0:
            segs = []
            for i in range(len(points) - 2):
                x, y = points[i]
                nx, ny = points[i + 1]
                segs.append((points[i], (0.5 * (x + nx), 0.5 * (y + ny))))
            segs.append((points[-2], points[-1]))
            for p1, p2 in segs:
                self.o.cmds.append("Q" + " ".join(str(v) for v in p1) + " " + " ".join(str(v) for v in p2))
                self.o.last_cmd = "Q"
                self.o.lx, self.o.ly = p2
        else:
            self.o._lineraw(points[0])

    def closePath(self):
        self.o.cmds.append("Z")
        self.o.last_cmd = "Z"
        self.o.lx = self.o.ly = None

    def text(self):
        return "".join(self.o.cmds)



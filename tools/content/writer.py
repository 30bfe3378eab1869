"""The pipeline's one writer: every generated file passes through an Output.

An Output holds the whole generated set in memory, keyed by its path under assets/. It refuses a
path written twice, marks each file with where to edit it (a "_generated" key in JSON, a comment in
SVG, a line of the sound manifest for WAV), lets later stages see what earlier ones made (the
scenes list the cards and almanac entries), and at the end writes the set into a folder or compares
it with one.
"""

import concurrent.futures
import copy
import json
import multiprocessing
import os
import random
import zlib

# Files that cannot carry a marker of their own are listed here, one "path<TAB>source" a line.
MANIFEST = "sounds/generated.txt"
MARKER_KEY = "_generated"
SVG_MARKER = "<!-- generated from %s; edit it there and run tools/content/build.py -->\n"


class ContentError(Exception):
    """A fault in the tables: names the table and what is wrong."""


def source(module_file, row=None):
    """The place a person edits: 'tools/content/plants/shooters.py' or '...: row 机枪豌豆'."""
    here = os.path.dirname(os.path.abspath(__file__))
    rel = os.path.relpath(os.path.abspath(module_file), os.path.dirname(os.path.dirname(here)))
    rel = rel.replace(os.sep, "/")
    return rel if row is None else "%s: row %s" % (rel, row)


def dump_json(doc, style):
    if style == "indent":
        return json.dumps(doc, ensure_ascii=False, indent=1) + "\n"
    if style == "line":
        return json.dumps(doc, ensure_ascii=False) + "\n"
    if style == "scene":
        return _scene_lines(doc)
    raise ContentError("unknown JSON style %r" % style)


def _scene_lines(scene):
    """A scene with one object a line, and a cell grid one cell a line, so diffs stay readable."""
    lines = ["{"]
    for k in scene:
        if k != "objects":
            lines.append("  %s: %s," % (json.dumps(k, ensure_ascii=False), json.dumps(scene[k], ensure_ascii=False)))
    lines.append('  "objects": [')
    objs = scene.get("objects", [])
    for i, o in enumerate(objs):
        if o.get("children") and all(c.get("template") == "地图格子" for c in o["children"]):
            head = {k: v for k, v in o.items() if k != "children"}
            text = json.dumps(head, ensure_ascii=False)[:-1] + ', "children": [\n'
            text += ",\n".join("      " + json.dumps(ch, ensure_ascii=False) for ch in o["children"])
            text += "\n    ]}"
        else:
            text = json.dumps(o, ensure_ascii=False)
        lines.append("    " + text + ("," if i + 1 < len(objs) else ""))
    lines.append("  ]")
    lines.append("}")
    return "\n".join(lines) + "\n"


class Output:
    def __init__(self, mark=True):
        self.mark = mark
        self.files = {}   # path under assets/ -> (bytes, source)
        self._docs = {}   # path -> the JSON document as written, unmarked
        self.almanac = {}  # kind -> (entry, source)
        self._clips = {}   # path under assets/ -> (recipe, source), rendered by finish()

    # ---- writing -------------------------------------------------------------------------------

    def _put(self, path, data, src):
        if path in self.files:
            raise ContentError("%s: written twice, by %s and by %s" % (path, self.files[path][1], src))
        if not src:
            raise ContentError("%s: written without a source to edit" % path)
        self.files[path] = (data, src)

    def json(self, path, doc, src, style="indent"):
        self._docs[path] = copy.deepcopy(doc)
        if self.mark:
            doc = dict({MARKER_KEY: src}, **{k: v for k, v in doc.items() if k != MARKER_KEY})
        self._put(path, dump_json(doc, style).encode("utf-8"), src)

    def svg(self, path, text, src):
        if self.mark:
            text = SVG_MARKER % src + text
        self._put(path, text.encode("utf-8"), src)

    def wav(self, path, data, src):
        self._put(path, data, src)

    def sounds(self, clips, src):
        """Clips to synthesise: {path under assets/sounds/: recipe}; a recipe takes a random generator."""
        for name, recipe in clips.items():
            path = "sounds/" + name
            if path in self._clips or path in self.files:
                first = (self._clips.get(path) or self.files[path])[1]
                raise ContentError("%s: written twice, by %s and by %s" % (path, first, src))
            self._clips[path] = (recipe, src)

    def almanac_entry(self, kind, entry, src):
        if kind in self.almanac:
            raise ContentError("almanac entry %s: given twice, by %s and by %s" % (kind, self.almanac[kind][1], src))
        self.almanac[kind] = (entry, src)

    # ---- reading back what earlier stages made ---------------------------------------------------

    def doc(self, path):
        if path not in self._docs:
            raise ContentError("%s: not generated (yet); a table reads only what the pipeline made before it" % path)
        return copy.deepcopy(self._docs[path])

    def has(self, path):
        return path in self.files

    def paths(self):
        return sorted(self.files)

    def names(self, folder, prefix="", suffix=".json"):
        """Sorted file names (without prefix and suffix) generated directly in folder."""
        out = set()
        for path in self.files:
            if "/" not in path:
                continue
            head, name = path.rsplit("/", 1)
            if head == folder and name.startswith(prefix) and name.endswith(suffix):
                out.add(name[len(prefix):len(name) - len(suffix)])
        return sorted(out)

    def manifest(self):
        lines = ["# Generated by tools/content/build.py: the files below carry no marker of their own.",
                 "# Edit the source named after each path, then run the pipeline again."]
        for path in sorted(self.files):
            if path.endswith(".wav"):
                lines.append("%s\t%s" % (os.path.relpath(path, os.path.dirname(MANIFEST)), self.files[path][1]))
        return ("\n".join(lines) + "\n").encode("utf-8")

    def finish(self):
        """Renders the clips (in a few worker processes: synthesis is the slow part) and adds the
        manifest; call once every table has written."""
        clips = sorted(self._clips.items())
        workers = min(4, os.cpu_count() or 1)
        if workers > 1 and len(clips) > 8:
            with concurrent.futures.ProcessPoolExecutor(workers, mp_context=multiprocessing.get_context("fork")) as pool:
                done = list(pool.map(_render, [(path, recipe) for path, (recipe, _) in clips]))
        else:
            done = [_render((path, recipe)) for path, (recipe, _) in clips]
        for (path, (_, src)), data in zip(clips, done):
            self.wav(path, data, src)
        if self.mark and any(p.endswith(".wav") for p in self.files):
            self._put(MANIFEST, self.manifest(), "tools/content/writer.py")

    # ---- the set on disk -----------------------------------------------------------------------

    def write(self, root):
        for path, (data, _) in sorted(self.files.items()):
            full = os.path.join(root, *path.split("/"))
            os.makedirs(os.path.dirname(full), exist_ok=True)
            try:
                with open(full, "rb") as f:
                    if f.read() == data:
                        continue
            except OSError:
                pass
            with open(full, "wb") as f:
                f.write(data)

    def stale(self, root):
        """Files under root marked as generated that the pipeline no longer makes."""
        out = []
        listed = set()
        try:
            with open(os.path.join(root, *MANIFEST.split("/")), encoding="utf-8") as f:
                base = os.path.dirname(MANIFEST)
                for line in f:
                    if line.strip() and not line.startswith("#"):
                        listed.add(base + "/" + line.split("\t", 1)[0])
        except OSError:
            pass
        for dirpath, _, names in os.walk(root):
            for name in names:
                full = os.path.join(dirpath, name)
                path = os.path.relpath(full, root).replace(os.sep, "/")
                if path in self.files:
                    continue
                if path in listed or is_marked(full):
                    out.append(path)
        return sorted(out)

    def differences(self, made, committed):
        """(path, fault) for every file the pipeline wrote into `made` that `committed` lacks or holds
        otherwise, and for every file of `committed` marked as generated that nothing makes any more."""
        out = []
        for path, (_, src) in sorted(self.files.items()):
            with open(os.path.join(made, *path.split("/")), "rb") as f:
                data = f.read()
            try:
                with open(os.path.join(committed, *path.split("/")), "rb") as f:
                    have = f.read()
            except OSError:
                out.append((path, "missing (made by %s)" % src))
                continue
            if have != data:
                out.append((path, "differs from what %s makes" % src))
        out += [(p, "marked as generated, but nothing makes it any more") for p in self.stale(committed)]
        return out


def _render(job):
    from sounds.synth import wav_bytes
    path, recipe = job
    return wav_bytes(recipe(random.Random(zlib.crc32(path[len("sounds/"):].encode("utf-8")))))


def is_marked(full):
    if full.endswith(".json"):
        try:
            with open(full, encoding="utf-8") as f:
                head = f.read(200)
        except (OSError, UnicodeDecodeError):
            return False
        return ('"%s"' % MARKER_KEY) in head
    if full.endswith(".svg"):
        try:
            with open(full, encoding="utf-8") as f:
                return f.readline().startswith("<!-- generated from tools/content/")
        except (OSError, UnicodeDecodeError):
            return False
    return False

"""Builds the Skin folder (layouts, and every image at each scale) or the program icon from skin/."""

import argparse
import hashlib
import json
import os
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from artist import Artist
from manifest import Image, SkinError, read_manifest, read_palette

SOURCES = Path(__file__).resolve().parents[2] / "skin"
SCALES = {1: ".png", 2: "@2x.png", 3: "@3x.png", 4: "@4x.png"}
ICON_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)


def replace_file(path, content):
    """In one step, since running programs and other checkouts may be reading the file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(content)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


class Picture:
    """An SVG document at one scale. It is rendered once for all checkouts, under the hash of its text."""

    def __init__(self, cache, svg, scale, place):
        self.svg, self.scale, self.place = svg.encode(), scale, place
        self.version = f"{hashlib.sha256(self.svg).hexdigest()[:24]}-{scale}"
        self.cache = cache

    def content(self):
        cached = self.cache / f"{self.version}.png"
        if not cached.exists():
            run = subprocess.run(["rsvg-convert", f"--zoom={self.scale}"], input=self.svg, capture_output=True)
            if run.returncode != 0:
                raise SkinError(f"{self.place}: {run.stderr.decode().strip()}")
            replace_file(cached, run.stdout)
        return cached.read_bytes()


class Copy:
    """A file that goes into the Skin folder as it is."""

    def __init__(self, path):
        self.path = path
        status = path.stat()
        self.version = f"{status.st_mtime_ns}-{status.st_size}"

    def content(self):
        return self.path.read_bytes()


def plan_skin(artist, cache):
    """What the Skin folder is to hold, by relative path. Folders whose names differ only in case are one."""
    plan, spellings = {}, {}

    def add(name, item):
        spelt = ""
        for part in name.split("/"):
            wanted = f"{spelt}/{part}" if spelt else part
            spelt = spellings.setdefault(wanted.lower(), wanted)
        if plan.setdefault(spelt, item) is not item:
            raise SkinError(f"two files of the skin are named {name}")

    layouts = SOURCES / "layouts"
    for path in sorted(layouts.rglob("*")):
        if path.is_file():
            add(path.relative_to(layouts).as_posix(), Copy(path))
    for image in read_manifest(SOURCES / "images"):
        svg = artist.compose(image)
        for scale, suffix in SCALES.items():
            add(image.name.removesuffix(".png") + suffix, Picture(cache, svg, scale, image.place))
    return plan


def remove_strays(output, plan):
    """Removes what the plan does not name, and returns the names that are left."""
    kept = set()
    for folder, _, files in os.walk(output, topdown=False):
        prefix = os.path.relpath(folder, output)
        for file in files:
            name = file if prefix == "." else f"{prefix}/{file}"
            if name in plan:
                kept.add(name)
            else:
                os.remove(f"{folder}/{file}")
        if not os.listdir(folder):
            os.rmdir(folder)
    return kept


def build_skin(artist, cache, output, record):
    """Writes only the files whose version differs from the one in the record of the last run."""
    plan = plan_skin(artist, cache)
    built = json.loads(record.read_text()) if record.exists() else {}
    present = remove_strays(output, plan)
    stale = [name for name, item in plan.items() if name not in present or built.get(name) != item.version]
    if not stale:
        return
    record.unlink(missing_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda name: replace_file(output / name, plan[name].content()), stale))
    replace_file(record, json.dumps({name: item.version for name, item in plan.items()}).encode())


def build_icon(artist, cache, output):
    pictures = []
    for size in ICON_SIZES:
        logo = Image("icon", "@logo", "-", size, size, {}, "the program icon")
        pictures.append(Picture(cache, artist.compose(logo), 1, logo.place).content())
    directory = struct.pack("<3H", 0, 1, len(pictures))
    offset = len(directory) + 16 * len(pictures)
    for size, picture in zip(ICON_SIZES, pictures):
        directory += struct.pack("<4B2H2I", size % 256, size % 256, 0, 0, 1, 32, len(picture), offset)
        offset += len(picture)
    icon = directory + b"".join(pictures)
    if not output.exists() or output.read_bytes() != icon:
        replace_file(output, icon)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--icon", type=Path, help="the .ico file to write")
    parser.add_argument("--skin", type=Path, help="the Skin folder to bring up to date")
    parser.add_argument("--record", type=Path, help="where to remember what --skin has written")
    arguments = parser.parse_args()
    output = arguments.icon or arguments.record
    cache = Path(os.environ.get("TESSARUNE_IMAGE_CACHE", output.parent / "images"))
    try:
        artist = Artist(SOURCES / "drawings", read_palette(SOURCES / "layouts/Style/Palette.xml"))
        if arguments.icon:
            build_icon(artist, cache, arguments.icon)
        if arguments.skin:
            build_skin(artist, cache, arguments.skin, arguments.record)
    except SkinError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()

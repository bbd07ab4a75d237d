"""Reads the image manifest (skin/images/*.txt) and the palette. docs/skin.md describes the format."""

import re
import shlex
from dataclasses import dataclass
from xml.etree import ElementTree

OPTIONS = {"pad", "shape", "radius", "fill", "border", "line", "weight", "rotate", "flip", "opacity"}
FAMILY = re.compile(r"\{([^{}]*)\}")
RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)(?:\.\.(\d+))?")


class SkinError(Exception):
    """A fault in the skin's sources, worded for the person who has to mend it."""


@dataclass
class Image:
    name: str
    source: str
    colour: str
    width: int
    height: int
    options: dict
    place: str


def read_palette(path):
    """The named colours, as hexadecimal digits by lower-case name."""
    try:
        colours = ElementTree.parse(path).iter("Color")
    except ElementTree.ParseError as error:
        raise SkinError(f"{path}: {error}") from None
    return {colour.get("name").lower(): colour.get("value").lstrip("#") for colour in colours}


def members(braced):
    """The members of "a,b,c" or of "first..last..step", which keeps the leading zeros of its first."""
    numbers = RANGE.fullmatch(braced)
    if not numbers:
        return braced.split(",")
    first, last, step = numbers.groups()
    return [str(n).zfill(len(first)) for n in range(int(first), int(last) + 1, int(step or 1))]


def expand_family(line):
    """One line per member: all the braces of a line step through their members together."""
    counts = {len(members(braced)) for braced in FAMILY.findall(line)}
    if len(counts) > 1:
        raise SkinError("the braces of one line must have equally many members")
    return [FAMILY.sub(lambda found: members(found[1])[n], line) for n in range(counts.pop() if counts else 1)]


def parse_image(line, place):
    fields = shlex.split(line.replace("\\", "/"))
    if len(fields) < 4:
        raise SkinError("expected: name icon colour size [option=value ...]")
    name, source, colour, size = fields[:4]
    if not name.endswith(".png"):
        raise SkinError(f"'{name}' does not end in .png")
    if not re.fullmatch(r"[1-9]\d*(x[1-9]\d*)?", size):
        raise SkinError(f"'{size}' is not a size such as 16 or 40x24")
    width, _, height = size.partition("x")
    options = dict(field.partition("=")[::2] for field in fields[4:])
    for unknown in options.keys() - OPTIONS:
        raise SkinError(f"unknown option '{unknown}'; there are: {', '.join(sorted(OPTIONS))}")
    return Image(name, source, colour, int(width), int(height or width), options, place)


def read_manifest(folder):
    """Every image of every area."""
    images = {}
    for path in sorted(folder.glob("*.txt")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            place = f"{path}:{number}"
            try:
                for member in expand_family(line):
                    image = parse_image(member, place)
                    first = images.setdefault(image.name.lower(), image)
                    if first is not image:
                        raise SkinError(f"'{image.name}' is already defined at {first.place}")
            except (SkinError, ValueError) as error:
                raise SkinError(f"{place}: {error}") from None
    return list(images.values())

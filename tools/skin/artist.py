"""Turns a manifest entry into one self-contained SVG document."""

import difflib
import functools
import re
from pathlib import Path
from xml.sax.saxutils import escape

from manifest import SkinError

ICONS = Path("/usr/share/bootstrap-icons/svg")
SVG = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.DOTALL)
FLIPS = {"": "1 1", "x": "-1 1", "y": "1 -1"}


class Artist:
    def __init__(self, drawings, palette):
        self.drawings = drawings
        self.palette = palette

    def compose(self, image):
        try:
            body = self.shape(image) + self.figure(image)
            opacity = float(image.options.get("opacity", 1))
        except (SkinError, ValueError) as error:
            raise SkinError(f"{image.place}: {error}") from None
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{image.width}" height="{image.height}"><g opacity="{opacity}">{body}</g></svg>'
        )

    def colour(self, text):
        """A palette name, #RRGGBB, #AARRGGBB or "-" as an SVG colour."""
        if text == "-":
            return "none"
        digits = text[1:] if text.startswith("#") else self.palette.get(text.lower(), "")
        if not re.fullmatch(r"([0-9A-Fa-f]{2}){3,4}", digits):
            raise SkinError(f"unknown colour '{text}'")
        alpha, red, green, blue = bytes.fromhex(digits.rjust(8, "F"))
        return f"rgba({red},{green},{blue},{alpha / 255:.3f})"

    def shape(self, image):
        """The plate behind the figure, when the entry has a fill or a border."""
        options = image.options
        kind = options.get("shape", "rect")
        if kind not in ("rect", "round"):
            raise SkinError(f"unknown shape '{kind}'; there are: rect, round")
        fill, border = (self.colour(options.get(name, "-")) for name in ("fill", "border"))
        line = 0 if border == "none" else float(options.get("line", 1))
        radius = min(image.width, image.height) / 2 if kind == "round" else float(options.get("radius", 0))
        return (
            f'<rect x="{line / 2}" y="{line / 2}" width="{image.width - line}" height="{image.height - line}" '
            f'rx="{max(radius - line / 2, 0)}" fill="{fill}" stroke="{border}" stroke-width="{line}"/>'
        )

    def figure(self, image):
        """The icon, drawing or text, centred in what the padding leaves."""
        if image.source == "-":
            return ""
        options = image.options
        if options.get("flip", "") not in FLIPS:
            raise SkinError("flip is x or y")
        pad = float(options.get("pad", 0))
        width, height = image.width - 2 * pad, image.height - 2 * pad
        if image.source.startswith("text:"):
            content = (
                f'<text y="{height * 0.37:.2f}" font-size="{height}" font-family="Noto Sans CJK SC" '
                f'font-weight="bold" text-anchor="middle">{escape(image.source[5:])}</text>'
            )
        else:
            view_box, paths = self.read(image.source)
            content = (
                f'<svg x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" '
                f'viewBox="{view_box}" overflow="visible">{paths}</svg>'
            )
        weight = float(options.get("weight", 0))
        stroke = f'stroke="currentColor" stroke-width="{weight}" stroke-linejoin="round"' if weight else ""
        colour = self.colour("#000000" if image.colour == "-" else image.colour)
        return (
            f'<g color="{colour}" fill="currentColor" {stroke} '
            f'transform="translate({image.width / 2} {image.height / 2}) '
            f'rotate({float(options.get("rotate", 0))}) scale({FLIPS[options.get("flip", "")]})">{content}</g>'
        )

    @functools.cache
    def read(self, source):
        """The view box and the content of an icon, or of one of our drawings ("@name")."""
        folder, name = (self.drawings, source[1:]) if source.startswith("@") else (ICONS, source)
        path = folder / f"{name}.svg"
        if not path.is_file():
            near = difflib.get_close_matches(name, [file.stem for file in folder.glob("*.svg")], 5)
            raise SkinError(f"there is no {path}" + (f"; near it: {', '.join(near)}" if near else ""))
        document = SVG.search(path.read_text(encoding="utf-8"))
        view_box = document and re.search(r'viewBox="([^"]*)"', document[1])
        if not view_box:
            raise SkinError(f"{path} has no viewBox")
        return view_box[1], re.sub(r"var\(--([\w-]+)\)", lambda found: self.colour(found[1]), document[2])

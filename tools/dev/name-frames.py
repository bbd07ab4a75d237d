"""Names the frames of this build's own programs and libraries in stacks that Wine's debugger wrote.

The debugger knows no names in them and gives each frame as "in module (+0xOFFSET)": after each such frame this
puts the function, file and line of the call that the frame returns to. Usage: name-frames.py BIN_FOLDER FILE, which
is rewritten.
"""

import pathlib
import re
import subprocess
import sys

FRAME = re.compile(r" in ([\w.+-]+) \(\+0x([0-9a-f]+)\)")

folder, path = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
lines = path.read_text(errors="replace").splitlines()
modules = {p.stem.lower(): p for p in folder.iterdir() if p.suffix.lower() in (".exe", ".dll")}


def image_base(binary):
    headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", str(binary)], capture_output=True, text=True).stdout
    found = re.search(r"^ImageBase\s+([0-9a-fA-F]+)", headers, re.MULTILINE)
    return int(found.group(1), 16) if found else None


wanted = {}
for line in lines:
    for module, offset in FRAME.findall(line):
        if module.lower() in modules:
            wanted.setdefault(module.lower(), set()).add(int(offset, 16))

names = {}
for module, offsets in wanted.items():
    base = image_base(modules[module])
    if base is None:
        continue
    ordered = sorted(offsets)
    answer = subprocess.run(["x86_64-w64-mingw32-addr2line", "-f", "-C", "-e", str(modules[module])] +
                            [hex(base + offset - 1) for offset in ordered], capture_output=True, text=True).stdout
    pairs = answer.splitlines()
    for index, offset in enumerate(ordered):
        if 2 * index + 1 < len(pairs) and pairs[2 * index] != "??":
            names[(module, offset)] = f"{pairs[2 * index]} at {pairs[2 * index + 1]}"

named = []
for line in lines:
    found = FRAME.search(line)
    key = (found.group(1).lower(), int(found.group(2), 16)) if found else None
    named.append(f"{line}  -- {names[key]}" if key in names else line)
path.write_text("\n".join(named) + "\n")

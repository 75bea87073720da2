"""The stand-alone backend needs none of the game's media: no window, graphics, sound, physics or text library is
among the shared libraries that it names, nor any of the desktop's. A headless host may have none of them, and each
brings its own start-up, which can fail before the backend's own code runs.

usage: links.py SERVER
"""

import re
import subprocess
import sys

MEDIA = re.compile(r"SDL|GL|EGL|X11|xcb|wayland|pulse|asound|fluidsynth|mixer|Bullet|LinearMath|freetype|harfbuzz"
                   r"|fribidi|glib|gnutls|curl|pugixml|tinygltf", re.IGNORECASE)

dynamic = subprocess.run(["readelf", "--dynamic", sys.argv[1]], capture_output=True, text=True, check=True).stdout
needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", dynamic)
if not needed:
    sys.exit(f"{sys.argv[1]} names no shared library: is it a program?")
media = [library for library in needed if MEDIA.search(library)]
if media:
    sys.exit(f"{sys.argv[1]} links media libraries: {', '.join(media)}")

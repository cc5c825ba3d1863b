#!/usr/bin/env python3
"""Draws the gallery's pictures: one file under examples/gallery/resources/ for
every resource path the library opens in the demos (the lists in
tests/support/resources/*.paths), in one style: 24-unit line icons in slate
with a green accent, panels as white or dark rounded bodies with a soft
shadow. SVG where the library asks for SVG; PNG (with an @2x twin, through
rsvg-convert) and animated GIF (ImageMagick's convert) where it asks for those. Data files
(style sheets, JSON, pages) are kept as they are once written.

    examples/gallery/make_resources.py   # rewrites the pictures, keeps data files
"""

import math
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(HERE, "resources")
LISTS = os.path.join(ROOT, "tests", "support", "resources")
RSVG = "rsvg-convert"  # librsvg2-bin
CONVERT = "/usr/bin/convert"  # imagemagick, for the GIFs

INK = "#4E5969"
LIGHT_INK = "#E5E6EB"
ACCENT = "#12A06E"
ACCENT_DARK = "#0B7A53"
DISABLED = "#C9CDD4"
RED = "#F04438"
ORANGE = "#FF8A00"
BLUE = "#3D7EFF"
PANEL_DARK = "#2B2D33"
SWATCHES = ["#F04438", "#FF8A00", "#F7BA1E", "#12A06E", "#14C9C9",
            "#3D7EFF", "#722ED1", "#F5319D", "#1D2129", "#FFFFFF"]

# Sizes of raster pictures the widgets draw at their natural size (logical px).
RASTER_SIZES = [
    (r"aivoice/ball/", (100, 100)),
    (r"aivoice/listening/", (100, 100)),
    (r"aivoice/backanimation/", (228, 68)),
    (r"agentlist/demo/", (64, 64)),
    (r"journey_learning_icon", (48, 48)),
    (r"gesture", (94, 99)),
    (r"folder\.png", (32, 32)),
    (r"(yes|no)\.png", (20, 20)),
    (r"card_icon", (32, 32)),
    (r"volume_slider_handle", (16, 16)),
]

# Nine-patch panels: (width, height, body inset left, top, right, bottom, radius, dark[, green]).
PANELS = {
    "agentlist/images/agentlist/agentlist_bg.png": (180, 200, 30, 24, 30, 36, 16, False),
    "agentlist/images/agentlist/delete_agent_confirm_bg.png": (260, 240, 48, 40, 48, 56, 16, False),
    # Cut at four times its window's borders (85, 73, 85, 97).
    "kiv_tip_dialog/images/kiv_tip_dialog/tip_dialog_bg.png": (720, 720, 200, 168, 200, 232, 48, False, True),
    "smart_caption/images/sc_settings_bg.png": (120, 120, 16, 12, 16, 20, 12, True),
    "images/painterclear_bg.png": (64, 64, 8, 6, 8, 10, 8, True),
    "images/DeviceSwitch/bkg_image.png": (64, 64, 12, 10, 12, 14, 8, True),
    "images/convertWsld/bg.png": (96, 96, 12, 10, 12, 14, 10, False),
    "images/imageslider_background.png": (72, 72, 8, 6, 8, 10, 10, False),
    "images/decoration/new_round_rect.png": (64, 64, 10, 8, 10, 12, 10, True),
    "images/decoration/new_light_round_rect.png": (64, 64, 10, 8, 10, 12, 10, False),
    "im/images/common/shadow.png": (64, 64, 10, 8, 10, 12, 8, False),
    "common/images/common/menu_shadow.png": (40, 40, 2, 8, 2, 8, 6, False),
    "SharingWidget/images/SharingWidget/shadow_margin12-10-12-14.png": (64, 64, 12, 10, 12, 14, 8, False),
}


def svg(body, size=24, view=24):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (size, size, view, view, body))


def stroke(d, colour, width=1.8):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, colour, width))


def state_colour(name, base=INK):
    if "disable" in name:
        return DISABLED
    if "pressed" in name:
        return ACCENT_DARK
    if "hover" in name or "_on" in name or "checked" in name and "uncheck" not in name:
        return ACCENT
    # Pictures for dark surfaces.
    if "white" in name or "_dark" in name or name == "restart":
        return LIGHT_INK
    return base


CLOSE = "M7 7l10 10M17 7L7 17"
GLYPHS = {
    "close": lambda c: stroke(CLOSE, c),
    "min": lambda c: stroke("M6 12h12", c),
    "max": lambda c: '<rect x="6" y="6" width="12" height="12" rx="2" fill="none" stroke="%s" stroke-width="1.8"/>' % c,
    "restore": lambda c: ('<rect x="5" y="9" width="10" height="10" rx="2" fill="none" stroke="%s" stroke-width="1.8"/>'
                          % c) + stroke("M9 9V7a2 2 0 0 1 2-2h6a2 2 0 0 1 2 2v6a2 2 0 0 1-2 2h-2", c),
    "down": lambda c: stroke("M7 10l5 5 5-5", c),
    "up": lambda c: stroke("M7 14l5-5 5 5", c),
    "left": lambda c: stroke("M14 7l-5 5 5 5", c),
    "right": lambda c: stroke("M10 7l5 5-5 5", c),
    "tri_down": lambda c: '<path d="M7 10h10l-5 6z" fill="%s"/>' % c,
    "tri_up": lambda c: '<path d="M7 14h10l-5-6z" fill="%s"/>' % c,
    "tri_left": lambda c: '<path d="M14 7v10l-6-5z" fill="%s"/>' % c,
    "tri_right": lambda c: '<path d="M10 7v10l6-5z" fill="%s"/>' % c,
    "tick": lambda c: stroke("M6 12.5l4 4 8-9", c, 2),
    "search": lambda c: '<circle cx="11" cy="11" r="6" fill="none" stroke="%s" stroke-width="1.8"/>' % c
    + stroke("M15.5 15.5L20 20", c),
    "clear": lambda c: '<circle cx="12" cy="12" r="8" fill="%s"/>' % DISABLED + stroke("M9 9l6 6M15 9l-6 6", "#FFFFFF"),
    "camera": lambda c: '<rect x="3" y="7" width="18" height="13" rx="3" fill="none" stroke="%s" stroke-width="1.8"/>'
    '<circle cx="12" cy="13.5" r="3.5" fill="none" stroke="%s" stroke-width="1.8"/>' % (c, c) + stroke("M8 7l1.5-3h5L16 7", c),
    "mic": lambda c: '<rect x="9" y="3" width="6" height="11" rx="3" fill="none" stroke="%s" stroke-width="1.8"/>' % c
    + stroke("M5.5 11a6.5 6.5 0 0 0 13 0M12 17.5V21M8.5 21h7", c),
    "mic_off": lambda c: GLYPHS["mic"](c) + stroke("M4 4l16 16", RED, 2),
    "reload": lambda c: stroke("M19 12a7 7 0 1 1-2.05-4.95M19 4v4h-4", c),
    "folder": lambda c: '<path d="M3 7a2 2 0 0 1 2-2h4l2 2h8a2 2 0 0 1 2 2v8a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z" fill="#F7BA1E"/>'
    '<path d="M3 10h18v7a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z" fill="#FFCF4A"/>',
    "edit": lambda c: stroke("M4 20h4L19 9l-4-4L4 16zM13 7l4 4", c),
    "trash": lambda c: stroke("M5 7h14M10 4h4M7 7l1 13h8l1-13M10 11v5M14 11v5", c),
    "warning": lambda c: '<path d="M12 3l10 18H2z" fill="%s"/>' % c + stroke("M12 10v5", "#FFFFFF", 2)
    + '<circle cx="12" cy="18" r="1.2" fill="#FFFFFF"/>',
    "error": lambda c: '<circle cx="12" cy="12" r="10" fill="%s"/>' % c + stroke("M12 7v6", "#FFFFFF", 2)
    + '<circle cx="12" cy="16.5" r="1.2" fill="#FFFFFF"/>',
    "success": lambda c: '<circle cx="12" cy="12" r="10" fill="%s"/>' % c + stroke("M7 12.5l3.5 3.5L17 9", "#FFFFFF", 2),
    "info": lambda c: '<circle cx="12" cy="12" r="9" fill="none" stroke="%s" stroke-width="1.8"/>' % c
    + stroke("M12 11v6", c, 2) + '<circle cx="12" cy="7.5" r="1.2" fill="%s"/>' % c,
    "spinner": lambda c: '<circle cx="12" cy="12" r="8" fill="none" stroke="%s" stroke-width="2.4"/>' % "#DDE7E2"
    + stroke("M12 4a8 8 0 0 1 8 8", ACCENT, 2.4),
    "plus": lambda c: '<circle cx="12" cy="12" r="9" fill="none" stroke="%s" stroke-width="1.8"/>' % c
    + stroke("M12 8v8M8 12h8", c),
    "gear": lambda c: '<circle cx="12" cy="12" r="3" fill="none" stroke="%s" stroke-width="1.8"/>' % c
    + stroke("M12 3v3M12 18v3M3 12h3M18 12h3M5.6 5.6l2.1 2.1M16.3 16.3l2.1 2.1M5.6 18.4l2.1-2.1M16.3 7.7l2.1-2.1", c),
    "picture": lambda c: '<rect x="3" y="5" width="18" height="14" rx="2" fill="#F2F3F5" stroke="%s" stroke-width="1.5"/>'
    '<path d="M5 17l4.5-5 3.5 4 2.5-3 3.5 4z" fill="%s"/><circle cx="16" cy="9" r="1.6" fill="%s"/>' % (DISABLED, DISABLED, DISABLED),
    "doc": lambda c: stroke("M6 3h8l4 4v14H6zM14 3v4h4M9 12h6M9 16h6", c),
    "move": lambda c: stroke("M12 3v18M3 12h18M9 6l3-3 3 3M9 18l3 3 3-3M6 9l-3 3 3 3M18 9l3 3-3 3", c),
    "frame": lambda c: '<rect x="4" y="5" width="16" height="14" rx="1" fill="none" stroke="%s" stroke-width="1.8" stroke-dasharray="3 2"/>' % c,
    "lasso": lambda c: stroke("M6 15c-3-3-1-9 6-9s9 5 6 8-8 2-10 1M8 15c-1 2 0 4 2 5", c),
    "eraser": lambda c: stroke("M4 16l8-8 6 6-6 6H8zM10 10l6 6M12 20h8", c),
    "pen": lambda c: stroke("M4 20l1-5L16 4l4 4L9 19zM14 6l4 4", c),
    "zoomin": lambda c: GLYPHS["search"](c) + stroke("M8.5 11h5M11 8.5v5", c),
    "zoomout": lambda c: GLYPHS["search"](c) + stroke("M8.5 11h5", c),
    "bubble": lambda c: '<path d="M4 5h16a1 1 0 0 1 1 1v10a1 1 0 0 1-1 1h-9l-4 3v-3H4a1 1 0 0 1-1-1V6a1 1 0 0 1 1-1z" fill="none" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>' % c,
    "dot": lambda c: '<circle cx="12" cy="12" r="6" fill="%s"/>' % c,
    "star": lambda c: '<path d="M12 3l2.7 5.6 6.1.8-4.5 4.2 1.1 6.1L12 16.8 6.6 19.7l1.1-6.1L3.2 9.4l6.1-.8z" fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % c,
    "card": lambda c: '<rect x="3" y="5" width="18" height="14" rx="2" fill="none" stroke="%s" stroke-width="1.8"/>' % c
    + '<circle cx="9" cy="11" r="2" fill="%s"/>' % c + stroke("M6 16c1-2 5-2 6 0M14 10h4M14 14h4", c),
}


def box(name, checked):
    if checked:
        return svg('<rect x="3" y="3" width="18" height="18" rx="4" fill="%s"/>' % ACCENT + stroke("M7 12.5l3.5 3.5L17 9", "#FFFFFF", 2))
    return svg('<rect x="3.9" y="3.9" width="16.2" height="16.2" rx="3.5" fill="#FFFFFF" stroke="%s" stroke-width="1.8"/>' % DISABLED)


def switch(on):
    colour = ACCENT if on else DISABLED
    knob = 26 if on else 14
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="24" viewBox="0 0 40 24">'
            '<rect x="2" y="4" width="36" height="16" rx="8" fill="%s"/><circle cx="%d" cy="12" r="6" fill="#FFFFFF"/></svg>\n'
            % (colour, knob))


def person(bg, fg="#FFFFFF", size=24):
    return svg('<circle cx="12" cy="12" r="12" fill="%s"/><circle cx="12" cy="9.5" r="4" fill="%s"/>'
               '<path d="M4.5 20a8 7 0 0 1 15 0z" fill="%s"/>' % (bg, fg, fg), size)


def face(index):
    colours = ["#FFC83D", "#FFB02E", "#FFC83D", "#8EC5FF", "#FF7A59", "#FFD66B", "#FFC83D", "#FF8FB1", "#C9B8FF",
               "#A5E887", "#FFC83D", "#FFB02E"]
    c = colours[(index - 1) % len(colours)]
    mouth = ["M8 14.5q4 3.5 8 0", "M7.5 13.5h9q-.5 5-4.5 5t-4.5-5z", "M8 14.5q4 3.5 8 0", "M8 17q4-3.5 8 0",
             "M8 17h8", "", "M8 14.5q4 3.5 8 0", "M8 14.5q4 3.5 8 0", "M9 16h6", "M8 14.5q4 3.5 8 0",
             "M8 14.5q4 3.5 8 0", "M7.5 13.5h9q-.5 5-4.5 5t-4.5-5z"][(index - 1) % 12]
    eyes = '<circle cx="9" cy="10" r="1.4" fill="#3B2A1A"/><circle cx="15" cy="10" r="1.4" fill="#3B2A1A"/>'
    if index == 3:
        eyes = '<circle cx="9" cy="10" r="1.4" fill="#3B2A1A"/>' + stroke("M13.5 10h3", "#3B2A1A", 1.6)
    if index == 7:
        eyes = '<rect x="6" y="8.5" width="12" height="3" rx="1.5" fill="#1D2129"/>'
    if index == 8:
        eyes = '<path d="M9 11.5l-2-2a1.2 1.2 0 0 1 2-1.3 1.2 1.2 0 0 1 2 1.3zM15 11.5l-2-2a1.2 1.2 0 0 1 2-1.3 1.2 1.2 0 0 1 2 1.3z" fill="%s"/>' % RED
    if index == 9:
        eyes = stroke("M7.5 10h3M13.5 10h3", "#3B2A1A", 1.6)
    body = '<circle cx="12" cy="12" r="10" fill="%s"/>' % c + eyes
    if index == 6:
        body += '<circle cx="12" cy="16" r="2.2" fill="#3B2A1A"/>'
    elif mouth.endswith("z"):
        body += '<path d="%s" fill="#3B2A1A"/>' % mouth
    else:
        body += stroke(mouth, "#3B2A1A", 1.6)
    return svg(body)


def text_icon(text, colour, size=24, font=12):
    return svg('<circle cx="12" cy="12" r="10" fill="%s"/><text x="12" y="%s" font-family="DejaVu Sans" font-size="%d" '
               'font-weight="bold" fill="#FFFFFF" text-anchor="middle">%s</text>' % (colour, 12 + font * 0.36, font, text), size)


def panel_svg(width, height, left, top, right, bottom, radius, dark, green=False):
    """A rounded body inset by the shadow, the shadow stacked in soft rings;
    green fills the body with the accent's gradient."""
    body = "url(#body)" if green else PANEL_DARK if dark else "#FFFFFF"
    defs = ('<defs><linearGradient id="body" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#34C98B"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % ACCENT_DARK) if green else ""
    rings = []
    spread = max(2, min(left, top, right, bottom))
    # Rings stacked outwards, together about 0.28 dark next to the body.
    for i in range(spread, 0, -1):
        opacity = 0.84 / spread * (1 - i / (spread + 1)) ** 2
        rings.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#000000" fill-opacity="%.3f"/>'
                     % (left - i, top - i + 1, width - left - right + 2 * i, height - top - bottom + 2 * i,
                        radius + i, opacity))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s'
            '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s"/></svg>\n'
            % (width, height, width, height, defs, "".join(rings), left, top, width - left - right,
               height - top - bottom, radius, body))


def glyph_for(path):
    name = os.path.basename(path).lower()
    stem = os.path.splitext(name)[0]
    folder = path.lower()
    c = "#FFFFFF" if "kiv_tip_dialog/" in folder else state_colour(stem)
    if "emoji/" in folder:
        return face(int(stem))
    m = re.match(r"color_(on|off)_(\d+)", stem)
    if m:
        colour = SWATCHES[int(m.group(2)) - 1]
        ring = '<circle cx="12" cy="12" r="10" fill="none" stroke="%s" stroke-width="2"/>' % ACCENT if m.group(1) == "on" else ""
        edge = ' stroke="%s"' % DISABLED if colour == "#FFFFFF" else ""
        return svg('<circle cx="12" cy="12" r="6.5" fill="%s"%s/>' % (colour, edge) + ring)
    if folder.endswith("number/over_3.svg"):
        return text_icon("3+", RED, font=10)
    if "number/" in folder:
        return text_icon(stem, RED)
    if "checkbox_checked" in stem or stem == "checked":
        return box(stem, True)
    if "uncheck" in stem:
        return box(stem, False)
    if "switch_on" in stem:
        return switch(True)
    if "switch_off" in stem:
        return switch(False)
    if "fontsize" in stem:
        sizes = {"base": 9, "tier1": 11, "tier2": 13, "tier3": 15}
        font = sizes.get(stem.split("_")[-1], 11)
        return svg('<text x="12" y="%s" font-family="DejaVu Sans" font-size="%d" fill="%s" text-anchor="middle">A</text>'
                   % (12 + font * 0.36, font, INK))
    if "avatar_border" in stem:
        return svg('<circle cx="12" cy="12" r="11" fill="none" stroke="%s" stroke-width="1.5"/>' % DISABLED)
    if "placeholder" in stem:
        return person("#C9CDD4")
    if "logo" in stem:
        return svg('<rect x="1" y="1" width="22" height="22" rx="6" fill="%s"/><path d="M8 6v12M8 12l7-6M10.5 10l5 8" '
                   'fill="none" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round"/>' % ACCENT)
    if "qrcodebackground" in stem:
        return svg('<rect x="1" y="1" width="22" height="22" rx="3" fill="#FFFFFF" stroke="%s"/>' % LIGHT_INK)
    if "qrcode_" in stem:
        squares = "".join('<rect x="%d" y="%d" width="5" height="5" fill="none" stroke="%s" stroke-width="1.5"/>' % (x, y, DISABLED)
                          for x, y in ((3, 3), (16, 3), (3, 16)))
        mark = GLYPHS["reload"](ACCENT) if "expired" in stem else GLYPHS["spinner"](ACCENT)
        return svg(squares + '<g transform="translate(9 9) scale(0.62)">%s</g>' % mark)
    if "guestureguedebg" in stem:
        return svg('<rect x="0" y="0" width="24" height="24" rx="3" fill="#1D2129" fill-opacity="0.85"/>')
    if stem in ("background",) and "slider" in folder:
        return svg('<rect x="1" y="10" width="22" height="4" rx="2" fill="%s"/>' % LIGHT_INK)
    if stem == "item" and "slider" in folder:
        return svg('<circle cx="12" cy="12" r="3" fill="%s"/>' % DISABLED)
    if stem == "select" and "slider" in folder:
        return svg('<circle cx="12" cy="12" r="7" fill="#FFFFFF" stroke="%s" stroke-width="3"/>' % ACCENT)
    if "leftbottom_arrow" in stem:
        return svg('<path d="M4 20V8l12 12z" fill="%s"/>' % (PANEL_DARK if "/dark/" in folder else "#FFFFFF"))
    if "coverselected" in stem:
        return svg('<circle cx="12" cy="12" r="10" fill="%s" stroke="#FFFFFF" stroke-width="2"/>' % ACCENT
                   + stroke("M7 12.5l3.5 3.5L17 9", "#FFFFFF", 2))
    if "coverdefpix" in stem or "icon_blank" in stem:
        return svg(GLYPHS["picture"](c))
    if stem == "solid":
        return svg(GLYPHS["dot"](ACCENT))
    if "voicedesc" in stem:
        # Stretched behind the voice assistant's command list.
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120" viewBox="0 0 200 120" '
                'preserveAspectRatio="none"><rect width="200" height="120" rx="14" fill="#1D2129" fill-opacity="0.92"/></svg>\n')
    if stem == "bubble":
        # Stretched behind a short tip; the tail points down at its anchor.
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="240" height="40" viewBox="0 0 240 40" '
                'preserveAspectRatio="none"><path d="M6 0h228a6 6 0 0 1 6 6v24a6 6 0 0 1-6 6H30l-6 4-6-4H6a6 6 0 0 1-6-6V6'
                'a6 6 0 0 1 6-6z" fill="#1D2129" fill-opacity="0.9"/></svg>\n')
    if stem in ("yes", "no"):
        return svg(GLYPHS["success"](ACCENT) if stem == "yes" else GLYPHS["error"](RED))
    for key, kind in (("itemchecked", "tick"), ("microphone", "mic"), ("mic", "mic"),
                      ("close_circle", "close_circle"), ("close", "close"), ("clear", "clear"), ("min", "min"),
                      ("max1", "max"), ("max2", "restore"), ("maximize", "max"), ("max_", "max"),
                      ("widget_window", "restore"), ("triangle_down", "tri_down"), ("triangle_up", "tri_up"),
                      ("triangle_left", "tri_left"), ("triangle_right", "tri_right"), ("downarrow", "down"),
                      ("sc_arrow", "down"), ("go", "right"), ("arrow", "down"), ("search", "search"),
                      ("checked", "tick"), ("check", "tick"), ("success", "success"),
                      ("camera", "camera"), ("reload", "reload"),
                      ("restart", "reload"), ("folder", "folder"), ("edit", "edit"), ("pen", "pen"),
                      ("del", "trash"), ("warning", "warning"), ("fail", "error"),
                      ("tip", "info"), ("loading", "spinner"), ("converting", "spinner"), ("add", "plus"),
                      ("set", "gear"), ("webmove", "move"), ("frame", "frame"), ("free", "lasso"),
                      ("clean", "eraser"), ("zoomin", "zoomin"), ("zoomout", "zoomout"), ("bubble", "bubble"),
                      ("converttips", "doc"), ("card", "card"), ("icon", "star")):
        if key in stem:
            if kind == "close_circle":
                return svg('<circle cx="12" cy="12" r="9" fill="none" stroke="%s" stroke-width="1.8"/>' % c
                           + stroke("M9 9l6 6M15 9l-6 6", c))
            if kind in ("warning",):
                return svg(GLYPHS[kind](RED if "red" in stem else ORANGE))
            if kind == "error":
                return svg(GLYPHS[kind](RED))
            if kind == "success":
                return svg(GLYPHS[kind](ACCENT))
            if kind == "mic" and ("close" in stem or "invalid" in stem):
                return svg(GLYPHS["mic_off"](DISABLED if "invalid" in stem else c))
            if kind == "close" and "_menu" in stem:
                return svg(GLYPHS[kind](c))
            return svg(GLYPHS[kind](c))
    raise SystemExit("no picture rule for " + path)


def ball(frame, frames, kind):
    """The voice assistant's ball: a green orb; pickup and listening pulse."""
    t = frame / max(1, frames)
    pulse = 0.5 + 0.5 * math.sin(2 * math.pi * t)
    body = ""
    if kind in ("pickup", "listening_bg", "idle_bg"):
        body += '<circle cx="50" cy="50" r="%.1f" fill="%s" fill-opacity="0.18"/>' % (44 + 4 * pulse, ACCENT)
    body += ('<defs><radialGradient id="g" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="#5EE0A8"/>'
             '<stop offset="1" stop-color="#0B7A53"/></radialGradient></defs>'
             '<circle cx="50" cy="50" r="34" fill="url(#g)"/>')
    if kind == "listening":
        for i in range(5):
            h = 8 + 18 * abs(math.sin(2 * math.pi * (t + i / 5)))
            body += '<rect x="%.1f" y="%.1f" width="5" height="%.1f" rx="2.5" fill="#FFFFFF"/>' % (33 + i * 7.5, 50 - h / 2, h)
    elif kind in ("mic_close", "mic_invalid"):
        body = ('<circle cx="50" cy="50" r="34" fill="%s"/>' % ("#86909C" if kind == "mic_invalid" else PANEL_DARK)
                + '<g transform="translate(26 26) scale(2)">%s</g>' % GLYPHS["mic_off"]("#FFFFFF"))
    elif kind != "idle_bg":
        body += '<g transform="translate(32 32) scale(1.5)">%s</g>' % GLYPHS["mic"]("#FFFFFF")
    return '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">%s</svg>\n' % body


def glow(frame, frames):
    t = frame / max(1, frames)
    x = 20 + 188 * t
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="228" height="68" viewBox="0 0 228 68">'
            '<defs><radialGradient id="g"><stop offset="0" stop-color="%s" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>'
            '<rect x="4" y="4" width="220" height="60" rx="30" fill="%s" fill-opacity="0.25"/>'
            '<ellipse cx="%.1f" cy="34" rx="60" ry="30" fill="url(#g)"/></svg>\n' % (ACCENT, ACCENT, PANEL_DARK, x))


def tip_piece(path):
    """The voice assistant's tip frame, cut in nine pieces and an arrow."""
    piece = os.path.splitext(os.path.basename(path))[0]
    up = "/uparrow/" in path
    corner_w, corner_h = 22, 27
    fill = '#1D2129" fill-opacity="0.92'
    if piece == "arrow":
        d = "M0 12L10 0 20 12z" if up else "M0 0L10 12 20 0z"
        return '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="12" viewBox="0 0 20 12"><path d="%s" fill="%s"/></svg>\n' % (d, fill)
    if piece in ("top", "bottom", "left", "right", "center"):
        return '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" viewBox="0 0 4 4"><rect width="4" height="4" fill="%s"/></svg>\n' % fill
    cx = corner_w if "left" in piece else 0
    cy = corner_h if "top" in piece else 0
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<circle cx="%d" cy="%d" r="%d" fill="%s"/></svg>\n'
            % (corner_w, corner_h, corner_w, corner_h, cx, cy, max(corner_w, corner_h), fill))


def arrow_frame():
    """The arrow menu's frame: a white body under an arrow, 2x of its margins."""
    w, h = 460, 80
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<rect x="4" y="15" width="%d" height="%d" rx="8" fill="#000000" fill-opacity="0.06"/>'
            '<rect x="6" y="14" width="%d" height="%d" rx="8" fill="#FFFFFF"/>'
            '<path d="M218 15L230 2 242 15z" fill="#FFFFFF"/></svg>\n' % (w, h, w, h, w - 8, h - 17, w - 12, h - 20))


def gesture(kind):
    arrows = {"horizontal": "M20 50h54M28 42l-8 8 8 8M66 42l8 8-8 8",
              "vertical": "M47 14v60M39 22l8-8 8 8M39 66l8 8 8-8",
              "scale": "M28 30l38 38M28 30v12M28 30h12M66 68V56M66 68H54"}[kind]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="94" height="99" viewBox="0 0 94 99">'
            '<circle cx="47" cy="50" r="42" fill="#FFFFFF" fill-opacity="0.12"/>'
            '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
            '<circle cx="47" cy="84" r="7" fill="#FFFFFF"/></svg>\n' % arrows)


def avatar(index):
    colours = ["#E5484D", "#12A06E", "#3D7EFF", "#F7BA1E"]
    return person(colours[(index - 1) % 4], size=64)


def raster_size(path, default=(24, 24)):
    for pattern, size in RASTER_SIZES:
        if re.search(pattern, path):
            return size
    return default


def svg_for_raster(path):
    if path in PANELS:
        return panel_svg(*PANELS[path])
    name = os.path.splitext(os.path.basename(path))[0]
    if "aivoice/background/" in path:
        return tip_piece(path)
    m = re.search(r"aivoice/ball/pickup/(\d+)", path)
    if m:
        return ball(int(m.group(1)), 71, "pickup")
    m = re.search(r"aivoice/listening/(\d+)", path)
    if m:
        return ball(int(m.group(1)), 36, "listening")
    m = re.search(r"aivoice/backanimation/(\d+)", path)
    if m:
        return glow(int(m.group(1)), 72)
    if "aivoice/ball/" in path:
        return ball(0, 1, re.sub(r"\d+$", "", name))
    if "agentlist/demo/agent" in path:
        return avatar(int(re.search(r"(\d+)", name).group(1)))
    if "arrowwidget2x" in path:
        return arrow_frame()
    if "gesture" in name:
        return gesture(name.replace("swipegesture", "").replace("gesture", "") or "scale")
    if "right_arrow_bkg" in path:
        dark = "/dark/" in path
        return panel_svg(48, 48, 8, 6, 14, 10, 8, dark).replace(
            "</svg>", '<path d="M34 18l8 6-8 6z" fill="%s"/></svg>' % (PANEL_DARK if dark else "#FFFFFF"))
    if "journey_learning" in name:
        return svg('<rect x="2" y="2" width="20" height="20" rx="6" fill="%s"/>' % ACCENT
                   + stroke("M7 16V8l5 3 5-3v8", "#FFFFFF", 1.8))
    if "volume_slider_handle" in name:
        return svg('<circle cx="12" cy="12" r="9" fill="#FFFFFF" stroke="%s" stroke-width="3"/>' % ACCENT)
    return glyph_for(path)


def render(svg_text, target, size):
    w, h = size
    subprocess.run([RSVG, "-w", str(w), "-h", str(h), "-o", target], input=svg_text.encode(), check=True)


def svg_size(svg_text):
    m = re.search(r'width="(\d+)" height="(\d+)"', svg_text)
    return int(m.group(1)), int(m.group(2))


def write_gif(target):
    frames = []
    with tempfile.TemporaryDirectory() as work:
        for i in range(12):
            angle = i * 30
            text = ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 24 24">'
                    '<rect width="24" height="24" fill="#FFFFFF"/>'
                    '<circle cx="12" cy="12" r="8" fill="none" stroke="#DDE7E2" stroke-width="2.4"/>'
                    '<g transform="rotate(%d 12 12)">%s</g></svg>' % (angle, stroke("M12 4a8 8 0 0 1 8 8", ACCENT, 2.4)))
            png = os.path.join(work, "f%02d.png" % i)
            render(text, png, (32, 32))
            frames.append(png)
        subprocess.run([CONVERT, "-delay", "8", "-loop", "0"] + frames + [target], check=True)


def main():
    paths = set()
    for name in sorted(os.listdir(LISTS)):
        if name.endswith(".paths"):
            for line in open(os.path.join(LISTS, name), encoding="utf-8"):
                line = line.strip()
                if line.startswith(":/"):
                    paths.add(line[2:])
    for path in sorted(paths):
        target = os.path.join(OUT, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        suffix = os.path.splitext(path)[1].lower()
        if suffix == ".svg":
            with open(target, "w", encoding="utf-8") as f:
                f.write(glyph_for(path))
        elif suffix == ".png":
            if path.endswith("agentlist/demo/broken.png"):
                with open(target, "wb") as f:
                    f.write(b"\x89PNG\r\n\x1a\n but not a picture: the demo of a picture that does not decode\n")
                continue
            text = svg_for_raster(path)
            size = svg_size(text) if (path in PANELS or "aivoice" in path or "arrowwidget" in path
                                      or "right_arrow_bkg" in path) else raster_size(path)
            render(text, target, size)
            render(text, target[:-4] + "@2x.png", (size[0] * 2, size[1] * 2))
        elif suffix == ".gif":
            write_gif(target)
        elif not os.path.exists(target):
            sys.exit("data file %s missing: write it by hand" % target)


if __name__ == "__main__":
    main()

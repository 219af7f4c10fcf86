#!/usr/bin/env python3
"""Window frames and buttons of the interface kit. Writes ui_frame16x16/frames.pix and
../ui_button16x16/buttons.pix. Cell names and slice borders: presentation/UiKit.h; what each
cell is: ../README.md.

Every frame is painted in rings counted inwards from its outline: ring 0 is the ink outline,
each ring has a lit colour (the sides that face the top-left light) and a shaded one. All the
detail lies in the outer rings (the slice border), so the middle of a cell is one flat colour
that stretches without showing."""
import os, sys
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'body21x21'))
from pixgen import Canvas, T, write_sheet

N = 16


def chamfered(cut, top=0, bottom=N - 1):
    """Cells inside a rectangle (rows top..bottom) whose corners are cut diagonally."""
    inside = set()
    for y in range(top, bottom + 1):
        for x in range(N):
            dx, dy = min(x, N - 1 - x), min(y - top, bottom - y)
            if dx + dy >= cut:
                inside.add((x, y))
    return inside


def rings(shape, beyond=None):
    """For each cell of the shape: (ring, lit) where ring is the city-block distance to the
    nearest cell outside the shape minus one, and lit tells whether that outside lies up or
    left (light) rather than down or right. beyond(x, y): whether a position outside the
    cell still belongs to the shape (the shape goes on past the cell's edge)."""
    M = 6
    outside = [(x, y) for y in range(-M, N + M) for x in range(-M, N + M)
               if (x, y) not in shape and not (beyond and not (0 <= x < N and 0 <= y < N) and beyond(x, y))]
    out = {}
    for (x, y) in shape:
        best, sx, sy = None, 0, 0
        for (ox, oy) in outside:
            d = abs(ox - x) + abs(oy - y)
            if best is None or d < best:
                best, sx, sy = d, ox - x, oy - y
            elif d == best:
                sx += ox - x
                sy += oy - y
        # a tie (a corner) splits along the diagonal from bottom-left to top-right
        lit = (sx + sy < 0) or (sx + sy == 0 and x + y < N - 1)
        out[(x, y)] = (best - 1, lit)
    return out


def paint(shape, shades, fill, beyond=None, cv=None):
    """shades: list of (lit, shaded) keys from the outline inwards; deeper rings get `fill`."""
    cv = cv or Canvas(N, N)
    for (x, y), (r, lit) in rings(shape, beyond).items():
        if r < len(shades):
            cv.p(x, y, shades[r][0] if lit else shades[r][1])
        else:
            cv.p(x, y, fill)
    return cv


# ---------------------------------------------------------------- frames (border 5 or 3)

MENU_RINGS = [('0', '0'), ('5', '4'), ('4', '3'), ('3', '2'), ('0', '0')]
MESSAGE_RINGS = [('0', '0'), ('5', '4'), ('5', '5'), ('4', '3'), ('0', '0')]
MESSAGE_FILL = '1'


def frame_menu():
    cv = paint(chamfered(2), MENU_RINGS, '2')
    # gold rivets in the four corners (corners are never stretched)
    for x, y in ((2, 2), (13, 2), (2, 13), (13, 13)):
        cv.p(x, y, 'g')
    return cv


def frame_message():
    return paint(chamfered(3), MESSAGE_RINGS, MESSAGE_FILL)


def frame_message_tail():
    """A white wedge hanging under the message window. Its top row lies on the window's
    bottom outline row and replaces it between the wedge's sides, so the wedge joins the
    window's white rim; its tip (columns 3..4, row 8) points down and a little left."""
    cv = Canvas(N, N)
    cv.art(0, 0, """
...0544444430...
...054444430....
...05444430.....
...0544430......
...054430.......
...05430........
...0530.........
...050..........
...00...........
""")
    return cv


def frame_board():
    # parchment: a brown rolled rim round a warm sheet
    cv = paint(chamfered(2), [('0', '0'), ('8', '7'), ('7', '6'), ('0', '0'), ('h', '9')], '9')
    for x, y in ((2, 2), (13, 2), (2, 13), (13, 13)):
        cv.p(x, y, '8')
    return cv


def frame_hud():
    # a dark strip with a wooden rim
    return paint(chamfered(1), [('0', '0'), ('8', '6'), ('0', '0')], '1')


def frame_plate():
    return paint(chamfered(1), [('0', '0'), ('4', '3'), ('3', '2')], '2')


def frame_inset():
    # sunken: shaded on the lit sides, lit on the shaded ones
    return paint(chamfered(1), [('1', '3'), ('0', '2'), ('0', '1')], '1')


def frame_select():
    cv = paint(chamfered(1), [('0', '0'), ('h', 'g'), ('0', '0')], T)
    return cv


FRAMES = [
    ('FRAME_MENU', frame_menu),
    ('FRAME_MESSAGE', frame_message),
    ('FRAME_MESSAGE_TAIL', frame_message_tail),
    ('FRAME_BOARD', frame_board),
    ('FRAME_HUD', frame_hud),
    ('FRAME_PLATE', frame_plate),
    ('FRAME_INSET', frame_inset),
    ('FRAME_SELECT', frame_select),
]

# ---------------------------------------------------------------- buttons

# (highlight, face, shade, lip)
STONE = ('4', '3', '2', '1')
STONE_DOWN = ('3', '2', '1', '1')
GOLD = ('h', 'g', 'f', 'e')
GOLD_DOWN = ('g', 'f', 'e', '6')
# disabled: flat and dim, with a soft outline
GREY = ('2', '2', '2', '1')
GREY_LIGHT = ('3', '2', '2', '1')


def shifted(shape, dy):
    return {(x, y + dy) for (x, y) in shape}


def button(outline, pressed, colours, sparkle=None, outline_key='0'):
    """outline: the whole button including its lip. The face is the outline raised by the
    lip (3 rows up: two rows of lip under a normal face; a pressed face sits one lower)."""
    hl, face, shade, lip = colours
    body = outline & shifted(outline, 1) if pressed else outline
    face_shape = body & shifted(outline, -2 if pressed else -3)
    cv = Canvas(N, N)
    border = {p for p in body if any((p[0] + dx, p[1] + dy) not in body
                                     for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
    inner = face_shape - border
    for p in body:
        cv.p(p[0], p[1], outline_key if p in border else lip)
    for (x, y), (r, lit) in rings(inner).items():
        cv.p(x, y, (hl if lit else shade) if r == 0 else face)
    if sparkle:
        top = min(y for (_, y) in inner)
        left = min(x for (x, y) in inner if y == top)
        cv.p(left, top, sparkle)
    return cv


def disc():
    # a disc of diameter 16 whose middle rows 7..8 and columns 7..8 match, so it stretches
    return {(x, y) for y in range(N) for x in range(N)
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 7.9 ** 2}


RECT = chamfered(2)
BUTTONS = [
    ('BUTTON_STONE', lambda: button(RECT, False, STONE, '5')),
    ('BUTTON_STONE_PRESSED', lambda: button(RECT, True, STONE_DOWN)),
    ('BUTTON_STONE_DISABLED', lambda: button(RECT, False, GREY, outline_key='1')),
    ('BUTTON_GOLD', lambda: button(RECT, False, GOLD, '5')),
    ('BUTTON_GOLD_PRESSED', lambda: button(RECT, True, GOLD_DOWN)),
    ('BUTTON_GOLD_DISABLED', lambda: button(RECT, False, GREY_LIGHT, outline_key='1')),
    ('BUTTON_ROUND', lambda: button(disc(), False, STONE, '5')),
    ('BUTTON_ROUND_PRESSED', lambda: button(disc(), True, STONE_DOWN)),
    ('BUTTON_ROUND_DISABLED', lambda: button(disc(), False, GREY, outline_key='1')),
    ('BUTTON_ROUND_GOLD', lambda: button(disc(), False, GOLD, '5')),
    ('BUTTON_ROUND_GOLD_PRESSED', lambda: button(disc(), True, GOLD_DOWN)),
]


def main():
    write_sheet(os.path.join(HERE, 'frames.pix'), [(k, f()) for k, f in FRAMES],
                header='Window frames, see ../README.md. Generated by ui_frame16x16/uikit.py.')
    write_sheet(os.path.join(HERE, '..', 'ui_button16x16', 'buttons.pix'), [(k, f()) for k, f in BUTTONS],
                header='Buttons, see ../README.md. Generated by ui_frame16x16/uikit.py.')


if __name__ == '__main__':
    main()

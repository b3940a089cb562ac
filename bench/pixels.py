"""What a user sees of a press: the pointer pressed through the X server, and the window's pixels as the X server holds
them after each frame, read back from it.

The X server's DAMAGE extension says when a window's pixels were drawn to, stamped with the server's clock in
milliseconds, which Xvfb takes from the same monotonic clock as the driver. After each such report the window's image is
read (GetImage) and kept if it differs from the one before, so that a press is followed frame by frame until the window
comes to rest. Pressing goes through XTEST, as a pointer does: a button press and release at a point of the screen.
"""

import select
import time

import numpy
from Xlib import X, display
from Xlib.ext import damage, xtest

# A window has come to rest once nothing was drawn to it for this long.
QUIET_MS = 300
# How long a press is followed at most, for a window that never comes to rest (a spinner, a blinking light).
FOLLOW_MS = 4000
# The side of the squares that a frame is compared in, in pixels, and how much of them must match.
TILE = 32
MATCHING = 0.95
# Frames are compared in blocks of this many pixels a side, which a part of a pixel's shift blurs away.
BLOCK = 4
# A page slides in from this many pixels to the right as it fades in.
SLIDE = 24


class Press:
    """A press and the frames that followed it until the window came to rest: (server ms, grey image)."""

    def __init__(self, pressed_ms, before, frames):
        self.pressed_ms, self.before, self.frames = pressed_ms, before, frames

    def first_changed_ms(self):
        """From the press to the first frame whose pixels differ from those before it, or None if none did."""
        return self.frames[0][0] - self.pressed_ms if self.frames else None

    def arrived_ms(self, until=None):
        """From the press to the first frame that shows the picture that the window came to rest on (or showed last
        before `until`, in server ms), at any step of its fade and slide, rather than a page that is still empty."""
        frames = [(ms, image) for ms, image in self.frames if until is None or ms < until]
        index = arrival(self.before, [image for _, image in frames])
        return None if index is None else frames[index][0] - self.pressed_ms


def grey(image, width, height):
    pixels = numpy.frombuffer(image, numpy.uint8).reshape(height, width, 4)
    return pixels[:, :, :3].mean(axis=2, dtype=numpy.float32)


def blocks(image):
    height, width = (image.shape[0] // BLOCK) * BLOCK, (image.shape[1] // BLOCK) * BLOCK
    return image[:height, :width].reshape(height // BLOCK, BLOCK, width // BLOCK, BLOCK).mean(axis=(1, 3))


def tiles(image):
    """The picture's tiles, each as a row of its blocks."""
    side = TILE // BLOCK
    height, width = (image.shape[0] // side) * side, (image.shape[1] // side) * side
    return image[:height, :width].reshape(height // side, side, width // side, side).swapaxes(1, 2).reshape(
        -1, side * side)


def apart(found, ground):
    """Each tile less what its mean and the ground's tile (a unit row of each tile, or zeros) account for, scaled to a
    length of one; and the length it had."""
    found = found - found.mean(axis=-1, keepdims=True)
    found = found - (found * ground).sum(axis=-1, keepdims=True) * ground
    spread = numpy.sqrt((found * found).sum(axis=-1))
    return found / numpy.maximum(spread, 1e-6)[..., None], spread


class Rest:
    """The picture that a window came to rest on, to find in the frames before it.

    A frame of a fade is a mix of that picture, what was there before (itself darkened or not) and a plain ground, in
    any proportion; a page also slides in a little way, a dialog grows a little and a sheet slides up. So each tile is
    compared by how much is in it once what was there before is taken out, rather than by where: in a frame that
    shows the picture at some step of its fade, each tile holds about the same share of what the picture holds there,
    while a tile of a page still without its rows or pictures holds a plain ground, which is nothing."""

    def __init__(self, rest, before):
        before = tiles(blocks(before))
        before = before - before.mean(axis=1, keepdims=True)
        length = numpy.sqrt((before * before).sum(axis=1, keepdims=True))
        # A plain tile of what was there before is accounted for by the mean.
        self.ground = numpy.where(length > 1, before / numpy.maximum(length, 1e-6), 0)
        self.held = apart(tiles(blocks(rest)), self.ground)[1]
        # Less than about two levels of grey a block is the edge of a gradient, not content.
        self.wanted = self.held > 2 * (TILE // BLOCK)

    def shown_in(self, frame):
        """Whether nearly all the tiles in which the picture differs from before hold at least half the share of it
        that the middle tile of the frame holds."""
        if not self.wanted.any():
            return True
        # A page slides in from up to SLIDE pixels to the right, which moves its content across the tiles' edges.
        for slid in range(0, SLIDE + 1, BLOCK // 2):
            back = numpy.empty_like(frame)
            back[:, :frame.shape[1] - slid] = frame[:, slid:]
            back[:, frame.shape[1] - slid:] = frame[:, -1:]
            shares = apart(tiles(blocks(back)), self.ground)[1][self.wanted] / self.held[self.wanted]
            faded = numpy.median(shares)
            if faded >= 0.1 and (shares >= faded / 2).mean() >= MATCHING:
                return True
        return False


def arrival(before, frames):
    """The index of the first frame that shows the last one's content."""
    if not frames:
        return None
    rest = Rest(frames[-1], before)
    for index, frame in enumerate(frames):
        if index == len(frames) - 1 or rest.shown_in(frame):
            return index
    return None


class Screen:
    """The X screen that the programs draw on, seen and pressed through the X server."""

    def __init__(self):
        self.display = display.Display()
        for extension in ("DAMAGE", "XTEST"):
            if not self.display.has_extension(extension):
                raise RuntimeError(f"the X server lacks {extension}")
        self.display.damage_query_version()
        self.drawn = self.display.query_extension("DAMAGE").first_event + damage.DamageNotifyCode
        self.window = self.damage = self.owner = None

    def watch(self, window_id):
        """Follows the pixels of that window from now on."""
        window = self.display.create_resource_object("window", window_id)
        # The X server hands a client that connects the ids of one that has gone, so a program started again has a
        # window of the same id as its last run, whose report went with it: a window is the same only in the same
        # process.
        owner = window.get_full_property(self.display.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
        owner = owner.value[0] if owner else None
        if self.window and self.window.id == window_id and self.owner == owner:
            return
        self.window, self.owner = window, owner
        self.damage = self.window.damage_create(damage.DamageReportNonEmpty)
        self.display.sync()

    def image(self):
        geometry = self.window.get_geometry()
        data = self.window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xffffffff).data
        return grey(data, geometry.width, geometry.height)

    def origin(self):
        found = self.window.translate_coords(self.display.screen().root, 0, 0)
        return -found.x, -found.y

    def _drawn(self, timeout_ms):
        """Waits that long at most for the window to be drawn to; returns the server's time of the last report, or
        None. Re-arms the report."""
        stamp = None
        deadline = time.monotonic() + timeout_ms / 1000
        while stamp is None:
            while self.display.pending_events():
                event = self.display.next_event()
                if event.type == self.drawn:
                    stamp = event.timestamp
            if stamp is not None:
                break
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.display.fileno()], [], [], left)[0]:
                return None
            # Reading the socket moves what arrived into the queue.
            self.display.pending_events()
        self.display.damage_subtract(self.damage)
        self.display.flush()
        return stamp

    def rest(self, quiet_ms=100, timeout_ms=FOLLOW_MS):
        """Waits until nothing has been drawn for quiet_ms, or timeout_ms has passed."""
        deadline = time.monotonic() + timeout_ms / 1000
        while time.monotonic() < deadline and self._drawn(quiet_ms) is not None:
            pass

    def press(self, x=None, y=None, act=None):
        """Moves the pointer to (x, y) of the window, lets it come to rest there, presses and releases the first
        button (or calls `act` instead), and follows the frames until the window comes to rest."""
        if act is None:
            left, top = self.origin()
            xtest.fake_input(self.display, X.MotionNotify, x=left + x, y=top + y)
            self.display.sync()
        self.rest()
        before = self.image()
        # The server's clock is the monotonic one in milliseconds, which wraps at 32 bits.
        pressed_ms = int(time.monotonic() * 1000)
        if act is None:
            xtest.fake_input(self.display, X.ButtonPress, 1)
            xtest.fake_input(self.display, X.ButtonRelease, 1)
            self.display.flush()
        else:
            act()
        frames, last = [], before
        followed = pressed_ms + FOLLOW_MS
        while int(time.monotonic() * 1000) < followed:
            # The first frame may be long in coming on a loaded machine; after it, a pause ends the press.
            stamp = self._drawn(QUIET_MS if frames else followed - int(time.monotonic() * 1000))
            if stamp is None:
                break
            image = self.image()
            if not numpy.array_equal(image, last):
                after = (stamp - pressed_ms) % 2**32
                frames.append((pressed_ms + (after - 2**32 if after > 2**31 else after), image))
                last = image
        return Press(pressed_ms, before, frames)

"""Prints every text event on the accessibility bus, one line each, as any program on the bus could read them.

Started by `screenreader.Listener`; it prints "listening" once it has registered, and runs until it is ended.
"""

import sys

import pyatspi


def heard(event):
    print(f"{event.type} {event.detail1} {event.detail2} {event.any_data!r}", flush=True)


for kind in ("object:text-changed", "object:text-caret-moved", "object:property-change:accessible-value",
             "object:property-change:accessible-name"):
    pyatspi.Registry.registerEventListener(heard, kind)
print("listening", flush=True)
sys.stdout.flush()
pyatspi.Registry.start()

"""Registry of monster drawings: name -> (function, family file)."""

DRAWINGS = {}
ORDER = []
FALLBACK_SIZE = {}


def monster(name, family, size=20):
    """Decorator: registers a drawing. size is only used when no monster table is present."""
    def wrap(fn):
        if name in DRAWINGS:
            raise ValueError('drawn twice: ' + name)
        DRAWINGS[name] = (fn, family)
        ORDER.append(name)
        FALLBACK_SIZE[name] = size
        return fn
    return wrap

"""Every family module registers its drawings on import."""
from . import slimes  # noqa: F401
from . import humans  # noqa: F401
from . import beasts  # noqa: F401
from . import bugs  # noqa: F401
from . import plants  # noqa: F401
from . import air  # noqa: F401
from . import sea  # noqa: F401
from . import mach  # noqa: F401
from . import birds  # noqa: F401
from . import dragons  # noqa: F401
from . import warriors  # noqa: F401

/*
 * Turns the build's link macros into one shared, editable set.
 */
#include "data/GameSettings.h"

#include "bf_links.h"  // generated from the build's link settings (cmake/BfLinks.cmake)

GameLinks GameSettings::BuildLinks() {
  // Positional: order must match GameLinks' fields.
  return GameLinks{BF_LINK_STORE, BF_LINK_SOCIAL, BF_LINK_DEVELOPER,
                   BF_LINK_SHARE, BF_LINK_SHARE_POST, BF_LINK_CREDIT_SITE};
}

GameLinks& GameSettings::Links() {
  // Built on first call only; edits persist.
  static GameLinks links = BuildLinks();
  return links;
}

/*
 * Supplies one shared host with all the default behaviours, built on the first call and kept for
 * the rest of the run.
 */
#include "doc/DocHost.h"

namespace nuvel {

CDocHost& CDocHost::Default() {
  static CDocHost host;
  return host;
}

}  // namespace nuvel

/*
 * Clears the process's dumpable flag and sets both core file limits to zero; both steps are
 * attempted even when the first fails.
 */
#include "platform/core/private_memory.h"

#include <sys/prctl.h>
#include <sys/resource.h>

bool keepMemoryPrivate() {
    const bool notDumpable = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    const struct rlimit none {};
    const bool noCore = ::setrlimit(RLIMIT_CORE, &none) == 0;
    return notDumpable && noCore;
}

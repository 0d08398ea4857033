#pragma once
// Which journal left by a crash the start offers back: one a start, the
// current file's, else the newest.
#include <string>
#include <vector>

#include "app/core/recovery_journal.h"

// orphans: newest first, as findOrphanJournals gives them; null when none.
const OrphanJournal* journalToOffer(const std::vector<OrphanJournal>& orphans,
                                    const std::string& currentFile);

/*
 * Chooses which journal left by a crash to offer back, or null when the list is empty.
 */
#include "app/core/recovery_offer.h"

#include <algorithm>

const OrphanJournal* journalToOffer(const std::vector<OrphanJournal>& orphans,
                                    const std::string& currentFile) {
    if (orphans.empty()) {
        return nullptr;
    }
    const auto own = std::find_if(orphans.begin(), orphans.end(), [&](const OrphanJournal& j) {
        return j.document == currentFile;
    });
    // Without a match, this falls back to the front, which is the newest when the list is newest
    // first.
    return own != orphans.end() ? &*own : &orphans.front();
}

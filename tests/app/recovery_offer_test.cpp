/*
 * Checks which orphan journal is offered for recovery: none for an empty list, the one whose
 * source file is the file now open, otherwise the first in the list, which the fixture keeps
 * newest first.
 */
#include "app/core/recovery_offer.h"

#include <gtest/gtest.h>

namespace {

// Newest first, as the journals are found.
const std::vector<OrphanJournal> kOrphans{{"/s/3.journal", "/home/a.txt", 300},
                                          {"/s/2.journal", "/home/b.txt", 200},
                                          {"/s/1.journal", "/home/c.txt", 100}};

TEST(RecoveryOffer, TheCurrentFilesJournalElseTheNewest) {
    EXPECT_EQ(journalToOffer({}, "/home/b.txt"), nullptr);
    EXPECT_EQ(journalToOffer(kOrphans, "/home/c.txt")->path, "/s/1.journal");
    EXPECT_EQ(journalToOffer(kOrphans, "/home/b.txt")->path, "/s/2.journal");
    EXPECT_EQ(journalToOffer(kOrphans, "/home/autre.txt")->path, "/s/3.journal");
}

}  // namespace

// The recovery journal of the text: kept while the text has unsaved
// changes, offered back at the next start after a run that ended without
// closing.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "app/core/file_change.h"
#include "app/core/recovery_journal.h"
#include "app/core/recovery_offer.h"
#include "app/ui/document_file.h"
#include "platform/core/byte_file.h"
#include "platform/core/file_error.h"
#include "platform/ui/path_bytes.h"
#include "platform/ui/services.h"
#include "text/core/text_document.h"
#include "text/ui/text_area.h"

namespace {

// Edits reach the disk at most this long after they are made; the timer
// runs from the first edit not yet written, not from the last.
constexpr int kJournalDelayMs = 500;

// The recovered text goes back to its file in the file's own form; a file
// gone since is a new file.
text::FileForm formOfFile(const std::string& path) {
    try {
        return text::recogniseForm(readFileBytes(path, text::kLargestText)).form;
    } catch (const FileError&) {
        return {};
    }
}

QString documentName(const OrphanJournal& journal) {
    return QFileInfo(fromLocalPath(journal.document)).fileName();
}

const QString kDamaged = QStringLiteral("son journal est abîmé");
const QString kBaseChanged = QStringLiteral("son fichier a changé depuis");

QString recoveryQuestion(const OrphanJournal& journal) {
    const QString when =
        QDateTime::fromSecsSinceEpoch(journal.lastWrite).toString("dd/MM/yyyy HH:mm");
    return QStringLiteral(
               "Scrivane s'est arrêté sans sauvegarder « %1 » (modifications du %2). "
               "Récupérer le texte ?")
        .arg(documentName(journal), when);
}

}  // namespace

void DocumentFile::startJournal() {
    journal_ = std::make_unique<RecoveryJournal>(localPath(services_.stateFolder()),
                                                 [this] { return text_.textView(); });
    journalTimer_ = new QTimer(this);
    journalTimer_->setSingleShot(true);
    journalTimer_->setInterval(kJournalDelayMs);
    connect(journalTimer_, &QTimer::timeout, this, [this] { flushJournal(); });
    journal_->setPendingCallback([this] { journalTimer_->start(); });
    text_.setEditObserver(journal_.get());
}

void DocumentFile::stopJournal() {
    if (journal_) {
        text_.setEditObserver(nullptr);
        journal_.reset();
    }
}

// A journal that cannot be written is said once; the text itself is not
// affected, and the next edit tries again.
void DocumentFile::flushJournal() {
    try {
        journal_->flush();
    } catch (const FileError& error) {
        if (!journalFailureShown_) {
            journalFailureShown_ = true;
            showNotice(QString::fromUtf8(error.what()));
        }
    }
}

void DocumentFile::rebaseJournal() {
    journalTimer_->stop();
    journal_->rebase(text_.textView(), localPath(fileName_));
}

void DocumentFile::dropJournal() {
    journalTimer_->stop();
    journal_->discard();
}

// "Non" discards the journal; "Oui" makes its text the current one.
void DocumentFile::offerRecovery() {
    const std::vector<OrphanJournal> orphans =
        findOrphanJournals(localPath(services_.stateFolder()));
    const OrphanJournal* chosen = journalToOffer(orphans, localPath(fileName_));
    if (chosen == nullptr) {
        return;
    }
    if (chosen->damaged) {
        cannotRecover(*chosen, kDamaged);
        return;
    }
    const bool wanted = askYesNo(recoveryQuestion(*chosen));
    if (closingForSignal_) {
        return;  // the question was dismissed, not answered: asked again next time
    }
    if (wanted) {
        recover(*chosen);
    } else {
        QFile::remove(fromLocalPath(chosen->path));
    }
}

void DocumentFile::cannotRecover(const OrphanJournal& journal, const QString& why) {
    showNotice(QStringLiteral("Le texte de « %1 » ne peut pas être récupéré : %2.")
                   .arg(documentName(journal), why));
    QFile::remove(fromLocalPath(journal.path));
}

// The recovered text is current and modified, written to a journal of this
// run before the old one goes. A text too large to load changes nothing:
// file, caption and text stay together.
void DocumentFile::recover(const OrphanJournal& journal) {
    const RecoveredJournal recovered = recoverJournal(journal.path);
    if (!recovered.text) {
        cannotRecover(journal, recovered.baseChanged ? kBaseChanged : kDamaged);
        return;
    }
    text_.loadText(*recovered.text);
    adopt(fromLocalPath(journal.document), true);
    form_ = formOfFile(journal.document);
    text_.setModified(true);
    const bool changedSince = fileChange(recovered.file, known_) == FileChange::Changed;
    if (recovered.file.kind != FileLook::Kind::Unknown) {
        known_ = recovered.file;  // so that the save sees the other version
    }
    journal_->keepWholeText(recovered.file);
    flushJournal();
    if (!journal_->path().empty()) {
        QFile::remove(fromLocalPath(journal.path));
    }
    if (!recovered.complete) {
        showNotice(QStringLiteral("Les dernières modifications de « %1 » n'ont pas pu être "
                                  "récupérées : la fin de son journal est abîmée.")
                       .arg(documentName(journal)));
    }
    if (changedSince) {
        showNotice(QStringLiteral("« %1 » a changé depuis ces modifications : un autre programme "
                                  "l'a modifié. À l'enregistrement, vous choisirez la version à "
                                  "garder.")
                       .arg(documentName(journal)));
    }
}
